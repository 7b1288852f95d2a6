#pragma once
// The reads and the one kind of write of a generation run. Every query reads one snapshot of
// the database taken when the run starts, so a master query and its details agree even while
// the accounting product is posting entries. A statement that writes goes to a transaction
// of its own, committed only when the run ends without errors.

#include <optional>

#include "db/firebird.h"
#include "db/tdm.h"
#include "export/engine/file_writer.h"
#include "export/engine/generator.h"

namespace lurpa::exporter {

class RunQueries : public ConsultasDaGeracao {
public:
    RunQueries(db::TDM& dm, FileWriter& arquivo) : dm_(dm), arquivo_(arquivo) {}

    db::DataSet SQL(const db::Sql& sql) override;
    db::DataSet Consulta(const db::Sql& sql) override;
    std::int64_t Executa(const db::Sql& sql) override;

    // For the run: starts the snapshot; ends it, committing the writes or rolling them back.
    void inicia();
    void termina(bool confirmaGravacoes);

private:
    db::TDM& dm_;
    FileWriter& arquivo_;
    std::optional<db::Transaction> leitura_;
    std::optional<db::Transaction> gravacao_;

    db::Transaction& leitura();
};

}  // namespace lurpa::exporter
