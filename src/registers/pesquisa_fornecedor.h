#pragma once
// The supplier search's query: by code, company name or trade name, the names starting with or
// containing the text typed. The text is matched literally (a "%" or "_" typed is not a
// wildcard) and, where the column is compared upper-cased, upper-cased too.

#include <string_view>

#include "db/sql.h"

namespace lurpa::registers {

enum class CampoDaPesquisa { Codigo, RazaoSocial, NomeFantasia };
enum class FiltroDaPesquisa { ComecaCom, Contem };

// Columns CODIGO, NOME, NOME_FANTASIA, CIDADE of the suppliers (DESFOR) found, by name; every
// supplier when the text is blank.
db::Sql consultaDeFornecedores(CampoDaPesquisa campo, FiltroDaPesquisa filtro, std::string_view texto);

}  // namespace lurpa::registers
