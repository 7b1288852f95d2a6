// PRL: the opinions issued in the last session of each bidding process homologated in the
// month by a person identified by CPF (record 10).

#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// The process key fields come first and the opinion's own fields follow; grava takes values
// positionally, so the Valores built in PRL must keep exactly this order.
constexpr auto kCampos10 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"dataParecer", Tipo::DSBarra, 8},
                                                       {"tipoParecer", Tipo::N, 1},
                                                       {"nroCpf", Tipo::N, 11},
                                                       {"nomeRespParecer", Tipo::S, 100},
                                                       {"lograResp", Tipo::S, 50},
                                                       {"setorLogra", Tipo::S, 20},
                                                       {"cidadeLogra", Tipo::S, 20},
                                                       {"ufCidadeLogra", Tipo::S, 2},
                                                       {"cepLogra", Tipo::S, 8},
                                                       {"fone", Tipo::N, 10},
                                                       {"email", Tipo::S, 80},
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
// Must equal the 338 declared in kLayoutPRL below; adding or widening a field means changing both
// numbers.
static_assert(kRegistro10.largura() == 338);
constexpr Registro kRegistros[] = {kRegistro10};

// The court's kind of opinion; an unknown kind is written as the first.
std::string tipoParecer(std::string_view parecer) {
    // Compared exactly: the query trims the stored value and turns null into an empty string,
    // which lands on "1" here, as does a lower-case letter.
    if (parecer == "E") return "2";
    if (parecer == "J") return "3";
    if (parecer == "O") return "4";
    return "1";
}

// Only opinions of the highest session of each process pass, through the derived table SS joined
// on both NUMLIC and SESSAO, and only those whose responsible's document type is 'C'.
db::Sql pareceres(const RunContext& ctx) {
    // The address is the process entity's, with the city, state and e-mail of its own
    // supplier record.
    return "SELECT LA.NUMLIC, " + lista(colunasDaChave()) +
           ", P.PARECERDT AS dataParecer, TRIM(COALESCE(P.PARECER, '')) AS PARECER, "
           "P.PARECERRESPDOC AS nroCpf, P.PARECERRESP AS nomeRespParecer, "
           "E.ENDERECO, E.BAIRRO, F.CEPCI, F.UF, E.CEP, E.FONE, F.EMAIL "
           "FROM PARECERLIC P INNER JOIN CADLICITACAO LA ON LA.NUMLIC = P.NUMLIC "
           "INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
           "LEFT JOIN TABEMPRESA E ON E.EMPRESA = LA.EMPRESA "
           "LEFT JOIN DESFOR F ON F.CODIF = E.CODIF "
           "INNER JOIN (SELECT A.NUMLIC, MAX(A.SESSAO) AS SESSAO FROM CADLIC_SESSAO A GROUP BY A.NUMLIC) SS "
           "ON SS.NUMLIC = P.NUMLIC AND SS.SESSAO = P.SESSAO" +
           unidadeDoProcesso() + "WHERE " +
           homologadosNoMes(ctx, std::string(kLicitacoes) + "AND (COALESCE(P.PARECERRESPTPDOC, '') = 'C') ") +
           "ORDER BY LA.NUMLIC, P.CODPARECER ";
}

}  // namespace

constexpr LayoutArquivo kLayoutPRL{"PRL", Entrega::Mensal, 338, kRegistros};
static_assert(kLayoutPRL.consistente());

void PRL(Geracao& g) {
    // The file is created and closed even when the query returns no rows.
    g.arq.Criar_Arquivo(kLayoutPRL, g.ctx.nomeMensal("PRL"));
    // Rows come ordered by process and then opinion code, so each process's opinions are written
    // together.
    for (const db::Row p : g.db.SQL(pareceres(g.ctx))) {
        // After the key values, ENDERECO and BAIRRO fill the street and district fields, the
        // supplier's CEPCI and UF the city and state, and the entity's CEP and FONE the postal
        // code and phone.
        g.arq.grava(kRegistro10, chaveDoProcesso(p) + Valores{p["dataParecer"], tipoParecer(p["PARECER"].asString()),
                                                              p["nroCpf"], p["nomeRespParecer"], p["ENDERECO"],
                                                              p["BAIRRO"], p["CEPCI"], p["UF"], p["CEP"], p["FONE"],
                                                              p["EMAIL"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
