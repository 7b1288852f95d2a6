#include <gtest/gtest.h>

#include "export/monthly/contabil_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

// The chart: a summary account of class 1, a bank account (financial), an account both
// financial and permanent whose title has a line break and accents, a summary account of class
// 2 and an analytic account of class 6.
class PctTest : public ContabilTest {
protected:
    PctTest() {
        linhas("CONPLA_TCE",
               {"BALCO", "TITCO", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "TIPO", "D_C", "IDENTIFICADOR_SUP_FINAN"},
               {{"100000000", "ATIVO", "100000000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "S", "C",
                 "F"},
                {"111110201", "BANCOS", "100000000", "110000000", "111000000", "111100000", "111110000", "111110200",
                 "111110201", "A", "D", "F"},
                {"111111901", "APLICAÇÕES\r\nFINANCEIRAS", "100000000", "110000000", "111000000", "111100000",
                 "111110000", "111111900", "111111901", "A", "D", "X"},
                {"210000000", "PASSIVO CIRCULANTE", "200000000", "210000000", nullptr, nullptr, nullptr, nullptr,
                 nullptr, "S", "D", "P"},
                {"621200000", "RECEITA REALIZADA", "600000000", "620000000", "621000000", "621200000", nullptr,
                 nullptr, nullptr, "A", "C", "F"}});
        // Lines of the entity in units of types 1 and 4; another entity's unit of type 1.
        linhas("DESDIS", {"FICHA", "EMPRESA", "CODLO", "EXTRA"},
               {{1, 1, "01.02.001", "N"}, {2, 1, "01.03.001", "N"}, {3, 2, "02.01.001", "N"}});
    }
};

std::string conta(const std::string& tipo, const char* codigo, const char* indicador, const char* superior,
                  const char* nivel, const std::string& titulo, const char* natureza, const char* tipoConta,
                  const char* indicadorPcasp) {
    const auto nd = [](const char* c) { return std::string(c) + std::string(30 - std::string(c).size(), '0'); };
    return "12" + tipo + nd(codigo) + indicador + nd(superior) + nivel + titulo +
           std::string(100 - titulo.size(), ' ') + natureza + tipoConta + codigo + indicadorPcasp;
}

TEST_F(PctTest, JanuaryBlockPerUnitTypeWithLevelsAndAccounts) {
    std::vector<std::string> esperado;
    int seq = 0;
    const auto linha = [&](const std::string& texto) {
        const std::string n = std::to_string(++seq);
        esperado.push_back(texto + std::string(179 - texto.size(), ' ') + std::string(6 - n.size(), '0') + n);
    };
    for (const std::string tipo : {"01", "04"}) {
        linha("10" + tipo + "0");
        for (const char* nivel : {"0101", "0201", "0301", "0401", "0501", "0602", "0702"}) linha("11" + tipo + nivel);
        // a summary account: no indicator, its nature by its class
        linha(conta(tipo, "100000000", "0", "000000000", "01", "ATIVO", "D", "S", "1"));
        linha(conta(tipo, "111110201", "1", "111110200", "07", "BANCOS", "D", "A", "1"));
        // marked 'X': once as financial, once as permanent; the title on one line, without accents
        linha(conta(tipo, "111111901", "1", "111111900", "07", "APLICACOES FINANCEIRAS", "D", "A", "1"));
        linha(conta(tipo, "111111901", "2", "111111900", "07", "APLICACOES FINANCEIRAS", "D", "A", "2"));
        linha(conta(tipo, "210000000", "0", "200000000", "02", "PASSIVO CIRCULANTE", "C", "S", "2"));
        // classes 3 to 8 have no indicator
        linha(conta(tipo, "621200000", "0", "621000000", "04", "RECEITA REALIZADA", "C", "A", "0"));
    }
    esperado.push_back(trailer(185, ++seq));
    EXPECT_EQ(gera(&PCT, kLayoutPCT, 1), esperado);
}

TEST_F(PctTest, OtherMonthsAndFilesWithoutDataHoldTheTrailerAlone) {
    struct Caso {
        Generator gerador;
        const LayoutArquivo& layout;
        int mes;
    };
    const Caso casos[] = {
        {&PCT, kLayoutPCT, 2},
        {&PCT, kLayoutPCT, 12},
        {&DMR, kLayoutDMR, 3},
        {&AAL, kLayoutAAL, 3},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(gera(c.gerador, c.layout, c.mes), std::vector<std::string>{trailer(c.layout.largura, 1)})
            << c.layout.codigo << " " << c.mes;
    }
}

TEST_F(ContabilTest, ParOnlyWhenTheClientsEntityIsOfType8) {
    linhas("LDO_PROJECAO", {"EXER", "REPRE", "DEPRE", "RSPRE"},
           {{2018, money("98500000.00"), money("97200000.00"), money("1300000.00")},
            {2019, money("103400000.00"), money("101900000.00"), money("-1500000.00")}});
    EXPECT_EQ(gera(&PAR, kLayoutPAR, 3), std::vector<std::string>{trailer(62, 1)});

    // The chamber becomes of type 8 and the client record's entity: the file is the same for
    // any entity and month of the run.
    executa("update tabempresa set tipo = 8 where empresa = 2");
    executa("update cadcli set empresa = 2");
    const std::vector<std::string> esperado = {
        "10" "02" "2018" "0000098500000,00" "0000097200000,00" "0000001300000,00" "000001",
        "10" "02" "2019" "0000103400000,00" "0000101900000,00" "-000001500000,00" "000002",
        trailer(62, 3),
    };
    EXPECT_EQ(gera(&PAR, kLayoutPAR, 3), esperado);
    EXPECT_EQ(gera(&PAR, kLayoutPAR, 7), esperado);
}

}  // namespace
}  // namespace lurpa::exporter::test
