// The batch's plan and summary: which deliveries, in which folders, and the CSV a spreadsheet
// reads.
#include "export/engine/batch.h"

#include <gtest/gtest.h>

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// Deliveries go entity by entity, then month. The month is zero-padded to two digits in the folder
// name while the entity number is not, and the last argument is kept as zipar.
TEST(Lote, DeliveriesGoEntityByEntityEachInAFolderNamedByEntityAndMonth) {
    const auto mensais = entregasDoLote(TipoEntrega::MENSAL, {2, 10}, {1, 3}, "saida", true);
    std::vector<std::string> pastas;
    for (const RunContext& e : mensais) pastas.push_back(e.pasta.generic_string());
    EXPECT_EQ(pastas, (std::vector<std::string>{"saida/ENTIDADE_2_MES_01", "saida/ENTIDADE_2_MES_03",
                                                "saida/ENTIDADE_10_MES_01", "saida/ENTIDADE_10_MES_03"}));
    EXPECT_EQ(mensais[3].entidade, 10);
    EXPECT_EQ(mensais[3].mes, 3);
    EXPECT_TRUE(mensais[3].zipar);

    // For LOA the months list is ignored.
    const auto planejamento = entregasDoLote(TipoEntrega::LOA, {1, 2}, {1, 2, 3}, "saida", false);
    ASSERT_EQ(planejamento.size(), 2u);  // the planning delivery has no month: one per entity
    EXPECT_EQ(planejamento[1].pasta.generic_string(), "saida/ENTIDADE_2");
    EXPECT_EQ(planejamento[1].mes, 0);
}

// A single month gives its two digits; several give the first and last joined by a hyphen (1, 2,
// 12 gives 01-12); no months gives no suffix.
TEST(Lote, TheSummaryIsNamedByKindAndMonths) {
    EXPECT_EQ(nomeDoResumo(TipoEntrega::MENSAL, {3}), "RESUMO_MENSAL_03.csv");
    EXPECT_EQ(nomeDoResumo(TipoEntrega::MENSAL, {1, 2, 12}), "RESUMO_MENSAL_01-12.csv");
    EXPECT_EQ(nomeDoResumo(TipoEntrega::FOLHA, {11}), "RESUMO_FOLHA_11.csv");
    EXPECT_EQ(nomeDoResumo(TipoEntrega::LOA, {}), "RESUMO_LOA.csv");
}

// Fields are separated by semicolons and lines end in CR LF. The folder column holds only the
// folder's own name, the month has two digits, and a reason holding quotes or a semicolon is
// enclosed in quotes with each inner quote doubled.
TEST(Lote, TheSummaryCsvHasALinePerDeliveryWithItsReasonQuotedWhenNeeded) {
    const auto entregas = entregasDoLote(TipoEntrega::MENSAL, {1}, {3, 4}, "saida", true);
    ResultadoDaEntrega feita{entregas[0], true, RunOutcome::Success, 40, 0, 2, "NORVA_MENSAL_1_03.zip", "", {}};
    ResultadoDaEntrega recusada{entregas[1], true, RunOutcome::RefusedByCheck, 0, 0, 0, "",
                                "Clique no Botão \"Acerto Seq.Contábil\"; efetue", {}};
    EXPECT_EQ(resumoCsv({feita, recusada}),
              "Entidade;Mês;Pasta;Arquivos;Erros;Advertências;Arquivo compactado;Motivo\r\n"
              "1;03;ENTIDADE_1_MES_03;40;0;2;NORVA_MENSAL_1_03.zip;\r\n"
              "1;04;ENTIDADE_1_MES_04;0;0;0;;\"Clique no Botão \"\"Acerto Seq.Contábil\"\"; efetue\"\r\n");
}

}  // namespace
}  // namespace lurpa::exporter
