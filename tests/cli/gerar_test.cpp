/*
 * Tests the `gerar` command end to end against a temporary installation. The ComInstalacao fixture
 * seeds the year, state and municipality row and entity 1 with court code 101. Its gerar helper
 * appends the installation's --ini and captures standard output into saidaPadrao_. GerarTest adds
 * a second entity without a code, so every single run is refused. GerarLoteTest adds entity 3
 * without a code and a condia_tce row dated in March, exercising the batch form. In between, the
 * ListasDoGerar tests check the --entidade and --mes list parsing of Options directly, with no
 * database. Usage errors are expected as a thrown UsageError and refusals as exit status 1.
 */
#include "cli/gerar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/options.h"
#include "db/paths.h"
#include "support/tavu_installation.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

// An installation for `gerar`, whose rows each fixture adds, and the command's standard output.
class ComInstalacao : public ::testing::Test {
protected:
    // The output folder is created first because a --pasta that does not exist is refused as a
    // usage error. cadcli supplies the year 2018, under which the remembered choices are later
    // read from ARQ2018.
    ComInstalacao() {
        fs::create_directories(saida_);
        tavu_.db().execute("insert into cadcli (mexer, est, cod_munic) values ('2018', 'GO', '52001')");
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, 101)");
    }

    // Appends --ini last so each test passes only the options it is about. Usage errors are tested
    // by calling cli::gerar directly, not through this helper, whose capture is read back only
    // after a normal return.
    int gerar(std::vector<std::string> args) {
        args.insert(args.end(), {"--ini", db::utf8FromPath(tavu_.iniFile())});
        testing::internal::CaptureStdout();
        const int status = cli::gerar(args);
        saidaPadrao_ = testing::internal::GetCapturedStdout();
        return status;
    }

    test::TavuInstallation tavu_;
    // Declared after tavu_ so that its initializer can call tavu_.folder(), since members are
    // initialized in declaration order.
    const std::string saida_ = db::utf8FromPath(tavu_.folder() / "saida");
    // Standard output of the latest gerar call; each call overwrites it.
    std::string saidaPadrao_;
};

class GerarTest : public ComInstalacao {
protected:
    GerarTest() {
        // another entity without its court code refuses every run
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo) values (2, 'CÂMARA', 2)");
        // Ties allocation 1 to entity 2. The refusal checked below names this entity as 2-CÂMARA
        // even though the run asks for entity 1.
        tavu_.db().execute("insert into desdis (ficha, empresa, extra) values (1, 2, 'N')");
    }
};

TEST_F(GerarTest, BadUseIsAUsageErrorFoundBeforeTheRun) {
    // Each case fails on the options alone: an unknown kind, month 13, a non-numeric entity, an
    // option with no value, a missing kind, month, entity or folder, a folder that does not exist,
    // a repeated option, and an error report whose parent folder is missing or which is itself a
    // folder.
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
    // linha joins the arguments so that a failing expectation names its case. --ini is added so
    // the throw cannot come from a missing installation.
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

    // The stored values are positions, not what was typed: month 3 is kept as 2, and entity 1 as 1
    // because PREFEITURA sorts after CÂMARA.
    std::ifstream ini(tavu_.folder() / "ARQ2018" / "NORVAPARAMS.ini");
    const std::string lembrado{std::istreambuf_iterator<char>(ini), {}};
    // entities by name: CÂMARA (index 0), PREFEITURA (index 1)
    for (const std::string& linha : std::vector<std::string>{"TipoUltimaGeracao=1", "UltimoMesGerado=2", "UltimaEntidadeGerada=1",
                                    "Caminho=" + saida_})
        EXPECT_NE(lembrado.find(linha), std::string::npos) << linha << " in " << lembrado;
}

// ---- The batch form: lists of entities and months, all checked before anything is written ----

Options opcoes(const std::string& entidade, const std::string& mes) {
    // Builds Options for only --entidade and --mes, without --ini or a database, so parsing is
    // tested in isolation.
    return Options({"--entidade", entidade, "--mes", mes}, {"--entidade", "--mes"}, {});
}

