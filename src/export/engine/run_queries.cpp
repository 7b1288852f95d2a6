#include "export/engine/run_queries.h"

#include <stdexcept>
#include <string>

namespace lurpa::exporter {
namespace {

constexpr int kTentativas = 2;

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

// Two runs of the same delivery write the same numbers: the later one waits for the earlier
// one's rows and, once those are committed, runs its statement again on them (a statement
// that changes only what differs then finds nothing to change). Rows still held when the
// statement is tried again — another workstation keeps them beyond the INI's limit — end the
// run; the run's only writes are the numbers of the payment orders.
std::int64_t RunQueries::Executa(const db::Sql& sql) {
    const int limite = dm_.tempoLimiteDeEspera();
    if (!gravacao_) gravacao_.emplace(dm_.Conexao().begin(limite));
    for (int tentativa = 1;; ++tentativa) {
        try {
            return gravacao_->execute(sql);
        } catch (const db::DbError& e) {
            if (e.lockTimedOut() || (e.updateConflict() && tentativa == kTentativas))
                throw std::runtime_error("Outra estação de trabalho está alterando as ordens de pagamento desta "
                                         "entidade e não as liberou no limite de " + std::to_string(limite) +
                                         " segundos. Gere os arquivos novamente quando a outra estação terminar.");
            if (!e.updateConflict()) throw;
        }
    }
}

}  // namespace lurpa::exporter
