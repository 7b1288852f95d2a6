/*
 * Checks the building blocks of the commitment files: reading the numeral of a procurement's
 * article, choosing a legal-basis code and its text, splitting a process number into number and
 * year, and the SQL fragments returned for each origin of a commitment. The first three suites
 * call free functions on literal case tables. The last one inserts rows through EmpenhoTest and
 * runs a query assembled from those fragments.
 */
#include "export/monthly/empenho.h"

#include <gtest/gtest.h>

#include "export/engine/legal_texts.h"
#include "export/monthly/empenho_fixture.h"

namespace lurpa::exporter::test {
namespace {

TEST(EmpenhoFundamentoLegal, TheWholeNumeralAfterInciso) {
    struct Caso {
        const char* artigoInciso;
        const char* numeral;
    };
    // Only a whole numeral counts, and matching ignores case ("INCISO XXII"). The plural "incisos"
    // gives empty, and so does "IVA", whose letters run on past the numeral.
    const Caso casos[] = {
        {"Art. 24, inciso II da Lei 8.666/93", "II"},
        {"Art. 24, inciso I", "I"},
        {"art. 24 INCISO XXII - fornecimento de energia", "XXII"},
        {"Inciso: IV", "IV"},
        {"Art. 24, incisos", ""},
        {"inciso IVA", ""},
        {"Art. 25, caput", ""},
        {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(numeralDoInciso(c.artigoInciso), c.numeral) << c.artigoInciso;
}

TEST(EmpenhoFundamentoLegal, OwnCodeThenTheProcurementRegisterThenZero) {
    struct Caso {
        const char* modalidade;
        const char* proprio;
        const char* cadastro;
        const char* artigoInciso;
        const char* codigo;
    };
    // A dispensation or inexigibility keeps its own code, trimmed. Any other modality, or a blank
    // own code, falls back to the register, where the numeral picks the court's code: XXII gives
    // 22, inexigibility's II gives 72, and its caput gives 79. An item without a code, or a
    // missing register entry, gives "0".
    const Caso casos[] = {
        // A dispensation or inexigibility with its own code keeps it.
        {"DISPENSA", "04", "DISPENSA", "inciso II", "04"},
        {"INEXIGIBILIDADE", " 72 ", nullptr, nullptr, "72"},
        // Without one (or for another modality) the register's item decides.
        {"DISPENSA", "  ", "DISPENSA", "Art. 24, inciso II", "2"},
        {"PREGÃO", "04", "DISPENSA", "Art. 24, inciso I", "1"},
        {"DISPENSA", nullptr, "DISPENSA", "Art. 24, inciso XXII", "22"},
        {"DISPENSA", nullptr, "DISPENSA", "inciso XXXI", "31"},
        {"DISPENSA", nullptr, "DISPENSA", "inciso XVI", "16"},
        {"DISPENSA", nullptr, "DISPENSA", "inciso VI", "0"},  // an item the court has no code for
        {"INEXIGIBILIDADE", nullptr, "INEXIGIBILIDADE", "Art. 25, inciso I", "71"},
        {"INEXIGIBILIDADE", nullptr, "INEXIGIBILIDADE", "Art. 25, inciso II", "72"},
        {"INEXIGIBILIDADE", nullptr, "INEXIGIBILIDADE", "Art. 25, inciso III", "73"},
        {"INEXIGIBILIDADE", nullptr, "INEXIGIBILIDADE", "Art. 25, caput", "79"},
        {"INEXIGIBILIDADE", nullptr, "INEXIGIBILIDADE", "Art. 25, inciso V", "0"},
        {"CONCORRÊNCIA", nullptr, "CONCORRÊNCIA", "inciso II", "0"},
        {"DISPENSA", nullptr, nullptr, nullptr, "0"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fundamentoLegal(c.modalidade, c.proprio ? c.proprio : "", c.cadastro ? c.cadastro : "",
                                  c.artigoInciso ? c.artigoInciso : ""),
                  c.codigo)
            << c.modalidade << " / " << (c.artigoInciso ? c.artigoInciso : "");
    }
}

TEST(EmpenhoFundamentoLegal, TheTextOfADirectContractingByItsTwoDigitCode) {
    // The code is padded to two digits before the lookup, so "2" reads the text of "02". Only
    // modality codes "10" and "11" have a text.
    EXPECT_EQ(textoDoFundamento("10", "2"), Retorna_fundamento_legal("02"));
    EXPECT_EQ(textoDoFundamento("11", "72"), Retorna_fundamento_legal("72"));
    EXPECT_FALSE(textoDoFundamento("10", "2").empty());
    EXPECT_EQ(textoDoFundamento("13", "2"), "");  // not a direct contracting
    EXPECT_EQ(textoDoFundamento("10", "0"), "");
    EXPECT_EQ(textoDoFundamento("10", "6"), "");  // no text for item VI
    EXPECT_EQ(textoDoFundamento("", "2"), "");
}

// Only what follows the slash is a year: the number's own digits are never touched, whatever
// year they hold.
TEST(EmpenhoProcesso, TheNumberBeforeTheSlashAndTheYearAfterIt) {
    struct Caso {
        const char* texto;
        const char* numero;
        const char* ano;
    };
    // A two-digit year becomes 20yy. Leading zeros of the number are dropped ("000012" gives 12,
    // and all zeros give 0). Characters around the digits are dropped as well ("Nº 31-A" gives
    // 31). Without a slash there is no year.
    const Caso casos[] = {
        {"25/2019", "25", "2019"},         {"120170/2017", "120170", "2017"}, {"201712/17", "201712", "2017"},
        {"000012/18", "12", "2018"},       {"201712", "201712", ""},          {"000000/18", "0", "2018"},
        {"/18", "", "2018"},               {"", "", ""},                      {"Nº 31-A/2018", "31", "2018"},
    };
    for (const Caso& c : casos) {
        const ProcessoLicitatorio p = separaProcesso(c.texto);
        EXPECT_EQ(p.numero + "|" + p.ano, std::string(c.numero) + "|" + c.ano) << c.texto;
    }
    // A registered process "NNNNNN/YY" is split alike; none when empty or begun with a blank.
    const auto p = processoLicitatorio("120170/17");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->numero + "|" + p->ano, "120170|2017");
    EXPECT_FALSE(processoLicitatorio(""));
    EXPECT_FALSE(processoLicitatorio(" 000012/18"));
}

// Each origin reads the classification, unit and source of funds of its own place.
TEST_F(EmpenhoTest, ThreeOriginsOfACommitment) {
    fichaDeDespesa(2, "U1", "S", "321110100");  // commitments carried over
    fichaDeDespesa(3, "U1", "S", "218810100");  // extra-budgetary
    linhas("EXTRA", {"EMPRESA", "EXTRA", "CODLO_EX", "FONGRUPO", "FONCODIGO", "VINGRUPO"},
           {{1, 5, "U2", "2", "07", "001"}});
    db::Transaction tx = banco_->begin();
    tx.execute("update desdis set ficha_extra = 5 where ficha = 3");
    tx.commit();
    empenho({.pkemp = 1, .nempg = 1, .catec = "3.3.90.39.05", .vingrupo = "002"});
    // The earlier-year fields produce the carried-over expectation. cfproAnt "10.301.0020.2005"
    // gives function 10, subfunction 301, programme 0020 and action 2005; codloAnt U2 gives unit
    // 2; catecAnt gives element 44905201; frg and frc give source 2/05.
    empenho({.pkemp = 2, .nempg = 2, .ficha = 2, .vingrupo = "003", .anoResto = 2017, .codloAnt = "U2",
             .cfproAnt = "10.301.0020.2005", .catecAnt = "4.4.90.52.01", .frg = "2", .frc = "05"});
    empenho({.pkemp = 3, .nempg = 3, .ficha = 3});

    struct Caso {
        OrigemDoEmpenho origem;
        const char* linha;
    };
    // The extra-budgetary case has zeros for the classification and takes its unit and source from
    // EXTRA row 5, which has U2 and source 2/07/001.
    const Caso casos[] = {
        {OrigemDoEmpenho::Orcamento, "0001|1|1|04|122|2001|33903905|1|00|002"},
        {OrigemDoEmpenho::RestosAPagar, "0020|1|2|10|301|2005|44905201|2|05|003"},
        {OrigemDoEmpenho::ExtraOrcamentaria, "0000|1|2|00|000|0000|00000000|2|07|001"},
    };
    for (const Caso& c : casos) {
        const Origem o = origemDoEmpenho(c.origem, {"b", "c", "d", "e"});
        db::Transaction leitura = banco_->begin();
        // The fragments are written for aliases b, c, d and e. No blanks are added around
        // juncaoDaUnidade, so that fragment must carry its own. The catec filter removes none of
        // the three commitments.
        const db::DataSet linhas = leitura.query("select " + o.classificacao + ", " + o.fonte +
                                                 " from despes b inner join desdis c on c.ficha = b.ficha "
                                                 "inner join tabempresa d on d.empresa = c.empresa" +
                                                 o.juncaoDaUnidade + "where " + o.condicao + " and " + o.catec +
                                                 " not like '3.1%'");
        // Getting exactly one row shows that each origin's condition selects its own commitment
        // and no other.
        ASSERT_EQ(linhas.size(), 1u);
        std::string linha;
        for (std::size_t i = 0; i < linhas.columns().size(); ++i) {
            linha += (i ? "|" : "") + linhas[0][i].asString();
        }
        EXPECT_EQ(linha, c.linha);
    }
}

}  // namespace
}  // namespace lurpa::exporter::test
