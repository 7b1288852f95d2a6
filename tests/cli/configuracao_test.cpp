/*
 * Runs the configuracao subcommand against a test installation database seeded with two entities,
 * one unit, one budget allocation and one responsible person. It checks the pendencias and listar
 * reports and the usage errors. Each test gets a fresh installation from the fixture constructor,
 * and roda points the command at that installation's ini file and captures stdout.
 */
#include "cli/configuracao.h"

#include <gtest/gtest.h>

#include "cli/options.h"
#include "db/paths.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"

namespace lurpa::cli {
namespace {

// An entity with a budget allocation in a unit, and the client record, both without court codes.
class ConfiguracaoTest : public ::testing::Test {
protected:
    // Entity 1 has no court code or type and entity 2 has both. The doubled quote in 'ANA
    // D''AVILA' is SQL's escaped apostrophe, stored and listed as D'AVILA.
    ConfiguracaoTest() {
        for (const char* sql :
             {"insert into cadcli (mexer, est) values ('2018', 'GO')",
              "insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL')",
              "insert into tabempresa (empresa, nome, codaudesp, tipo) values (2, 'CAMARA MUNICIPAL', 77, 2)",
              "insert into tabunidade (poder, orgao, unidade, codlo, nome) values ('02', '01', '001', '020100', "
              "'GABINETE')",
              "insert into desdis (ficha, empresa, poder, orgao, unidade, codlo, extra) values (1, 1, '02', '01', "
              "'001', '020100', 'N')",
              "insert into responsaveis (empresa, nome, cargo) values (1, 'ANA D''AVILA', 'PREFEITA')"})
            tavu_.db().execute(sql);
    }

    // args is taken by value so that --ini can be appended last. Only stdout is captured.
    int roda(std::vector<std::string> args) {
        args.push_back("--ini");
        args.push_back(db::utf8FromPath(tavu_.iniFile()));
        testing::internal::CaptureStdout();
        const int status = configuracao(args);
        out_ = testing::internal::GetCapturedStdout();
        return status;
    }

    test::TavuInstallation tavu_;
    test::RecordingMessenger boxes_;
    std::string out_;
};

TEST_F(ConfiguracaoTest, PendingListsEveryMissingCodeAtOnceUntilTheyAreSet) {
    // Status 1 while anything is missing, with every pendency listed in one run. The five here are
    // entity 1's code and type, the unit's code, the same entity code as a message, and the
    // municipality code. Entity 2 has both of its codes and is not mentioned.
    EXPECT_EQ(roda({"pendencias"}), 1);
    EXPECT_EQ(out_,
              "I.0001 Código do NORVA Inválido: Código do NORVA não informado para a Unidade Gestora 1-PREFEITURA "
              "MUNICIPAL\n"
              "I.0002 Tipo do Orgão Inválido: Tipo do Orgão (tabela NORVA) não informado para a Unidade Gestora "
              "1-PREFEITURA MUNICIPAL\n"
              "I.0003 Código do NORVA Inválido: Código do NORVA não informado para a Unidade Executora "
              "020100-GABINETE\n"
              "Entidade 1-PREFEITURA MUNICIPAL: Código do NORVA para a Unidade Gestora não informado!!! Clique no "
              "botão Configurações e informe!!!\n"
              "Código do Município não informado!!! Clique no botão Configurações e informe!!!\n"
              "5 pendências.\n");

    // An entity that does not exist is a pendency too, not a usage error: status 1 with its own
    // line.
    EXPECT_EQ(roda({"pendencias", "--entidade", "9"}), 1);
    EXPECT_NE(out_.find("A Unidade Gestora 9 não existe na base de dados!!!\n"), std::string::npos) << out_;

    // These three updates clear all five pendencies, since the message about entity 1's code
    // follows from the same code as I.0001.
    for (const char* sql : {"update tabempresa set codaudesp = 55, tipo = 1 where empresa = 1",
                            "update tabunidade set codaudesp = 3 where codlo = '020100'",
                            "update cadcli set cod_munic = '5208707'"})
        tavu_.db().execute(sql);
    EXPECT_EQ(roda({"pendencias"}), 0);
    EXPECT_EQ(out_, "Nenhuma pendência.\n");
}

TEST_F(ConfiguracaoTest, ListShowsTheCodesOfTheEntityAsked) {
    // --entidade limits the listing to that entity, so CAMARA must not appear anywhere in it.
    EXPECT_EQ(roda({"listar", "--entidade", "1"}), 0);
    EXPECT_NE(out_.find("Município: (não informado)\n"), std::string::npos) << out_;
    // A NULL code or CPF is shown as "(não informado)" in each position, including the unit's code
    // and type.
    EXPECT_NE(out_.find("  1 - PREFEITURA MUNICIPAL: código (não informado), tipo (não informado)\n"
                        "    Unidades (código - nome: código NORVA, tipo):\n"
                        "      020100 - GABINETE: (não informado), (não informado)\n"
                        "    Responsáveis (código - nome: cargo, CPF):\n"
                        "      1 - ANA D'AVILA: PREFEITA, (não informado)\n"),
              std::string::npos)
        << out_;
    EXPECT_EQ(out_.find("CAMARA"), std::string::npos) << out_;
}

TEST_F(ConfiguracaoTest, BadUse) {
    // A missing action, an unknown action and a non-digit entity each throw UsageError rather than
    // returning a status.
    EXPECT_THROW(configuracao({}), UsageError);
    EXPECT_THROW(configuracao({"apagar"}), UsageError);
    EXPECT_THROW(configuracao({"listar", "--entidade", "um"}), UsageError);
}

}  // namespace
}  // namespace lurpa::cli
