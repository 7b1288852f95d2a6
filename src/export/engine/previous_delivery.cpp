#include "export/engine/previous_delivery.h"

#include <set>
#include <string>

#include "db/paths.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// The month and year digits the files of a kind carry after their code: "0318", or the
// year's "18" for the planning files.
std::string periodo(const RunContext& ctx) {
    const std::string ano = ctx.exercTexto();
    const std::string doAno = ano.substr(ano.size() >= 2 ? ano.size() - 2 : 0);
    return ctx.tipo == TipoEntrega::LOA ? doAno : ctx.mesTexto() + doAno;
}

// The delivery's names in any letter case: each file's code with the kind's period or, for the
// files every month shares (IDE, ORGAO), without it.
std::set<std::string> nomesDaEntrega(const RunContext& ctx, std::span<const GeneratorEntry> geradores,
                                     std::string_view nomeDoZip) {
    std::set<std::string> nomes{maiusculas(nomeDoZip)};
    for (const GeneratorEntry& g : geradores) {
        nomes.insert(maiusculas(g.codigo) + ".TXT");
        nomes.insert(maiusculas(g.codigo) + periodo(ctx) + ".TXT");
    }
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
