/*
 * Names each file of a delivery from its code and the run's kind, before any file is written.
 */
#include "export/engine/file_names.h"

#include "base/funcoes.h"

namespace lurpa::exporter {

std::string nomeAnual(const RunContext& ctx, std::string_view codigo) {
    // The code "LPP" in budget year 2018 gives "LPP18.txt".
    return std::string(codigo) + Right(ctx.exercTexto(), 2) + ".txt";
}

std::string nomeDoArquivo(const RunContext& ctx, std::string_view codigo) {
    if (codigo == "IDE" || codigo == "ORGAO") return std::string(codigo) + ".TXT";
    return ctx.tipo == TipoEntrega::LOA ? nomeAnual(ctx, codigo) : ctx.nomeMensal(codigo);
}

}  // namespace lurpa::exporter
