#include <gtest/gtest.h>

#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using tavudb::demo::money;

// Bank account 1 (unit U1, bank 001, agency 1234, number 1111, digit 5, a current account)
// with its source 100000 moves all the money. Extra-budgetary account 1 (unit U2, the court's
// type 01, subtype 001, detail 000) holds the retentions, with its revenue line 50 and expense
// line 60; account 2 (unit U1) the transfers between entities, with lines 51 and 61. Entities
// 3 and 5 are of type 12, 4 of type 4 and 6 of type 7.
class ExtTest : public EmpenhoTest {
protected:
    ExtTest() {
        conta(1, "U1", "001", "1234", "1111", "5");
        detalhe(1, 1, "111110201", "100000");
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"},
               {{3, "INSTITUTO DE PREVIDÊNCIA", 12, 3}, {4, "FUNDO DE SAÚDE", 4, 4}, {5, "CONSÓRCIO", 12, 5},
                {6, "AUTARQUIA", 7, 6}});
        linhas("EXTRA", {"EMPRESA", "EXTRA", "BALCO", "DESCRICAO", "CODLO_EX", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"},
               {{1, 1, "218810100", "INSS RETIDO DE TERCEIROS", "U2", "01", "001", "000"},
                {1, 2, "323710000", "TRANSFERÊNCIAS ENTRE ENTIDADES", "U1", nullptr, nullptr, nullptr}});
        linhas("RECDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {{50, 1, "S", "218810100", 1}, {51, 1, "S", "323710000", 2}});
        linhas("DESDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {{60, 1, "S", "218810100", 1}, {61, 1, "S", "323710000", 2}});
        empenho({.pkemp = 1, .nempg = 1});              // of the year's budget
        empenho({.pkemp = 2, .nempg = 2, .ficha = 60});  // the payment of the retentions
    }

    void receita(int nlanc, int ficha, db::Date data, const char* valor, Cell pkemp = nullptr,
                 Cell transfentidade = nullptr) {
        linhas("RECEIT", {"NLANC", "FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "PKEMP", "TRANSFENTIDADE"},
               {{nlanc, ficha, data, 1, 1, money(valor), pkemp, transfentidade}});
    }
    void pagamento(int ordpgseq, int pkemp, db::Date data, const char* valor, int numsub = 1, Cell nlanc = nullptr,
                   Cell nlancAnula = nullptr) {
        linhas("RATEIO_PAGAMENTO",
               {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "DTLAN", "VALOR", "CONTA", "CONTAD", "NLANC",
                "NLANC_ANULA"},
               {{ordpgseq, ordpgseq, 1, pkemp, numsub, data, money(valor), 1, 1, nlanc, nlancAnula}});
    }
    void transferenciaEntreEntidades(int codigo, int origem, int destino) {
        linhas("TRANSFENTIDADE", {"TRANSFENTIDADE", "ENTIDADEORIGEM", "ENTIDADEDESTINO"}, {{codigo, origem, destino}});
    }
    void executa(const std::string& sql) {
        db::Transaction tx = banco_->begin();
        tx.execute(sql);
        tx.commit();
    }
};

const std::string kBanco = "01" "001" "1234" "000000001111" "5" "01";
const std::string kInss = S("INSS RETIDO DE TERCEIROS", 50);

// The key of a movement of account 1: organ 1, unit 2, the category, type 01, subtype 001,
// detail 000 and the number.
std::string chaveDoInss(const char* categoria, const char* numero) {
    return std::string("01" "02") + categoria + "01" "001" "000" + N(numero, 6);
}

TEST_F(ExtTest, ReceiptsAndPaymentsWithTheirBankAccountAndSource) {
    receita(31, 50, dia(3, 3), "250.00");
    receita(32, 50, dia(3, 4), "80.00", 1);  // retained from commitment 1: no bank movement
    receita(33, 50, dia(2, 4), "99.00");     // another month
    receita(34, 50, dia(3, 5), "-10.00");    // a reversal is no receipt
    // Two splits of one order, account and source make one payment.
    pagamento(7, 2, dia(3, 10), "100.00");
    pagamento(7, 2, dia(3, 11), "30.00");

    const auto linhas = arquivo(&EXT, "EXT", 90);
    ASSERT_EQ(linhas.size(), 8u);
    const std::string r31 = chaveDoInss("0", "31"), r32 = chaveDoInss("0", "32"), p7 = chaveDoInss("1", "7");
    EXPECT_EQ(linhas[0], "10" + r31 + kInss + "0000000250,00" "000001");
    EXPECT_EQ(linhas[1], "11" + r31 + kBanco + "0000000250,00" + std::string(26, ' ') + "000002");
    EXPECT_EQ(linhas[2], "12" + r31 + kBanco + "100000" "0000000250,00" + std::string(20, ' ') + "000003");
    EXPECT_EQ(linhas[3], "10" + r32 + kInss + "0000000080,00" "000004");
    EXPECT_EQ(linhas[4], "10" + p7 + kInss + "0000000130,00" "000005");
    EXPECT_EQ(linhas[5], "11" + p7 + kBanco + "0000000130,00" + std::string(26, ' ') + "000006");
    EXPECT_EQ(linhas[6], "12" + p7 + kBanco + "100000" "0000000130,00" + std::string(20, ' ') + "000007");
    EXPECT_EQ(linhas[7], "99" + std::string(82, ' ') + "000008");
    EXPECT_TRUE(log().empty());
}

// A transfer between entities takes type 04 and its subtype and detail from the destination
// entity's type, whichever side the entity is on: the one received from entity 3 (of type
// 12) by entity 1 (of type 1) is "9" and the destination's number.
TEST_F(ExtTest, TransfersBetweenEntitiesByTheDestinationsType) {
    transferenciaEntreEntidades(1, 3, 1);
    transferenciaEntreEntidades(2, 1, 2);
    transferenciaEntreEntidades(3, 1, 4);
    transferenciaEntreEntidades(4, 1, 5);
    transferenciaEntreEntidades(5, 1, 6);
    for (int t = 1; t <= 5; ++t) receita(40 + t, 51, dia(3, 7), "1000.00", nullptr, t);
    receita(46, 51, dia(3, 8), "-60.00", nullptr, 2);  // a transfer received and given back: paid
    empenho({.pkemp = 3, .nempg = 3, .ficha = 61});
    executa("update despes set transfentidade = 4 where pkemp = 3");
    pagamento(9, 3, dia(3, 9), "500.00");
    pagamento(8, 3, dia(2, 9), "700.00");  // another month

    const auto linhas = arquivo(&EXT, "EXT", 90);
    ASSERT_EQ(linhas.size(), 22u);
    // Records 10, each followed by its 11 and 12: category, type, subtype, detail, number, value.
    const std::vector<std::string> esperados = {
        "0" "04" "002" "000" "000043" "0000001000,00", "0" "04" "901" "000" "000041" "0000001000,00",
        "0" "04" "906" "000" "000045" "0000001000,00", "0" "04" "001" "001" "000042" "0000001000,00",
        "1" "04" "001" "001" "000046" "0000000060,00", "0" "04" "003" "002" "000044" "0000001000,00",
        "1" "04" "003" "002" "000009" "0000000500,00",
    };
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const std::string& registro = linhas[3 * i];
        SCOPED_TRACE(registro);
        EXPECT_EQ(pedaco(registro, 0, 6), "10" "01" "01");
        EXPECT_EQ(pedaco(registro, 6, 15) + pedaco(registro, 71, 13), esperados[i]);
        EXPECT_EQ(pedaco(registro, 21, 50), S("TRANSFERÊNCIAS ENTRE ENTIDADES", 50));
        EXPECT_EQ(pedaco(linhas[3 * i + 1], 0, 2) + pedaco(linhas[3 * i + 1], 45, 13),
                  "11" + esperados[i].substr(15));
        EXPECT_EQ(pedaco(linhas[3 * i + 2], 0, 2) + pedaco(linhas[3 * i + 2], 45, 19),
                  "12" "100000" + esperados[i].substr(15));
    }
    EXPECT_TRUE(log().empty());
}

TEST_F(ExtTest, AccountsWithoutUnitAndMovementsWithoutClassificationAreLogged) {
    linhas("EXTRA", {"EMPRESA", "EXTRA", "BALCO", "DESCRICAO", "CODLO_EX", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"},
           {{1, 3, "218810200", "CAUÇÕES", nullptr, nullptr, "", nullptr},
            {1, 4, "321110100", "RESTOS A PAGAR", nullptr, "02", "001", "000"},  // needs no unit
            {2, 5, "218810200", "CAUÇÕES DA CÂMARA", nullptr, "02", "001", "000"}});  // another entity
    linhas("RECDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"}, {{52, 1, "S", "218810200", 3}});
    receita(35, 52, dia(3, 6), "40.00");

    const auto linhas = arquivo(&EXT, "EXT", 90);
    ASSERT_EQ(linhas.size(), 4u);  // written all the same
    EXPECT_EQ(pedaco(linhas[0], 0, 21), "10" "01" "00" "0" "00" "000" "000" "000035");

    const std::string configure =
        "Entre no Módulo Gerador TXT > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe";
    struct Esperado {
        const char* erro;
        const char* descricao;
        const char* problema;
        std::string solucao;
    };
    const Esperado esperados[] = {
        {"M.EXT.0001", "Campo Código da Unidade Inválido", "Campo \"Código da Unidade\" não pode ser vazio",
         "Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe para a Ficha "
         "Extra 3"},
        {"M.EXT.0002", "Campo Tipo de Lançamento Inválido", "Campo \"Tipo de Lançamento\" não pode ser vazio",
         configure},
        {"M.EXT.0003", "Campo SubTipo Inválido", "Campo \"SubTipo\" não pode ser vazio", configure},
        {"M.EXT.0004", "Campo Desdobro do SubTipo Inválido", "Campo \"Desdobro do SubTipo\" não pode ser vazio",
         configure},
    };
    ASSERT_EQ(log().size(), std::size(esperados));
    for (std::size_t i = 0; i < log().size(); ++i) {
        const LogEntry& e = log()[i];
        EXPECT_EQ(e.erro, esperados[i].erro);
        EXPECT_EQ(e.descricao, esperados[i].descricao);
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "EXT0318.txt");
        EXPECT_EQ(e.problema, esperados[i].problema);
        EXPECT_EQ(e.solucao, esperados[i].solucao);
        EXPECT_EQ(e.linha, 1);
    }
}

// An annulment's number: its own annulment entry; else the entry that annulled the
// sub-commitment it paid (the first of several, the annulment written once); else its own entry.
TEST_F(ExtTest, AnnulmentsOfExtraBudgetaryPaymentsWithTheirNumber) {
    linhas("DESSUB", {"PKEMP", "NUMSUB", "NUMSUBA", "NLANC"},
           {{2, 2, 0, 600}, {2, 3, 2, 602}, {2, 4, 2, 603}});
    pagamento(11, 2, dia(3, 12), "-20.00", 1, 701, 501);
    pagamento(12, 2, dia(3, 12), "-30.00", 2, 702);
    pagamento(13, 2, dia(3, 12), "-40.00", 5, 703);
    pagamento(14, 2, dia(3, 12), "90.00", 1, 704);    // a payment
    pagamento(15, 2, dia(2, 12), "-50.00", 1, 705);   // another month

    const auto linhas = arquivo(&AEX, "AEX", 78);
    ASSERT_EQ(linhas.size(), 10u);
    const std::pair<const char*, const char*> anulacoes[] = {{"501", "0000000020,00"},
                                                             {"602", "0000000030,00"},
                                                             {"703", "0000000040,00"}};
    int seq = 0;
    const auto fim = [&seq] { return N(std::to_string(++seq), 6); };
    for (std::size_t i = 0; i < std::size(anulacoes); ++i) {
        const std::string chave = chaveDoInss("0", anulacoes[i].first) + "12032018";
        const std::string valor = anulacoes[i].second;
        EXPECT_EQ(linhas[3 * i], "10" + chave + valor + std::string(30, ' ') + fim());
        EXPECT_EQ(linhas[3 * i + 1], "11" + chave + kBanco + valor + std::string(6, ' ') + fim());
        EXPECT_EQ(linhas[3 * i + 2], "12" + chave + kBanco + "100000" + valor + fim());
    }
    EXPECT_EQ(linhas[9], "99" + std::string(70, ' ') + "000010");
}

}  // namespace
}  // namespace lurpa::exporter::test
