#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "export/engine/legal_texts.h"
#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

// Positions 3 to 33 of a commitment of line 1: programme 0001, organ 1, unit 1, function 04,
// subfunction 122, action 2001, the element and the number.
std::string chave(const std::string& elemento, int nempg) {
    return "0001" "01" "01" "04" "122" "2001" + elemento + N(std::to_string(nempg), 6);
}

// The lines of a file by the commitment number of their key (positions 28-33), in order.
std::map<int, std::vector<std::string>> porEmpenho(const std::vector<std::string>& linhas) {
    std::map<int, std::vector<std::string>> grupos;
    for (const std::string& l : linhas) {
        if (!l.starts_with("99")) grupos[std::stoi(l.substr(27, 6))].push_back(l);
    }
    return grupos;
}

TEST_F(EmpenhoTest, EmpADispensationForAWorkWithItsLegalBasisSourceAndWork) {
    responsavel("HELENA MARQUES", "274.815.930-60");
    licitacao(2, "DISPENSA", "Art. 24, inciso II da Lei 8.666/93");
    obra(1);
    empenho({.pkemp = 1, .nempg = 7, .datae = dia(3, 12), .vadem = "800.00", .catec = "4.4.90.51.00", .codif = 2,
             .licit = "DISPENSA", .produ = "QUADRA", .numlic = 2, .proc = "000031", .codobra = 1});
    empenho({.pkemp = 2, .nempg = 8, .datae = dia(2, 12)});                 // another month
    empenho({.pkemp = 3, .nempg = 9, .vadem = "-10.00", .pkempa = 1});      // an annulment

    const auto linhas = arquivo(&EMP, "EMP", 979);
    ASSERT_EQ(linhas.size(), 4u);
    const std::string k = chave("44905100", 7);
    const std::string texto = Retorna_fundamento_legal("02");
    EXPECT_EQ(linhas[0], "10" + k + "10" "02" + S(texto, 213) + S(texto, 282) + "00000031" "2018" +
                             N("31", 20) + "000" "99" "01" "12032018" "0000000800,00" +
                             S("JOSÉ APARECIDO DE SOUZA", 50) + "1" "00012345678909" + S("QUADRA", 255) +
                             "27481593060" + S("HELENA MARQUES", 50) + "000001");
    EXPECT_EQ(linhas[1], "11" + k + "100000" "0000000800,00" + std::string(921, ' ') + "000002");
    EXPECT_EQ(linhas[2], "12" + k + "01" "0001" "2018" "0000000800,00" + std::string(917, ' ') + "000003");
    EXPECT_EQ(linhas[3], "99" + std::string(971, ' ') + "000004");
    EXPECT_TRUE(log().empty());
}

TEST_F(EmpenhoTest, EmpCreditorKindAndDocument) {
    for (int codif = 1; codif <= 4; ++codif) empenho({.pkemp = codif, .nempg = codif, .codif = codif});
    empenho({.pkemp = 5, .nempg = 5, .codif = 99});  // no creditor: not reported

    const auto grupos = porEmpenho(arquivo(&EMP, "EMP", 979));
    std::map<int, std::string> credores;
    for (const auto& [nempg, linhas] : grupos) credores[nempg] = pedaco(linhas.at(0), 642, 15);
    EXPECT_EQ(credores, (std::map<int, std::string>{{1, "2" "12345678000190"},     // a company
                                                    {2, "1" "00012345678909"},     // a person
                                                    {3, "3" "00000509876543"},     // a foreigner's own document
                                                    {4, "0" "00000000000000"}}));  // no kind
}

