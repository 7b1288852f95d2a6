#include "export/monthly/empenho_fixture.h"

#include "base/utf8.h"

namespace lurpa::exporter::test {

EmpenhoTest::EmpenhoTest() {
    fichaDeDespesa(1, "U1");
    // The EMP tests expect these four creditors as creditor kinds 2, 1, 3 and 0. They are a
    // company, a person, a company marked foreign that has its own document, and one without a
    // CODTIP.
    linhas("DESFOR", {"CODIF", "NOME", "CODTIP", "INSMF", "ESTRANGEIRO", "ESTRANGEIRO_DOC", "INEST", "INSCIM", "CEP", "UF"},
           {
               {1, "PAPELARIA CENTRAL LTDA", "01", "12.345.678/0001-90", "N", nullptr, "104567891", "20451",
                "75999-000", "GO"},
               {2, "JOSÉ APARECIDO DE SOUZA", "02", "123.456.789-09", "N", nullptr, nullptr, nullptr, nullptr,
                nullptr},
               {3, "INSTITUTO DO PORTO", "01", "99.999.999/0001-99", "S", "PT509876543", nullptr, nullptr, nullptr,
                nullptr},
               {4, "FOLHA DE PAGAMENTO", nullptr, "000", "N", nullptr, nullptr, nullptr, nullptr, nullptr},
           });
}

void EmpenhoTest::fichaDeDespesa(int ficha, Cell codlo, Cell extra, Cell balco, Cell grupo) {
    linhas("DESDIS",
           {"FICHA", "EMPRESA", "CODLO", "EXTRA", "BALCO", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "FONGRUPO",
            "FONCODIGO", "GRUPO"},
           {{ficha, 1, codlo, extra, balco, "04", "122", "0001", "2001", "1", "00", grupo}});
}

void EmpenhoTest::empenho(const Empenho& e) {
    // The five classification columns are cut at fixed offsets, so catec must keep the layout
    // d.d.dd.dd.dd: "3.3.90.30.01" gives 3, 3, 90, 30 and 01. A string of fewer than ten
    // characters makes substr throw std::out_of_range.
    const std::string c = e.catec;  // "3.3.90.30.01"
    linhas("DESPES",
           {"PKEMP", "PKEMPA", "FICHA", "NEMPG", "DATAE", "VADEM", "TPEM", "CATEGORIA", "GRUPO", "MODALIDADE",
            "ELEMENTO", "DESDOBRO", "CATEC", "VINGRUPO", "CODIF", "PRODU", "LICIT", "NUMLIC", "TIPO_FUNDMT", "PROCLIC",
            "PROC", "CONTRATO", "CODOBRA", "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "FRG", "FRC", "VAORIGINAL"},
           {{e.pkemp, e.pkempa, e.ficha, e.nempg, e.datae, tavudb::demo::money(e.vadem), e.tpem, c.substr(0, 1),
             c.substr(2, 1), c.substr(4, 2), c.substr(7, 2), c.substr(10, 2), c, e.vingrupo, e.codif, e.produ,
             e.licit, e.numlic, e.tipoFundmt, e.proclic, e.proc, e.contrato, e.codobra, e.anoResto, e.codloAnt,
             e.cfproAnt, e.catecAnt, e.frg, e.frc, e.vaoriginal}});
}

void EmpenhoTest::liquidacao(int pkemp, int numsub, db::Date data, const char* valor, Cell doc, Cell numsuba,
                             Cell vaoriginal) {
    linhas("DESLIQ", {"PKEMP", "NUMSUB", "NUMSUBA", "DATAE", "VADEM", "VAORIGINAL", "PRODU", "DOC"},
           {{pkemp, numsub, numsuba, data, tavudb::demo::money(valor), vaoriginal, "LIQUIDAÇÃO", doc}});
}

void EmpenhoTest::nota(int pkemp, int numsub, const char* tipo, const char* numero, Cell serie, db::Date data,
                       Cell chave, const char* bruto, const char* valor) {
    linhas("NOTA", {"PKEMP", "NUMSUB", "TIPO_PB", "NOTA", "SERIE", "DTLAN", "NFE_CHAVE_ACESSO", "VLR_BRUTO", "VALOR"},
           {{pkemp, numsub, tipo, numero, serie, data, chave, tavudb::demo::money(bruto),
             tavudb::demo::money(valor)}});
}

void EmpenhoTest::responsavel(const char* nome, const char* cpf) {
    linhas("RESPONSAVEIS",
           {"EMPRESA", "NOME", "CPF", "DATA_INICIO", "DATA_FIM", "RESP_EMP", "RESP_LIQ", "RESP_PAG"},
           {{1, nome, cpf, db::Date{2018, 1, 1}, db::Date{2020, 12, 31}, "S", "S", "S"}});
}

void EmpenhoTest::licitacao(int numlic, const char* licit, Cell artigoInciso, Cell obra) {
    linhas("CADLICITACAO", {"NUMLIC", "NLICITACAO", "EMPRESA", "OBRA"}, {{numlic, numlic, 1, obra}});
    linhas("CADLIC", {"NUMLIC", "LICIT", "ARTIGO_INCISO"}, {{numlic, licit, artigoInciso}});
}

void EmpenhoTest::obra(int numero, Cell codlo, Cell unidade, Cell latitude) {
    linhas("CADOBRA",
           {"SEQUENCIAL", "NUMERO", "ANO", "EMPRESA", "CODLO", "DESCRICAO", "LAT_INICIAL", "LONG_INICIAL", "UNIDADE",
            "QUANT", "LOCALIZACAO", "BAIRRO"},
           {{numero, numero, 2018, 1, codlo, "QUADRA DE ESPORTES", latitude, "-49.2648", unidade,
             tavudb::demo::money("1250.00"), "RUA 7", "CENTRO"}});
}

std::string S(std::string_view texto, std::size_t largura) {
    // Cutting and padding both count characters: S("JOSÉ", 6) is "JOSÉ" followed by two blanks,
    // which is six characters in seven bytes.
    std::string s(utf8Substr(texto, 0, largura));
    s.append(largura - utf8Length(s), ' ');
    return s;
}

std::string N(std::string_view digitos, std::size_t largura) {
    // Zeros are only added, never cut. N("31", 20) is eighteen zeros followed by "31". Digits
    // longer than the width come back whole, because the min keeps the zero count from wrapping
    // below zero.
    return std::string(largura - std::min(largura, digitos.size()), '0') + std::string(digitos);
}

std::string pedaco(std::string_view linha, std::size_t inicio, std::size_t n) {
    // Because offsets count characters, a field after an accented creditor name is found at the
    // same position as one after a plain name.
    return std::string(utf8Substr(linha, inicio, n));
}

}  // namespace lurpa::exporter::test