// meses() and entidades() return sorted numbers without duplicates: "3,1,3" gives {1, 3} and
// "11-12,2" gives {2, 11, 12}. Zero-padded entities such as 0001-0003 are read as numbers.
TEST(ListasDoGerar, ListsAndRangesGiveTheNumbersInOrderOnce) {
    struct Caso {
        std::string texto;
        std::vector<int> meses;
    };
    for (const Caso& c : std::vector<Caso>{{"03", {3}},
                                           {"01-12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           {"3,1,3", {1, 3}},
                                           {"1,4-6,12", {1, 4, 5, 6, 12}},
                                           {"11-12,2", {2, 11, 12}}})
        EXPECT_EQ(opcoes("1", c.texto).meses(), c.meses) << c.texto;
    EXPECT_EQ(opcoes("5,1,2", "1").entidades(), (std::vector<std::int64_t>{1, 2, 5}));
    EXPECT_EQ(opcoes("0001-0003", "1").entidades(), (std::vector<std::int64_t>{1, 2, 3}));
    // The lowercase word todas gives an empty list rather than a list of entity numbers.
    EXPECT_EQ(opcoes("todas", "1").entidades(), std::vector<std::int64_t>{});

    // Refused months include empty items, 0 and values over 12, reversed, open or chained ranges,
    // words, and three digits ("001"), although "03" is accepted. Refused entities include a
    // trailing comma, letters, a reversed range, ten digits and uppercase TODAS.
    for (const std::string mes : {"", "00", "13", "1-13", "03-01", "1,,2", "1-", "-3", "1-2-3", "mar", "001", "todas"})
        EXPECT_THROW(opcoes("1", mes).meses(), UsageError) << mes;
    for (const std::string entidade : {"", "1,", "a,b", "2-1", "1234567890", "TODAS"})
        EXPECT_THROW(opcoes(entidade, "1").entidades(), UsageError) << entidade;
}

// A single value, even zero-padded, is not a batch; a comma, a dash or todas makes one.
TEST(ListasDoGerar, OnlyAListARangeOrTodasMakesABatch) {
    EXPECT_FALSE(opcoes("1", "03").lista("--entidade"));
    EXPECT_FALSE(opcoes("0001", "03").lista("--mes"));
    EXPECT_TRUE(opcoes("1,2", "03").lista("--entidade"));
    EXPECT_TRUE(opcoes("todas", "03").lista("--entidade"));
    EXPECT_TRUE(opcoes("1", "01-03").lista("--mes"));
    EXPECT_TRUE(opcoes("1", "3,4").lista("--mes"));
}

// Entity 1 delivers; entity 3 lacks its court code and entity 9 does not exist; entity 1's
// March is not numbered for the court.
class GerarLoteTest : public ComInstalacao {
protected:
    GerarLoteTest() {
        tavu_.db().execute("insert into tabempresa (empresa, nome, tipo) values (3, 'FUNDO', 3)");
        tavu_.db().execute("insert into condia_tce (sequencia, item, ug, datae) values (7, 1, 1, '2018-03-10')");
    }

    int gerarMensal(std::vector<std::string> args) {
        // Every batch test is monthly and writes into the fixture's output folder, so only
        // --entidade and --mes vary.
        args.insert(args.end(), {"--tipo", "MENSAL", "--pasta", saida_});
        return gerar(std::move(args));
    }
};

TEST_F(GerarLoteTest, EveryRefusalIsListedAtOnceAndNothingIsWritten) {
    // Entities 1, 3 and 9 across February and March. All three refusals are printed together, each
    // prefixed by its entity, and by the month when the problem belongs to one month.
    EXPECT_EQ(gerarMensal({"--entidade", "1,3,9", "--mes", "02-03"}), 1);
    for (const std::string linha : {
             "Aviso: o lote foi recusado; nenhum arquivo foi gerado. Corrija:\n",
             "  Entidade 1, Março: É necessário efetuar o acerto do sequencial contábil!!!\n",
             "  Entidade 3: Código do NORVA para a Unidade Gestora não informado!!!\n",
             "  Entidade 9: A Unidade Gestora 9 não existe na base de dados!!!\n",
         })
        EXPECT_NE(saidaPadrao_.find(linha), std::string::npos) << linha << " in:\n" << saidaPadrao_;
    // February passes for entity 1, so it must not appear, and the folder must stay empty.
    EXPECT_EQ(saidaPadrao_.find("Fevereiro"), std::string::npos) << "February is numbered: " << saidaPadrao_;
    EXPECT_TRUE(fs::is_empty(saida_)) << "the refused batch wrote into its folder";
}

TEST_F(GerarLoteTest, AMonthNotNumberedRefusesTheBatchAsItRefusesASingleRun) {
    // "3,3" collapses to March alone but still counts as a list, so the refusal uses the batch
    // prefix. The plain "03" run gives the same message in the single-run form.
    EXPECT_EQ(gerarMensal({"--entidade", "1", "--mes", "3,3"}), 1);
    EXPECT_NE(saidaPadrao_.find("Entidade 1, Março: É necessário efetuar o acerto"), std::string::npos) << saidaPadrao_;
    EXPECT_TRUE(fs::is_empty(saida_));
    EXPECT_EQ(gerarMensal({"--entidade", "1", "--mes", "03"}), 1);
    EXPECT_NE(saidaPadrao_.find("É necessário efetuar o acerto do sequencial contábil!!!"), std::string::npos);
}

}  // namespace
}  // namespace lurpa::cli
