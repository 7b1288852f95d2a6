/*
 * Tests the registers for debts, their monthly movements and the fiscal complement. It covers the
 * order in which each register's checks refuse a row, the single-value lookups, the debt balance
 * panel, and the insert and delete flows with their messages. Each test gets its own database from
 * CadastrosTest, seeded in its constructor. Each also gets a RecordingMessenger that records every
 * message box shown and answers confirmations from a preset list, taken in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "demo/rows.h"
#include "registers/complemento_lrf.h"
#include "registers/divida.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"

namespace lurpa::registers {
namespace {

using tavudb::demo::date;
using tavudb::demo::money;
using tavudb::demo::Row;

// Entity 1, a unit of it and a unit of branch 99, a creditor, and a debt with movements.
class CadastrosTest : public ::testing::Test {
protected:
    // Both debts are inserted with CODDIC 0, and the tests find them as 1 and 2 and a new one as
    // 3, so the database gives the codes.
    CadastrosTest() {
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO"}, {{1, "PREFEITURA", 1}});
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME"},
               {{"02", "01", "001", "0201001", "GABINETE"}, {"99", "01", "001", "9901001", "EXTRA"}});
        linhas("DESFOR", {"CODIF", "NOME"}, {{7, "CAIXA"}});
        linhas("NORVA_DIC",
               {"CODDIC", "DESCRICAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "TPLANCAMENTO", "LEI", "DTLEI", "CODIF",
                "VLCONTRATO", "VLSALDOANT"},
               {{0, "FINANCIAMENTO", 1, "02", "01", "001", "03", 980, date(2015, 3, 2), 7, money("300000.00"),
                 money("120000.00")},
                {0, "SEM MOVIMENTO", 1, "02", "01", "001", "10", 12, date(2016, 1, 4), 7, money("10.00"),
                 money("10.00")}});
        // Only debt 1 has movements. By type they add to 01: 1000.00 + 500.50 = 1500.50, 02:
        // 200.00, 03: 50.25, and 04: 3000.00 in December.
        linhas("NORVA_DIC_DETALHE", {"CODDIC", "MESREF", "TPDETALHE", "VLRDETALHE"},
               {{1, "01", "01", money("1000.00")},
                {1, "03", "01", money("500.50")},
                {1, "02", "02", money("200.00")},
                {1, "03", "03", money("50.25")},
                {1, "12", "04", money("3000.00")}});
    }

    // Each call commits its own transaction, so the rows are in place before any register reads
    // them.
    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas, const std::vector<Row>& rows) {
        db::Transaction tx = tavu_.db().begin();
        tavudb::demo::insertRows(tx, tabela, colunas, rows);
        tx.commit();
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> out;
        for (const MessageBox& box : messenger_.shown) out.push_back(box.text);
        return out;
    }
    // The table name is joined into the text, so only the tests' fixed names go in. The count is
    // read as "N", since the unquoted alias comes back upper-case.
    std::int64_t conta(const char* tabela) {
        return tavu_.db().query(std::string("select count(*) as n from ") + tabela)[0]["N"].asInt();
    }

    test::TavuDb tavu_;
    test::RecordingMessenger messenger_;
};

// One case of a register's checks: what spoils the complete row and the refusal expected.
struct Estrago {
    // The field values written over the complete row, and the field and message the check must
    // then return.
    std::vector<std::pair<const char*, db::Value>> valores;
    Recusa recusa;
};

// Each check must come before every later one: case i spoils its own field and those of every
// later case (its own last, so an invalid value does not hide a blank one), and expects its
// own refusal.
void checaOrdem(Cadastro& c, const std::vector<std::pair<const char*, db::Value>>& completo,
                const std::vector<Estrago>& casos) {
    c.abre();
    for (std::size_t i = 0; i < casos.size(); ++i) {
        // Cancelling drops the row left by the previous case, so each case starts from a fresh
        // insert.
        c.cancela();
        c.inserir();
        for (const auto& [campo, valor] : completo) c.cds.setValue(campo, valor);
        // j counts down from the last case to i, so a later case that spoils the same field is
        // overwritten. With the entity cases and i = 0, the order is PODER 99, UNIDADE blank,
        // EMPRESA 9, then EMPRESA null, and the expected refusal is "Entidade não informada".
        for (std::size_t j = casos.size(); j-- > i;) {
            for (const auto& [campo, valor] : casos[j].valores) c.cds.setValue(campo, valor);
        }
        EXPECT_EQ(c.checa(), std::optional<Recusa>(casos[i].recusa)) << casos[i].recusa.mensagem;
    }
    c.cancela();
    c.inserir();
    for (const auto& [campo, valor] : completo) c.cds.setValue(campo, valor);
    // With nothing spoiled the row must pass, so no refusal comes from the complete values
    // themselves.
    EXPECT_EQ(c.checa(), std::nullopt);
}

const db::Value kNulo = db::Null{};
// Two spaces, so that blank text must count as missing, like null.
const db::Value kBrancos = std::string("  ");

// The entity's and the unit's checks, shared by the debt and the complement.
std::vector<Estrago> entidadeEUnidade() {
    // The blank unit is refused on PODER, not UNIDADE. Branch 99's unit exists in TABUNIDADE yet
    // is still refused as invalid.
    return {
        {{{"EMPRESA", kNulo}}, {"EMPRESA", "Entidade não informada!!!"}},
        {{{"EMPRESA", std::int64_t{9}}}, {"EMPRESA", "Entidade Inválida!!!"}},
        {{{"UNIDADE", kBrancos}}, {"PODER", "Unidade Executora não informada!!!"}},
        {{{"PODER", std::string("99")}}, {"PODER", "Unidade Executora Inválida!!!"}},  // branch 99
    };
}

std::vector<std::pair<const char*, db::Value>> unidadeCompleta() {
    return {{"EMPRESA", std::int64_t{1}},
            {"PODER", std::string("02")},
            {"ORGAO", std::string("01")},
            {"UNIDADE", std::string("001")}};
}

TEST_F(CadastrosTest, DebtChecksInOrder) {
    auto completo = unidadeCompleta();
    completo.insert(completo.end(), {{"LEI", std::int64_t{1150}},
                                     {"DTLEI", date(2017, 5, 10)},
                                     {"CODIF", std::int64_t{7}},
                                     {"VLCONTRATO", Decimal(0)},  // zero is a value
                                     {"VLSALDOANT", Decimal(5)},
                                     {"DESCRICAO", std::string("PARCELAMENTO")}});
    std::vector<Estrago> casos = entidadeEUnidade();
    casos.insert(casos.end(), {
                                  {{{"LEI", kNulo}}, {"LEI", "Lei não informado!!!"}},
                                  {{{"DTLEI", kNulo}}, {"DTLEI", "Data da Lei não informado!!!"}},
                                  {{{"CODIF", kNulo}}, {"CODIF", "Código do Credor não informado!!!"}},
                                  {{{"VLCONTRATO", kNulo}}, {"VLCONTRATO", "Valor Inicial da Divida não informado!!!"}},
                                  {{{"VLSALDOANT", kNulo}},
                                   {"VLSALDOANT", "Saldo da Dívida no Exercício Anterior não informado!!!"}},
                                  {{{"DESCRICAO", kBrancos}}, {"DESCRICAO", "Descrição da Dívida não informado!!!"}},
                              });
    checaOrdem(*cadastroDividas(tavu_.db()), completo, casos);
}

TEST_F(CadastrosTest, ComplementChecksInOrder) {
    auto completo = unidadeCompleta();
    const char* valores[] = {"VLCONCGARANTIA", "VLRECPRIVAT", "VLINCCONTRIB", "VLINCCONCINST", "VLINSCRPNINCCONTR",
                             "VLINSCRPNINCINST"};
    completo.push_back({"MESREF", std::string("03")});
    for (const char* v : valores) completo.push_back({v, Decimal(0)});
    std::vector<Estrago> casos = entidadeEUnidade();
    casos.push_back({{{"MESREF", kNulo}}, {"MESREF", "Mês de Referencia não informado!!!"}});
    const char* mensagens[] = {
        "\"Saldo atual das concessões de garantia\" não informado!!!",
        "\"Receita de Privatização\" não informado!!!",
        "\"Valor Liquidado de incentivo a Contribuinte\" não informado!!!",
        "\"Valor Liquidado de Incentivo concedido por Instituição\" não informado!!!",
        "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte\" não informado!!!",
        "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por Instituição Financeira\" não "
        "informado!!!"};
    // valores and mensagens are paired by index, so both arrays must keep the same order and
    // length.
    for (std::size_t i = 0; i < std::size(valores); ++i) casos.push_back({{{valores[i], kNulo}}, {valores[i], mensagens[i]}});
    checaOrdem(*cadastroComplementos(tavu_.db()), completo, casos);
}

TEST_F(CadastrosTest, MovementChecksInOrder) {
    // The movement register has no entity or unit, only these four checks.
    checaOrdem(*cadastroMovimentos(tavu_.db()),
               {{"CODDIC", std::int64_t{1}}, {"MESREF", std::string("04")}, {"TPDETALHE", std::string("01")},
                {"VLRDETALHE", Decimal(0)}},
               {{{{"CODDIC", kNulo}}, {"CODDIC", "Dívida não informada!!!"}},
                {{{"MESREF", kNulo}}, {"MESREF", "Mês não informado!!!"}},
                {{{"TPDETALHE", kNulo}}, {"TPDETALHE", "Tipo de Lançamento não informado!!!"}},
                {{{"VLRDETALHE", kNulo}}, {"VLRDETALHE", "Valor do Lançamento não informado!!!"}}});
}

// Creditor 7 and debts 1 and 2 exist, while 8 and 3 do not. The unit of branch 99 is present in
// TABUNIDADE but still refused.
TEST_F(CadastrosTest, LeavingAFieldChecksItsValue) {
    EXPECT_TRUE(credorValido(tavu_.db(), 7));
    EXPECT_FALSE(credorValido(tavu_.db(), 8));
    EXPECT_TRUE(dividaValida(tavu_.db(), 2));
    EXPECT_FALSE(dividaValida(tavu_.db(), 3));
    EXPECT_TRUE(unidadeValida(tavu_.db(), "02", "01", "001"));
    EXPECT_FALSE(unidadeValida(tavu_.db(), "99", "01", "001"));
    EXPECT_FALSE(unidadeValida(tavu_.db(), "0'", "01", "001"));  // a quote is a value like any other
}

TEST_F(CadastrosTest, BalancePanelSumsEveryMonthsMovements) {
    // Current balance = previous − amortization − cancellation + encampment + update: 120000.00 −
    // 1500.50 − 200.00 + 50.25 + 3000.00 = 121349.75.
    const std::optional<SaldoDivida> s = saldoDivida(tavu_.db(), 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->saldoAnt, *Decimal::parse("120000.00"));
    EXPECT_EQ(s->amortizacao, *Decimal::parse("1500.50"));
    EXPECT_EQ(s->cancelamento, *Decimal::parse("200.00"));
    EXPECT_EQ(s->encampacao, *Decimal::parse("50.25"));
    EXPECT_EQ(s->atualizacao, *Decimal::parse("3000.00"));  // December's too
    EXPECT_EQ(s->saldoAtual, *Decimal::parse("121349.75"));

    // Debt 2 has no movements, so its sums are zero and its current balance is the previous one. A
    // code with no debt gives no panel at all.
    const std::optional<SaldoDivida> semMovimento = saldoDivida(tavu_.db(), 2);
    ASSERT_TRUE(semMovimento);
    EXPECT_EQ(semMovimento->amortizacao, Decimal(0));
    EXPECT_EQ(semMovimento->saldoAtual, *Decimal::parse("10.00"));
    EXPECT_FALSE(saldoDivida(tavu_.db(), -1));
}

TEST_F(CadastrosTest, ANewDebtTakesTheCodeTheDatabaseGives) {
    auto c = cadastroDividas(tavu_.db());
    c->abre();
    c->inserir();
    // An inserted debt shows code 0 until it is written.
    EXPECT_EQ(c->cds.current()["CODDIC"].asInt(), 0);
    for (const auto& [campo, valor] : unidadeCompleta()) c->cds.setValue(campo, valor);
    // setText takes the values as typed, dates as day/month/year and decimals with a comma.
    c->cds.setText("LEI", "77");
    c->cds.setText("DTLEI", "02/01/2018");
    c->cds.setText("CODIF", "7");
    c->cds.setText("VLSALDOANT", "1500,75");
    c->cds.setText("DESCRICAO", "PRECATÓRIOS");
    // VLCONTRATO is never set, yet the check passes and it reads back as "0", so a new debt starts
    // with zero there.
    ASSERT_EQ(c->checa(), std::nullopt);
    EXPECT_TRUE(c->grava());
    EXPECT_EQ(textos(), std::vector<std::string>{"Registro gravado com Sucesso!!!"});
    // The list is read again, the newest debt first.
    EXPECT_EQ(c->cds.current()["CODDIC"].asInt(), 3);
    EXPECT_EQ(c->cds.current()["DESCRICAO"].asString(), "PRECATÓRIOS");
    EXPECT_EQ(c->cds.current()["VLSALDOANT"].asString(), "1500,75");
    EXPECT_EQ(c->cds.current()["VLCONTRATO"].asString(), "0");
}

TEST_F(CadastrosTest, ADeleteTheDatabaseRefusesKeepsTheRowWithoutSuccess) {
    auto c = cadastroDividas(tavu_.db());
    c->abre();
    // There are two debts, newest first: index 0 is debt 2 and index 1 is debt 1.
    ASSERT_EQ(c->cds.size(), 2u);
    c->cds.moveTo(1);  // debt 1, which has movements
    ASSERT_EQ(c->cds.current()["CODDIC"].asInt(), 1);
    // One Yes answers the confirmation, and the delete then fails on the movements' foreign key.
    messenger_.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(c->exclui());

    ASSERT_EQ(messenger_.shown.size(), 2u);
    EXPECT_EQ(messenger_.shown[0].title, "Atenção");
    EXPECT_EQ(messenger_.shown[0].text, "Deseja realmente excluir o registro?");
    EXPECT_EQ(messenger_.shown[1].title, "Erro");
    // rfind at position 0 matches only at the start, so this checks the prefix of the error text,
    // which goes on to name the refusing constraint.
    EXPECT_EQ(messenger_.shown[1].text.rfind("Atenção!!! \r\rExistem Registros que dependem do Registro", 0), 0u)
        << messenger_.shown[1].text;
    EXPECT_NE(messenger_.shown[1].text.find("FK_NORVA_DIC_DETALHE_DIC"), std::string::npos);
    EXPECT_EQ(c->cds.size(), 2u);
    EXPECT_EQ(c->cds.current()["CODDIC"].asInt(), 1);
    // After the refusal the row stays current with no pending change, and the table still holds
    // both debts.
    EXPECT_FALSE(c->cds.hasChanges());
    EXPECT_EQ(conta("norva_dic"), 2);

    // Answering No deletes nothing; a debt without movements goes.
    messenger_.shown.clear();
    // Answers are taken in order: No for the first delete, Yes for the second.
    messenger_.answers = {MsgAnswer::No, MsgAnswer::Yes};
    c->cds.moveTo(0);
    EXPECT_FALSE(c->exclui());
    EXPECT_TRUE(c->exclui());
    EXPECT_EQ(textos(), (std::vector<std::string>{"Deseja realmente excluir o registro?",
                                                  "Deseja realmente excluir o registro?",
                                                  "Registro Excluído com Sucesso!!!"}));
    EXPECT_EQ(conta("norva_dic"), 1);
}

TEST_F(CadastrosTest, EmptyListsHaveNothingToChangeOrDelete) {
    auto c = cadastroComplementos(tavu_.db());
    c->abre();
    EXPECT_FALSE(c->alterar());
    EXPECT_FALSE(c->exclui());
    // With no row, neither action asks for confirmation; each only shows its message.
    EXPECT_EQ(textos(), (std::vector<std::string>{"Não há registros para Alterar!!!", "Não há registros para Excluir!!!"}));
}

TEST_F(CadastrosTest, AMovementIsWrittenWithoutTheDebtsDescription) {
    auto c = cadastroMovimentos(tavu_.db());
    c->abre();
    c->inserir();
    c->cds.setValue("CODDIC", std::int64_t{2});
    c->cds.setText("MESREF", "05");
    c->cds.setText("TPDETALHE", "01");
    c->cds.setText("VLRDETALHE", "2,5");
    ASSERT_EQ(c->checa(), std::nullopt);
    EXPECT_TRUE(c->grava());
    const db::DataSet gravado =
        tavu_.db().query("select coddic, mesref, tpdetalhe, vlrdetalhe from norva_dic_detalhe where coddic = 2");
    ASSERT_EQ(gravado.size(), 1u);
    EXPECT_EQ(gravado[0]["VLRDETALHE"].asString(), "2,5");
    // A movement of a debt that does not exist is refused by the database, and nothing is written.
    messenger_.shown.clear();
    c->inserir();
    c->cds.setValue("CODDIC", std::int64_t{99});
    c->cds.setText("MESREF", "05");
    c->cds.setText("TPDETALHE", "01");
    c->cds.setText("VLRDETALHE", "1");
    EXPECT_FALSE(c->grava());
    ASSERT_EQ(messenger_.shown.size(), 1u);
    EXPECT_NE(messenger_.shown[0].text.find("Existem Registros que dependem"), std::string::npos);
    // Five seeded movements plus the one for debt 2 make 6, so the row for debt 99 was not
    // written.
    EXPECT_EQ(conta("norva_dic_detalhe"), 6);
}

}  // namespace
}  // namespace lurpa::registers
