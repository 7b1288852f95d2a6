// RPL: for each bidding process homologated in the month, the persons responsible for its
// phases (record 10), then the members of the commissions that conducted it (record 20).

#include <span>

#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// The process key is followed by the responsible person's fields. The 15 blanks at the end pad the
// record to the width asserted below.
constexpr auto kCampos10 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"tipoResponsabilidade", Tipo::N, 1},
                                                       {"cpfResponsavel", Tipo::N, 11},
                                                       {"nomeResponsavel", Tipo::S, 100},
                                                       {"cargoResponsavel", Tipo::S, 50},
                                                       {"lograResResponsavel", Tipo::S, 50},
                                                       {"setorLograResponsavel", Tipo::S, 20},
                                                       {"cidadeLograResponsavel", Tipo::S, 20},
                                                       {"ufCidadeLograResponsavel", Tipo::S, 2},
                                                       {"cepLograResponsavel", Tipo::N, 8},
                                                       {"foneResponsavel", Tipo::N, 10},
                                                       {"email", Tipo::S, 80},
                                                       {"escolaridade", Tipo::N, 2},
                                                       brancos(15),
                                                   }));
// One commission member for one process. tipoAtoNomeacao is always written as "1".
constexpr auto kCampos20 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"tipoComissao", Tipo::N, 1},
                                                       {"codAtribuicao", Tipo::N, 1},
                                                       {"cpfMembroComissao", Tipo::N, 11},
                                                       {"tipoAtoNomeacao", Tipo::N, 1},
                                                       {"nroAtoNomeacao", Tipo::N, 8},
                                                       {"dataAtoNomeacao", Tipo::DSBarra, 8},
                                                       {"inicioVigencia", Tipo::DSBarra, 8},
                                                       {"finalVigencia", Tipo::DSBarra, 8},
                                                       {"nomMembroComLic", Tipo::S, 80},
                                                       {"cargo", Tipo::S, 50},
                                                       {"naturezaCargo", Tipo::N, 1},
                                                       {"lograResMembro", Tipo::S, 50},
                                                       {"setorLograMembro", Tipo::S, 20},
                                                       {"cidadeLograMembro", Tipo::S, 20},
                                                       {"ufCidadeLograMembro", Tipo::S, 2},
                                                       {"cepLograMembro", Tipo::S, 8},
                                                       {"foneMembro", Tipo::N, 10},
                                                       {"email", Tipo::S, 80},
                                                       {"escolaridade", Tipo::N, 2},
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro20{"20", kCampos20};
// Both records must match the file's record length of 397 in kLayoutRPL. Widening any field means
// shrinking another, for example the trailing blanks of record 10.
static_assert(kRegistro10.largura() == 397);
static_assert(kRegistro20.largura() == 397);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro20};

// Maps a text, as it is stored in the database, to the court's code.
struct Codigo {
    std::string_view texto;
    std::string_view codigo;
};

// Linear search with exact comparison, so case, accents and spaces must match. The first match
// wins, and `outro` is returned when nothing matches. For example, "Pregoeiro" gives "6" and
// "Técnico" gives "2".
std::string codigoDe(std::span<const Codigo> tabela, std::string_view texto, std::string_view outro) {
    for (const Codigo& c : tabela) {
        if (c.texto == texto) return std::string(c.codigo);
    }
    return std::string(outro);
}

// The member's role in the commission; a support team member, a technician, the competent
// authority and a substitute count as members.
std::string codAtribuicao(const std::string& cargo) {
    // "Secretario" is unaccented, so "Secretário" falls back to "2". CARGO is trimmed in the query
    // so padded values still match.
    static constexpr Codigo kAtribuicoes[] = {
        {"Leiloeiro", "1"}, {"Membro", "2"},             {"Presidente", "3"},
        {"Secretario", "4"}, {"Servidor Designado", "5"}, {"Pregoeiro", "6"},
    };
    return codigoDe(kAtribuicoes, cargo, "2");
}

// An unlisted or empty CARGOTP gives "6". The table has no entry for code "4".
std::string naturezaCargo(const std::string& cargotp) {
    static constexpr Codigo kNaturezas[] = {
        {"Servidor Efetivo", "1"},
        {"Emprego Temporário", "2"},
        {"Cargo Comissão", "3"},
        {"Agente Político", "5"},
    };
    return codigoDe(kNaturezas, cargotp, "6");
}