TEST_F(EmpenhoTest, EmpChecksLogTheCommitmentAndStillWriteIt) {
    empenho({.pkemp = 1, .nempg = 1, .licit = "ATA DE PREÇOS"});                          // no modality
    empenho({.pkemp = 2, .nempg = 2, .licit = "INEXIGIBILIDADE", .tipoFundmt = "72"});    // no process
    empenho({.pkemp = 3, .nempg = 3, .licit = "DISPENSA", .proc = "12"});                 // no legal basis
    empenho({.pkemp = 4, .nempg = 4, .vingrupo = "018"});                                 // a link the court rejects
    empenho({.pkemp = 5, .nempg = 5, .catec = "4.4.90.51.00", .codobra = 99});            // a work not registered
    empenho({.pkemp = 6, .nempg = 6, .catec = "4.4.90.52.00"});                           // no work, none needed

    const auto linhas = arquivo(&EMP, "EMP", 979);
    const auto grupos = porEmpenho(linhas);
    ASSERT_EQ(grupos.size(), 6u);
    for (const auto& [nempg, suas] : grupos) EXPECT_EQ(suas.size(), 2u) << nempg;  // records 10 and 11

    // Each entry: the commitment it names, and the record at its line.
    std::map<std::string, std::string> logados;
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "EMP0318.txt");
        EXPECT_TRUE(e.solucao.starts_with("Entre no Módulo Contas > Despesa > 1 - Empenho e informe ")) << e.solucao;
        const std::string empenho = e.solucao.substr(e.solucao.size() - 1);
        // M.EMP.0005 comes after the commitment's records: its line is the next one's.
        const std::string& registro = linhas.at(static_cast<std::size_t>(e.linha) - (e.erro == "M.EMP.0005" ? 2 : 1));
        logados[e.erro] = empenho + ":" + registro.substr(0, 2) + ":" + registro.substr(32, 1);
    }
    EXPECT_EQ(logados, (std::map<std::string, std::string>{{"M.EMP.0001", "1:10:1"},
                                                           {"M.EMP.0002", "2:10:2"},
                                                           {"M.EMP.0003", "3:10:3"},
                                                           {"M.EMP.0004", "4:11:4"},
                                                           {"M.EMP.0005", "5:11:5"}}));
    for (const LogEntry& e : log()) {
        if (e.erro == "M.EMP.0003") {
            EXPECT_EQ(e.descricao, "Fundamento Legal Inválido");
            EXPECT_EQ(e.problema, "O Fundamento Legal deve ser informado quando a modalidade for Dispensa/Inexigibilidade");
            EXPECT_EQ(e.solucao, "Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Fundamento Legal para o "
                                 "Empenho 3");
        }
    }
    // Without a modality and without a legal basis: code and both texts empty.
    EXPECT_EQ(pedaco(grupos.at(1)[0], 33, 4 + 213 + 282), "00" "00" + std::string(495, ' '));
    EXPECT_EQ(pedaco(grupos.at(3)[0], 33, 4 + 213 + 282), "10" "00" + std::string(495, ' '));
    // An inexigibility without a process: number zero, the commitment's year.
    EXPECT_EQ(pedaco(grupos.at(2)[0], 532, 12), "00000000" "2018");
}

