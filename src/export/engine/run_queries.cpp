#include "export/engine/run_queries.h"

#include <stdexcept>

namespace lurpa::exporter {
namespace {

// Tells the run's watcher that a query reads the database, for as long as it does.
class Leitura {
public:
    explicit Leitura(FileWriter& arquivo) : arquivo_(arquivo) { arquivo_.consultaIniciada(); }
    ~Leitura() { arquivo_.consultaTerminada(); }
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

private:
    FileWriter& arquivo_;
};

}  // namespace

void RunQueries::inicia() {
    termina(false);
    leitura_.emplace(dm_.Conexao().beginSnapshot());
}

void RunQueries::termina(bool confirmaGravacoes) {
    if (gravacao_ && gravacao_->active()) {
        if (confirmaGravacoes)
            gravacao_->commit();
        else
            gravacao_->rollback();
    }
    gravacao_.reset();
    if (leitura_ && leitura_->active()) leitura_->commit();
    leitura_.reset();
}

db::Transaction& RunQueries::leitura() {
    if (!leitura_) throw std::logic_error("Consulta fora de uma geração");
    return *leitura_;
}

db::DataSet RunQueries::SQL(const db::Sql& sql) {
    arquivo_.verificaCancelamento();
    db::DataSet rows = [&] {
        const Leitura lendo(arquivo_);
        return leitura().query(sql);
    }();
    arquivo_.verificaCancelamento();  // the user may have cancelled while the query ran
    arquivo_.totalDeLinhas(static_cast<int>(rows.size()));
    return rows;
}

db::DataSet RunQueries::Consulta(const db::Sql& sql) {
    const Leitura lendo(arquivo_);
    return leitura().query(sql);
}

std::int64_t RunQueries::Executa(const db::Sql& sql) {
    if (!gravacao_) gravacao_.emplace(dm_.Conexao().begin());
    return gravacao_->execute(sql);
}

}  // namespace lurpa::exporter
