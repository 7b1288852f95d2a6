/*
 * Assigns the court's sequence numbers to a month's accounting entries. recusaAcerto checks the
 * company's posting locks first, and acertaSequencial refuses through it before opening a
 * transaction. The groups come from one ordered GROUP BY query, and kNumeraGrupo is then run once
 * per group with the group's own values. The IE, event and key expressions are shared by both
 * statements, so an update matches exactly the rows its group was read from.
 */
#include "registers/renumeracao_contabil.h"

#include <vector>

#include "db/dataset.h"

namespace lurpa::registers {
namespace {

// The group of a movement. The entity is one, so its court unit type is the same for every
// group and does not take part in the key.
constexpr const char* kIe = "case when a.ie = 0  then 1 else a.ie end";
// A null event or key reads "NC" in both the grouping and the update, so rows lacking them still
// fall into a group and get numbered.
constexpr const char* kEvento = "coalesce(a.evento,'NC')";
constexpr const char* kChave = "coalesce(a.chave,'NC')";

// The ORDER BY 1,2,3,4 fixes the numbering order: by IE, then date, then event, then key.
db::Sql grupos(int mes, std::int64_t entidade) {
    const std::string chave = std::string(kIe) + ", a.datae, " + kEvento + ", " + kChave;
    return db::Sql("select " + std::string(kIe) + " as ie, a.datae, " + kEvento + " Evento, " + kChave +
                       " Chave from condia_tce a where a.ug = ? and extract(month from a.datae) = ? group by " +
                       chave + " order by 1,2,3,4",
                   {entidade, std::int64_t{mes}});
}

// One group's number; the group's values are bound where the grouping reads them.
const std::string kNumeraGrupo = "update condia_tce a set a.seq_sagres = ? where a.ug = ? "
                                 "and extract(month from a.datae) = ? "
                                 "and (" + std::string(kIe) + ") is not distinct from ? "
                                 "and a.datae = ? and " + kEvento + " = ? and " + kChave + " = ?";

}  // namespace

// The checks run in order, and the first refusal wins, so an entity with no TRAVA is never tested
// against the journal lock.
std::optional<std::string> recusaAcerto(db::Attachment& conexao, int mes, std::int64_t entidade) {
    const db::DataSet travas =
        conexao.query("select trava, travadiario from tabempresa where empresa = ?", {entidade});
    // No company row and a null TRAVA are refused alike.
    if (travas.empty() || travas[0]["TRAVA"].isNull()) return "Diário Razão não lançado para a Entidade";
    // Only the months are compared: the database holds one fiscal year.
    if (travas[0]["TRAVA"].asDate().month < mes) return "Diário Razão não Lançado para o Mês";
    const db::Field diario = travas[0]["TRAVADIARIO"];
    // A null TRAVADIARIO means no journal lock. Example: journal locked in May, month 4: 4 < 5, so
    // the month is refused.
    if (!diario.isNull() && mes < diario.asDate().month) {
        return "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até " +
               diario.asString();
    }
    return std::nullopt;
}

// The refusal check runs before begin(), so a refused month leaves nothing open.
ResultadoAcerto acertaSequencial(db::Attachment& conexao, int mes, std::int64_t entidade,
                                 const ProgressoAcerto& progresso) {
    if (const auto recusa = recusaAcerto(conexao, mes, entidade)) throw AcertoRecusado(*recusa);

    db::Transaction tx = conexao.begin();
    std::int64_t numero = 0;
    // Only months after January read the previous month. January, or a previous month with no row,
    // starts the count at 0.
    if (mes > 1) {
        const db::DataSet anterior = tx.query(
            "select max(coalesce(seq_sagres,0)) as Cod from Condia_tce where ug = ? and extract(month from datae) = ?",
            {entidade, std::int64_t{mes - 1}});
        // Example: previous month's highest is 120, and three groups follow: primeiro 121, ultimo
        // 123, grupos 3. With no groups: primeiro 121, ultimo 120.
        if (!anterior.empty()) numero = anterior[0]["COD"].asInt();
    }
    ResultadoAcerto resultado;
    resultado.primeiro = numero + 1;
    const db::DataSet lista = tx.query(grupos(mes, entidade));
    const auto total = static_cast<std::int64_t>(lista.size());
    // The update is prepared once and executed per group. The bound values follow the
    // placeholders' order: number, entity, month, IE, date, event, key.
    db::Statement numera = tx.prepare(kNumeraGrupo);
    for (const db::Row g : lista) {
        ++numero;
        // IE is compared with IS NOT DISTINCT FROM, so a group whose IE expression is null (a null
        // a.ie) still matches its rows.
        numera.execute({numero, entidade, std::int64_t{mes}, g["IE"].value(), g["DATAE"].value(),
                        g["EVENTO"].value(), g["CHAVE"].value()});
        ++resultado.grupos;
        if (progresso) progresso(resultado.grupos, total);
    }
    // Nothing is committed until every group is numbered; an exception before this point leaves
    // the transaction uncommitted.
    tx.commit();
    resultado.ultimo = numero;
    return resultado;
}

}  // namespace lurpa::registers