// The process numbers split at the slash, the link codes and the element read as they are
// stored: a missing or unreadable link code is rejected, an element that is not a number is
// written as zeros, and the file is written to its end.
TEST_F(EmpenhoTest, EmpProcessNumbersLinkCodesAndElementsAsStored) {
    licitacao(2, "DISPENSA", "Art. 24, inciso II da Lei 8.666/93");
    empenho({.pkemp = 1, .nempg = 1, .proclic = "120170/2017"});
    empenho({.pkemp = 2, .nempg = 2, .licit = "DISPENSA", .numlic = 2, .proc = "25/2019"});
    empenho({.pkemp = 3, .nempg = 3, .vingrupo = nullptr});
    empenho({.pkemp = 4, .nempg = 4, .vingrupo = "   "});
    empenho({.pkemp = 5, .nempg = 5, .vingrupo = "AB"});
    empenho({.pkemp = 6, .nempg = 6, .catec = "3.3.90.22.00"});
    empenho({.pkemp = 7, .nempg = 7, .catec = "3.3.90.2A.00"});

    // A commitment of PREGÃO on line 1 as the fixture makes it, with its process and kind; the
    // lines without their line numbers, by commitment (the query has no order).
    const auto registro10 = [](const std::string& k, const std::string& modalidade, const std::string& processo,
                               const char* procAdm, const char* tipo) {
        return "10" + k + modalidade + processo + N(procAdm, 20) + "000" "99" + tipo + "05032018" "0000000100,00" +
               S("PAPELARIA CENTRAL LTDA", 50) + "2" "12345678000190" + S("MATERIAL DE EXPEDIENTE", 255) +
               std::string(11, '0') + std::string(50, ' ');
    };
    const auto registro11 = [](const std::string& k, const char* fonte) {
        return "11" + k + fonte + "0000000100,00" + std::string(921, ' ');
    };
    const std::string pregao = "13" "00" + std::string(495, ' ');
    const std::string texto = Retorna_fundamento_legal("02");
    const std::string dispensa = "10" "02" + S(texto, 213) + S(texto, 282);
    const std::string semProcesso = "00000000" "0000";
    const auto par = [&](const std::string& k, const std::string& modalidade, const std::string& processo,
                         const char* procAdm, const char* tipo, const char* fonte) {
        return std::vector<std::string>{registro10(k, modalidade, processo, procAdm, tipo), registro11(k, fonte)};
    };
    const std::map<int, std::vector<std::string>> esperado = {
        {1, par(chave("33903001", 1), pregao, "00120170" "2017", "1201702017", "01", "100000")},
        {2, par(chave("33903001", 2), dispensa, "00000025" "2018", "252019", "01", "100000")},
        {3, par(chave("33903001", 3), pregao, semProcesso, "", "01", "000100")},
        {4, par(chave("33903001", 4), pregao, semProcesso, "", "01", "000100")},
        {5, par(chave("33903001", 5), pregao, semProcesso, "", "01", "000000")},
        {6, par(chave("33902200", 6), pregao, semProcesso, "", "02", "100000")},
        {7, par(chave("03390200", 7), pregao, semProcesso, "", "00", "100000")},
    };
    const auto linhas = arquivo(&EMP, "EMP", 979);
    std::map<int, std::vector<std::string>> semSequencia;
    for (const auto& [nempg, suas] : porEmpenho(linhas))
        for (const std::string& l : suas) semSequencia[nempg].push_back(l.substr(0, l.size() - 6));
    EXPECT_EQ(semSequencia, esperado);

    // Each entry by its commitment and record.
    std::vector<std::string> logados;
    for (const LogEntry& e : log()) {
        const std::string& registro = linhas.at(static_cast<std::size_t>(e.linha) - 1);
        logados.push_back(e.erro + " " + registro.substr(32, 1) + ":" + registro.substr(0, 2));
    }
    EXPECT_THAT(logados, ::testing::UnorderedElementsAre("M.EMP.0004 3:11", "M.EMP.0004 4:11", "M.EMP.0004 5:11",
                                                         "M.TIP.0001 5:11", "M.TIP.0001 7:10"));
    for (const LogEntry& e : log()) {
        if (e.erro != "M.TIP.0001") continue;
        EXPECT_THAT(e.problema, ::testing::AnyOf(::testing::HasSubstr("campo \"Fonte de Recursos\": o valor \"100AB\" "
                                                                      "não é válido para o campo do tipo \"N\" de 6 "
                                                                      "posições e foi gravado com zeros."),
                                                 ::testing::HasSubstr("campo \"Tipo de Empenho\": o valor \"2A\"")));
    }
}

