/*
 * Builds the parameterised SELECT for the supplier search window, where the typed text only ever
 * travels as a bound parameter. consultaDeFornecedores adds a WHERE clause from condicao only when
 * the text has something besides spaces and tabs. condicao escapes the text through literal.
 */
#include "registers/pesquisa_fornecedor.h"

#include <string>

namespace lurpa::registers {
namespace {

// The text as a LIKE pattern that matches it literally, under ESCAPE '\'.
std::string literal(std::string_view texto) {
    // Example: "50%_a" becomes "50\%\_a", so LIKE compares those characters one by one.
    std::string padrao;
    for (const char c : texto) {
        if (c == '%' || c == '_' || c == '\\') padrao += '\\';
        padrao += c;
    }
    return padrao;
}

// A code search is a prefix match on the code written as text ("12" finds 12, 120, 1234) and gets
// no trailing "%" of its own, so the wildcard is added below only for names.
db::Sql condicao(CampoDaPesquisa campo, FiltroDaPesquisa filtro, std::string_view texto) {
    if (campo == CampoDaPesquisa::Codigo)
        return db::Sql("WHERE CAST(CODIF AS VARCHAR(12)) LIKE ? ESCAPE '\\' ", {literal(texto)});
    // ComecaCom gives "text%", and Contem gives "%text%".
    const std::string padrao = (filtro == FiltroDaPesquisa::Contem ? "%" : "") + literal(texto) + "%";
    const char* coluna = campo == CampoDaPesquisa::RazaoSocial ? "NOME" : "NOM_FANT";
    return db::Sql(std::string("WHERE UPPER(") + coluna + ") LIKE UPPER(CAST(? AS VARCHAR(200))) ESCAPE '\\' ",
                   {padrao});
}

}  // namespace

db::Sql consultaDeFornecedores(CampoDaPesquisa campo, FiltroDaPesquisa filtro, std::string_view texto) {
    db::Sql sql("select Codif as Codigo, nome as Nome, nom_fant as nome_fantasia, cepci as Cidade from Desfor ");
    // Blank text (empty, spaces or tabs) adds no WHERE, so every supplier is listed, still in name
    // order.
    if (texto.find_first_not_of(" \t") != std::string_view::npos) sql = sql + condicao(campo, filtro, texto);
    return sql + db::Sql("order by Nome ascending");
}

}  // namespace lurpa::registers
