// HBL: for each bidder of the last session of each bidding process homologated in the month,
// its qualification when it presented a certificate (record 10) with the partners of its
// firm (record 11), then the lots or items it was accredited for (record 20).

#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// Records 10 and 11 both start with kChaveDoProcesso, and the asserts below make them equally
// wide. That fixes kCertidoesEmDigitos at 113 characters. Record 11's named fields after the key
// take 130 characters and its 771 blanks bring that to 901. Record 10's fields outside the
// certificate block take 788.
constexpr auto kCampos10 = junta(kChaveDoProcesso,
                                 std::to_array<Campo>({
                                     {"tipoDocumento", Tipo::N, 1},
                                     {"nroDocumento", Tipo::N, 14},
                                     {"nomeRazaoSocial", Tipo::S, 100},
                                     {"objetoSocial", Tipo::S, 500},
                                     {"orgaoRespRegistro", Tipo::S, 100},
                                     {"dataRegistro", Tipo::DSBarra, 8},
                                     {"nroRegistro", Tipo::N, 15},
                                     {"dataRegistroCVM", Tipo::DSBarra, 8},
                                     {"nroRegistroCVM", Tipo::N, 15},
                                     {"nroInscricaoEstadual", Tipo::N, 15},
                                     {"ufInscricaoEstadual", Tipo::S, 2},
                                 }),
                                 kCertidoesEmDigitos,
                                 std::to_array<Campo>({
                                     {"dtHabilitacao", Tipo::DSBarra, 8},
                                     {"AtaPresencaLicitantes", Tipo::N, 1},
                                     {"renunciaRecurso", Tipo::N, 1},
                                 }));
// tipoDocumentoSocio and nroDocumentoSocio are the names documentoDoFornecedor gives with the
// suffix Socio in socios. nroCNPJ is the firm's INSMF, not the partner's.
constexpr auto kCampos11 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"nroCNPJ", Tipo::N, 14},
                                                       {"tipoDocumentoSocio", Tipo::N, 1},
                                                       {"nroDocumentoSocio", Tipo::N, 14},
                                                       {"tipoParticipacao", Tipo::N, 1},
                                                       {"nomeSocio", Tipo::S, 100},
                                                       brancos(771),
                                                   }));
// Record 20 has the same 788 characters outside the certificates as record 10. It drops the
// registry fields for the accreditation date, lot and item, and fills the rest with 640 blanks.
constexpr auto kCampos20 = junta(kChaveDoProcesso,
                                 std::to_array<Campo>({
                                     {"tipoDocumento", Tipo::N, 1},
                                     {"nroDocumento", Tipo::N, 14},
                                     {"dataCredenciamento", Tipo::DSBarra, 8},
                                     {"nroLote", Tipo::N, 4},
                                     {"nroItem", Tipo::N, 4},
                                     {"nomeRazaoSocial", Tipo::S, 100},
                                     {"nroInscricaoEstadual", Tipo::N, 15},
                                     {"ufInscricaoEstadual", Tipo::S, 2},
                                 }),
                                 kCertidoesEmDigitos, std::to_array<Campo>({brancos(640)}));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro20{"20", kCampos20};
// Together with the layout's 929, these asserts hold all three records to one fixed width.
// Changing a field's width in one record stops the build until its blanks are adjusted to match.
static_assert(kRegistro10.largura() == 929);
static_assert(kRegistro11.largura() == 929);
static_assert(kRegistro20.largura() == 929);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro20};

