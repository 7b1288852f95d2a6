#pragma once
// The court codes a delivery cannot go without: those every entity's delivery needs (the
// pre-checks I.0001-I.0004, over every entity of the database, as the court consolidates a
// delivery with the others'), and those of the entity delivering (its code and type) and of
// the municipality. The run refuses on them; `lurpago configuracao pendencias` lists them all.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/dataset.h"
#include "db/sql.h"

namespace lurpa::exporter {

struct Pendencia {
    std::string codigo;     // "I.0001"
    std::string descricao;  // "Código do NORVA Inválido"
    std::string problema;
};

using ConsultaDeChecagem = std::function<db::DataSet(const db::Sql&)>;

std::vector<Pendencia> pendenciasGerais(const ConsultaDeChecagem& consulta);

// The entity's row (codaudesp, empresa, nome, tipo); no rows when it does not exist.
db::Sql sqlDaEntidade(std::int64_t entidade);
// Why a delivery of the entity (its row, above) is refused; nothing when it may go.
std::optional<std::string> recusaDaEntidade(const db::Row& entidade);
// The month's accounting entries of the entity still without their court sequence number; a
// monthly delivery is refused while there is one (recusaDaSequencia).
db::Sql sqlDaSequenciaPendente(std::int64_t entidade, int mes);
extern const char* const kRecusaDaSequencia;
// Why a delivery is refused for the municipality's code (cadcli.COD_MUNIC); nothing when set.
std::optional<std::string> recusaDoMunicipio(const std::string& codMunicipio);

}  // namespace lurpa::exporter
