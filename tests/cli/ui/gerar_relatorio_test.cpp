// `lurpago gerar --relatorio-erros`: the printed validation log written to PDF by the
// desktop's report layer, as the program installs it.

#include <gtest/gtest.h>

#include "cli/gerar.h"
#include "db/paths.h"
#include "reports/layer/pdf_output.h"
#include "reports/ui/pdf_file.h"
#include "support/tavu_installation.h"
#include "support/ui/pdf_text.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

class GerarRelatorioTest : public ::testing::Test {
protected:
    // Same seeding as the gerar tests: entity 1 has its court code, and entity 2, tied to
    // allocation 1, lacks one, so the run is refused.
    GerarRelatorioTest() {
        fs::create_directories(saida_);
        tavu_.db().execute("insert into cadcli (mexer, est, cod_munic) values ('2018', 'GO', '52001')");
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'Prefeitura', 1, 101)");
        // another entity without its court code refuses every run
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo) values (2, 'CÂMARA', 2)");
        tavu_.db().execute("insert into desdis (ficha, empresa, extra) values (1, 2, 'N')");
    }
    // Resets the writer even when a test never set one.
    ~GerarRelatorioTest() override { reports::setPdfWriter(nullptr); }

    int gerar(const fs::path& pdf) {
        testing::internal::CaptureStdout();
        // Its destructor ends the stdout capture on every exit path.
        struct Restaura {  // also when gerar throws
            ~Restaura() { testing::internal::GetCapturedStdout(); }
        } restaura;
        return cli::gerar({"--tipo", "MENSAL", "--mes", "3", "--entidade", "1", "--pasta", db::utf8FromPath(saida_),
                           "--relatorio-erros", db::utf8FromPath(pdf), "--ini", db::utf8FromPath(tavu_.iniFile())});
    }

    test::TavuInstallation tavu_;
    const fs::path saida_ = tavu_.folder() / "saida";
};

TEST_F(GerarRelatorioTest, WritesTheLogUnderTheEntityAndMonthOfTheChoices) {
    // Only this test installs the writer; the other test relies on its absence.
    reports::setPdfWriter(&reports::ui::writePdfFile);
    const fs::path pdf = tavu_.folder() / "erros.pdf";
    EXPECT_EQ(gerar(pdf), 1);  // refused by the missing court code

    const std::string texto = test::pdfText(pdf);
    // Each text appears exactly once, on a single page. The entity is printed as 0001-PREFEITURA
    // even though the row holds 'Prefeitura', and the month as 03 - MARÇO.
    for (const char* s : {"RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS", "0001-PREFEITURA", "03 - MARÇO", "I.0001",
                          "Código do NORVA Inválido", "Clique no botão Configurações e informe", "Página 1 de 1"})
        EXPECT_EQ(test::occurrences(texto, s), 1) << s << "\n" << texto;
}

TEST_F(GerarRelatorioTest, WithoutTheReportLayerTheReportIsRefused) {
    // With no PDF writer installed, asking for the report throws std::runtime_error and leaves no
    // file behind.
    EXPECT_THROW(gerar(tavu_.folder() / "erros.pdf"), std::runtime_error);
    EXPECT_FALSE(fs::exists(tavu_.folder() / "erros.pdf"));
}

}  // namespace
}  // namespace lurpa::cli
