#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/licitacao.h"
#include "export/monthly/licitacao_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

constexpr int kLargura = 1034;

std::string brancos(std::size_t n) { return std::string(n, ' '); }

class AblTest : public LicitacaoTest {
protected:
    std::vector<std::string> abl() { return gera(&ABL, "ABL", "03", kLargura); }
};

// An auction by item: the first item is unit U2's, so the process is; its last session
// handled both items; one quotation charged to a budget line. Its number was typed with its
// year, which the key leaves out.
TEST_F(AblTest, OneProcessWithItsItemsTheirValuesAndItsBudgetLines) {
    processo(1, "PP01", dia(3, 20));
    altera("CADLIC", "NUMERO", "101/2018", 1);
    item(1, 1, nullptr, "P1", "3", "25.90", 2);
    item(1, 2, nullptr, "P2", "50", "1.50", 1);
    sessao(1, 1);
    sessao(1, 2);
    status(1, 1, 1, nullptr, 9);  // superseded by the second session
    status(1, 2, 1, nullptr, 1);
    status(1, 2, 2, nullptr, 2);
    publicacao(1, 1, "N", dia(2, 10), "MURAL");
    publicacao(1, 2, "S", dia(2, 21), "DIÁRIO OFICIAL");
    cotacao(1, 1, 1, dia(2, 10), "77.70");
    // Reported elsewhere or not at all: a waiver, another month, a process not concluded.
    processo(2, "DI01", dia(3, 20));
    processo(3, "PP01", dia(4, 2));
    processo(4, "PP01", dia(3, 20));
    altera("CADLIC", "COMP", "2", 4);
    for (int p : {2, 3, 4}) {
        item(p, 1, nullptr, "P1", "1", "1.00", 1);
        sessao(p, 1);
        status(p, 1, 1, nullptr, 1);
    }

    const auto linhas = abl();
    const std::string chave = "01" "02" "2018" "000000000101";
    EXPECT_THAT(
        linhas,
        ElementsAre(
            "10" + chave + "5" "0000000001" "1" "05032018" "20022018" "21022018" "05032018" "1" "2" +
                texto("AQUISICAO DE MATERIAL", 500) + "0" "000" + texto("Nao", 250) + "2" "0012" +
                texto("30 DIAS", 100) + texto("Menor Preco Unitario", 100) + "1" "000001",
            "11" + chave + "0001" "0001" "10022018" + texto("PAPEL A4 CX", 250) + "0000000025,90" "0000000003,00" "05" +
                "0000000000,00" + brancos(699) + "000002",
            "12" + chave + "0001" "0001" + texto("PAPEL A4 CX", 250) + "0000000025,90" + brancos(735) + "000003",
            "11" + chave + "0002" "0002" "00000000" + texto("CANETA UN", 250) + "0000000001,50" "0000000050,00" "01" +
                "0000000000,00" + brancos(699) + "000004",
            "12" + chave + "0002" "0002" + texto("CANETA UN", 250) + "0000000001,50" + brancos(735) + "000005",
            "13" + chave + "04" "122" "0001" "2" "001" "339030" "16" "100000" "0000000077,70" + brancos(966) + "000006",
            "99" + brancos(1026) + "000007"));
    EXPECT_TRUE(log().empty());
}

// The three scopes of the items: the whole process, a lot, an item.
TEST_F(AblTest, TheLastSessionHandlesTheWholeProcessALotOrAnItem) {
    // A global criterion (in any letter case) and a status row with neither item nor lot:
    // one row for the process, valued at all its items.
    processo(1, "TOM3", dia(3, 20), "Menor Preco Global");
    item(1, 1, nullptr, "P1", "4", "10.00", 1);
    item(1, 2, nullptr, "P2", "9", "5.00", 1);
    sessao(1, 1);
    status(1, 1, nullptr, nullptr, 1);
    // A global criterion and status rows of lots: one row per lot, valued at its items.
    processo(2, "TOM3", dia(3, 20), "MENOR PRECO GLOBAL");
    lote(2, "1", "LOTE UM");
    lote(2, "2", "LOTE DOIS");
    item(2, 1, "1", "P1", "4", "10.00", 1);
    item(2, 2, "1", "P2", "9", "2.50", 1);
    item(2, 3, "2", "P2", "1", "7.00", 1);
    sessao(2, 1);
    status(2, 1, nullptr, "1", 1);
    status(2, 1, nullptr, "2", 2);
    // Any other criterion: the items themselves, lot first when they have one.
    processo(3, "PP01", dia(3, 20));
    lote(3, "3", "LOTE TRÊS");
    item(3, 1, "3", "P1", "4", "10.00", 1);
    sessao(3, 1);
    status(3, 1, 1, nullptr, 7);
    for (int p : {1, 2, 3}) publicacao(p, 1, "S", dia(2, 21), "DOM");

    struct Esperado {
        std::string processo, lote, item, descricao, valor, quantidade, unidade;
    };
    std::vector<Esperado> onze;
    std::vector<std::string> valoresDoze;
    for (const std::string& l : abl()) {
        if (l.starts_with("11")) {
            onze.push_back({campo(l, kLayoutABL, "11", "nroProcessoLicitatorio"), campo(l, kLayoutABL, "11", "nroLote"),
                            campo(l, kLayoutABL, "11", "nroItem"), campo(l, kLayoutABL, "11", "dscItem"),
                            campo(l, kLayoutABL, "11", "vlCotPrecosUnitario"), campo(l, kLayoutABL, "11", "quantidade"),
                            campo(l, kLayoutABL, "11", "unidade")});
        }
        if (l.starts_with("12")) valoresDoze.push_back(campo(l, kLayoutABL, "12", "vlItem"));
    }
    const std::vector<Esperado> esperados = {
        {"000000000101", "0001", "0001", texto("Proposta para todos os itens", 250), "0000000015,00", "0000000001,00",
         "01"},
        {"000000000102", "0001", "0001", texto("LOTE UM", 250), "0000000012,50", "0000000001,00", "01"},
        {"000000000102", "0002", "0002", texto("LOTE DOIS", 250), "0000000007,00", "0000000001,00", "01"},
        {"000000000103", "0003", "0007", texto("LOTE TRES", 250), "0000000010,00", "0000000004,00", "05"},
    };
    ASSERT_EQ(onze.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(onze[i].processo, esperados[i].processo);
        EXPECT_EQ(onze[i].lote, esperados[i].lote);
        EXPECT_EQ(onze[i].item, esperados[i].item);
        EXPECT_EQ(onze[i].descricao, esperados[i].descricao);
        EXPECT_EQ(onze[i].valor, esperados[i].valor);
        EXPECT_EQ(onze[i].quantidade, esperados[i].quantidade);
        EXPECT_EQ(onze[i].unidade, esperados[i].unidade);
    }
    EXPECT_THAT(valoresDoze, ElementsAre("0000000015,00", "0000000012,50", "0000000007,00", "0000000010,00"));
}

