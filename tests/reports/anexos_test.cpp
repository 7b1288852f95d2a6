// The annex statements on tiny fixtures, read back from the dump of their pages.

#include <gtest/gtest.h>

#include <sstream>

#include "db/paths.h"
#include "reports/anexo.h"
#include "reports/anexo_moldura.h"
#include "reports/layer/page_layout.h"
#include "support/tavudb_fixture.h"

namespace lurpa::reports {
namespace {

// Takes money written with a comma for decimals, as the expectations print it, e.g. "1500,00".
db::Value dinheiro(const char* valor) { return *Decimal::parse(valor); }
// Always 2018, the year of the context built below.
db::Value dia(int mes, int d) { return db::Date{2018, mes, d}; }
db::Value texto(const char* t) { return std::string(t); }

// The lines of the pages without the page markers and the page headers.
std::vector<std::string> corpo(const Report& r) {
    // rfind(x, 0) can only match at position 0, so each test is a prefix check.
    std::vector<std::string> linhas;
    std::istringstream in(dumpPages(r));
    for (std::string linha; std::getline(in, linha);) {
        if (linha.rfind("=== ", 0) == 0 || linha.rfind(moldura::kCabecalhoEstado, 0) == 0) continue;
        linhas.push_back(linha);
    }
    return linhas;
}

class AnexosTest : public ::testing::Test {
protected:
    // Every statement is built for entity 1, March 2018; entity 2 exists so rows of another entity
    // can be shown to be left out.
    AnexosTest() {
        c_.entidade = 1;
        c_.mes = 3;
        c_.ano = 2018;
        c_.ppEntidade = "0001-PREFEITURA";
        c_.ppMes = "Março de 2018";
        exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA'), (2, 'CAMARA')");
    }

    // Several rows in one VALUES list ("VALUES (1, 'A'), (2, 'B')") go in one by one.
    void exec(const std::string& sql, const db::Params& params = {}) {
        // For VALUES (1, 'A'), (2, 'B'), values + 7 stops just before the first parenthesis, so
        // insert ends in "VALUES " and rows is "(1, 'A'), (2, 'B')".
        const std::size_t values = sql.find("VALUES (");
        // Statements with parameters, or without a VALUES list, run unchanged.
        if (!params.empty() || values == std::string::npos) {
            tavu_.db().execute(sql, params);
            return;
        }
        const std::string insert = sql.substr(0, values + 7);
        std::string rows = sql.substr(values + 7);
        // Each pass runs insert with the group up to its ")" and erases through ", " so rows
        // starts at the next "("; the last group runs after the loop.
        for (std::size_t at; (at = rows.find("), (")) != std::string::npos; rows.erase(0, at + 3))
            tavu_.db().execute(insert + rows.substr(0, at + 1));
        tavu_.db().execute(insert + rows);
    }

    void fornecedor(int codif, const char* nome) {
        exec("INSERT INTO DESFOR (CODIF, NOME) VALUES (?, ?)", {std::int64_t{codif}, texto(nome)});
    }
    // A budget line with the fixed action code 04.122.0001.2001 and source 1/00; a null balco is
    // stored as NULL.
    void linha(int ficha, int empresa, const char* extra, const char* balco, const char* catec) {
        exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CFPRO, CATEC, FONGRUPO, FONCODIGO) "
             "VALUES (?, ?, ?, ?, '04.122.0001.2001', ?, '1', '00')",
             {std::int64_t{ficha}, std::int64_t{empresa}, texto(extra), balco ? texto(balco) : db::Value{},
              texto(catec)});
    }
    void empenho(int pkemp, int ficha, int nempg, db::Value data, const char* valor, int codif) {
        // CATEC is copied from the budget line by a subselect, so linha must run before empenho
        // for the same ficha.
        exec("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, VINGRUPO, CATEC) "
             "VALUES (?, ?, ?, ?, ?, ?, '000', (SELECT CATEC FROM DESDIS WHERE FICHA = ?))",
             {std::int64_t{pkemp}, std::int64_t{ficha}, std::int64_t{nempg}, data, dinheiro(valor),
              std::int64_t{codif}, std::int64_t{ficha}});
    }
    void pagamento(int pkemp, db::Value data, const char* valor) {
        // EMPRESA is fixed at 1 whatever the commitment.
        exec("INSERT INTO RATEIO_PAGAMENTO (PKEMP, DTLAN, VALOR, EMPRESA) VALUES (?, ?, ?, 1)",
             {std::int64_t{pkemp}, data, dinheiro(valor)});
    }
    void liquidacao(int pkemp, int numsub, db::Value data, const char* valor) {
        exec("INSERT INTO DESLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, ?, ?, ?)",
             {std::int64_t{pkemp}, std::int64_t{numsub}, data, dinheiro(valor)});
    }
    void receita(int ficha, const char* codre, int empresa, const char* extra, const char* nome) {
        // A null name skips the RECTAB row, leaving the code without a title.
        if (nome) exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)", {texto(codre), texto(nome)});
        exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINCODIGO) "
             "VALUES (?, ?, ?, ?, '1', '00', '000')",
             {std::int64_t{ficha}, std::int64_t{empresa}, texto(codre), texto(extra)});
    }
    void arrecadacao(int ficha, db::Value data, const char* valor) {
        exec("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (?, ?, ?)", {std::int64_t{ficha}, data, dinheiro(valor)});
    }

    test::TavuDb tavu_;
    ContextoAnexo c_;
};

