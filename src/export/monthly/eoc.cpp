// EOC: the month's commitments tied to a registered work or to a contract. Each commitment
// (record 10) is followed by its work (11) and its contract (12) with the committed value.

#include "db/detail_index.h"
#include "export/monthly/empenho.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Records 10, 11 and 12 all end at position 71: the key covers 3 to 33, so record 10 pads 38
// blanks (33 + 38 = 71).
constexpr auto kCampos10 = junta(kChaveDoEmpenho, std::to_array<Campo>({brancos(38)}));
// 33 + 2 + 4 + 4 + 13 + 15 = 71, the same end as record 10.
constexpr auto kCampos11 = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Código da Unidade da Obra", Tipo::N, 2},
                                                      {"Código da Obra", Tipo::N, 4},
                                                      {"Ano da Obra", Tipo::N, 4},
                                                      {"Valor Empenhado", Tipo::V, 13},
                                                      brancos(15),
                                                  }));
// The contract's value is 11 wide, not 13 like the others.
constexpr auto kCampos12 = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Código da Unidade do Contrato", Tipo::N, 2},
                                                      {"Número do Contrato", Tipo::N, 20},
                                                      {"Ano do Contrato", Tipo::N, 4},
                                                      {"Tipo de Ajuste", Tipo::N, 1},
                                                      {"Valor Associado ao Contrato", Tipo::V, 11},
                                                  }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// The month's commitments of the commitment kinds, with the further joins of a query.
db::Sql empenhos(const RunContext& ctx, std::string_view juncoes) {
    // Every query of this file goes through here, so headers and details select the same
    // commitments: the extra joins sit between the from-clause and the month's conditions, then
    // only the commitment kinds with a positive committed value are kept.
    return std::string(kEmpenhosDoOrcamento) + std::string(juncoes) + empenhosDoMes(ctx) + "and a.tpem in " +
           std::string(kTiposDeEmpenho) + " and a.vadem > 0";
}

db::Sql consultaEmpenhos(const RunContext& ctx) {
    // a.pkemp is selected because the detail indexes look up each commitment by it. Only
    // commitments that point at an existing work or contract are listed here.
    return "select " + classificacaoDoOrcamento() + ", a.nempg as nroEmpenho, a.pkemp " + empenhos(ctx, "") +
           " and (exists (select z.numero from cadobra z where z.numero = a.codobra) "
           "or exists (select z.codigo from contratos z where z.codigo = a.contrato))";
}

// The detail queries join the creditor: a commitment without one gets no records 11 and 12.
db::Sql consultaObras(const RunContext& ctx) {
    // Each record 11 carries the commitment's whole value (vadem). The work and its unit are inner
    // joined, so a work without a unit yields no record 11.
    return "select a.pkemp, h.codaudesp as CodUniObra, a.codobra, g.ano as anoobra, a.vadem as vlrempenho " +
           empenhos(ctx, "inner join desfor f on f.codif = a.codif inner join cadobra g on g.numero = a.codobra "
                         "inner join tabunidade h on h.codlo = g.codlo");
}

db::Sql consultaContratos(const RunContext& ctx) {
    // When contratonum is null, the number falls back to the contract code's first four
    // characters. The unit is left joined and may be null. TipoAjuste is always '1'.
    return "select a.pkemp, g.codigo as contrato, h.codaudesp as codUnidadeContrato, "
           "coalesce(g.contratonum, substring(g.codigo from 1 for 4)) as nrocontrato, g.ano as anoContrato, "
           "'1' as TipoAjuste, a.vadem as vlrAssociadoContrato " +
           empenhos(ctx, "inner join desfor f on f.codif = a.codif inner join contratos g on g.codigo = a.contrato "
                         "left join tabunidade h on h.codlo = g.codloco");
}

}  // namespace

constexpr LayoutArquivo kLayoutEOC{"EOC", Entrega::Mensal, 77, kRegistros};
static_assert(kLayoutEOC.consistente());

void EOC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutEOC, g.ctx.nomeMensal("EOC"));
    const db::DataSet empenhos = g.db.SQL(consultaEmpenhos(g.ctx));
    const db::DataSet obras = g.db.Consulta(consultaObras(g.ctx));
    const db::DataSet contratos = g.db.Consulta(consultaContratos(g.ctx));
    // Both indexes group the detail rows by pkemp, so of(r) gives the works or contracts of the
    // header row's commitment.
    const db::DetailIndex obrasDoEmpenho(obras, {"pkemp"});
    const db::DetailIndex contratosDoEmpenho(contratos, {"pkemp"});

    for (const db::Row r : empenhos) {
        // The key is built once and then used as the prefix of records 10, 11 and 12.
        const Valores chave = chaveDoEmpenho(r);
        g.arq.grava(kRegistro10, chave);
        // For each commitment, all of its records 11 are written before any of its records 12.
        for (const db::Row& o : obrasDoEmpenho.of(r)) {
            g.arq.grava(kRegistro11, chave + Valores{o["CodUniObra"], o["codobra"], o["anoobra"], o["vlrempenho"]});
        }
        for (const db::Row& c : contratosDoEmpenho.of(r)) {
            g.arq.grava(kRegistro12, chave + Valores{c["codUnidadeContrato"], c["nrocontrato"], c["anoContrato"],
                                                     c["TipoAjuste"], c["vlrAssociadoContrato"]});
        }
    }
    // The file is closed only after every commitment and its details have been written.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
