/*
 * Runs consultaDeFornecedores for each case over four suppliers seeded in a fresh database. It
 * executes the SQL text with its parameters and compares the codes returned, in name order, with
 * the expected ones.
 */
#include "registers/pesquisa_fornecedor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/tavudb_fixture.h"

namespace lurpa::registers {
namespace {

struct Pesquisa {
    const char* caso;
    CampoDaPesquisa campo;
    FiltroDaPesquisa filtro;
    const char* texto;
    std::vector<std::string> codigos;  // in the order of the names
};

class PesquisaFornecedor : public ::testing::TestWithParam<Pesquisa> {};

TEST_P(PesquisaFornecedor, FindsTheSuppliersOfTheTextTakenLiterally) {
    test::TavuDb tavu;
    // The rows set traps. Supplier 12 has SILVA inside its name and 120 has it at the start.
    // Supplier 7 holds a quote in its name and an underscore in its fantasy name, and 8's fantasy
    // name differs from 7's only where 7 has the underscore.
    for (const char* sql : {"insert into desfor (codif, nome, nom_fant, cepci) values (12, 'JOSE DA SILVA', 'SILVA "
                            "MATERIAIS', 'GOIANIA')",
                            "insert into desfor (codif, nome, nom_fant) values (120, 'SILVANA COMERCIO', 'LOJA 50% OFF')",
                            "insert into desfor (codif, nome, nom_fant) values (7, 'POSTO D''AVILA', 'AVILA_POSTO')",
                            "insert into desfor (codif, nome, nom_fant) values (8, 'LOJA 50 A 100', 'AVILAXPOSTO')"}) {
        tavu.db().execute(sql);
    }
    const Pesquisa& p = GetParam();
    const db::Sql sql = consultaDeFornecedores(p.campo, p.filtro, p.texto);
    std::vector<std::string> codigos;
    // The text and its parameters go to the query separately.
    for (const db::Row r : tavu.db().query(sql.text(), sql.params())) codigos.push_back(r["CODIGO"].asString());
    EXPECT_EQ(codigos, p.codigos);
}

using C = CampoDaPesquisa;
using F = FiltroDaPesquisa;
INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisaFornecedor,
    ::testing::Values(
        Pesquisa{"containing a surname", C::RazaoSocial, F::Contem, "SILVA", {"12", "120"}},
        Pesquisa{"starting with a surname", C::RazaoSocial, F::ComecaCom, "SILVA", {"120"}},
        Pesquisa{"typed in lower case", C::RazaoSocial, F::Contem, "silva", {"12", "120"}},
        Pesquisa{"blank lists everyone", C::RazaoSocial, F::Contem, "  ", {"12", "8", "7", "120"}},
        Pesquisa{"a quote", C::RazaoSocial, F::ComecaCom, "POSTO D'A", {"7"}},
        Pesquisa{"a percent sign is no wildcard", C::NomeFantasia, F::Contem, "50%", {"120"}},
        Pesquisa{"an underscore is no wildcard", C::NomeFantasia, F::ComecaCom, "AVILA_", {"7"}},
        Pesquisa{"a code is matched whole", C::Codigo, F::Contem, "12", {"12"}}),
    [](const auto& info) { return test::nomeDoCaso(info.param.caso, info.index); });

}  // namespace
}  // namespace lurpa::registers
