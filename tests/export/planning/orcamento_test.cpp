#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "export/planning/planejamento_fixture.h"
#include "export/planning/planning.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

std::string campo(const std::string& texto, std::size_t largura) {
    return texto + std::string(largura - utf8Length(texto), ' ');
}

// Entity 1 (organ 1) with units U1 (court unit 1) and U2 (court unit 2).
class OrcamentoTest : public PlanejamentoTest {
protected:
    OrcamentoTest() {
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"}, {{1, "PREFEITURA", 1, 1}});
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"},
               {{"01", "02", "001", "U1", "FINANÇAS", 1}, {"01", "03", "001", "U2", "EDUCAÇÃO", 2}});
    }
};

// The IPTU is budgeted on two local codes of one court code in two sources; a refund reduces
// it under the prefix 91; the FPM has a FUNDEB deduction kept in the configuration, whose
// revenue code two budget lines share: it is written once, with its own line's source.
TEST_F(OrcamentoTest, RecWritesEachItemWithItsSources) {
    linhas("RECTAB", {"CODRE", "CODRE_ORIGEM", "NOMRE"},
           {{"1112.50.0.1.00", "1112.50.0.1.00", "IPTU - PRINCIPAL"},
            {"1112.50.0.1.01", "1112.50.0.1.00", "IPTU - EXERCÍCIO CORRENTE"},
            {"9112.50.0.1.00", "9112.50.0.1.00", "RESTITUIÇÃO DE IPTU"},
            {"1718.01.2.1.00", "1718.01.2.1.00", "FPM"},
            {"9517.18.0.1.20", "9517.18.0.1.20", "DEDUÇÃO PARA O FUNDEB - FPM"}});
    linhas("RECORC",
           {"FICHA", "EMPRESA", "CODRE", "PODERREC", "ORGAOREC", "UNIDADEREC", "FONGRUPO", "FONCODIGO", "TOTOR"},
           {{1, 1, "1112.50.0.1.01", "01", "02", "001", "1", "00", money("1000.00")},
            {2, 1, "1112.50.0.1.00", "01", "02", "001", "1", "05", money("250.50")},
            {3, 1, "9112.50.0.1.00", "01", "02", "001", "1", "00", money("1500.00")},
            {4, 1, "1718.01.2.1.00", "01", "03", "001", "1", "00", money("9600.00")},
            {5, 1, "9517.18.0.1.20", "01", "03", "001", "1", "00", money("1920.00")},
            {6, 1, "9517.18.0.1.20", "01", "02", "001", "1", "00", money("480.00")}});
    linhas("RECORC_DEDUCOES", {"CODRE", "FICHA", "CODRE_REF", "COD_TCE", "VALOR"},
           {{"9517.18.0.1.20", 4, "1718.01.2.1.00", "91718.01.2.1", money("1920.00")}});

    const std::string brancos(97, ' ');
    EXPECT_THAT(gera(&REC_LOA, "REC18.txt", 136),
                ElementsAre("10" "01" "01" "011125001" + campo("IPTU - PRINCIPAL", 100) + "000000001250,50" "000001",
                            "11" "01" "01" "011125001" "100" "000000001000,00" + brancos + "000002",
                            "11" "01" "01" "011125001" "105" "000000000250,50" + brancos + "000003",
                            "10" "01" "02" "017180121" + campo("FPM", 100) + "000000009600,00" "000004",
                            "11" "01" "02" "017180121" "100" "000000009600,00" + brancos + "000005",
                            "10" "01" "01" "911125001" + campo("RESTITUIÇÃO DE IPTU", 100) + "-00000001500,00" "000006",
                            "11" "01" "01" "911125001" "100" "-00000001500,00" + brancos + "000007",
                            "10" "01" "02" "917180121" + campo("DEDUÇÃO FUNDEB - FPM", 100) + "-00000001920,00" "000008",
                            "11" "01" "02" "917180121" "100" "-00000001920,00" + brancos + "000009",
                            "99" + std::string(128, ' ') + "000010"));
    EXPECT_TRUE(log().empty());
}

// The file's element is category, group and modality: two elements of one modality make one
// expense line, followed by each of its sources once.
TEST_F(OrcamentoTest, DspWritesEachExpenseLineWithItsSources) {
    const auto linha = [](int ficha, const char* categoria, const char* grupo, const char* elemento,
                          const char* foncodigo, const char* dotacao) -> tavudb::demo::Row {
        return {ficha, 1, "01", "03", "001", "12", "361", "0010", "2001", categoria, grupo, "90", elemento, "1",
                foncodigo, money(dotacao)};
    };
    linhas("DESORC",
           {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEGORIA",
            "GRUPO", "MODALIDADE", "ELEMENTO", "FONGRUPO", "FONCODIGO", "DOTAC"},
           {linha(1, "3", "3", "30", "01", "250.00"), linha(2, "3", "3", "39", "01", "380.00"),
            linha(3, "3", "3", "39", "05", "20.00"), linha(4, "4", "4", "52", "01", "90.00"),
            linha(5, "3", "1", "11", "AB", "10.00")});

    // A source code that is not a number is read as it is kept: its record is written with
    // zeros and the error names it.
    const std::string chave = "0010" "01" "02" "12" "361" "2001";
    EXPECT_THAT(gera(&DSP_LOA, "DSP18.txt", 49),
                ElementsAre("10" + chave + "3190" "  " "000000000010,00" "   " "000001",
                            "11" + chave + "3190" "  " "000" "000000000010,00" "000002",
                            "10" + chave + "3390" "  " "000000000650,00" "   " "000003",
                            "11" + chave + "3390" "  " "101" "000000000630,00" "000004",
                            "11" + chave + "3390" "  " "105" "000000000020,00" "000005",
                            "10" + chave + "4490" "  " "000000000090,00" "   " "000006",
                            "11" + chave + "4490" "  " "101" "000000000090,00" "000007",
                            "99" + std::string(41, ' ') + "000008"));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].erro, "M.TIP.0001");
    EXPECT_EQ(log()[0].linha, 2);
    EXPECT_EQ(log()[0].problema, "Arquivo DSP18.txt, linha 2, campo \"Fonte de Recursos\": o valor \"1AB\" não é "
                                 "válido para o campo do tipo \"N\" de 3 posições e foi gravado com zeros.");
}

}  // namespace
}  // namespace lurpa::exporter::test
