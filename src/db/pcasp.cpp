/*
 * Settles, once at construction, which state's revenue, expense and chart-of-accounts tables the
 * client follows. It first reads the client's PCASP flag from the accounting database. It then
 * reads the state's row of ESTADOS_PCASP from the reference database, and a few states before 2014
 * are forced to the standard tables. The answers are kept in fields that the getters return
 * unchanged.
 */
#include "db/pcasp.h"

#include <charconv>
#include <stdexcept>

#include "db/tdm.h"

namespace lurpa::db {
namespace {

// Exact, case-sensitive comparison with each item.
bool oneOf(const std::string& s, std::initializer_list<const char*> set) {
    for (const char* item : set) {
        if (s == item) return true;
    }
    return false;
}

}  // namespace

DataSet TPCASPDataTAVU::getData(const std::string& sql, const Params& params) { return dm_.queryPCASP(sql, params); }

DataSet TPCASPDataTAVU::getDataTAVU(const std::string& sql, const Params& params) {
    return dm_.Conexao().query(sql, params);
}

TPCASP::TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dataAccess)
    : FDataAccess(std::move(dataAccess)), FExercicio(std::move(exercicio)), FEstado(std::move(estado)) {
    const DataSet cliente = FDataAccess->getDataTAVU("select pcasp from cadcli");
    // No cadcli row, or any value other than exactly "S", leaves PCASP off.
    FPCASPAtivo = !cliente.empty() && cliente[0][0].asString() == "S";

    const DataSet padroes = FDataAccess->getData(
        "select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ?",
        {FEstado});
    // With no row for the state every column reads as empty, which is not "S", so the state's own
    // tables are used.
    auto padrao = [&](const char* column) { return padroes.empty() ? std::string() : padroes[0][column].asString(); };

    // Before 2014 a few states followed the standard classifications whatever the table says;
    // the year is read only when the state alone does not decide.
    const bool receitaDaTabela = !oneOf(FEstado, {"RR", "PI", "PB"}) || ano() >= 2014;
    F_UF_RECEITA = receitaDaTabela && padrao("UTILIZA_RECEITA_PADRAO") != "S" ? FEstado : "SP";
    F_UF_DESPESA = receitaDaTabela && padrao("UTILIZA_DESPESA_PADRAO") != "S" ? FEstado : "SP";

    // "PE" joins only the chart rule: in 2013 PE keeps its own revenue and expense tables but gets
    // "SP" for the plan.
    const bool planoDaTabela = !oneOf(FEstado, {"RR", "PI", "PB", "PE"}) || ano() >= 2014;
    FUtilizaPlanoPadrao = !planoDaTabela || padrao("UTILIZA_PLANO_PADRAO") == "S";
    F_UF_PLANO = FUtilizaPlanoPadrao ? "SP" : FEstado;
}

// The whole text must be a number: "", "20x" and " 2020" all throw, while a leading '-' is
// accepted.
int TPCASP::ano() const {
    int value = 0;
    const char* end = FExercicio.data() + FExercicio.size();
    auto [ptr, ec] = std::from_chars(FExercicio.data(), end, value);
    if (FExercicio.empty() || ec != std::errc() || ptr != end) {
        throw std::invalid_argument("'" + FExercicio + "' não é um valor inteiro válido");
    }
    return value;
}

// Off before 2018, and off for TO in 2018 itself; on from then for every state.
bool TPCASP::getNovoEmentarioReceita() const {
    const int year = ano();
    if (year < 2018) return false;
    return !(FEstado == "TO" && year == 2018);
}

}  // namespace lurpa::db

namespace lurpa {
bool NovoEmentario() { return db::DM().PCASP_OBJ().getNovoEmentarioReceita(); }
}  // namespace lurpa
