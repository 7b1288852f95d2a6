#pragma once
// The chart-of-accounts service: which state's revenue and expense classifications and chart
// of accounts apply to the client's state and fiscal year, and whether the new national
// revenue classification is in force.

#include <memory>
#include <string>

#include "db/dataset.h"
#include "db/firebird.h"

namespace lurpa::db {

class TDM;

class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // The rows of a query on the reference database.
    virtual DataSet getData(const std::string& sql, const Params& params = {}) = 0;
    // The rows of a query on the accounting database of the year.
    virtual DataSet getDataTAVU(const std::string& sql, const Params& params = {}) = 0;
};

// The data access over the program's data module: every reference query connects and
// disconnects; accounting queries use the year's connection.
class TPCASPDataTAVU final : public IPCASPDataAccess {
public:
    explicit TPCASPDataTAVU(TDM& dm) : dm_(dm) {}
    DataSet getData(const std::string& sql, const Params& params) override;
    DataSet getDataTAVU(const std::string& sql, const Params& params) override;

private:
    TDM& dm_;
};

class IPCASP {
public:
    virtual ~IPCASP() = default;
    virtual bool getNovoEmentarioReceita() const = 0;
    virtual std::string getReceitaUFPadrao() const = 0;
    virtual std::string getDespesaUFPadrao() const = 0;
    virtual std::string getPlanoUFPadrao() const = 0;
    virtual bool getEstadoUtilizaPlanoPadrao() const = 0;
};

class TPCASP final : public IPCASP {
public:
    // Settles everything at creation: reads cadcli.PCASP and the state's row of ESTADOS_PCASP.
    TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dataAccess);

    bool getNovoEmentarioReceita() const override;
    std::string getReceitaUFPadrao() const override { return F_UF_RECEITA; }
    std::string getDespesaUFPadrao() const override { return F_UF_DESPESA; }
    std::string getPlanoUFPadrao() const override { return F_UF_PLANO; }
    bool getEstadoUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    bool pcaspAtivo() const { return FPCASPAtivo; }

private:
    int ano() const;

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    std::string FExercicio;
    std::string FEstado;
    bool FUtilizaPlanoPadrao = false;
    std::string F_UF_RECEITA;
    std::string F_UF_DESPESA;
    std::string F_UF_PLANO;
};

}  // namespace lurpa::db

namespace lurpa {
// Whether the fiscal year uses the new revenue classification: the answer of the service the
// data module created at start-up.
bool NovoEmentario();
}  // namespace lurpa
