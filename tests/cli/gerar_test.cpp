#include "cli/gerar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/options.h"
#include "db/paths.h"
#include "support/tavu_installation.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

class GerarTest : public ::testing::Test {
protected:
    GerarTest() {
        fs::create_directories(saida_);
        tavu_.db().execute("insert into cadcli (mexer, est, cod_munic) values ('2018', 'GO', '52001')");
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, 101)");
        // another entity without its court code refuses every run
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo) values (2, 'CÂMARA', 2)");
        tavu_.db().execute("insert into desdis (ficha, empresa, extra) values (1, 2, 'N')");
    }

    int gerar(std::vector<std::string> args) {
        args.insert(args.end(), {"--ini", db::utf8FromPath(tavu_.iniFile())});
        testing::internal::CaptureStdout();
        const int status = cli::gerar(args);
        saidaPadrao_ = testing::internal::GetCapturedStdout();
        return status;
    }

    test::TavuInstallation tavu_;
    const std::string saida_ = db::utf8FromPath(tavu_.folder() / "saida");
    std::string saidaPadrao_;
};

TEST_F(GerarTest, BadUseIsAUsageErrorFoundBeforeTheRun) {
    const std::vector<std::vector<std::string>> casos = {
        {"--tipo", "ANUAL"},
        {"--tipo", "MENSAL", "--mes", "13"},
        {"--entidade", "1a"},
        {"--pasta"},
        {"--zip"},
        {"--entidade", "1", "--pasta", saida_},                               // no kind
        {"--tipo", "FOLHA", "--entidade", "1", "--pasta", saida_},            // no month
        {"--tipo", "LOA", "--pasta", saida_},                                 // no entity
        {"--tipo", "LOA", "--entidade", "1"},                                 // no folder
        {"--tipo", "LOA", "--entidade", "1", "--pasta", saida_ + "/nao_existe"},
        {"--tipo", "MENSAL", "--mes", "3", "--mes", "4", "--entidade", "1", "--pasta", saida_},
        {"--tipo", "LOA", "--entidade", "1", "--pasta", saida_, "--sem-zip", "--sem-zip"},
        {"--tipo", "LOA", "--entidade", "1", "--pasta", saida_, "--relatorio-erros", saida_ + "/nao/erros.pdf"},
        {"--tipo", "LOA", "--entidade", "1", "--pasta", saida_, "--relatorio-erros", saida_},
    };
    for (const auto& args : casos) {
        std::string linha;
        for (const auto& a : args) linha += a + " ";
        auto comIni = args;
        comIni.insert(comIni.end(), {"--ini", db::utf8FromPath(tavu_.iniFile())});
        EXPECT_THROW(cli::gerar(comIni), UsageError) << linha;
    }
}

TEST_F(GerarTest, RefusedRunPrintsTheLogExitsWithOneAndRemembersTheChoices) {
    EXPECT_EQ(gerar({"--tipo", "MENSAL", "--mes", "3", "--entidade", "0001", "--pasta", saida_}), 1);
    EXPECT_NE(saidaPadrao_.find("Aviso: Existem inconsistências a serem corrigidas!!!\n"), std::string::npos)
        << saidaPadrao_;
    EXPECT_NE(saidaPadrao_.find("I.0001"), std::string::npos);
    EXPECT_NE(saidaPadrao_.find("Código do NORVA não informado para a Unidade Gestora 2-CÂMARA"), std::string::npos);
    EXPECT_NE(saidaPadrao_.find("Clique no botão Configurações e informe"), std::string::npos);

    std::ifstream ini(tavu_.folder() / "ARQ2018" / "NORVAPARAMS.ini");
    const std::string lembrado{std::istreambuf_iterator<char>(ini), {}};
    // entities by name: CÂMARA (index 0), PREFEITURA (index 1)
    for (const std::string& linha : std::vector<std::string>{"TipoUltimaGeracao=1", "UltimoMesGerado=2", "UltimaEntidadeGerada=1",
                                    "Caminho=" + saida_})
        EXPECT_NE(lembrado.find(linha), std::string::npos) << linha << " in " << lembrado;
}

}  // namespace
}  // namespace lurpa::cli