// The participants of the last session with their appeals in the session; `habilitado` those
// that presented at least one of the three certificates.
db::Sql licitantes(const db::Sql& selecao) {
    // kUltimaSessao is joined on NUMLIC and SESSAO, so each PROLICS row of that session yields one
    // bidder row, in NUMLIC then CODIF order. AtaPresencaLicitantes is '1' when the summed appeal
    // codes are above zero. It is '2' otherwise, which includes a bidder with no appeal, whose
    // null SOMA is coalesced to 0. RL joins back only the appeal whose code equals PRIMEIRO.
    // renunciaRecurso is '1' only when that appeal's PRAZO_RESPEITADO is 'N', so no appeal also
    // gives '2'. juncaoDasCertidoes follows the FL join because its ON clauses read FL.
    return "SELECT LA.NUMLIC, FL.CODIF, " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) +
           ", F.NOMEFOR, F.NOMFOR_FANT, F.INEST, F.UF, " + lista(colunasDasCertidoes()) +
           ", LI.DTENV AS dtHabilitacao, "
           "CASE WHEN COALESCE(RS.SOMA, 0) > 0 THEN '1' ELSE '2' END AS AtaPresencaLicitantes, "
           "CASE WHEN RL.PRAZO_RESPEITADO = 'N' THEN '1' ELSE '2' END AS renunciaRecurso, "
           "CASE WHEN CINSS.CODCRC IS NOT NULL OR CFGTS.CODCRC IS NOT NULL OR CCNDT.CODCRC IS NOT NULL "
           "THEN 1 ELSE 0 END AS habilitado "
           "FROM PROLICS FL INNER JOIN CADLICITACAO LA ON LA.NUMLIC = FL.NUMLIC "
           "INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN DESFOR F ON F.CODIF = FL.CODIF "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
           "INNER JOIN " + std::string(kUltimaSessao) + " SS ON SS.NUMLIC = FL.NUMLIC AND SS.SESSAO = FL.SESSAO" +
           juncaoDasCertidoes() +
           // the bidder's appeals in the session: their codes summed, and the first of them
           "LEFT JOIN (SELECT R.NUMLIC, R.SESSAO, R.CODIF, SUM(R.COD_RECURSO) AS SOMA, "
           "MIN(R.COD_RECURSO) AS PRIMEIRO FROM RECURSO_INTERPOSICAO_LIC R GROUP BY R.NUMLIC, R.SESSAO, R.CODIF) RS "
           "ON RS.NUMLIC = FL.NUMLIC AND RS.SESSAO = FL.SESSAO AND RS.CODIF = FL.CODIF "
           "LEFT JOIN RECURSO_INTERPOSICAO_LIC RL ON RL.NUMLIC = RS.NUMLIC AND RL.SESSAO = RS.SESSAO "
           "AND RL.CODIF = RS.CODIF AND RL.COD_RECURSO = RS.PRIMEIRO" +
           unidadeDoProcesso() + "WHERE " + selecao + "ORDER BY LA.NUMLIC, FL.CODIF ";
}

// The partners of the firms of the last session of the month's processes.
db::Sql socios(const db::Sql& selecao) {
    // The inner joins to DESFOR_SOCIOS and to the partner's own DESFOR row S leave out firms that
    // have no partner rows. F supplies nroCNPJ, and S supplies the partner's document and name.
    // tipoParticipacao is '1' for CARGOSOCIO 1 and '2' for any other value, including null.
    // Ordering by CODIF_SOCIO keeps each firm's partners in a fixed order.
    return "SELECT LA.NUMLIC, FL.CODIF, " + lista(colunasDaChave()) + ", F.INSMF AS nroCNPJ, " +
           lista(documentoDoFornecedor("S", "Socio")) +
           ", CASE WHEN FS.CARGOSOCIO = 1 THEN '1' ELSE '2' END AS tipoParticipacao, S.NOMEFOR AS nomeSocio "
           "FROM PROLICS FL INNER JOIN CADLICITACAO LA ON LA.NUMLIC = FL.NUMLIC "
           "INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN " + std::string(kUltimaSessao) + " SS ON SS.NUMLIC = FL.NUMLIC AND SS.SESSAO = FL.SESSAO "
           "INNER JOIN DESFOR F ON F.CODIF = FL.CODIF "
           "INNER JOIN DESFOR_SOCIOS FS ON FS.CODIF = FL.CODIF "
           "INNER JOIN DESFOR S ON S.CODIF = FS.CODIF_SOCIO "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() + "WHERE " + selecao + "ORDER BY LA.NUMLIC, FL.CODIF, FS.CODIF_SOCIO ";
}

// escopoDeItens calls this once per part and appends the result right after LI.PROCLIC, which is
// why it starts with a comma. The part's lot expression becomes nroLote. FL.CODIF, together with
// the S.NUMLIC that escopoDeItens selects, lets porLicitante find these rows for a bidder.
// dataCredenciamento is the process's LI.DTENV, the same value record 10 gets as dtHabilitacao.
std::string colunasDoCredenciado(const ParteDoEscopo& p) {
    return ", FL.CODIF, " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) +
           ", LI.DTENV AS dataCredenciamento, " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, F.NOMEFOR, F.INEST, F.UF, " + lista(colunasDasCertidoes());
}