// One row per member of each commission of each process, ordered by process, then commission, then
// member id, so each process's records 20 come out grouped by commission. Address, phone, CEPCI,
// UF and e-mail come from the process's entity (E) and its DESFOR row (F), not from the member.
// `selecao` is placed between "WHERE " and "ORDER BY", so it must end with a separator.
db::Sql membros(const db::Sql& selecao) {
    return "SELECT LA.NUMLIC, " + lista(colunasDaChave()) +
           ", TRIM(C.TIPO) AS TIPO, C.PORTARIA, C.DATA, C.DT_INI_PI, C.DT_FIM_PI, "
           "M.CPF, M.NOME, TRIM(M.CARGO) AS CARGO, M.CARGO_ENTIDADE, TRIM(M.CARGOTP) AS CARGOTP, "
           "E.ENDERECO, E.BAIRRO, E.CEP, E.FONE, F.CEPCI, F.UF, F.EMAIL "
           "FROM LICITCOMISS LC INNER JOIN CADLICITACAO LA ON LA.NUMLIC = LC.NUMLIC "
           "INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN COMISSAO C ON C.CODCOMISS = LC.CODCOMISS "
           "INNER JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
           "LEFT JOIN TABEMPRESA E ON E.EMPRESA = LA.EMPRESA "
           "LEFT JOIN DESFOR F ON F.CODIF = E.CODIF" +
           unidadeDoProcesso() + "WHERE " + selecao + "ORDER BY LA.NUMLIC, C.CODCOMISS, M.ID ";
}

}  // namespace

// Record length 397, the width both records are asserted to have.
constexpr LayoutArquivo kLayoutRPL{"RPL", Entrega::Mensal, 397, kRegistros};
static_assert(kLayoutRPL.consistente());

void RPL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutRPL, g.ctx.nomeMensal("RPL"));
    // The same selection feeds all three queries, so processes, persons and members cover the same
    // set of processes.
    const db::Sql selecao = homologadosNoMes(g.ctx, kLicitacoes);
    const db::DataSet processos = g.db.SQL(processosDoMes(selecao));
    const db::DataSet pessoas = g.db.Consulta(responsaveisDasFases(colunasDaChave(), selecao));
    const db::DataSet comissoes = g.db.Consulta(membros(selecao));
    // Rows are looked up by each process row in the loop. A person or member row whose process is
    // not in `processos` is never written.
    const db::DetailIndex responsaveisDoProcesso = porProcesso(pessoas);
    const db::DetailIndex membrosDoProcesso = porProcesso(comissoes);
    // A process conducted by a commission is reported with its members, whether or not a
    // person answers for one of its phases.
    for (const db::Row p : processos) {
        // For each process, every record 10 is written before its records 20. Values follow
        // kCampos10 in order, and escolaridade is always "04".
        for (const db::Row& r : responsaveisDoProcesso.of(p)) {
            g.arq.grava(kRegistro10, chaveDoProcesso(r) + Valores{r["tipoResponsabilidade"], r["INSMF"],
                                                                  r["NOMEFOR"], r["CARGO"], r["ENDER"], r["BAIRRO"],
                                                                  r["CEPCI"], r["UF"], r["CEP"], r["TELEF"],
                                                                  r["EMAIL"], "04"});
        }
        for (const db::Row& m : membrosDoProcesso.of(p)) {
            // TIPO "P" gives tipoComissao "2". Any other value, including empty, gives "1".
            g.arq.grava(kRegistro20,
                        chaveDoProcesso(m) +
                            Valores{m["TIPO"].asString() == "P" ? "2" : "1",
                                    codAtribuicao(m["CARGO"].asString()), m["CPF"], "1", m["PORTARIA"], m["DATA"],
                                    m["DT_INI_PI"], m["DT_FIM_PI"], m["NOME"], m["CARGO_ENTIDADE"],
                                    naturezaCargo(m["CARGOTP"].asString()), m["ENDERECO"], m["BAIRRO"], m["CEPCI"],
                                    m["UF"], m["CEP"], m["FONE"], m["EMAIL"], "04"});
        }
    }
    // Runs only after every process has been written.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
