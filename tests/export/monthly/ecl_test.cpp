#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/frota_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Products: diesel (stock line 01/04), petrol (01/02), lubricating oil (02/01) and paper.
// Cost centres of entity 1: 1, the garage (unit U1); 3, of the vehicle ABC1234 (unit U2,
// court unit 2, the stock's unit); 4, of the vehicle DEF5678 (unit U1).
class EclTest : public FrotaTest {
protected:
    EclTest() {
        produto("001.001.001", "ÓLEO DIESEL S10", "C", "D");
        produto("001.001.002", "GASOLINA COMUM", "C", "G");
        produto("001.002.001", "ÓLEO LUBRIFICANTE 15W40", "L");
        produto("002.001.001", "PAPEL A4", nullptr);
        centro(1, 1, "01", "01", "001");
        centro(3, 1, "01", "02", "001", "ABC1234");
        centro(4, 1, "01", "01", "001", "DEF5678");
    }

    std::vector<std::string> ecl(const std::string& mes) { return gera(&ECL, "ECL", mes, 76); }

    // One requisition of one product: an entry ("S", "N"), an issue ("N", "S") or both.
    void movimento(db::Date dia, const char* entr, const char* said, const char* produto, const char* quantidade) {
        requisicao(++requisicoes_, dia, entr, said);
        item(requisicoes_, produto, quantidade, nullptr, 1);
    }

    // A stock line: organ 01, unit 02, kind and subkind, then the six quantities.
    static std::string linha(const char* tipo, int inicial, int compra, int consumo, int final, int seq) {
        const auto n = [](long long v, int w) {
            std::string t = std::to_string(v < 0 ? -v : v);
            return std::string(static_cast<std::size_t>(w) - t.size(), '0') + t;
        };
        return std::string("10" "01" "02") + tipo + n(inicial, 10) + n(compra, 10) + n(0, 10) + n(consumo, 10) +
               n(0, 10) + n(final, 10) + n(seq, 6);
    }

    int requisicoes_ = 0;
};

const std::string kTrailer = "99" + std::string(68, ' ');

// The opening stock of January is the stock system's; the quantities are whole numbers; fuel
// bought and issued at the pump is a purchase and a consumption; petrol, bought only in
// February, is a line of zeros; oil issued without stock closes below zero, written without
// its sign.
TEST_F(EclTest, JanuaryOpensWithTheStockSystemsBalance) {
    movimento(db::Date{2017, 12, 31}, "S", "N", "001.001.001", "500.4");
    movimento(dia(1, 2), "S", "N", "001.001.001", "1000");
    movimento(dia(1, 10), "N", "S", "001.001.001", "300.6");
    movimento(dia(1, 12), "S", "S", "001.001.001", "50");
    movimento(dia(1, 15), "N", "S", "001.002.001", "5");
    movimento(dia(1, 20), "S", "N", "002.001.001", "10");
    movimento(dia(2, 5), "S", "N", "001.001.002", "200");

    EXPECT_THAT(ecl("01"), ElementsAre(linha("0102", 0, 0, 0, 0, 1),  //
                                       linha("0104", 500, 1050, 351, 1199, 2),
                                       linha("0201", 0, 0, 5, -5, 3),  //
                                       kTrailer + "000004"));
    EXPECT_THAT(log(), IsEmpty());
}

// Later months open with the closing carried from January, not with the stock system's own
// opening (1199,8 rounds to 1200 there); a month without movement carries its closing.
TEST_F(EclTest, LaterMonthsOpenWithTheClosingCarriedFromJanuary) {
    movimento(db::Date{2017, 12, 31}, "S", "N", "001.001.001", "500.4");
    movimento(dia(1, 2), "S", "N", "001.001.001", "1000");
    movimento(dia(1, 10), "N", "S", "001.001.001", "300.6");
    movimento(dia(2, 5), "S", "N", "001.001.002", "200");
    movimento(dia(3, 3), "N", "S", "001.001.001", "99.8");

    EXPECT_THAT(ecl("02"), ElementsAre(linha("0102", 0, 200, 0, 200, 1),  //
                                       linha("0104", 1199, 0, 0, 1199, 2), kTrailer + "000003"));
    EXPECT_THAT(ecl("03"), ElementsAre(linha("0102", 200, 0, 0, 200, 1),  //
                                       linha("0104", 1199, 0, 100, 1099, 2), kTrailer + "000003"));
}