// The unit of a process is the court unit of the cost centre of its lowest item that has one;
// a process with none is written with unit "00" and keeps its items.
TEST_F(AblTest, TheUnitIsTheLowestItemsCostCentres) {
    struct Caso {
        Cell centroDoItem1;
        Cell centroDoItem2;
        const char* unidade;
    };
    const Caso casos[] = {
        {2, 1, "02"},              // the lowest item decides
        {9, 1, "01"},              // a cost centre of no known unit is passed over
        {nullptr, 2, "02"},        // so is an item without cost centre
        {nullptr, nullptr, "00"},  // no unit at all
    };
    int numlic = 0;
    for (const Caso& c : casos) {
        ++numlic;
        processo(numlic, "PP01", dia(3, 20));
        item(numlic, 1, nullptr, "P1", "1", "1.00", c.centroDoItem1);
        item(numlic, 2, nullptr, "P2", "1", "1.00", c.centroDoItem2);
        sessao(numlic, 1);
        status(numlic, 1, 1, nullptr, 1);
        publicacao(numlic, 1, "S", dia(2, 21), "DOM");
    }
    std::vector<std::string> unidades;
    for (const std::string& l : abl()) {
        if (l.starts_with("10") || l.starts_with("11") || l.starts_with("12"))
            unidades.push_back(l.substr(0, 2) + campo(l, kLayoutABL, "10", "codUnidade"));
    }
    EXPECT_THAT(unidades, ElementsAre("1002", "1102", "1202", "1001", "1101", "1201", "1002", "1102", "1202", "1000",
                                      "1100", "1200"));
}

TEST_F(AblTest, ModalitiesAndInvitedBidders) {
    const char* modalidades[] = {"CCO2", "TOM3", "CON4", "CCO5", "TOM6", "CON7", "PP01", "PE01", "LEIL", "CS01", "XX01"};
    int numlic = 0;
    for (const char* m : modalidades) {
        processo(++numlic, m, dia(3, 20));
        publicacao(numlic, 1, "S", dia(2, 21), "DOM");
        participante(numlic, 1, 1);
        participante(numlic, 2, 2);
    }
    std::vector<std::string> codigos;
    for (const std::string& l : abl()) {
        if (l.starts_with("10"))
            codigos.push_back(campo(l, kLayoutABL, "10", "codModalidadeLicita") + "/" +
                              campo(l, kLayoutABL, "10", "nroConvidado"));
    }
    // Only an invitation counts its participants, over every session.
    EXPECT_THAT(codigos, ElementsAre("1/002", "2/000", "3/000", "1/002", "2/000", "3/000", "5/000", "6/000", "7/000",
                                     "4/000", "0/000"));
    EXPECT_EQ(licitacao::codModalidadeLicita(""), "0");
}

TEST_F(AblTest, ACallForBidsThatWasNotPublishedIsReported) {
    processo(1, "PP01", dia(3, 20));
    publicacao(1, 1, "N", dia(2, 21), "MURAL");  // published, but not marked as the call
    processo(2, "PP01", dia(3, 20));
    publicacao(2, 1, "S", dia(2, 21), "DOM");

    const auto linhas = abl();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(campo(linhas[0], kLayoutABL, "10", "dtPublicacaoEditalDO"), "00000000");
    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.ABL.0010");
    EXPECT_EQ(e.descricao, "Data de publicação do edital no Diário Oficial inválida");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.arquivo, "ABL0318.txt");
    EXPECT_EQ(e.problema, "Campo \"Edital\" não foi selecionado!");
    EXPECT_EQ(e.solucao,
              "Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da Licitação e "
              "Localize a licitação de nº 101/18 depois de localizada, clique no botão Fases > Publicações > Listagem, "
              "Seleciona a publicação e marque a opção Edital.");
    EXPECT_EQ(e.linha, 1);
}

}  // namespace
}  // namespace lurpa::exporter::test
