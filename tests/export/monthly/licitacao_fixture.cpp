/*
 * Seeds a purchasing database for the export tests on top of CaixaTest, and offers helpers that
 * each insert one concept's rows, mostly through linhas. The rows are keyed by numlic, sessao,
 * codif and itemp, so later calls can refer to earlier ones. altera and enderecoDaEntidade instead
 * update existing rows in a committed transaction on banco_, so they must follow the inserts they
 * change; an UPDATE that matches no row changes nothing. The static helpers texto, tipos and campo
 * build and read fixed-width lines, counting UTF-8 characters rather than bytes.
 */
#include "export/monthly/licitacao_fixture.h"

#include <stdexcept>

#include "base/utf8.h"

namespace lurpa::exporter::test {

using tavudb::demo::money;

// CADUNIMEDIDA maps CX and UN to the court's units 05 and 01 seen in the exports. Documents and
// registrations are stored with punctuation, so ALFA's INEST "10.123.456-7" is exported as
// "000000101234567".
LicitacaoTest::LicitacaoTest() {
    linhas("CENTROCUSTO", {"CODCCUSTO", "DESCR", "PODER", "ORGAO", "UNIDADE"},
           {{1, "GABINETE", "01", "01", "001"}, {2, "FINANÇAS", "01", "02", "001"}, {9, "OBRAS", "01", "09", "001"}});
    linhas("CADUNIMEDIDA", {"SIGLA", "TCEMT_COD"}, {{"CX", "05"}, {"UN", "01"}});
    linhas("CADEST", {"CADPRO", "DISC1", "UNID1"}, {{"P1", "PAPEL A4", "CX"}, {"P2", "CANETA", "UN"}});
    linhas("DESFOR",
           {"CODIF", "CODTIP", "INSMF", "ESTRANGEIRO_DOC", "NOMEFOR", "NOMFOR_FANT", "CARGO", "ENDER", "BAIRRO",
            "CEPCI", "UF", "CEP", "TELEF", "EMAIL", "INEST"},
           {{1, "01", "12.345.678/0001-90", nullptr, "ALFA LTDA", "PAPELARIA", nullptr, "RUA A, 1", "CENTRO",
             "GOIÂNIA", "GO", "74000-000", "(62) 3333-4444", "alfa@example.com", "10.123.456-7"},
            {2, "01", "23456789000101", nullptr, "BETA LTDA", "DISTRIBUIDORA", nullptr, nullptr, nullptr, nullptr,
             "GO", nullptr, nullptr, nullptr, "202020"},
            {3, "02", "123.456.789-09", nullptr, "MARIA SOUZA", nullptr, "PREGOEIRA", "RUA B, 2", "VILA NOVA",
             "ANÁPOLIS", "GO", "75000-000", "(62) 8888-7777", "maria@example.com", nullptr},
            {4, "03", "000", "X-9876", "GAMMA INC", nullptr, nullptr, nullptr, nullptr, nullptr, "EX", nullptr,
             nullptr, nullptr, nullptr}});
}

void LicitacaoTest::processo(int numlic, const char* modlic, db::Date dthom, const char* criterio) {
    linhas("CADLICITACAO", {"NUMLIC", "EMPRESA", "MODLIC", "LICITACAO"}, {{numlic, 1, modlic, numlic}});
    // NUMERO is 100 + numlic, so process 1 is number 101. DTREAL (06/03) and DTADJ (15/03) become
    // the judgement and award dates of JGL and HML, and DTENV (05/03) becomes the date in HBL.
    linhas("CADLIC",
           {"NUMLIC", "EMPRESA", "ANO", "NUMERO", "COMP", "DTHOM", "DTENV", "DATAE", "DTREAL", "DTADJ", "DISCR",
            "DISCR7", "DISCR9", "PRAZOEX", "PRAZOEXTP"},
           {{numlic, 1, 2018, 100 + numlic, "3", dthom, dia(3, 5), dia(2, 20), dia(3, 6), dia(3, 15),
             "AQUISIÇÃO DE MATERIAL", criterio, "30 DIAS", 12, "M"}});
}

void LicitacaoTest::altera(std::string_view tabela, std::string_view coluna, Cell valor, int numlic) {
    db::Transaction tx = banco_->begin();
    // Table and column names are spliced into the SQL text because only values can be bound; valor
    // and numlic are bound parameters.
    tx.execute("UPDATE " + std::string(tabela) + " SET " + std::string(coluna) + " = ? WHERE NUMLIC = ?",
               {valor.value(), std::int64_t{numlic}});
    tx.commit();
}

void LicitacaoTest::item(int numlic, int item, Cell lote, const char* cadpro, const char* quantidade,
                         const char* valor, Cell centroDeCusto) {
    linhas("CADPROLIC", {"NUMLIC", "ITEM", "LOTELIC", "CADPRO", "QUAN1", "VAMED1", "CODCCUSTO"},
           {{numlic, item, lote, cadpro, money(quantidade), money(valor), centroDeCusto}});
}

void LicitacaoTest::lote(int numlic, const char* lote, const char* descricao) {
    linhas("CADLOTELIC", {"NUMLIC", "LOTELIC", "DESCR"}, {{numlic, lote, descricao}});
}

void LicitacaoTest::sessao(int numlic, int sessao) { linhas("CADLIC_SESSAO", {"NUMLIC", "SESSAO"}, {{numlic, sessao}}); }

// itemp is the proposal item number that proposta uses, tying a process item to its proposals.
void LicitacaoTest::status(int numlic, int sessao, Cell item, Cell lote, int itemp) {
    linhas("CADPRO_STATUS", {"NUMLIC", "SESSAO", "ITEM", "LOTELIC", "ITEMP"}, {{numlic, sessao, item, lote, itemp}});
}

void LicitacaoTest::participante(int numlic, int sessao, int codif) {
    linhas("PROLICS", {"NUMLIC", "SESSAO", "CODIF"}, {{numlic, sessao, codif}});
}

void LicitacaoTest::certidao(int codcrc, int codif, const char* descricao, const char* numero, db::Date emissao,
                             db::Date fim) {
    linhas("DESFORCRC", {"CODCRC", "CODIF", "DESCCERTIDAO", "DOCNUMCRC", "DATAEMICRC", "DATAFIM"},
           {{codcrc, codif, descricao, numero, emissao, fim}});
}

void LicitacaoTest::apresenta(int codcrc, int numlic, int sessao, int codif) {
    linhas("DESFORCRC_LIC", {"CODCRC", "NUMLIC", "SESSAO", "CODIF"}, {{codcrc, numlic, sessao, codif}});
}

// Writes both the session's proposal and the final proposal, with ULT_SESSAO = sessao. A null
// desconto stores a null PERCF, which JGL writes as "0000000000,00".
void LicitacaoTest::proposta(int numlic, int sessao, int codif, int itemp, const char* quantidade,
                             const char* valorFinal, const char* desconto, int vencedor) {
    linhas("CADPRO_PROPOSTA", {"NUMLIC", "SESSAO", "CODIF", "ITEMP", "QUAN1"},
           {{numlic, sessao, codif, itemp, money(quantidade)}});
    linhas("CADPRO_FINAL", {"NUMLIC", "CODIF", "ITEMP", "ULT_SESSAO", "VAUNF", "PERCF", "SUBEM"},
           {{numlic, codif, itemp, sessao, money(valorFinal), desconto ? Cell(money(desconto)) : Cell(nullptr),
             vencedor}});
}

void LicitacaoTest::publicacao(int numlic, int codpubl, const char* edital, db::Date data, Cell veiculo) {
    linhas("PUBLICLIC", {"NUMLIC", "CODPUBL", "EDITAL", "DTPUB", "TIPOPUBL"}, {{numlic, codpubl, edital, data, veiculo}});
}

// idCadorc serves both as the quotation key and as the FICHA of its budget line, so each call
// needs its own; the quotation has a single item 1.
void LicitacaoTest::cotacao(int numlic, int item, int idCadorc, db::Date data, const char* valor) {
    linhas("DESDIS",
           {"FICHA", "EMPRESA", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEGORIA", "GRUPO", "MODALIDADE",
            "FONGRUPO", "FONCODIGO", "VINGRUPO"},
           {{idCadorc, 1, "04", "122", "0001", "2001", "3", "3", "90", "1", "00", "000"}});
    linhas("CADORC", {"ID_CADORC", "DTORC"}, {{idCadorc, data}});
    linhas("ICADORC", {"ID_CADORC", "ITEM"}, {{idCadorc, 1}});
    linhas("ICADORC_FIC", {"ID_CADORC", "ITEM", "FICHA", "ELEMENTO", "DESDOBRO", "VALOR"},
           {{idCadorc, 1, idCadorc, "30", "16", money(valor)}});
    linhas("CADPROLIC_DETALHE", {"NUMLIC", "ITEM_CADPROLIC", "ID_CADORC", "ITEMORC"}, {{numlic, item, idCadorc, 1}});
}

// Updates only entity 1. The CEP is stored as given, so "74.000-0" reaches RPL unchanged, while
// the phone "(62) 3321-1000" is exported as "6233211000".
void LicitacaoTest::enderecoDaEntidade(const char* cep, int codif) {
    db::Transaction tx = banco_->begin();
    tx.execute("UPDATE TABEMPRESA SET ENDERECO = ?, BAIRRO = ?, CEP = ?, FONE = ?, CODIF = ? WHERE EMPRESA = 1",
               {std::string("PRAÇA 1"), std::string("CENTRO"), std::string(cep), std::string("(62) 3321-1000"),
                std::int64_t{codif}});
    tx.commit();
}

// Pads by characters, not bytes: "ANÁPOLIS" has 8 characters, so padding it to 20 adds 12 blanks.
// s must not be longer than n characters, because the subtraction is unsigned.
std::string LicitacaoTest::texto(const std::string& s, std::size_t n) { return s + std::string(n - utf8Length(s), ' '); }

// The first two characters of each line, such as "10", "20" or "99"; an empty line gives an empty
// type.
std::vector<std::string> LicitacaoTest::tipos(const std::vector<std::string>& linhas) {
    std::vector<std::string> t;
    for (const std::string& l : linhas) t.push_back(l.substr(0, 2));
    return t;
}

// Finds the record of type tipo, then the field by name, and cuts it by UTF-8 characters from its
// 1-based position, so accented text earlier in the line does not shift it.
std::string LicitacaoTest::campo(const std::string& linha, const LayoutArquivo& layout, std::string_view tipo,
                                 std::string_view nome) {
    const Registro* r = layout.registro(tipo);
    if (!r) throw std::logic_error("no record " + std::string(tipo));
    for (std::size_t i = 0; i < r->campos.size(); ++i) {
        if (r->campos[i].nome == nome)
            return std::string(utf8Substr(linha, static_cast<std::size_t>(r->posicao(i) - 1),
                                          static_cast<std::size_t>(r->campos[i].tamanho)));
    }
    // Reached when no field of the record has that name; a missing record type throws earlier.
    throw std::logic_error("no field " + std::string(nome));
}

}  // namespace lurpa::exporter::test