// In December the closing is made to agree with the stock system's: what rounding lost month
// by month is booked as consumption (diesel: 0,4 issued in each of eleven months) or as
// purchase (petrol: 0,4 bought every month).
TEST_F(EclTest, DecemberAgreesWithTheStockSystemsClosing) {
    movimento(dia(1, 2), "S", "N", "001.001.001", "1000.8");
    for (int mes = 1; mes <= 12; ++mes) {
        movimento(dia(mes, 20), "S", "N", "001.001.002", "0.4");
        if (mes > 1) movimento(dia(mes, 21), "N", "S", "001.001.001", "0.4");
    }

    EXPECT_THAT(ecl("11"), ElementsAre(linha("0102", 0, 0, 0, 0, 1),  //
                                       linha("0104", 1001, 0, 0, 1001, 2), kTrailer + "000003"));
    EXPECT_THAT(ecl("12"), ElementsAre(linha("0102", 0, 5, 0, 5, 1),  //
                                       linha("0104", 1001, 0, 5, 996, 2), kTrailer + "000003"));
}

// Every cost centre of the entity without unit, or whose unit does not exist, is an error;
// the file goes on (here with only its trailer: nothing moved in the year).
TEST_F(EclTest, CostCentresWithoutAValidUnit) {
    centro(7, 1, "01", "01", nullptr);
    centro(8, 1, "01", "09", "001");
    centro(9, 2, "02", "01", nullptr);  // another entity's

    EXPECT_THAT(ecl("03"), ElementsAre(kTrailer + "000001"));
    ASSERT_EQ(log().size(), 2u);
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.erro, "L.ECL.0001");
        EXPECT_EQ(e.descricao, "Unidade do Centro de Custo Inválida");
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "ECL0318.txt");
        EXPECT_EQ(e.linha, 1);
        EXPECT_EQ(e.problema, "Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido");
        EXPECT_EQ(e.solucao,
                  "Entre no Módulo Compras, Clique no menu 05. Cadastros > 05.05 Cadastro de Centro de Custo e informe.");
    }
}

// The month's commitments for fuel follow the stock lines, their element read from the
// earlier-year classification when there is one; without any fuel or lubricant moved in
// the year there are none either.
TEST_F(EclTest, CommitmentsForFuelOnlyWithAStock) {
    empenho(1, 6, dia(3, 3), "100.00", "02", "3.3.90.30.99");
    empenho(2, 5, dia(3, 2), "250.00", "01");
    empenho(3, 4, dia(3, 1), "80.00", "05");  // another element
    movimento(dia(1, 2), "S", "N", "002.001.001", "10");

    EXPECT_THAT(ecl("03"), ElementsAre(kTrailer + "000001"));

    movimento(dia(3, 2), "S", "N", "001.001.001", "40");
    const std::string acao = "0004" "01" "01" "04" "122" "2" "001";
    EXPECT_THAT(ecl("03"), ElementsAre(linha("0104", 0, 40, 0, 40, 1),
                                       "20" + acao + "33903001" "000005" "02032018" + std::string(29, ' ') + "000002",
                                       "20" + acao + "33903099" "000006" "03032018" + std::string(29, ' ') + "000003",
                                       kTrailer + "000004"));
}

// Without a vehicle's cost centre the stock has no unit ("00"), and a fuel of no known kind
// no subkind ("00"); their lines keep their quantities all the same.
TEST_F(EclTest, LinesWithoutUnitOrSubkindKeepTheirQuantities) {
    banco_->execute("update centrocusto set placa = null");
    produto("001.001.009", "BIODIESEL", "C");
    movimento(dia(1, 2), "S", "N", "001.001.001", "40");
    movimento(dia(2, 2), "N", "S", "001.001.001", "15");
    movimento(dia(1, 3), "S", "N", "001.001.009", "7");

    const std::string zeros(10, '0');
    EXPECT_THAT(ecl("02"), ElementsAre("10" "01" "00" "0100" "0000000007" + zeros + zeros + zeros + zeros +
                                           "0000000007" "000001",
                                       "10" "01" "00" "0104" "0000000040" + zeros + zeros + "0000000015" + zeros +
                                           "0000000025" "000002",
                                       kTrailer + "000003"));
}

}  // namespace
}  // namespace lurpa::exporter::test
