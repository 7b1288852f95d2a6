/*
 * Registers the demo's client in one CADCLI row: year, state, prefeitura, municipality code and a
 * CNPJ-formatted number. Also switches on two CONTAS parameters in CONFIG_TAVU, both with 'S'.
 */
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

void addClient(DemoContext& ctx) {
    // MEXER takes the year as text, and the client's name is the municipality's name prefixed with
    // "MUNICÍPIO DE ".
    insertRows(ctx.tx, "CADCLI",
               {"MEXER", "EST", "EMPRESA", "COD_MUNIC", "CLNT1", "CGC", "PCASP", "BLOQBANCO", "BLOQNOME", "BLOQMSG"},
               {
                   {std::to_string(kAno), "GO", kPrefeitura, kCodMunic, std::string("MUNICÍPIO DE ") + kMunicipio,
                    "10987654000104", "S", "N", nullptr, nullptr},
               });
    // 'S': the financial balance of payment discounts is kept by the account detail.
    insertRows(ctx.tx, "CONFIG_TAVU", {"MODULO", "PARAMETRO", "VALOR"},
               {
                   {"CONTAS", "RECEITA_DETALHE", "S"},
                   {"CONTAS", "CTA_PAG_DESCO", "S"},
               });
}

}  // namespace lurpa::tavudb::demo
