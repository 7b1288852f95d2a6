/*
 * Keeps the last generation's choices under the "NORVA" section of an INI file whose path
 * arquivoUltimaGeracao builds. leUltimaGeracao gives nothing when the file is absent and otherwise
 * fills each field from its key, falling back to the defaults of UltimaGeracao. gravaUltimaGeracao
 * reloads the current file before writing, so other sections and keys survive, then overwrites the
 * four keys and saves.
 */
#include "export/engine/last_generation.h"

#include <charconv>

#include "db/ini.h"
#include "db/paths.h"

namespace lurpa::exporter {
namespace {

constexpr std::string_view kSecao = "NORVA";

// The default is also handed to read as its fallback, so a missing key parses back to the default.
// Text that is empty, not a number or followed by other characters ("3x") fails the full-length
// check and yields the default too.
int leInteiro(const db::IniFile& ini, std::string_view chave, int padrao) {
    const std::string texto = ini.read(kSecao, chave, std::to_string(padrao));
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc() && fim == texto.data() + texto.size() ? valor : padrao;
}

}  // namespace

std::filesystem::path arquivoUltimaGeracao(const std::filesystem::path& tavuIni) {
    return db::pathFromUtf8(db::CaminhoDB("D", tavuIni)) / "NORVAPARAMS.ini";
}

std::optional<UltimaGeracao> leUltimaGeracao(const std::filesystem::path& arquivo) {
    std::error_code erro;
    if (!std::filesystem::exists(arquivo, erro)) return std::nullopt;
    const db::IniFile ini = db::IniFile::load(arquivo);
    const UltimaGeracao padrao;
    return UltimaGeracao{
        leInteiro(ini, "TipoUltimaGeracao", padrao.tipo),
        leInteiro(ini, "UltimoMesGerado", padrao.mes),
        leInteiro(ini, "UltimaEntidadeGerada", padrao.entidade),
        ini.read(kSecao, "Caminho", padrao.caminho),
    };
}

void gravaUltimaGeracao(const std::filesystem::path& arquivo, const UltimaGeracao& escolhas) {
    db::IniFile ini = db::IniFile::load(arquivo);  // other sections and keys are kept
    ini.write(kSecao, "TipoUltimaGeracao", std::to_string(escolhas.tipo));
    ini.write(kSecao, "UltimoMesGerado", std::to_string(escolhas.mes));
    ini.write(kSecao, "UltimaEntidadeGerada", std::to_string(escolhas.entidade));
    ini.write(kSecao, "Caminho", escolhas.caminho);
    ini.save(arquivo);
}

}  // namespace lurpa::exporter
