/*
 * Tests COB and EFP on the EmpenhoTest fixture. The COB case adds four works with various
 * contracts, commitments, units of measure and inspectors. It keys each generated line by its work
 * code and checks the fields that differ, then groups the error log by its solution text. The EFP
 * case checks that the file lists the month's personnel commitments by number, then checks a month
 * that has none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

TEST_F(EmpenhoTest, CobWorksWithACommitmentOrAContractOfTheMonth) {
    obra(1);
    empenho({.pkemp = 1, .nempg = 1, .codobra = 1});
    // Of the inspectors whose assignment ends on or after March 31st, the lowest number.
    linhas("CADFISCAL", {"CODIGO", "NOME", "CPF"},
           {{1, "ANTIGO FISCAL", "999.999.999-99"}, {2, "BRUNO TEIXEIRA", "555.666.777-88"},
            {5, "ZÉLIA MOURA", "111.222.333-44"}});
    // Work 1's inspector 1 ended on 30 March and is dropped. Of 2 (31 March) and 5 (31 December),
    // the lowest number is 2, giving BRUNO TEIXEIRA and CPF 55566677788.
    linhas("CADOBRAFISCAL", {"NUMOBRA", "NUMFISCAL", "DTFIM"},
           {{1, 1, dia(3, 30)}, {1, 5, dia(12, 31)}, {1, 2, dia(3, 31)}});
    // Its only contract signed in February: not listed.
    obra(2);
    // A contract signed in March; a unit of measure the court does not know; no inspector.
    obra(3, "U1", "03 - METRO LINEAR");
    // A commitment of March; no unit of measure, no inspector.
    obra(4, "U1", nullptr);
    empenho({.pkemp = 4, .nempg = 4, .codobra = 4});
    linhas("CONTRATOS", {"CODIGO", "EMPRESA", "DTASSI"}, {{"C2", 1, dia(2, 10)}, {"C3", 1, dia(3, 2)}});
    linhas("CONTRATOS_OBRA", {"CONTRATO", "CODOBRA"}, {{"C2", 2}, {"C3", 3}});

    std::map<std::string, std::string> obras;
    for (const std::string& l : arquivo(&COB, "COB", 324)) {
        // The work code is at 6 to 9. The last 6 characters, the sequence, are cut so the lines
        // can be compared in any order.
        if (!l.starts_with("99")) obras[l.substr(6, 4)] = l.substr(0, l.size() - 6);
    }
    // Works 1, 3 and 4 are listed. Work 2's only contract is from February.
    ASSERT_EQ(obras.size(), 3u);
    EXPECT_EQ(obras.at("0001"), "10" "01" "01" "0001" "2018" + S("QUADRA DE ESPORTES", 100) + "00166869" "00492648" "11"
                                "01250" + S("RUA 7", 100) + S("CENTRO", 20) + S("BRUNO TEIXEIRA", 50) + "55566677788");
    EXPECT_EQ(pedaco(obras.at("0003"), 130, 2), "03");
    // With no inspector, the name is blank and the CPF is zero-filled.
    EXPECT_EQ(pedaco(obras.at("0003"), 257), std::string(50, ' ') + std::string(11, '0'));
    EXPECT_EQ(pedaco(obras.at("0004"), 130, 2), "00");

    std::map<std::string, std::vector<std::string>> erros;
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.tipo, "E");
        erros[e.solucao].push_back(e.erro);
    }
    const std::string solucao = "Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e informe ";
    // Each entry's solution names its work, so the error codes are gathered per work. Work 3's bad
    // unit gives 0005, and work 4's missing unit gives 0004.
    EXPECT_EQ(erros, (std::map<std::string, std::vector<std::string>>{
                         {solucao + "(CodObra: 3/2018)", {"M.COB.0005", "M.COB.0009", "M.COB.0010"}},
                         {solucao + "(CodObra: 4/2018)", {"M.COB.0004", "M.COB.0009", "M.COB.0010"}}}));
    for (const LogEntry& e : log()) {
        if (e.erro == "M.COB.0005") {
            EXPECT_EQ(e.problema, "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
                                  "01,11,12,21,22,23,31,32,41,42,51,52,53,54)");
        }
    }
}

TEST_F(EmpenhoTest, EfpThePersonnelCommitmentsOfTheMonthByNumber) {
    fichaDeDespesa(5, "U2", "N", nullptr, "1");
    empenho({.pkemp = 1, .nempg = 2, .vadem = "500.00", .catec = "3.1.90.11.01", .ficha = 5});
    empenho({.pkemp = 2, .nempg = 1, .datae = dia(3, 1), .vadem = "300.00", .catec = "3.1.90.11.01", .ficha = 5});
    // This annulment of commitment 1 is not listed and does not reduce commitment 1's 500,00.
    empenho({.pkemp = 3, .nempg = 3, .vadem = "-50.00", .catec = "3.1.90.11.01", .ficha = 5, .pkempa = 1});
    empenho({.pkemp = 4, .nempg = 4});  // not personnel

    // Listed by commitment number, not by date: commitment 1 of 1 March comes before commitment 2
    // of 5 March. The record length is 60, matching the trailer's 2 + 52 + 6.
    EXPECT_THAT(arquivo(&EFP, "EFP", 60),
                ElementsAre("10" "0001" "01" "02" "04" "122" "2" "001" "319011" "01" "000001" "01032018"
                            "0000000300,00" "000001",
                            "10" "0001" "01" "02" "04" "122" "2" "001" "319011" "01" "000002" "05032018"
                            "0000000500,00" "000002",
                            "99" + std::string(52, ' ') + "000003"));
    // A month without personnel commitments: the trailer alone.
    EXPECT_THAT(arquivo(&EFP, "EFP", 60, "04"), ElementsAre("99" + std::string(52, ' ') + "000001"));
}

}  // namespace
}  // namespace lurpa::exporter::test