// The PROLICS join pairs each status row with every bidder of that row's session, so each bidder
// gets a row per lot or item of the session. FL must be joined before juncaoDasCertidoes, whose ON
// clauses read it. The ordering names the union's aliases, nroLote and nroItem.
db::Sql credenciados(const db::Sql& selecao) {
    return escopoDeItens(colunasDoCredenciado, selecao,
                         "NUMLIC, SESSAO, CODIF, NROLOTE, NROITEM",
                         " INNER JOIN PROLICS FL ON FL.NUMLIC = S.NUMLIC AND FL.SESSAO = S.SESSAO"
                         " INNER JOIN DESFOR F ON F.CODIF = FL.CODIF" +
                             juncaoDasCertidoes());
}

}  // namespace

// 929 is the width each record above is asserted to have. consistente is evaluated at compile
// time, so a layout that fails it does not build.
constexpr LayoutArquivo kLayoutHBL{"HBL", Entrega::Mensal, 929, kRegistros};
static_assert(kLayoutHBL.consistente());

// The three queries use one selection. Partners and accreditations are indexed by bidder, and then
// the bidders are walked in NUMLIC, CODIF order. All of a bidder's records are therefore written
// together: record 10 and its 11s when qualified, then its 20s. Fechar_Arquivo closes what
// Criar_Arquivo opened.
void HBL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutHBL, g.ctx.nomeMensal("HBL"));
    // The condition refers to LI and T, so each query below joins CADLIC as LI and TABEMPRESA as
    // T. It ends with a space, so 'ORDER BY' can follow it directly.
    const db::Sql selecao = homologadosNoMes(g.ctx, kLicitacoes);
    const db::DataSet licitantesDoMes = g.db.SQL(licitantes(selecao));
    const db::DataSet sociosDoMes = g.db.Consulta(socios(selecao));
    const db::DataSet credenciamentos = g.db.Consulta(credenciados(selecao));
    // Each index is built once and matched on NUMLIC and CODIF, so no query runs per bidder.
    const db::DetailIndex sociosDoLicitante = porLicitante(sociosDoMes);
    const db::DetailIndex credenciamentosDoLicitante = porLicitante(credenciamentos);
    for (const db::Row l : licitantesDoMes) {
        // A bidder without a certificate is not qualified, but may be accredited all the same.
        if (l["habilitado"].asInt() == 1) {
            // objetoSocial receives the trade name NOMFOR_FANT. The registry and CVM fields are
            // written as '0' numbers and empty dates. The certificates and the three session
            // values follow in kCampos10's order.
            g.arq.grava(kRegistro10, chaveDoProcesso(l) +
                                         Valores{l["tipoDocumento"], l["nroDocumento"], l["NOMEFOR"],
                                                 l["NOMFOR_FANT"], "0", "", "0", "", "0", l["INEST"], l["UF"]} +
                                         certidoes(l) +
                                         Valores{l["dtHabilitacao"], l["AtaPresencaLicitantes"],
                                                 l["renunciaRecurso"]});
            // Partners are written only after a qualified bidder's record 10, so an unqualified
            // firm's partners never appear.
            for (const db::Row& s : sociosDoLicitante.of(l)) {
                g.arq.grava(kRegistro11, chaveDoProcesso(s) + Valores{s["nroCNPJ"], s["tipoDocumentoSocio"],
                                                                      s["nroDocumentoSocio"], s["tipoParticipacao"],
                                                                      s["nomeSocio"]});
            }
        }
        // Accreditations are written for every bidder, qualified or not. nroLote zero-pads the lot
        // to the field's four places.
        for (const db::Row& c : credenciamentosDoLicitante.of(l)) {
            g.arq.grava(kRegistro20, chaveDoProcesso(c) +
                                         Valores{c["tipoDocumento"], c["nroDocumento"], c["dataCredenciamento"],
                                                 nroLote(c["nroLote"]), c["nroItem"], c["NOMEFOR"], c["INEST"],
                                                 c["UF"]} +
                                         certidoes(c));
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
