#include "export/monthly/frota_fixture.h"

namespace lurpa::exporter::test {

FrotaTest::FrotaTest() {
    linhas("DESDIS",
           {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "EXTRA", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
            "PROJATIV", "CATEC"},
           {{1, 1, "01", "01", "001", "U1", "N", "04", "122", "0004", "2001", "3.3.90.30.00"}});
}

void FrotaTest::veiculo(int sequencia, Cell modelo, Cell placa, Cell kmInicial, Cell kmAtual, Cell tipo,
                        Cell vinculo, Cell horimetro, Cell bem, Cell ano, Cell chassi) {
    // The columns are not in parameter order, so each value must sit under its own column. For
    // example, ano and chassi are the last parameters but fill the third and fifth columns.
    linhas("VEICULO",
           {"SEQUENCIA", "MODELO", "ANO", "PLACA", "CHASSI", "VINCULO", "HORIMETRO", "KMINICIAL", "KMATUAL",
            "CODIGO_BEM_PAR", "CODIGO_TIPO_VEI"},
           {{sequencia, modelo, ano, placa, chassi, vinculo, horimetro, kmInicial, kmAtual, bem, tipo}});
}

void FrotaTest::tipoDeVeiculo(int codigo, Cell descricao) {
    linhas("VEICULO_TIPO", {"CODIGO_TIP", "DESCRICAO_TIP"}, {{codigo, descricao}});
}

// The title goes to CONPLA_TCE and the asset of entity 1 goes to PT_CADPAT. Both rows carry the
// same balco.
void FrotaTest::bem(int codigo, const char* balco, Cell titulo) {
    linhas("CONPLA_TCE", {"BALCO", "TITCO"}, {{balco, titulo}});
    linhas("PT_CADPAT", {"CODIGO_PAT", "EMPRESA_PAT", "CODIGO_CPL_PAT"}, {{codigo, 1, balco}});
}

void FrotaTest::centro(int codigo, int empresa, Cell poder, Cell orgao, Cell unidade, Cell placa) {
    linhas("CENTROCUSTO", {"CODCCUSTO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "PLACA"},
           {{codigo, empresa, poder, orgao, unidade, placa}});
}

void FrotaTest::produto(const char* cadpro, Cell descricao, Cell tipopro, Cell tipocomb) {
    linhas("CADEST", {"CADPRO", "DISC1", "TIPOPRO", "TIPOCOMB"}, {{cadpro, descricao, tipopro, tipocomb}});
}

void FrotaTest::requisicao(int id, db::Date dtpag, const char* entr, const char* said) {
    linhas("REQUI", {"ID_REQUI", "DTPAG", "ENTR", "SAID"}, {{id, dtpag, entr, said}});
}

void FrotaTest::item(int requisicao, const char* cadpro, const char* quantidade, Cell placa, Cell centro, Cell km,
                     int empresa) {
    // The quantity text, such as "12.5", is stored in QUAN2 through money. Unless a case passes
    // another entity, the item is entity 1's.
    linhas("ICADREQ", {"ID_REQUI", "CADPRO", "EMPRESA", "QUAN2", "PLACA", "CODCCUSTO", "KM"},
           {{requisicao, cadpro, empresa, tavudb::demo::money(quantidade), placa, centro, km}});
}

void FrotaTest::empenho(int pkemp, int nempg, db::Date datae, const char* vadem, const char* desdobro,
                        Cell catecAnt2) {
    // CATEC is built from desdobro: "01" gives "3.3.90.30.01", consistent with the fixed CATEGORIA
    // 3, GRUPO 3, MODALIDADE 90 and ELEMENTO 30.
    linhas("DESPES",
           {"PKEMP", "FICHA", "NEMPG", "DATAE", "VADEM", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO",
            "CATEC", "CATEC_ANT2"},
           {{pkemp, 1, nempg, datae, tavudb::demo::money(vadem), "3", "3", "90", "30", desdobro,
             std::string("3.3.90.30.") + desdobro, catecAnt2}});
}

}  // namespace lurpa::exporter::test
