/*
 * Shared helpers of the planning generators: the budget year's first day, logging a Validacao
 * through Geracao::loga, and the source of funds built from its two columns.
 */
#include "export/planning/planning.h"

#include "base/funcoes.h"

namespace lurpa::exporter {

Date inicioDoExercicio(const RunContext& ctx) { return Date{ctx.exercicio, 1, 1}; }

void loga(Geracao& g, const Validacao& v) { loga(g, v, std::string(v.problema)); }

void loga(Geracao& g, const Validacao& v, const std::string& problema) {
    g.loga(std::string(v.codigo), std::string(v.descricao), std::string(v.tipo), problema, std::string(v.solucao));
}

Valor fonteDeRecursos(const db::Field& fongrupo, const db::Field& foncodigo) {
    const std::string grupo = fongrupo.asString(), codigo = foncodigo.asString();
    Valor lida = Valor::numero(grupo + codigo);
    // If group and code joined do not read as a number, that failed reading is returned so the
    // writer reports it; otherwise the code is padded to two digits after the group.
    return lida.inconversivel() ? lida : Valor(Peganumero(grupo) + StrZero(codigo, 2));
}

}  // namespace lurpa::exporter