TEST_F(EmpenhoTest, AnlNumbersTheAnnulmentsOfACommitmentOnADayAndSplitsThemByWorkAndContract) {
    obra(1);
    linhas("CONTRATOS", {"CODIGO", "ANO", "EMPRESA", "CODLOCO", "CODIF"}, {{"00122018", 2018, 1, "U2", 1}});
    empenho({.pkemp = 1, .nempg = 10, .datae = dia(2, 5)});
    empenho({.pkemp = 2, .nempg = 20, .datae = dia(2, 6)});
    // The annulments carry numbers of their own; the file orders them by day and that number.
    empenho({.pkemp = 11, .nempg = 101, .datae = dia(3, 10), .vadem = "-30.00", .produ = "DEVOLUÇÃO",
             .codobra = 1, .pkempa = 1});
    empenho({.pkemp = 12, .nempg = 102, .datae = dia(3, 10), .vadem = "-5.00", .contrato = "00122018", .pkempa = 2});
    empenho({.pkemp = 13, .nempg = 103, .datae = dia(3, 10), .vadem = "-1.00", .pkempa = 1});
    empenho({.pkemp = 14, .nempg = 104, .datae = dia(3, 10), .vadem = "-2.00", .pkempa = 1});
    empenho({.pkemp = 15, .nempg = 105, .datae = dia(3, 12), .vadem = "-3.00", .pkempa = 1});

    const auto linhas = arquivo(&ANL, "ANL", 349);
    ASSERT_EQ(linhas.size(), 13u);
    const std::string k = chave("33903001", 10);
    EXPECT_EQ(linhas[0], "10" + k + "10032018" "001" "05022018" "0000000100,00" "0000000030,00" +
                             S("PAPELARIA CENTRAL LTDA", 50) + "2" "12345678000190" + S("DEVOLUÇÃO", 200) + "000001");
    EXPECT_EQ(linhas[1], "11" + k + "10032018" "001" "100000" "0000000100,00" "0000000030,00" +
                             std::string(267, ' ') + "000002");
    // The work's record carries the annulment's own number.
    EXPECT_EQ(linhas[2], "12" + chave("33903001", 101) + "10032018" "001" "01" "0001" "2018" "0000000030,00" +
                             std::string(276, ' ') + "000003");
    // A contract without a number is known by the first four characters of its code.
    EXPECT_EQ(linhas[5], "13" + chave("33903001", 20) + "10032018" "001" "02" + N("12", 20) + "2018" "1" +
                             "0000000005,00" + std::string(259, ' ') + "000006");
    // Record types and order numbers: another commitment in between restarts the count.
    std::vector<std::string> ordem;
    for (const std::string& l : linhas) ordem.push_back(l.substr(0, 2) + ":" + l.substr(41, 3));
    EXPECT_THAT(ordem, ::testing::ElementsAre("10:001", "11:001", "12:001", "10:001", "11:001", "13:001", "10:001",
                                              "11:001", "10:002", "11:002", "10:001", "11:001", ::testing::_));
    EXPECT_TRUE(log().empty());
}

TEST_F(EmpenhoTest, EocCommitmentsOfAWorkOrAContract) {
    obra(1);
    linhas("CONTRATOS", {"CODIGO", "CONTRATONUM", "ANO", "EMPRESA", "CODLOCO", "CODIF"},
           {{"00122018", nullptr, 2018, 1, "U2", 1}});
    empenho({.pkemp = 1, .nempg = 1, .contrato = "00122018", .codobra = 1});
    empenho({.pkemp = 2, .nempg = 2});                                  // neither: not in the file
    empenho({.pkemp = 3, .nempg = 3, .codif = 99, .codobra = 1});       // no creditor: no details

    const auto grupos = porEmpenho(arquivo(&EOC, "EOC", 77));
    ASSERT_EQ(grupos.size(), 2u);
    const std::string k = chave("33903001", 1);
    const auto semSeq = [](const std::vector<std::string>& ls) {
        std::vector<std::string> r;
        for (const std::string& l : ls) r.push_back(l.substr(0, 71));
        return r;
    };
    EXPECT_THAT(semSeq(grupos.at(1)),
                ::testing::ElementsAre("10" + k + std::string(38, ' '),
                                       "11" + k + "01" "0001" "2018" "0000000100,00" + std::string(15, ' '),
                                       "12" + k + "02" + N("12", 20) + "2018" "1" "00000100,00"));
    EXPECT_THAT(semSeq(grupos.at(3)), ::testing::ElementsAre("10" + chave("33903001", 3) + std::string(38, ' ')));
}

}  // namespace
}  // namespace lurpa::exporter::test
