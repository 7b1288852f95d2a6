/*
 * Inserts the demo's four entities into TABEMPRESA and copies every entry of kUnidades into
 * TABUNIDADE, both through the context's transaction. The entities share one transparency-portal
 * address, and each entity after the prefeitura appends its own path. Each entity also carries a
 * TRAVA date: April 30 for the prefeitura and January 31 for the others.
 */
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

void addEntitiesAndUnits(DemoContext& ctx) {
    const std::string portal = "https://transparencia.araguamirim.example";
    const db::Date januaryPosted = date(kAno, 1, 31);  // the ledger holds January
    const db::Date aprilPosted = date(kAno, 4, 30);    // the prefeitura's holds up to April
    // The leading space lets this be appended straight after a name, giving the name, then " DE ",
    // then the town.
    const std::string ofTheTown = std::string(" DE ") + kMunicipio;
    insertRows(ctx.tx, "TABEMPRESA",
               {"EMPRESA", "NOME", "TIPO", "CODAUDESP", "CGC", "INCORPORADO", "LINK_PORTALTRANSP", "TRAVA",
                "CPF_AUTORID"},
               {
                   {kPrefeitura, "PREFEITURA MUNICIPAL" + ofTheTown, 1, 1, "10987654000104", "N", portal, aprilPosted,
                    "274.815.930-60"},
                   {kCamara, "CÂMARA MUNICIPAL" + ofTheTown, 2, 2, "20987654000168", "N", portal + "/camara", januaryPosted,
                    "85269074176"},
                   {kFundeb, "FUNDO MUNICIPAL DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA - FUNDEB", 1, 3,
                    "30987654000111", "N", portal + "/fundeb", januaryPosted, "17481296359"},
                   {kSaude, "FUNDO MUNICIPAL DE SAÚDE" + ofTheTown, 4, 4, "40987654000175", "N", portal + "/saude",
                    januaryPosted, "27481593060"},  // the mayor heads the health fund
               });

    std::vector<Row> units;
    for (const Unidade& u : kUnidades) {
        // The values follow the column order passed to insertRows below, so this list and the
        // column names must change together.
        units.push_back({u.poder, u.orgao, u.unidade, u.codlo, u.nome, u.codaudesp, u.codtce});
    }
    insertRows(ctx.tx, "TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP", "CODTCE"}, units);
}

}  // namespace lurpa::tavudb::demo
