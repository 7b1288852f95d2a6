/*
 * Tests the renumbering of one entity's journal movements for a month. acertaSequencial groups the
 * month's rows of CONDIA_TCE and writes one SEQ_SAGRES per group, continuing after the previous
 * month's highest. recusaAcerto gives the refusal text, which is also thrown as AcertoRecusado,
 * for a ledger not posted or a journal locked beyond the month. Failures leave every number as it
 * was, and the command line reports its outcome through its exit status.
 */
#include "registers/renumeracao_contabil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "db/paths.h"
#include "demo/rows.h"
#include "support/tavu_installation.h"

namespace lurpa::registers {
namespace {

using tavudb::demo::date;
using tavudb::demo::Row;

// Entity 1 with its ledger posted up to March; entity 2's entries are never touched.
class RenumeracaoTest : public ::testing::Test {
protected:
    RenumeracaoTest() {
        // The year is 2018. Entity 1's ledger is posted to 31 March through TRAVA, and entity 2's
        // to December.
        linhas("CADCLI", {"MEXER", "EST", "COD_MUNIC"}, {{"2018", "GO", "52001"}});
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "TRAVA"},
               {{1, "PREFEITURA", 1, date(2018, 3, 31)}, {2, "CAMARA", 2, date(2018, 12, 31)}});
    }

    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas, const std::vector<Row>& rows) {
        db::Transaction tx = tavu_.db().begin();
        tavudb::demo::insertRows(tx, tabela, colunas, rows);
        tx.commit();
    }
    // Movements: entity, entry, item, date, current number, ie, event, key.
    void movimentos(const std::vector<Row>& rows) {
        linhas("CONDIA_TCE", {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE"}, rows);
    }
    // "ug/entry/item=number" of every movement, in key order.
    std::vector<std::string> numeros() {
        std::vector<std::string> out;
        for (const db::Row r : tavu_.db().query(
                 "select ug, sequencia, item, seq_sagres from condia_tce order by ug, sequencia, item")) {
            // An empty SEQ_SAGRES shows as nothing after "=".
            out.push_back(r["UG"].asString() + "/" + r["SEQUENCIA"].asString() + "/" + r["ITEM"].asString() + "=" +
                          r["SEQ_SAGRES"].asString());
        }
        return out;
    }

    test::TavuInstallation tavu_;
};

TEST_F(RenumeracaoTest, JanuaryNumbersTheGroupsFromOneInTheirOrder) {
    movimentos({
        {1, 1, 1, date(2018, 1, 5), nullptr, 0, "101", "K1"},   // ie 0 reads as 1:
        {1, 1, 2, date(2018, 1, 5), nullptr, 0, "101", "K1"},
        {1, 2, 1, date(2018, 1, 5), 77, 1, "101", "K1"},         // one group with entry 1
        {1, 3, 1, date(2018, 1, 3), nullptr, 1, nullptr, nullptr},  // "NC", "NC"
        {1, 4, 1, date(2018, 1, 5), nullptr, 2, "101", "K1"},   // another kind of movement
        {1, 5, 1, date(2018, 1, 5), nullptr, 1, "101", "D'AVILA"},  // a key holding a quote
        {1, 6, 1, date(2018, 2, 1), nullptr, 1, "101", "K1"},   // February: not this month
        {2, 1, 1, date(2018, 1, 5), nullptr, 1, "101", "K1"},   // another entity
    });
    std::vector<std::pair<std::int64_t, std::int64_t>> progresso;
    const ResultadoAcerto r =
        acertaSequencial(tavu_.db(), 1, 1, [&](std::int64_t feitos, std::int64_t total) {
            progresso.emplace_back(feitos, total);
        });

    // Entry 3, dated the 3rd, comes first with 1. On the 5th, ie 1 with key D'AVILA takes 2,
    // entries 1 and 2 with K1 take 3, and ie 2 takes 4. Entry 2's old 77 is replaced, and February
    // and entity 2 stay empty.
    EXPECT_EQ(numeros(), (std::vector<std::string>{"1/1/1=3", "1/1/2=3", "1/2/1=3", "1/3/1=1", "1/4/1=4",
                                                   "1/5/1=2", "1/6/1=", "2/1/1="}));
    EXPECT_EQ(r.grupos, 4);
    EXPECT_EQ(r.primeiro, 1);
    EXPECT_EQ(r.ultimo, 4);
    // Progress is called once per group with the groups done and the total.
    EXPECT_EQ(progresso, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(RenumeracaoTest, MarchContinuesAfterFebruarysHighestNumber) {
    movimentos({
        {1, 1, 1, date(2018, 2, 3), 12, 1, "101", "F1"},
        {1, 2, 1, date(2018, 2, 9), 7, 1, "101", "F2"},
        {2, 3, 1, date(2018, 2, 9), 90, 1, "101", "F3"},  // another entity's February
        {1, 4, 1, date(2018, 3, 2), 99, 1, "201", "M1"},  // an old number is replaced
        {1, 5, 1, date(2018, 3, 1), nullptr, 1, "201", "M2"},
    });
    const ResultadoAcerto r = acertaSequencial(tavu_.db(), 3, 1);

    // Entity 1's highest February number is 12, and entity 2's 90 is not counted, so March starts
    // at 13. Entry 5, on the 1st, takes 13, and entry 4, on the 2nd, takes 14.
    EXPECT_EQ(numeros(), (std::vector<std::string>{"1/1/1=12", "1/2/1=7", "1/4/1=14", "1/5/1=13", "2/3/1=90"}));
    EXPECT_EQ(r.primeiro, 13);
    EXPECT_EQ(r.ultimo, 14);
}

TEST_F(RenumeracaoTest, AMonthWithoutEntriesNumbersNothing) {
    movimentos({{1, 1, 1, date(2018, 2, 3), 12, 1, "101", "F1"}});
    const ResultadoAcerto r = acertaSequencial(tavu_.db(), 3, 1);
    // With no groups, ultimo is February's highest and nothing is written.
    EXPECT_EQ(r.grupos, 0);
    EXPECT_EQ(r.ultimo, 12);
    EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1=12"});
}

TEST_F(RenumeracaoTest, RefusesALedgerNotPostedOrAJournalLockedAfterTheMonth) {
    movimentos({{1, 1, 1, date(2018, 3, 5), nullptr, 1, "101", "K1"}});
    struct Caso {
        const char* sql;
        int mes;
        const char* recusa;  // null: accepted
    };
    const Caso casos[] = {
        {"update tabempresa set trava = null where empresa = 1", 3, "Diário Razão não lançado para a Entidade"},
        {"update tabempresa set trava = '2018-02-28' where empresa = 1", 3, "Diário Razão não Lançado para o Mês"},
        {"update tabempresa set travadiario = '2018-04-30' where empresa = 1", 3,
         "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até 30/04/2018"},
        {"update tabempresa set travadiario = '2018-03-31' where empresa = 1", 3, nullptr},  // locked up to the month
    };
    for (const Caso& c : casos) {
        // Each case starts from the ledger posted to March, no journal lock and no numbers, then
        // makes its one change.
        tavu_.db().execute("update tabempresa set trava = '2018-03-31', travadiario = null where empresa = 1");
        tavu_.db().execute("update condia_tce set seq_sagres = null");
        tavu_.db().execute(c.sql);
        const std::optional<std::string> recusa = recusaAcerto(tavu_.db(), c.mes, 1);
        EXPECT_EQ(recusa.value_or(""), c.recusa ? c.recusa : "") << c.sql;
        if (c.recusa) {
            // A refused run must throw with the same text and number nothing.
            try {
                acertaSequencial(tavu_.db(), c.mes, 1);
                ADD_FAILURE() << "not refused: " << c.sql;
            } catch (const AcertoRecusado& e) {
                EXPECT_STREQ(e.what(), c.recusa);
            }
            EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1="}) << c.sql;
        } else {
            acertaSequencial(tavu_.db(), c.mes, 1);
            EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1=1"}) << c.sql;
        }
    }
    // An entity that does not exist gets the same refusal as a ledger never posted.
    EXPECT_EQ(recusaAcerto(tavu_.db(), 3, 9).value_or(""), "Diário Razão não lançado para a Entidade");  // no entity
}

TEST_F(RenumeracaoTest, AFailureHalfWayLeavesEveryNumberAsItWas) {
    movimentos({
        {1, 1, 1, date(2018, 3, 1), 50, 1, "101", "A"},
        {1, 2, 1, date(2018, 3, 2), 51, 1, "101", "B"},
        {1, 3, 1, date(2018, 3, 3), 52, 1, "101", "C"},
    });
    // The database refuses the second group's number.
    tavu_.db().execute("create exception e_numero_recusado 'numero recusado'");
    tavu_.db().execute(
        "create trigger condia_tce_recusa for condia_tce before update as begin "
        "if (new.seq_sagres = 2) then exception e_numero_recusado; end");
    // The first group's number 1 is written before the trigger refuses 2, yet all three keep 50,
    // 51 and 52, so the numbering is undone as a whole.
    EXPECT_THROW(acertaSequencial(tavu_.db(), 3, 1), db::DbError);
    EXPECT_EQ(numeros(), (std::vector<std::string>{"1/1/1=50", "1/2/1=51", "1/3/1=52"}));

    // An interruption of the progress after the first group also undoes it.
    tavu_.db().execute("drop trigger condia_tce_recusa");
    // An exception thrown by the progress callback leaves acertaSequencial and undoes the numbers
    // just the same.
    EXPECT_THROW(acertaSequencial(tavu_.db(), 3, 1,
                                  [](std::int64_t feitos, std::int64_t) {
                                      if (feitos == 2) throw std::runtime_error("interrompido");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(numeros(), (std::vector<std::string>{"1/1/1=50", "1/2/1=51", "1/3/1=52"}));
}

// The command line: the exit status and what it prints.
TEST_F(RenumeracaoTest, CommandLineExitStatus) {
    movimentos({{1, 1, 1, date(2018, 3, 5), nullptr, 1, "101", "K1"}});
    const std::string ini = db::utf8FromPath(tavu_.iniFile());
    // roda puts the program name and command first and adds --ini when the installation has one.
    // argv points into args, which lives until run returns, and stderr is captured and dropped.
    auto roda = [&](std::vector<std::string> args, std::string* saida = nullptr) {
        args.insert(args.begin(), {"lurpago", "renumerar"});
        if (!ini.empty()) args.insert(args.end(), {"--ini", ini});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = cli::run(static_cast<int>(argv.size()), argv.data());
        const std::string out = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        if (saida) *saida = out;
        return status;
    };
    // Each of these is a usage error with exit 2: no month, no entity, month 13, an entity that is
    // not a number, and a --pasta option. None of them touches a number.
    for (const std::vector<std::string>& uso : std::vector<std::vector<std::string>>{
             {"--entidade", "1"}, {"--mes", "03"}, {"--mes", "13", "--entidade", "1"},
             {"--mes", "03", "--entidade", "x"}, {"--mes", "03", "--entidade", "1", "--pasta", "/"}}) {
        EXPECT_EQ(roda(uso), 2) << uso[0] << " " << uso[1];
    }
    EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1="});

    std::string saida;
    // April is refused because the ledger is posted only to March, so the exit is 1, the refusal
    // is printed as a warning and nothing is numbered.
    EXPECT_EQ(roda({"--mes", "04", "--entidade", "1"}, &saida), 1);
    EXPECT_EQ(saida, "Aviso: Diário Razão não Lançado para o Mês\n");
    EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1="});

    // Month "3" and entity "0001" are read as 3 and 1. Success exits 0 and prints the count of
    // groups and their range.
    EXPECT_EQ(roda({"--mes", "3", "--entidade", "0001"}, &saida), 0);
    EXPECT_EQ(saida, "Acerto de Sequencial do Lançamento efetuado com sucesso!!!\nGrupos numerados: 1, de 1 a 1.\n");
    EXPECT_EQ(numeros(), std::vector<std::string>{"1/1/1=1"});
}

}  // namespace
}  // namespace lurpa::registers