TEST_F(AnexosTest, RendasLocaisSumsTheLocalRevenueOfTheMonthAndSignsWhenTheSettingsSaySo) {
    receita(1, "1112.02.00", 1, "N", "IMPOSTO PREDIAL");
    receita(2, "1721.01.02", 1, "N", "COTA-PARTE DO FPM");  // not a local revenue
    receita(3, "1113.05.00", 2, "N", "ISS");                // another entity
    // Only ficha 1 counts: 100,00 + 50,50 = 150,50 in March; April's 999,00 is outside the month,
    // ficha 2 is not local and ficha 3 belongs to entity 2.
    arrecadacao(1, dia(3, 5), "100,00");
    arrecadacao(1, dia(3, 20), "50,50");
    arrecadacao(1, dia(4, 1), "999,00");
    arrecadacao(2, dia(3, 5), "77,00");
    arrecadacao(3, dia(3, 5), "88,00");

    EXPECT_EQ(corpo(anexo01RendasLocais(tavu_.db(), c_)),
              (std::vector<std::string>{"Código | ESPECIFICAÇÕES | VALOR", "1112.02.00 | IMPOSTO PREDIAL | 150,50",
                                        "TOTAL | 150,50"}));

    c_.mes = 2;  // nothing collected: the frame, the captions and a zero total
    c_.assinaturas.mostrar = true;
    // Signatories 0 and 2 are set and 1 is left empty, so the middle of the three signature rules
    // has no name, role or CPF.
    c_.assinaturas.signatarios[0] = {"ANA", "PREFEITA", "111"};
    c_.assinaturas.signatarios[2] = {"RUI", "CONTADOR", "333"};
    const std::string assinaturas = "________________________________________ | ANA | PREFEITA | CPF: 111 | "
                                    "________________________________________ | "
                                    "________________________________________ | RUI | CONTADOR | CPF: 333";
    EXPECT_EQ(corpo(anexo01RendasLocais(tavu_.db(), c_)),
              (std::vector<std::string>{"Código | ESPECIFICAÇÕES | VALOR", "TOTAL | 0,00", assinaturas}));
    // The extra-budgetary statement never prints them.
    EXPECT_EQ(corpo(anexo11ReceitaDespesaExtra(tavu_.db(), c_)).back(), "Total Geral: | 0,00 | 0,00");
}

TEST_F(AnexosTest, PaymentsPersonnelAndCommitmentsOfTheMonth) {
    fornecedor(10, "PAPELARIA");
    fornecedor(20, "FOLHA");
    linha(1, 1, "N", nullptr, "3.3.90.30.00");
    linha(2, 1, "N", nullptr, "3.1.90.11.00");
    linha(3, 2, "N", nullptr, "3.3.90.30.00");  // another entity
    // Commitment 3 is on ficha 3 of entity 2, so its 70,00 payment is left out.
    empenho(1, 1, 101, dia(3, 5), "1500,00", 10);
    empenho(2, 2, 102, dia(3, 1), "42000,00", 20);
    empenho(3, 3, 103, dia(3, 6), "70,00", 10);
    // With REFFOLHA set, commitment 2 is the only row of the personnel statement, printed with
    // 02/2018.
    exec("UPDATE DESPES SET REFFOLHA = '02/2018' WHERE PKEMP = 2");
    liquidacao(1, 1, dia(3, 8), "1200,00");
    pagamento(1, dia(3, 10), "700,00");
    pagamento(1, dia(3, 11), "300,00");  // the same day's payments are one row per date
    pagamento(1, dia(2, 11), "5,00");    // another month
    pagamento(3, dia(3, 10), "70,00");

    // Entity 1's March payments are 700,00 and 300,00 on separate dates; the February 5,00 is
    // excluded, for a total of 1.000,00.
    EXPECT_EQ(corpo(anexo02ListagemPagamentos(tavu_.db(), c_)),
              (std::vector<std::string>{
                  "CÓDIGO | DOT. ORCAMENTARIA  | EMP.  | FORNECEDOR | DT. PAGTO | DT. EMP. | VALOR",
                  "1 | 04.122.0001.2001.3.3.90.30.00 | 101 | PAPELARIA | 10/03/2018 | 05/03/2018 | 700,00",
                  "1 | 04.122.0001.2001.3.3.90.30.00 | 101 | PAPELARIA | 11/03/2018 | 05/03/2018 | 300,00",
                  "TOTAL | 1.000,00"}));

    // In statement 09, commitment 1 splits as 1.200,00 liquidated and 1.500 − 1.200 = 300,00 not;
    // commitment 2 has no liquidation, so all 42.000,00 is unprocessed.
    const auto pessoal = corpo(anexo05AnaliticoPessoal(tavu_.db(), c_));
    EXPECT_EQ(pessoal, (std::vector<std::string>{
                           "CÓDIGO | DOT. ORCAMENTARIA  | EMP.  | FORNECEDOR | DT. EMP | REF. | VALOR",
                           "2 | 04.122.0001.2001.3.1.90.11.00 | 102 | FOLHA | 01/03/2018 | 02/2018 | 42.000,00",
                           "TOTAL | 42.000,00",
                           "DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA RELACIONADAS FORAM "
                           "EMPENHADAS NESTE MÊS. "}));

    // Liquidated in the month: processed; the rest not processed. Ordered by the budget line.
    EXPECT_EQ(corpo(anexo09RelacaoEmpenhos(tavu_.db(), c_)),
              (std::vector<std::string>{
                  "FICHA | EMP.  | DATA | FORNECEDOR | DOT. ORCAMENTARIA  | FONTE | PROCESSADAS | N.PROCESSADAS",
                  "0001 | 0000101 | 05/03/2018 | PAPELARIA | 04.122.0001.2001.3.3.90.30 | 100 | 1.200,00 | 300,00",
                  "0002 | 0000102 | 01/03/2018 | FOLHA | 04.122.0001.2001.3.1.90.11 | 100 | 0,00 | 42.000,00",
                  "TOTAL.: | 1.200,00 | 42.300,00",
                  "CERTIFICAMOS PARA OS DEVIDOS FINS QUE OS EMPENHOS SUPRA DESCRITOS, FORAM DEVIDAMENTE EMITIDOS | "
                  "E OS COMPROVANTES ENCONTRAM-SE ARQUIVADOS SOB A GUARDA DESTE CONTROLE INTERNO. "}));
}

