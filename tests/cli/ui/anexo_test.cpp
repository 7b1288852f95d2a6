// `lurpago anexo`: the annex statements written to PDF without a window, on the demo.

#include <gtest/gtest.h>

#include "cli/anexo.h"
#include "cli/options.h"
#include "db/paths.h"
#include "reports/anexo.h"
#include "reports/layer/pdf_output.h"
#include "reports/ui/pdf_file.h"
#include "support/tavu_installation.h"
#include "support/tavudb_fixture.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

class AnexoCliTest : public ::testing::Test {
protected:
    // Installs the desktop PDF writer for each test and removes it afterwards, so later tests run
    // without a writer.
    AnexoCliTest() { reports::setPdfWriter(&reports::ui::writePdfFile); }
    ~AnexoCliTest() override { reports::setPdfWriter(nullptr); }

    // Runs against the demo installation's TAVU.INI. On a throw, both captures are read back
    // before rethrowing, so capture ends and the UsageError reaches EXPECT_THROW. Standard error
    // is always discarded.
    int anexo(std::vector<std::string> args) {
        args.push_back("--ini");
        args.push_back(db::utf8FromPath(test::demoInstallation() / "TAVU.INI"));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = 0;
        try {
            status = cli::anexo(args);
        } catch (...) {
            testing::internal::GetCapturedStdout();
            testing::internal::GetCapturedStderr();
            throw;
        }
        saida_ = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        return status;
    }

    test::TempDir dir_;
    std::string saida_;
};

TEST_F(AnexoCliTest, EveryStatementOfMarchIsWrittenWithItsFiguresAndSignatures) {
    ASSERT_EQ(anexo({"--numero", "todos", "--mes", "03", "--entidade", "1", "--pdf", db::utf8FromPath(dir_.path())}),
              0)
        << saida_;
    for (const auto& a : reports::anexos()) {
        const fs::path pdf = dir_.path() / ("ANEXO" + std::string(a.numero) + ".pdf");
        ASSERT_TRUE(fs::exists(pdf)) << a.numero;
        const std::string texto = test::pdfText(pdf);
        EXPECT_NE(texto.find("PREFEITURA"), std::string::npos) << a.numero << texto;
        EXPECT_NE(texto.find("Março de 2018"), std::string::npos) << a.numero;
        // The demo's settings print the signatures, except on the extra-budgetary statement.
        EXPECT_EQ(texto.find("SECRETÁRIA DE FINANÇAS") != std::string::npos, std::string(a.numero) != "11")
            << a.numero;
    }
    // Annex 02 carries the demo figure 42.000,00, written with a dot for thousands and a comma for
    // decimals.
    EXPECT_NE(test::pdfText(dir_.path() / "ANEXO02.pdf").find("42.000,00"), std::string::npos);
}

TEST_F(AnexoCliTest, BadUseIsRefusedBeforeAnythingIsWritten) {
    const std::string pasta = db::utf8FromPath(dir_.path());
    const std::string arquivo = db::utf8FromPath(dir_.path() / "a.pdf");
    const std::vector<std::vector<std::string>> casos{
        {"--numero", "12", "--mes", "03", "--entidade", "1", "--pdf", arquivo},    // no such statement
        {"--numero", "01", "--mes", "13", "--entidade", "1", "--pdf", arquivo},    // no such month
        {"--numero", "01", "--mes", "03", "--entidade", "x", "--pdf", arquivo},    // not a number
        {"--numero", "todos", "--mes", "03", "--entidade", "1", "--pdf", arquivo},  // not a folder
        {"--numero", "01", "--mes", "03", "--entidade", "1", "--pdf", pasta},       // a folder
        {"--numero", "01", "--mes", "03", "--entidade", "1"},                        // no --pdf
    };
    for (const auto& caso : casos) EXPECT_THROW(anexo(caso), UsageError) << caso[1] << " " << caso[3];
    // Entity 99 passes the option checks but fails during the run, so it returns 1 instead of
    // throwing, and no file is written.
    EXPECT_EQ(anexo({"--numero", "01", "--mes", "03", "--entidade", "99", "--pdf", arquivo}), 1);
    EXPECT_FALSE(fs::exists(dir_.path() / "a.pdf"));
}

}  // namespace
}  // namespace lurpa::cli
