#include "export/engine/previous_delivery.h"

#include <set>
#include <string>

#include "db/paths.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

std::set<std::string> nomesDaEntrega(const RunContext& ctx, std::span<const GeneratorEntry> geradores,
                                     std::string_view nomeDoZip) {
    std::set<std::string> nomes{maiusculas(nomeDoZip)};
    for (const GeneratorEntry& g : geradores) nomes.insert(maiusculas(nomeDoArquivo(ctx, g.codigo)));
    return nomes;
}

}  // namespace

bool guardaEntregaAnterior(const RunContext& ctx, std::span<const GeneratorEntry> geradores,
                           std::string_view nomeDoZip) {
    const fs::path anterior = ctx.pasta / db::pathFromUtf8(std::string(kPastaDaEntregaAnterior));
    fs::remove_all(anterior);
    const std::set<std::string> nomes = nomesDaEntrega(ctx, geradores, nomeDoZip);
    bool guardou = false;
    for (const fs::directory_entry& e : fs::directory_iterator(ctx.pasta)) {
        if (!e.is_regular_file() || !nomes.count(maiusculas(db::utf8FromPath(e.path().filename())))) continue;
        if (!guardou) fs::create_directory(anterior);
        fs::rename(e.path(), anterior / e.path().filename());
        guardou = true;
    }
    return guardou;
}

}  // namespace lurpa::exporter