TEST_F(AnexosTest, ExtraBudgetaryAccountsMovedInTheMonth) {
    // Account 3 has no movement and does not appear; account 4 is reached only through a
    // carried-over commitment.
    exec("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, DESCRICAO) VALUES "
         "(1, 1, '218810100', 'INSS RETIDO'), (1, 2, '218810200', 'ISS RETIDO'), "
         "(1, 3, '218810300', 'SEM MOVIMENTO'), (1, 4, '321110100', 'RESTOS A PAGAR')");
    fornecedor(10, "INSS");
    // Links go through FICHA_EXTRA; revenue ficha 1 and expense ficha 1 both point at account 1,
    // INSS RETIDO.
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 1, 'S', 1), (4, 1, 'S', 4)");
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (2, 1, 'S', 2), (1, 1, 'S', 1)");
    empenho(1, 1, 1, dia(3, 1), "500,00", 10);
    empenho(4, 4, 2, dia(3, 1), "500,00", 10);
    pagamento(1, dia(3, 20), "400,00");
    pagamento(4, dia(3, 20), "99,00");  // carried-over commitments are not listed
    arrecadacao(2, dia(3, 2), "30,00");
    arrecadacao(1, dia(3, 2), "410,00");
    // Ficha 2's February 1000,00 is outside the month, so ISS RETIDO shows only 30,00.
    arrecadacao(2, dia(2, 2), "1000,00");

    // Receipts 410 + 30 = 440,00 and disbursements 400,00.
    EXPECT_EQ(corpo(anexo11ReceitaDespesaExtra(tavu_.db(), c_)),
              (std::vector<std::string>{"Ficha Extra | Descrição | Receita | Despesa", "1 | INSS RETIDO | 410,00 | 400,00",
                                        "2 | ISS RETIDO | 30,00 | 0,00", "Total Geral: | 440,00 | 400,00"}));
}

// Statement 03: a commitment settled before the month is dropped; payments above what was
// liquidated show as a positive processed balance; the month's annulment lowers what is left.
TEST_F(AnexosTest, DespesaAPagarJoinsTheCommitmentsWithTheMonthsMovements) {
    fornecedor(10, "ALFA");
    fornecedor(20, "BETA");
    fornecedor(30, "GAMA");
    linha(1, 1, "N", nullptr, "3.3.90.30.00");
    // Commitment 1 is committed, liquidated and paid in full in February, so it is absent from
    // March.
    empenho(1, 1, 1, dia(2, 10), "1000,00", 10);
    liquidacao(1, 1, dia(2, 11), "1000,00");
    pagamento(1, dia(2, 12), "1000,00");
    // BETA: 500,00 committed in March, 300,00 liquidated and 400,00 paid, giving 300,00 processed
    // and 200,00 not processed.
    empenho(2, 1, 2, dia(3, 5), "500,00", 20);
    liquidacao(2, 1, dia(3, 6), "300,00");
    pagamento(2, dia(3, 7), "400,00");
    // GAMA dates from January, so its month column is 0,00 while its 800,00 is still unprocessed.
    empenho(3, 1, 3, dia(1, 10), "800,00", 30);
    empenho(4, 1, 3, dia(3, 15), "-200,00", 30);
    // PKEMPA ties the negative commitment 4 to commitment 3: 200,00 written off in the month,
    // leaving 800 − 200 = 600,00.
    exec("UPDATE DESPES SET PKEMPA = 3 WHERE PKEMP = 4");

    EXPECT_EQ(corpo(anexo03DespesaAPagar(tavu_.db(), c_)),
              (std::vector<std::string>{
                  "EMP | FICHA | DATA | DOTAÇÃO | CREDOR | NO MÊS  | TOTAL INSCRITO  | PROCESSADO | NÃO PROCES. | "
                  "TOTAL | BAIXA MÊS | ACUM. | SALDO ATUAL | PROCESSADO | NÃO PROCES.",
                  "2 | 1 | 05/03/2018 | 04.3.3.90.30.00 / 100.000 | BETA | 500,00 | 300,00 | 200,00 | 500,00 | 400,00 | "
                  "400,00 | 100,00 | 200,00",
                  "3 | 1 | 10/01/2018 | 04.3.3.90.30.00 / 100.000 | GAMA | 0,00 | 0,00 | 800,00 | 800,00 | 200,00 | "
                  "200,00 | 200,00 | 600,00",
                  "TOTAL | 500,00 | 300,00 | 1.000,00 | 1.300,00 | 600,00 | 600,00 | 300,00 | 800,00"}));
}

