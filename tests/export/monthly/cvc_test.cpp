#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "export/monthly/frota_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An "S" field: the text and blanks up to `largura` characters (UTF-8, as the lines are read).
std::string s(const std::string& texto, std::size_t largura) {
    const auto caracteres = static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return texto + std::string(largura - caracteres, ' ');
}

// Products: diesel, petrol, lubricating oil and paper (neither fuel nor lubricant). Cost
// centres of entity 1: 5, the garage (unit U1, court unit 1), without plate.
class CvcTest : public FrotaTest {
protected:
    CvcTest() {
        produto("001.001.001", "ÓLEO DIESEL S10", "C", "D");
        produto("001.001.002", "GASOLINA COMUM", "C", "G");
        produto("001.002.001", "ÓLEO LUBRIFICANTE 15W40", "L");
        produto("002.001.001", "PAPEL A4", nullptr);
        centro(5, 1, "01", "01", "001");
    }

    std::vector<std::string> cvc(const std::string& mes) { return gera(&CVC, "CVC", mes, 262); }

    // One issue of `litros` of diesel to `placa` on `dia`, with its reading.
    void abastece(int id, db::Date data, Cell placa, Cell km, const char* litros = "10",
                  const char* cadpro = "001.001.001", Cell centroDeCusto = 5) {
        requisicao(id, data, "N", "S");
        item(id, cadpro, litros, placa, centroDeCusto, km);
    }
};

// The school bus (cost centre 10 of unit U2, court unit 2) draws diesel from its own cost
// centre, from the pump (bought and issued at once) and from entity 2's garage, and oil.
TEST_F(CvcTest, OneVehicleWithItsConsumptionByKindOriginAndServingUnit) {
    tipoDeVeiculo(3, "Ônibus");
    veiculo(7, "ÔNIBUS ESCOLAR OF 1519", "NGT4C56", 1000, 99000, 3, "CEDIDO", "N", nullptr, 2012,
            "9BM384069CB765432");
    veiculo(8, "PARADO NA GARAGEM", "XYZ0000", 1, 2);  // draws nothing: not listed
    centro(10, 1, "01", "02", "001", "NGT4C56");
    centro(12, 2, "02", "01", "001");
    abastece(1, dia(2, 20), "NGT4C56", 1500, "100", "001.001.001", 10);
    requisicao(2, dia(3, 5), "N", "S");
    item(2, "001.001.001", "120.4", "NGT4C56", 10, 1800);
    item(2, "001.002.001", "3", "NGT4C56", 10, 1790);
    requisicao(3, dia(3, 15), "S", "S");
    item(3, "001.001.001", "80.2", "NGT4C56", 10);
    abastece(4, dia(3, 25), "NGT4C56", 2100, "50", "001.001.001", 12);
    abastece(5, dia(4, 2), "NGT4C56", 2500, "70", "001.001.001", 10);  // next month
    requisicao(6, dia(3, 1), "S", "N");
    item(6, "002.001.001", "10", "NGT4C56", 10, 9999);                  // paper

    const std::string veiculo = "01" "02" "0000000007";
    EXPECT_THAT(cvc("03"),
                ElementsAre("10" + veiculo + s("ÔNIBUS ESCOLAR OF 1519", 100) + "03" "03" +
                                s("ÔNIBUS ESCOLAR OF 1519", 50) + "2012" + s("NGT4C56", 8) +
                                s("9BM384069CB765432", 30) + s("9BM384069CB765432", 20) + "03" "01" "001500" "002100" +
                                "0" "000000" "0" "000001",
                            "11" + veiculo + "01" "04" "1" "01" "02" "00120" + std::string(226, ' ') + "000002",
                            "11" + veiculo + "01" "04" "1" "02" "09" "00050" + std::string(226, ' ') + "000003",
                            "11" + veiculo + "01" "04" "2" "01" "02" "00080" + std::string(226, ' ') + "000004",
                            "11" + veiculo + "02" "01" "1" "01" "02" "00003" + std::string(226, ' ') + "000005",
                            "99" + std::string(254, ' ') + "000006"));
    EXPECT_THAT(log(), IsEmpty());
}

// The readings at the start and the end of the month: the highest reading of the month
// before and of the month, else the vehicle's registered ones.
TEST_F(CvcTest, ReadingsOfTheMonthBeforeAndOfTheMonth) {
    veiculo(1, "CARRO", "AAA1111", 1000, 5000);
    abastece(1, db::Date{2017, 12, 20}, "AAA1111", 900);  // last year: January still opens with KMINICIAL
    abastece(2, dia(1, 10), "AAA1111", 1200);
    abastece(3, dia(1, 20), "AAA1111", 1150);
    abastece(4, dia(2, 10), "AAA1111", nullptr);
    abastece(5, dia(3, 10), "AAA1111", 1700);
    struct Caso {
        const char* mes;
        const char* inicial;
        const char* final;
    };
    for (const Caso& c : {Caso{"01", "001000", "001200"},   // the highest of January
                          Caso{"02", "001200", "005000"},   // no reading in February: KMATUAL
                          Caso{"03", "001000", "001700"}}) { // none in February: KMINICIAL
        const auto linhas = cvc(c.mes);
        ASSERT_EQ(linhas.size(), 3u) << c.mes;
        EXPECT_EQ(linhas[0].substr(236, 12), std::string(c.inicial) + c.final) << c.mes;
    }
}

