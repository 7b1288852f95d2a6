/*
 * Tests the AOC generator against budget lines in DESDIS, amendments in DESALD and the law, decree
 * and plan tables. AocTest adds helpers on top of ContabilTest. linha writes one DESDIS row,
 * gabinete fixes that row to the mayor's office action, alteracao writes one amendment of 2018,
 * and aoc runs the generator for a month and an entity. The first case compares every line of
 * March's file and checks the empty log. The second reads only records 11 to check the amendment
 * type and the per-date order number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/contabil_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using tavudb::demo::date;

// Budget lines: the action 0001/04/122/2001 of the mayor's office (unit 1 of organ 1) and the
// action 0002/01/031/2001 of the chamber (unit 9 of organ 2).
class AocTest : public ContabilTest {
protected:
    // The element and source codes are split into columns by position. Element "3190" gives
    // CATEGORIA "3", GRUPO "1" and MODALIDADE "90". Source "100" gives FONGRUPO "1" and FONCODIGO
    // "00". Shorter codes give truncated columns, or std::out_of_range when a start lies past the
    // end. PROJATIV is always "2001", EXTRA "N" and VINGRUPO "000".
    void linha(int ficha, int empresa, const char* codlo, const char* programa, const char* funcao,
               const char* subfuncao, const char* elemento, const char* dotacao, const char* credito,
               const char* fonte = "100") {
        // Held as std::string so that substr can cut the columns.
        const std::string e(elemento), f(fonte);
        linhas("DESDIS",
               {"FICHA", "EMPRESA", "CODLO", "EXTRA", "PROGRAMA", "FUNCAO", "SUBFUNCAO", "PROJATIV", "CATEGORIA",
                "GRUPO", "MODALIDADE", "FONGRUPO", "FONCODIGO", "VINGRUPO", "DOTAC", "CREDITO"},
               {{ficha, empresa, codlo, "N", programa, funcao, subfuncao, "2001", e.substr(0, 1), e.substr(1, 1),
                 e.substr(2, 2), f.substr(0, 1), f.substr(1, 2), "000", money(dotacao), credito}});
    }
    // Every line added here belongs to entity 1, unit "01.02.001", program 0001, function 04 and
    // subfunction 122, with source 100. The credit kind defaults to ordinary ("OR").
    void gabinete(int ficha, const char* elemento, const char* dotacao, const char* credito = "OR") {
        linha(ficha, 1, "01.02.001", "0001", "04", "122", elemento, dotacao, credito);
    }
    // decreto is the CADDECRETO.DECRETO key, not the decree's printed number. The value is a
    // decimal text that can be negative, as "-5000.00".
    void alteracao(int ficha, int mes, int dia, const char* valor, int ie, int decreto) {
        linhas("DESALD", {"FICHA", "DTLAN", "VALOR", "IE", "DECRETO"},
               {{ficha, date(2018, mes, dia), money(valor), ie, decreto}});
    }
    // Answers the file's lines as gera reads them, with entity 1 by default.
    std::vector<std::string> aoc(int mes, int entidade = 1) {
        return gera(&AOC, kLayoutAOC, mes, entidade);
    }
};

// Only March amendments enter the records, but February's count in the balances. Ficha 2 opens
// March at 250000 + 10000 = 260000 and ends at 275000. Ficha 1 opens at 1200000 - 10000 = 1190000.
// The action's header goes from 1450000, the sum of the allocations, to 1483000 after +15000 -
// 5000 + 20000 + 2000 + 1000. The order restarts on each date: 06/03 runs 001 to 004, and 12/03
// runs 001 to 003 across both actions.
TEST_F(AocTest, ActionsAmendmentsLawsAndDecreesOfTheMonth) {
    gabinete(1, "3190", "1200000.00");
    gabinete(2, "3390", "250000.00");
    gabinete(3, "4490", "0.00", "ES");  // a special credit
    gabinete(4, "3391", "0.00");        // an ordinary line of a new modality, without allocation
    linha(5, 2, "02.01.001", "0002", "01", "031", "3190", "800000.00", "OR");
    linha(6, 2, "02.01.001", "0002", "01", "031", "3390", "100000.00", "OR");
    // The law records take their amounts from this allocation. For law 1250, 10% of 2350000 gives
    // 235000; for law 1301, 5% gives 117500.
    linhas("DESORC", {"FICHA", "EMPRESA", "DOTAC"}, {{1, 1, money("2350000.00")}});
    linhas("PARAMORC", {"LEI"}, {{"1234"}});
    linhas("AUTORCAM", {"LEI", "DTLEI", "AUTPERC", "LEI_REMANEJAMENTO"},
           {{1250, date(2018, 2, 20), money("10"), "N"}, {1301, date(2017, 12, 15), money("5"), "S"}});
    linhas("CADDECRETO", {"DECRETO", "DECRETONUM", "LEI", "DTLEI", "DTLAN"},
           {{1, 5, "1234", date(2017, 12, 15), date(2018, 2, 5)},
            {2, 12, "1250", date(2018, 2, 20), date(2018, 3, 6)},
            {3, 13, "1300", date(2018, 2, 1), date(2018, 3, 6)},
            {4, 14, "1301", date(2017, 12, 15), date(2018, 3, 12)}});
    linhas("PPA_CADASTRO", {"MODULO", "TIPO_LANC", "LEI", "DTLEI", "DECRETO", "EXERCDECRETO"},
           {{"ALT", "AL", "1305", date(2018, 2, 28), 3, "2018"}});
    // Decree 1's pair nets to zero in February, so it moves the balances of fichas 1 and 2 but
    // adds no decree record for March.
    alteracao(2, 2, 5, "10000.00", 1, 1);
    alteracao(1, 2, 5, "-10000.00", 1, 1);
    alteracao(2, 3, 6, "15000.00", 1, 2);
    alteracao(1, 3, 6, "-5000.00", 1, 2);
    alteracao(3, 3, 6, "20000.00", 3, 3);
    alteracao(4, 3, 6, "2000.00", 1, 2);
    alteracao(3, 3, 12, "1000.00", 3, 3);
    alteracao(5, 3, 12, "3000.00", 8, 4);  // the same date as the last of the action before
    alteracao(6, 3, 12, "-3000.00", 9, 4);

    // The action key is program, organ, unit, function, subfunction and project/activity, in that
    // order.
    const std::string acao1 = "0001" "01" "01" "04" "122" "2001";
    const std::string acao2 = "0002" "02" "09" "01" "031" "2001";
    const std::vector<std::string> esperado = {
        "10" + acao1 + "0001450000,00" "0001483000,00" + std::string(35, ' ') + "000001",
        // element, date, order, type, value, balance before and after; by source of funds
        "11" + acao1 + "339000" "06032018" "001" "03" "0000015000,00" "0000260000,00" "0000275000,00   000002",
        "12" + acao1 + "339000" "06032018" "001" "03" "100" "0000015000,00" "0000260000,00" "0000275000,00" "000003",
        "11" + acao1 + "319000" "06032018" "002" "09" "0000005000,00" "0001190000,00" "0001185000,00   000004",
        "12" + acao1 + "319000" "06032018" "002" "09" "100" "0000005000,00" "0001190000,00" "0001185000,00" "000005",
        "11" + acao1 + "449000" "06032018" "003" "05" "0000020000,00" "0000000000,00" "0000020000,00   000006",
        "12" + acao1 + "449000" "06032018" "003" "05" "100" "0000020000,00" "0000000000,00" "0000020000,00" "000007",
        // the new element and source opened, before the amendment's own records
        "11" + acao1 + "339100" "06032018" "004" "16" "0000000000,00" "0000000000,00" "0000000000,00   000008",
        "12" + acao1 + "339100" "06032018" "004" "16" "100" "0000000000,00" "0000000000,00" "0000000000,00" "000009",
        "11" + acao1 + "339100" "06032018" "004" "03" "0000002000,00" "0000000000,00" "0000002000,00   000010",
        "12" + acao1 + "339100" "06032018" "004" "03" "100" "0000002000,00" "0000000000,00" "0000002000,00" "000011",
        "11" + acao1 + "449000" "12032018" "001" "05" "0000001000,00" "0000020000,00" "0000021000,00   000012",
        "12" + acao1 + "449000" "12032018" "001" "05" "100" "0000001000,00" "0000020000,00" "0000021000,00" "000013",
        // another entity's action; its first amendment continues the order of the date
        "10" + acao2 + "0000900000,00" "0000900000,00" + std::string(35, ' ') + "000014",
        "11" + acao2 + "319000" "12032018" "002" "13" "0000003000,00" "0000800000,00" "0000803000,00   000015",
        "12" + acao2 + "319000" "12032018" "002" "13" "100" "0000003000,00" "0000800000,00" "0000803000,00" "000016",
        "11" + acao2 + "339000" "12032018" "003" "14" "0000003000,00" "0000100000,00" "0000097000,00   000017",
        "12" + acao2 + "339000" "12032018" "003" "14" "100" "0000003000,00" "0000100000,00" "0000097000,00" "000018",
        // laws of supplementary credit (not the budget law's), special credit, reallocation,
        // changes of the plan; the decrees as number and year
        "90" "001250" "20022018" "0000235000,00" + std::string(51, ' ') + "000019",
        "91" "001300" "01022018" "0000021000,00" + std::string(51, '0') + "000020",
        "92" "001301" "15122017" "0000117500,00" + std::string(51, ' ') + "000021",
        "93" "001305" "28022018" + std::string(64, ' ') + "000022",
        "94" "001218" "06032018" "0000017000,00" "1" + std::string(50, ' ') + "000023",
        "94" "001318" "06032018" "0000021000,00" "2" + std::string(50, ' ') + "000024",
        trailer(86, 25),
    };
    // Entity 1 in March. The chamber's fichas 5 and 6 appear here as well.
    EXPECT_EQ(aoc(3), esperado);
    // No line above raised a log entry.
    EXPECT_TRUE(log().empty());
    // The chamber does not send the file, though its amendments are in the prefeitura's.
    EXPECT_EQ(aoc(3, 2), std::vector<std::string>{trailer(86, 1)});
}

// Each case creates its own line and a single amendment on 9 March under decree 1, so they all
// share one date. The record's type is checked against the element.
TEST_F(AocTest, AmendmentTypeByLineAndKind) {
    struct Caso {
        const char* elemento;
        const char* dotacao;
        const char* credito;
        const char* valor;
        int ie;
        const char* tipo;
    };
    const Caso casos[] = {
        {"3190", "100.00", "OR", "1.00", 3, "01"}, {"3191", "100.00", "OR", "1.00", 2, "02"},
        {"3192", "100.00", "OR", "1.00", 1, "03"}, {"3193", "100.00", "OR", "1.00", 4, "04"},
        // an ordinary line without allocation is regular; its first amendment opens its element
        {"3194", "0.00", "OR", "1.00", 1, "16"}, {"3194", "0.00", "OR", "1.00", 1, "03"},
        {"3195", "0.00", "ES", "1.00", 3, "05"},  {"3196", "0.00", "ES", "1.00", 2, "06"},
        {"3197", "0.00", "ES", "1.00", 1, "07"},  {"3198", "0.00", "ES", "1.00", 4, "08"},
        {"3199", "100.00", "OR", "-1.00", 4, "09"}, {"3390", "0.00", "EX", "1.00", 1, "11"},
        {"3391", "100.00", "OR", "1.00", 9, "13"},  {"3392", "100.00", "OR", "-1.00", 8, "14"},
        {"3393", "100.00", "OR", "1.00", 5, "00"},  // a kind the court has no type for
    };
    int ficha = 0;
    for (const Caso& c : casos) {
        // The "16" entry stays in casos only so that the expected list keeps the opening record in
        // its place, just before the "03" of the same element.
        if (std::string_view(c.tipo) == "16") continue;  // written by the amendment that follows
        gabinete(++ficha, c.elemento, c.dotacao, c.credito);
        alteracao(ficha, 3, 9, c.valor, c.ie, 1);
    }
    // A special credit already amended before the month takes the ordinary types.
    const Caso anteriores[] = {{"4490", "0.00", "ES", "1.00", 3, "01"}, {"4491", "0.00", "ES", "1.00", 2, "02"},
                               {"4492", "0.00", "ES", "1.00", 1, "03"}, {"4493", "0.00", "ES", "1.00", 4, "04"}};
    for (const Caso& c : anteriores) {
        gabinete(++ficha, c.elemento, c.dotacao, c.credito);
        alteracao(ficha, 2, 1, "1.00", c.ie, 1);
        alteracao(ficha, 3, 9, c.valor, c.ie, 1);
    }

    std::vector<std::string> tipos, ordens;
    // Record 11 layout: 2-character type, 17-character action key, element at 19, date at 25 to
    // 32, order at 33 to 35 and amendment type at 36 to 37.
    for (const std::string& l : aoc(3)) {
        if (!l.starts_with("11")) continue;
        ordens.push_back(l.substr(33, 3));
        tipos.push_back(l.substr(19, 4) + ":" + l.substr(36, 2));
    }
    std::vector<std::string> esperado;
    for (const Caso& c : casos) esperado.push_back(std::string(c.elemento) + ":" + c.tipo);
    for (const Caso& c : anteriores) esperado.push_back(std::string(c.elemento) + ":" + c.tipo);
    EXPECT_EQ(tipos, esperado);
    // One date: the order counts every amendment of it.
    ASSERT_EQ(ordens.size(), 19u);
    EXPECT_EQ(ordens.front(), "001");
    EXPECT_EQ(ordens.back(), "018");
}

}  // namespace
}  // namespace lurpa::exporter::test