// Statement 10: paid 150,00 where 100,00 was processed: 100,00 in the period, the excess in
// the accumulated column.
TEST_F(AnexosTest, RestosAPagarShiftsThePaymentsBetweenProcessedAndUnprocessed) {
    exec("INSERT INTO CADCLI (MEXER) VALUES ('2018')");
    fornecedor(10, "ALFA");
    // Account 1 belongs to entity 1; the March payment names it in CONTA and carries no EMPRESA of
    // its own.
    exec("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)");
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (9, 1, 'S', '321110100', 'S')");
    // FRG 1, FRC 00 and VINCODIGO 000 print as source 100.000; CFPRO_ANT and CATEC_ANT print as
    // the budget line.
    exec("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, VINCODIGO, CFPRO_ANT, CATEC_ANT, FRG, FRC) "
         "VALUES (7, 9, 431, '2017-11-10', 500, 10, '000', '04.122.0001.2001', '3.3.90.39.00', '1', '00')");
    exec("INSERT INTO DESLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (7, 1, '2017-12-05', 100)");
    // Current balance 500 − 150 = 350,00.
    exec("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, DTLAN, VALOR, CONTA) VALUES (7, 1, '2018-03-10', 150, 1)");

    EXPECT_EQ(corpo(anexo10RestosAPagar(tavu_.db(), c_)),
              (std::vector<std::string>{
                  "EMP | PROCES. | DATA | DOTAÇÃO/FONTE | CREDOR | TOTAL INSCRITO  | INSCRITO | PROCES. | N.PROCES. | "
                  "TOTAL BAIXADO | PERÍODO | ACUMULADO | CANCELADO | SALDO ATUAL",
                  "0007 | 431 | 10/11/2017 | 04.122.0001.2001.3.3.90.39.00 / 100.000 | 10 - ALFA | 500,00 | 100,00 | "
                  "400,00 | 100,00 | 50,00 | 0,00 | 350,00",
                  "TOTAL | 500,00 | 100,00 | 400,00 | 100,00 | 50,00 | 0,00 | 350,00"}));
}

// Adds the names of each classification level and three budget lines: fichas 1 and 2 under unit
// 001 and action 2001, ficha 3 under unit 002 and action 2002.
class ComparativoDespesaTest : public AnexosTest {
protected:
    ComparativoDespesaTest() {
        exec("INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'EXECUTIVO')");
        exec("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE')");
        exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "('01', '02', '001', '01.02.001', 'GABINETE DO PREFEITO'), ('01', '02', '002', '01.02.002', 'PROCURADORIA')");
        exec("INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES ('04', 'ADMINISTRAÇÃO')");
        exec("INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES ('122', 'ADMINISTRAÇÃO GERAL')");
        exec("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'GESTÃO')");
        exec("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO'), ('2002', 'JURÍDICO')");
        exec("INSERT INTO TABELEMENTO (ELEMENTO, NOME) VALUES ('30', 'MATERIAL DE CONSUMO'), ('39', 'SERVIÇOS')");
        dotacao(1, "001", "2001", "3.3.90.30.00", "30", "OR", "1000,00");
        dotacao(2, "001", "2001", "3.3.90.39.00", "39", "OR", "500,00");
        // Ficha 3 has no budget and credit type ES, so its 300,00 credit lands under CRÉD.ESPEC.
        // rather than SUPL/TRANSP.
        dotacao(3, "002", "2002", "3.3.90.39.00", "39", "ES", "0,00");
    }

    // Power 01, organ 02, function 04, subfunction 122, program 0001 and entity 1 are fixed; only
    // unit, action, CATEC, element, credit type and budget vary.
    void dotacao(int ficha, const char* unidade, const char* projativ, const char* catec, const char* elemento,
                 const char* credito, const char* valor) {
        exec("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
             "PROJATIV, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, VINGRUPO, CREDITO, DOTAC) "
             "VALUES (?, 1, '01', '02', ?, 'N', '04', '122', '0001', ?, ?, '3', '3', '90', ?, '000', ?, ?)",
             {std::int64_t{ficha}, texto(unidade), texto(projativ), texto(catec), texto(elemento), texto(credito),
              dinheiro(valor)});
    }
    void credito(int ficha, db::Value data, const char* valor) {
        exec("INSERT INTO DESALD (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {std::int64_t{ficha}, data, dinheiro(valor)});
    }
};