// A reading over six digits is an error on the vehicle's line; the record keeps its width
// with the reading's last six digits.
TEST_F(CvcTest, ReadingOverSixDigitsIsLogged) {
    veiculo(1, "CAMINHAO", "BBB2222", 1234567, 1);
    abastece(1, dia(1, 10), "BBB2222", 2345678);

    const auto linhas = cvc("01");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].substr(236, 12), "234567" "345678");
    ASSERT_EQ(log().size(), 2u);
    const std::string solucao =
        "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: BBB2222 e adeque o "
        "campo \"KM %\" para menos de \"999.999 km\" depois vá para o menu Relatórios > Frota > Inconsistência de "
        "Kilometragem e localize a placa BBB2222 e altere no campo KM da tabela todos os que estão acima do limite.";
    const auto com = [&](const char* campo) {
        std::string t = solucao;
        return t.replace(t.find('%'), 1, campo);
    };
    const std::pair<const char*, const char*> esperados[] = {{"L.CVC.0014", "Inicial"}, {"L.CVC.0015", "Final"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const LogEntry& e = log()[i];
        EXPECT_EQ(e.erro, esperados[i].first);
        EXPECT_EQ(e.descricao, "Estouro de Kilometragem");
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "CVC0118.txt");
        EXPECT_EQ(e.linha, 1);
        EXPECT_EQ(e.problema, std::string("Campo \"KM ") + esperados[i].second +
                                  "\" excedeu o limite maximo de \"999.999 km\"");
        EXPECT_EQ(e.solucao, com(esperados[i].second));
    }
}

// The kind and subkind by the title of the asset's account, then by the type's description;
// the situation by the bond; the kind of reading by the hour meter.
TEST_F(CvcTest, KindSituationAndReadingOfEachVehicle) {
    bem(1, "1231101", "AERONAVES");
    bem(2, "1231102", "Bens móveis em geral");
    struct Caso {
        Cell tipo;
        Cell bem;
        Cell vinculo;
        Cell horimetro;
        const char* esperado;  // tpVeiculo, subTipoVeiculo ... situacao, tpDeslocamento
    };
    const Caso casos[] = {
        {"Compactador de mão", nullptr, "PRÓPRIO", "S", "9906" "0102"},
        {"Compactador de solo", nullptr, "CEDIDO", "N", "0409" "0301"},
        {"CAMINHÃO BASCULANTE", nullptr, "LOCADO", nullptr, "0304" "0201"},
        {"Caminhão", 1, " OUTROS VINCULOS ", "N", "0101" "0101"},  // the asset's account first
        {"Gerador de energia", 2, "COMODATO", "N", "9901" "0101"},
        {"Retro escavadeira", nullptr, nullptr, "N", "0405" "0101"},
        {"Trator de pneu", nullptr, "PRÓPRIO", "N", "0402" "0101"},
        {"Van", nullptr, "PRÓPRIO", "N", "0306" "0101"},
        {nullptr, nullptr, "PRÓPRIO", "N", "0301" "0101"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        const std::string placa = "PLC000" + std::to_string(n);
        tipoDeVeiculo(n, c.tipo);
        veiculo(n, "VEICULO", placa, 0, 0, n, c.vinculo, c.horimetro, c.bem);
        abastece(n, dia(3, 1), placa, n);
    }

    const auto linhas = cvc("03");
    ASSERT_EQ(linhas.size(), 2 * std::size(casos) + 1);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const std::string& r10 = linhas[2 * i];
        EXPECT_EQ(r10.substr(116, 4) + r10.substr(232, 4), casos[i].esperado) << "vehicle " << i + 1;
    }
}

TEST_F(CvcTest, KindOfEachProduct) {
    veiculo(1, "CARRO", "AAA1111", 0, 0);
    struct Caso {
        const char* cadpro;
        Cell descricao;
        Cell tipopro;
        Cell tipocomb;
    };
    const Caso casos[] = {
        {"C01", "ETANOL", "C", "A"},
        {"C02", "GASOLINA COM GÁS", "C", "G"},  // the fuel's code before its description
        {"C03", " GÁS NATURAL VEICULAR ", "C", nullptr},
        {"C04", "Gás de cozinha", "C", nullptr},
        {"C05", "DIESEL", "C", "D"},
        {"C06", "QUEROSENE", "C", nullptr},
        {"C07", "BIODIESEL", "C", nullptr},
        {"L01", "ÓLEO 20W50", "L", nullptr},
        {"L02", "Lubrificante de corrente", "L", nullptr},
        {"L03", "GRAXA", "L", "G"},
        {"L04", "ADITIVO DE RADIADOR", "L", nullptr},
    };
    int quantidade = 0;
    requisicao(1, dia(3, 1), "N", "S");
    for (const Caso& c : casos) {
        produto(c.cadpro, c.descricao, c.tipopro, c.tipocomb);
        item(1, c.cadpro, std::to_string(++quantidade).c_str(), "AAA1111", 5);
    }

    const auto linhas = cvc("03");
    std::vector<std::string> consumos;
    for (const std::string& l : linhas) {
        if (l.starts_with("11")) consumos.push_back(l.substr(16, 4) + " " + l.substr(25, 5));
    }
    // tipoGasto + tpCombustivelLub, and the quantity; gas twice sums; no kind reads "00"
    EXPECT_THAT(consumos, ElementsAre("0100 00007", "0101 00001", "0102 00002", "0103 00007", "0104 00005",
                                      "0105 00006", "0200 00011", "0201 00017", "0202 00010"));
}