TEST_F(ComparativoDespesaTest, SumsEveryLevelAndTheGrandTotal) {
    // Ficha 1 gets 200,00 in SUPL/TRANSP and 100,00 in REDUÇÕES: total 1.000 + 200 − 100 =
    // 1.100,00, less 250,00 committed, leaves 850,00.
    credito(1, dia(2, 1), "200,00");
    credito(1, dia(3, 1), "-100,00");  // a reduction prints positive and lowers the total
    credito(1, dia(4, 1), "999,00");   // after the month
    credito(3, dia(3, 2), "300,00");   // a special credit
    fornecedor(10, "PAPELARIA");
    empenho(1, 1, 1, dia(3, 5), "250,00", 10);
    // Ficha 2's 100,00 was committed in January: accumulated 100,00, month 0,00, balance 500 − 100
    // = 400,00.
    empenho(2, 2, 2, dia(1, 5), "100,00", 10);
    empenho(3, 3, 3, dia(3, 5), "40,00", 10);

    // Each unit's block opens with its unit, function, subfunction, program and action headings
    // and closes with SOMA for the action and TOTAL for the unit; the grand total adds 1.600 + 300
    // = 1.900,00.
    const std::vector<std::string> esperado{
        "CODIGO | DESCRIÇÃO | FICHA | ORÇADO | SUPL/TRANSP | CRÉD.ESPEC. | REDUÇÕES | TOTAL | NO MÊS | ACUMULADO | SALDO",
        "1 | PREFEITURA",
        "001 | GABINETE DO PREFEITO",
        "04 | ADMINISTRAÇÃO",
        "122 | ADMINISTRAÇÃO GERAL",
        "0001 | GESTÃO",
        "2001 | MANUTENÇÃO",
        // A line with no credit movement: its total is what was budgeted.
        "3.3.90.30.00 000 | MATERIAL DE CONSUMO | 0001 | 1.000,00 | 200,00 | 0,00 | 100,00 | 1.100,00 | 250,00 | "
        "250,00 | 850,00",
        "3.3.90.39.00 000 | SERVIÇOS | 0002 | 500,00 | 0,00 | 0,00 | 0,00 | 500,00 | 0,00 | 100,00 | 400,00",
        "SOMA - | MANUTENÇÃO | 1.500,00 | 200,00 | 0,00 | 100,00 | 1.600,00 | 250,00 | 350,00 | 1.250,00",
        "TOTAL - | GABINETE DO PREFEITO | 1.500,00 | 200,00 | 0,00 | 100,00 | 1.600,00 | 250,00 | 350,00 | 1.250,00",
        "002 | PROCURADORIA",
        "04 | ADMINISTRAÇÃO",
        "122 | ADMINISTRAÇÃO GERAL",
        "0001 | GESTÃO",
        "2002 | JURÍDICO",
        "3.3.90.39.00 000 | SERVIÇOS | 0003 | 0,00 | 0,00 | 300,00 | 0,00 | 300,00 | 40,00 | 40,00 | 260,00",
        "SOMA - | JURÍDICO | 0,00 | 0,00 | 300,00 | 0,00 | 300,00 | 40,00 | 40,00 | 260,00",
        "TOTAL - | PROCURADORIA | 0,00 | 0,00 | 300,00 | 0,00 | 300,00 | 40,00 | 40,00 | 260,00",
        "TOTAL GERAL | 1.500,00 | 200,00 | 300,00 | 100,00 | 1.900,00 | 290,00 | 390,00 | 1.510,00",
    };
    EXPECT_EQ(corpo(anexo06ComparativoDespesa(tavu_.db(), c_)), esperado);
}

TEST_F(AnexosTest, ComparativoReceitaPrintsTheLevelsWithTheirTotals) {
    // Only ficha 1 gets a budget, TOTOR 1000 below; ficha 3 belongs to entity 2 and its 7,00 is
    // left out.
    receita(1, "1112.02.01.00", 1, "N", "IPTU");
    receita(2, "1113.05.01.00", 1, "N", "ISS");
    receita(3, "1113.05.02.00", 2, "N", "ISS DA CÂMARA");  // another entity
    // 1112.00.00.00 has a title yet no line with that code is printed.
    exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1000.00.00.00', 'RECEITAS CORRENTES'), "
         "('1100.00.00.00', 'IMPOSTOS'), ('1110.00.00.00', 'IMPOSTOS SOBRE PATRIMÔNIO E RENDA'), "
         "('1112.00.00.00', 'NÃO IMPRESSO')");
    exec("UPDATE RECDIS SET TOTOR = 1000 WHERE FICHA = 1");
    // IPTU: 50,00 in March and 100 + 50 = 150,00 accumulated; against 1.000,00 budgeted it falls
    // 850,00 short, while ISS, with no budget, is 20,00 over.
    arrecadacao(1, dia(2, 1), "100,00");
    arrecadacao(1, dia(3, 1), "50,00");
    arrecadacao(2, dia(3, 1), "20,00");
    arrecadacao(3, dia(3, 1), "7,00");

    // Totals close the titled levels from the innermost out, each adding both revenues: 50 + 20 =
    // 70,00 in the month and 150 + 20 = 170,00 accumulated.
    const std::vector<std::string> esperado{
        "CODIGO | ESPECIFICAÇÃO | FONTE | ORÇADO | ATUALIZADO | NO MÊS | ACUMULADA | PARA MAIS | PARA MENOS",
        "1000.00.00.00 | RECEITAS CORRENTES | 100.000",
        "1100.00.00.00 | IMPOSTOS | 100.000",
        "1110.00.00.00 | IMPOSTOS SOBRE PATRIMÔNIO E RENDA | 100.000",
        "1112.02.00.00 | 100.000",  // the fifth level has no title here: its code alone
        "1112.02.01.00 | IPTU | 100.000 | 1.000,00 | 1.000,00 | 50,00 | 150,00 | 0,00 | 850,00",
        "1113.05.00.00 | 100.000",
        "1113.05.01.00 | ISS | 100.000 | 0,00 | 0,00 | 20,00 | 20,00 | 20,00 | 0,00",
        "TOTAL - | IMPOSTOS SOBRE PATRIMÔNIO E RENDA | 1.000,00 | 1.000,00 | 70,00 | 170,00 | 20,00 | 850,00",
        "TOTAL - | IMPOSTOS | 1.000,00 | 1.000,00 | 70,00 | 170,00 | 20,00 | 850,00",
        "TOTAL - | RECEITAS CORRENTES | 1.000,00 | 1.000,00 | 70,00 | 170,00 | 20,00 | 850,00",
        "TOTAL GERAL DA RECEITA  | 1.000,00 | 1.000,00 | 70,00 | 170,00 | 20,00 | 850,00",
    };
    EXPECT_EQ(corpo(anexo07ComparativoReceita(tavu_.db(), c_)), esperado);
}

// Statement 04: each side in three sets of four months, one page each; the realised amounts
// only up to the reference month; the heading rows in the order of their numbers.
TEST_F(AnexosTest, CronogramaPrintsEachSideInThreeSetsOfMonths) {
    exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1100.00.00.00', 'IMPOSTOS'), "
         "('2400.00.00.00', 'TRANSFERÊNCIAS DE CAPITAL')");
    receita(1, "1112.02.01.00", 1, "N", nullptr);
    receita(2, "2421.01.00.00", 1, "N", nullptr);
    receita(3, "1113.01.00.00", 2, "N", nullptr);  // another entity
    // The only revenue forecast: 100 in January, 40 in April, 10 in December.
    exec("INSERT INTO PREREC (FICHA, CODRE, PJANEIRO, PABRIL, PDEZEMBRO) VALUES (1, '1112.02.01.00', 100, 40, 10)");
    // Realised: 90,00 in January and 30,00 in March; April's 50,00 is after the reference month
    // and prints 0,00 beside its 40,00 forecast.
    arrecadacao(1, dia(1, 10), "90,00");
    arrecadacao(1, dia(3, 10), "30,00");
    arrecadacao(1, dia(4, 10), "50,00");  // after the reference month
    arrecadacao(3, dia(1, 10), "1,00");
    exec("INSERT INTO TABCATEGORIA (CATEGORIA, NOME) VALUES ('3', 'DESPESAS CORRENTES')");
    exec("INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('3', 'OUTRAS DESPESAS CORRENTES')");
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, CATEC) VALUES (5, 1, 'N', '3', '3', '3.3.90.30.00')");
    // Expense forecast for category 3, group 3: 70 in January and 20 in May, on the second page of
    // that side.
    exec("INSERT INTO CRODES (EMPRESA, CATEGORIA, GRUPO, VJANEIRO, VMAIO) VALUES (1, '3', '3', 70, 20)");
    fornecedor(10, "PAPELARIA");
    empenho(1, 5, 1, dia(2, 1), "100,00", 10);
    // The realised expense is the 25,00 liquidation in February, not the 100,00 commitment.
    liquidacao(1, 1, dia(2, 25), "25,00");

    // Splits the dump into pages at each "=== " marker and drops the header lines; six pages,
    // three of receipts then three of expenses.
    std::vector<std::vector<std::string>> paginas;
    std::istringstream in(dumpPages(anexo04Cronograma(tavu_.db(), c_)));
    for (std::string linha; std::getline(in, linha);) {
        if (linha.rfind("=== ", 0) == 0) paginas.emplace_back();
        else if (linha.rfind(moldura::kCabecalhoEstado, 0) != 0) paginas.back().push_back(linha);
    }
    ASSERT_EQ(paginas.size(), 6u);
    // Eight columns: four months, each with its forecast and realised amount.
    const std::string zeros = " | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00";
    EXPECT_EQ(paginas[0], (std::vector<std::string>{
                              "TÍTULOS | JANEIRO | ORÇADA | REALIZADA | FEVEREIRO | ORÇADA | REALIZADA | MARÇO | ORÇADA | "
                              "REALIZADA | ABRIL | ORÇADA | REALIZADA",
                              "RECEITA ORCAMENTÁRIA" + zeros,
                              "RECEITAS CORRENTE" + zeros,
                              "IMPOSTOS | 100,00 | 90,00 | 0,00 | 0,00 | 0,00 | 30,00 | 40,00 | 0,00",
                              "RECEITAS DE CAPITAL" + zeros,
                              "TRANSFERÊNCIAS DE CAPITAL" + zeros,
                              "DEDUÇÕES" + zeros,
                              "TOTAL: | 100,00 | 90,00 | 0,00 | 0,00 | 0,00 | 30,00 | 40,00 | 0,00",
                          }));
    // The third receipt page starts at September, so December's 10,00 forecast falls in the
    // seventh value.
    EXPECT_EQ(paginas[2][0].substr(0, 21), "TÍTULOS | SETEMBRO |");
    EXPECT_EQ(paginas[2][3], "IMPOSTOS | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 10,00 | 0,00");
    // The expense side repeats page 0's month headings.
    EXPECT_EQ(paginas[3], (std::vector<std::string>{
                              paginas[0][0],
                              "DESPESA ORCAMENTÁRIA" + zeros,
                              "DESPESA CORRENTE" + zeros,
                              "DESPESAS DE CAPITAL" + zeros,
                              "OUTRAS DESPESAS CORRENTES | 70,00 | 0,00 | 0,00 | 25,00 | 0,00 | 0,00 | 0,00 | 0,00",
                              "TOTAL: | 70,00 | 0,00 | 0,00 | 25,00 | 0,00 | 0,00 | 0,00 | 0,00",
                          }));
    EXPECT_EQ(paginas[4][4], "OUTRAS DESPESAS CORRENTES | 20,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00");
}