// A vehicle whose entity and cost centres give no court code is written with "00" and still
// finds its consumption.
TEST_F(CvcTest, VehicleWithoutOrganOrUnitKeepsItsConsumption) {
    linhas("TABEMPRESA", {"EMPRESA", "NOME"}, {{3, "SEM CÓDIGO"}});
    veiculo(1, "CARRO", "AAA1111", 0, 0);
    centro(20, 3, "01", "09", "009", "AAA1111");  // no such unit
    requisicao(1, dia(3, 1), "N", "S");
    item(1, "001.002.001", "1", "AAA1111", 20, nullptr, 3);
    item(1, "001.001.001", "50", "AAA1111", 5, nullptr, 1);  // entity 1's, not this run's
    gerador_.ctx.entidade = 3;

    const auto linhas = cvc("03");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].substr(0, 16), "10" "00" "00" "0000000001");
    EXPECT_EQ(linhas[1].substr(0, 30), "11" "00" "00" "0000000001" "02" "01" "1" "00" "00" "00001");
}

// The unit of a vehicle: the item's own cost centre when it is of the item's entity and comes,
// by number, before the first cost centre of the plate in that entity (only cost centres of an
// existing unit count); else the plate's; "00" when neither. The serving unit of record 11 is
// always the item's own cost centre's.
TEST_F(CvcTest, UnitOfTheVehicleByItsCostCentres) {
    struct Caso {
        const char* placa;
        Cell centroDoItem;
        const char* esperado;  // record 10's unit, record 11's serving organ and unit
    };
    const Caso casos[] = {
        {"AAA1111", 5, "01" "0101"},        // 5 before the plate's 10
        {"BBB2222", 5, "02" "0101"},        // the plate's 4 before 5
        {"CCC3333", 5, "01" "0101"},        // the plate's 3 has no unit: its first is 11
        {"DDD4444", 13, "00" "0202"},       // own centre and plate's of entity 2
        {"EEE5555", nullptr, "09" "0000"},  // only the plate's
    };
    centro(10, 1, "01", "02", "001", "AAA1111");
    centro(4, 1, "01", "02", "001", "BBB2222");
    centro(3, 1, "01", "09", "009", "CCC3333");
    centro(11, 1, "02", "01", "001", "CCC3333");
    centro(12, 2, "02", "01", "001", "DDD4444");
    centro(13, 2, "01", "02", "001");
    centro(14, 1, "02", "01", "001", "EEE5555");
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        veiculo(n, "VEICULO", c.placa, 0, 0);
        abastece(n, dia(3, 1), c.placa, n, "10", "001.001.001", c.centroDoItem);
    }

    const auto linhas = cvc("03");
    ASSERT_EQ(linhas.size(), 2 * std::size(casos) + 1);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(linhas[2 * i].substr(4, 2) + linhas[2 * i + 1].substr(21, 4), casos[i].esperado)
            << casos[i].placa;
    }
}

// After the vehicles, the month's commitments of the three fuel elements, by number.
TEST_F(CvcTest, CommitmentsForFuelFollowTheVehicles) {
    veiculo(1, "CARRO", "AAA1111", 0, 0);
    abastece(1, dia(3, 1), "AAA1111", 10);
    empenho(1, 12, dia(3, 10), "500.00", "01");
    empenho(2, 5, dia(3, 2), "100.00", "03");
    empenho(3, 7, dia(3, 3), "100.00", "04");   // another element
    empenho(4, 8, dia(3, 4), "-50.00", "01");   // an annulment
    empenho(5, 9, dia(2, 20), "70.00", "02");   // another month

    const auto linhas = cvc("03");
    ASSERT_EQ(linhas.size(), 5u);
    const std::string acao = "0004" "01" "01" "04" "122" "2" "001";
    EXPECT_EQ(linhas[2], "20" + acao + "339030" "03" "000005" "02032018" + std::string(215, ' ') + "000003");
    EXPECT_EQ(linhas[3], "20" + acao + "339030" "01" "000012" "10032018" + std::string(215, ' ') + "000004");
}

}  // namespace
}  // namespace lurpa::exporter::test