// Statement 08, one side at a time.
std::vector<std::string> lado(const Report& r, std::size_t i) {
    // Copies the report with only list i, moved to the left edge, and without the summary and
    // title bands, so corpo yields that side's lines alone.
    Report so = r;
    so.lists = {r.lists[i]};
    so.lists[0].left = 0;
    so.summary.reset();
    so.titleBand.reset();
    return corpo(so);
}

TEST_F(AnexosTest, BalanceteLevelsTheSidesAndCarriesTheCashBalances) {
    exec("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2018', 'MUNICÍPIO DE TESTE')");
    exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1100.00.00.00', 'IMPOSTOS')");
    receita(1, "1112.02.01.00", 1, "N", "IPTU");
    // Receipts of 50,00 in the month and 150,00 accumulated.
    arrecadacao(1, dia(2, 1), "100,00");
    arrecadacao(1, dia(3, 1), "50,00");
    exec("INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES ('04', 'ADMINISTRAÇÃO'), ('12', 'EDUCAÇÃO')");
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FUNCAO, CATEC) VALUES (5, 1, 'N', '04', '3.3.90.30.00'), "
         "(6, 1, 'N', '12', '3.3.90.30.00')");
    fornecedor(10, "PAPELARIA");
    // Both commitments are on ficha 5, function 04: 300,00 in the period and 200 + 300 = 500,00
    // accumulated, on the expense line and on the payable counterpart among receipts.
    empenho(1, 5, 1, dia(2, 1), "200,00", 10);
    empenho(2, 5, 2, dia(3, 1), "300,00", 10);
    exec("INSERT INTO CONPLA (BALCO, TITCO) VALUES ('311100', 'CAIXA'), ('311200', 'BANCOS CONTA MOVIMENTO'), "
         "('311400', 'APLICAÇÕES FINANCEIRAS'), ('311000', 'DISPONÍVEL')");
    exec("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)");
    // Opening balance 1000, printed under BANCOS CONTA MOVIMENTO in the accumulated column.
    exec("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TAVU, SALDOINICIAL) VALUES (1, 1, '31120001', 1000)");
    // A movement of the month's first day belongs to the month, not to the balance brought forward.
    exec("INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 1, '2018-02-10', 500, 0), "
         "(1, 1, '2018-03-01', 40, 0), (1, 1, '2018-03-05', 0, 200)");

    const Report r = anexo08Balancete(tavu_.db(), c_);
    EXPECT_EQ(r.paper, Paper::Letter);
    EXPECT_EQ(lado(r, 0), (std::vector<std::string>{
                              "RECEITA | PERÍODO | ACUMULADO",
                              "ORÇAMENTÁRIA",
                              "RECEITAS CORRENTES",
                              "IMPOSTOS | 50,00 | 150,00",
                              "SOMA | 50,00 | 150,00",
                              "EXTRA-ORÇAMENTÁRIA",
                              "DIVIDA FLUTUANTE",
                              " DESPESA A PAGAR-CONTRAPARTIDA | 300,00 | 500,00",
                              "",
                              "ATIVO REALIZÁVEL",
                              "APLICAÇÃO FINANCEIRAS",
                              "TRANSFERÊNCIAS FINANCEIRAS",
                              "",
                              "SOMA | 300,00 | 500,00",
                              "TOTAL | 350,00 | 650,00",
                              "SALDO DO EXERCÍCIO ANTERIOR",
                              "BANCOS CONTA MOVIMENTO | 500,00 | 1.000,00",
                              "APLICAÇÕES FINANCEIRAS | 0,00 | 0,00",  // a 3114 account prints even when empty
                              "SOMA | 500,00 | 1.000,00",
                              "TOTAL | 500,00 | 1.000,00",
                              "TOTAL GERAL | 850,00 | 1.650,00",
                          }));
    const std::vector<std::string> despesas{
        "DESPESA | PERÍODO | ACUMULADO",
        "ORÇAMENTÁRIA",
        "ADMINISTRAÇÃO | 300,00 | 500,00",
        "",  // the receipts count one line more
        "SOMA | 300,00 | 500,00",
        "EXTRA-ORÇAMENTÁRIA",
        "DIVIDA FLUTUANTE",
        " DESPESA A PAGAR - PAGAMENTO | 0,00 | 0,00",
        " RESTOS A PAGAR - PAGAMENTO | 0,00 | 0,00",
        "ATIVO REALIZÁVEL",
        "APLICAÇÃO FINANCEIRAS",
        "TRANSFERÊNCIAS FINANCEIRAS",
        "",
        "SOMA | 0,00 | 0,00",
        "TOTAL | 300,00 | 500,00",
        "SALDOS PARA O MÊS SEGUINTE",
        "BANCOS CONTA MOVIMENTO | 340,00 | 340,00",
        "APLICAÇÕES FINANCEIRAS | 0,00 | 0,00",
        "SOMA | 340,00 | 340,00",
        "TOTAL | 340,00 | 340,00",
        "TOTAL GERAL | 640,00 | 840,00",
    };
    EXPECT_EQ(lado(r, 1), despesas);
    // The third list holds the footer: the financial balance, 340,00, the same as the bank balance
    // carried forward.
    EXPECT_EQ(lado(r, 2), (std::vector<std::string>{"SALDO FINANCEIRO: | 340,00 | RESTOS A PAGAR: | 0,00"}));

    // A FUNDEB entity's receipts count three lines more: two more blank lines for expenses.
    exec("UPDATE TABEMPRESA SET NOME = 'FUNDO DO FUNDEB' WHERE EMPRESA = 1");
    std::vector<std::string> fundeb = despesas;
    // Two more blank lines after the ADMINISTRAÇÃO line keep both sides the same length.
    fundeb.insert(fundeb.begin() + 3, 2, "");
    EXPECT_EQ(lado(anexo08Balancete(tavu_.db(), c_), 1), fundeb);
}

// On the demo every entity's statement balances, in the month and from the start of the year:
// the balance brought forward and the receipts equal the disbursements and the balance carried
// to the next month, for the cash book moves with what the demo collects and pays.
TEST(Anexos, BalanceteOfTheDemoBalancesForEveryEntity) {
    // The demo's 2018 database is located through the path read from its TAVU.INI.
    const std::filesystem::path ini = test::demoInstallation() / "TAVU.INI";
    db::Attachment demo = db::Attachment::open(test::localParams(db::CaminhoDB("B", ini) + "TAVU2018.FDB"));
    for (const db::Row entidade : demo.query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")) {
        for (const char* mes : {"03 - MARÇO", "12 - DEZEMBRO"}) {
            // Adding 10000 and dropping the leading 1 pads the code to four digits: entity 1 gives
            // 10001, then "0001".
            const std::string escolha = std::to_string(10000 + entidade["EMPRESA"].asInt()).substr(1) + "-" +
                                        entidade["NOME"].asString();
            const Report r = anexo08Balancete(demo, contextoDoAnexo(demo, escolha, mes, 2018, false));
            const std::string receitas = lado(r, 0).back(), despesas = lado(r, 1).back();
            EXPECT_EQ(receitas.substr(0, 14), "TOTAL GERAL | ") << escolha << ", " << mes;
            // The whole last lines must match, period and accumulated alike.
            EXPECT_EQ(receitas, despesas) << escolha << ", " << mes;
            // mes[1] is '3' only for "03 - MARÇO", the other choice having '2'.
            if (entidade["EMPRESA"].asInt() == 1 && mes[1] == '3') {
                EXPECT_EQ(receitas, "TOTAL GERAL | 4.670.684,91 | 4.676.584,91");
            }
        }
    }
}

TEST(Anexos, TheListOfTheWindowAndTheNumbersOfTheCommandLine) {
    std::vector<std::string> numeros;
    for (const auto& a : anexos()) numeros.push_back(a.numero);
    EXPECT_EQ(numeros, (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}));
    // A number with or without its leading zero finds the same entry; empty, zero, three digits,
    // non-digits and numbers past 11 find none.
    EXPECT_EQ(anexoDeNumero("6"), &anexos()[5]);
    EXPECT_EQ(anexoDeNumero("06"), &anexos()[5]);
    EXPECT_EQ(anexoDeNumero("11"), &anexos()[10]);
    for (const char* ruim : {"", "0", "x1", "006", "12"}) EXPECT_EQ(anexoDeNumero(ruim), nullptr) << ruim;
}

// Every text a statement prints on one line, its column headings first, fits its cell: none
// is cut on screen or on paper ("N.PROCESSADAS" once printed as "PROCESSADAS").
TEST_F(AnexosTest, EveryHeadingOfTheElevenStatementsFitsItsColumn) {
    using Anexo = Report (*)(db::Attachment&, const ContextoAnexo&);
    const std::pair<const char*, Anexo> anexos[] = {
        {"01", &anexo01RendasLocais},        {"02", &anexo02ListagemPagamentos}, {"03", &anexo03DespesaAPagar},
        {"04", &anexo04Cronograma},          {"05", &anexo05AnaliticoPessoal},   {"06", &anexo06ComparativoDespesa},
        {"07", &anexo07ComparativoReceita},  {"08", &anexo08Balancete},          {"09", &anexo09RelacaoEmpenhos},
        {"10", &anexo10RestosAPagar},        {"11", &anexo11ReceitaDespesaExtra},
    };
    for (const auto& [numero, anexo] : anexos) {
        const Report r = anexo(tavu_.db(), c_);
        // The report is laid out into pages as printed, and cellText takes the page, so each text
        // is checked as it appears on that page.
        const PageLayout paginas(r, estimatedTextHeight());
        ASSERT_GT(paginas.pageCount(), 0) << numero;
        for (int p = 0; p < paginas.pageCount(); ++p) {
            for (const PlacedBand& faixa : paginas.page(p)) {
                const std::vector<Cell>& celulas = faixa.band->band->cells;
                for (std::size_t i = 0; i < celulas.size(); ++i) {
                    const Cell& c = celulas[i];
                    // Only single-line text cells are checked; a wrapping cell may break its text
                    // over several lines.
                    if (c.content != Content::Text || c.wrap) continue;
                    const std::string texto = paginas.cellText(faixa, i, p);
                    constexpr double kArredondamento = 0.01;  // mm: a heading shrunk to its column's width
                    // The width estimated in the cell's font must not exceed the cell's width in
                    // mm plus the 0.01 mm allowance.
                    EXPECT_LE(estimatedTextWidth(c.font, texto), c.width + kArredondamento)
                        << "anexo " << numero << ": \"" << texto << "\" em " << c.width << " mm";
                }
            }
        }
    }
}

}  // namespace
}  // namespace lurpa::reports
