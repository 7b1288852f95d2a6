/*
 * Reads a delivery back from disk as named byte strings. leEntrega picks a folder, a ZIP archive
 * or a single file by the path's kind and extension, and every reader applies the one size limit
 * from maiorArquivoPossivel. Failures leave as ErroDeLeitura carrying the path.
 */
#include "export/delivery_files.h"

#include <algorithm>
#include <system_error>

#include "db/paths.h"
#include "db/whole_file.h"
#include "export/engine/archive.h"
#include "export/engine/file_names.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtensao = ".TXT";

std::string grandeDemais(const std::string& nome, std::uint64_t limite) {
    return nome + ": maior do que qualquer arquivo do tribunal pode ter (" + std::to_string(limite) + " bytes)";
}

std::string leArquivo(const fs::path& caminho, std::uint64_t limite) {
    std::error_code erro;
    // A size that cannot be queried is not an error here; the read below then reports the failure.
    // A readable file above the limit is refused before any byte is read.
    if (const auto tamanho = fs::file_size(caminho, erro); !erro && tamanho > limite)
        throw ErroDeLeitura(grandeDemais(db::utf8FromPath(caminho), limite));
    try {
        return db::leArquivoInteiro(caminho);
    } catch (const std::system_error& e) {
        throw ErroDeLeitura("não foi possível ler " + db::utf8FromPath(caminho) + ": " + e.code().message());
    }
}

std::vector<ArquivoDaEntrega> lePasta(const fs::path& pasta, std::uint64_t limite) {
    std::vector<fs::path> arquivos;
    std::error_code erro;
    // The walk stops at the first error of the iteration itself. An entry whose type cannot be
    // read is only skipped, since is_regular_file gives false and keeps its own error code.
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        std::error_code tipo;
        if (it->is_regular_file(tipo) && temExtensaoTxt(db::utf8FromPath(it->path().filename())))
            arquivos.push_back(it->path());
    }
    if (erro) throw ErroDeLeitura("não foi possível ler a pasta " + db::utf8FromPath(pasta) + ": " + erro.message());
    if (arquivos.empty()) throw ErroDeLeitura("a pasta " + db::utf8FromPath(pasta) + " não tem arquivos .txt");
    // Every name is gathered and sorted before any file is read, so the order does not depend on
    // the directory's listing order.
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<ArquivoDaEntrega> lidos;
    for (const fs::path& arquivo : arquivos) lidos.push_back({db::utf8FromPath(arquivo.filename()), leArquivo(arquivo, limite)});
    return lidos;
}

std::vector<ArquivoDaEntrega> leZip(const fs::path& caminho, std::uint64_t limite) {
    std::vector<ArquivoDaEntrega> lidos;
    // Entries are read in 64 KiB pieces.
    std::string pedaco(std::size_t{1} << 16, '\0');
    try {
        percorreZip(caminho, [&](EntradaDoZip& entrada) {
            if (entrada.tamanho > limite) throw ErroDeLeitura(grandeDemais(entrada.nome, limite));
            std::string conteudo;
            for (std::size_t n; (n = entrada.le(pedaco.data(), pedaco.size())) > 0;) {
                // The running total is checked on every piece as well, so an entry whose bytes
                // outgrow its recorded size still stops at the limit.
                if (conteudo.size() + n > limite) throw ErroDeLeitura(grandeDemais(entrada.nome, limite));
                conteudo.append(pedaco.data(), n);
            }
            lidos.push_back({entrada.nome, std::move(conteudo)});
        });
    } catch (const ErroDoZip& e) {
        throw ErroDeLeitura(db::utf8FromPath(caminho) + ": " + e.what());
    }
    if (lidos.empty()) throw ErroDeLeitura("o arquivo ZIP " + db::utf8FromPath(caminho) + " não tem arquivos");
    return lidos;
}

}  // namespace

bool temExtensaoTxt(std::string_view nome) {
    // The name must be longer than the extension, so ".txt" alone is refused.
    return nome.size() > kExtensao.size() && maiusculas(nome.substr(nome.size() - kExtensao.size())) == kExtensao;
}

std::uint64_t maiorArquivoPossivel(std::span<const LayoutArquivo* const> layouts) {
    int largura = 0;
    for (const LayoutArquivo* l : layouts) largura = std::max(largura, l->largura);
    // Example: layouts 240 and 402 wide give (402 + 2) × 999,999 = 403,999,596 bytes. With no
    // layouts the width stays 0 and the limit is 2 × 999,999.
    return static_cast<std::uint64_t>(largura + 2) * 999'999u;
}

std::vector<ArquivoDaEntrega> leEntrega(const fs::path& caminho, std::span<const LayoutArquivo* const> layouts) {
    const std::uint64_t limite = maiorArquivoPossivel(layouts);
    std::error_code erro;
    const fs::file_status status = fs::status(caminho, erro);
    // When fs::status fails, exists gives false for the status it returns, so any path whose
    // status cannot be read is reported as not found.
    if (!fs::exists(status)) throw ErroDeLeitura("caminho não encontrado: " + db::utf8FromPath(caminho));
    if (fs::is_directory(status)) return lePasta(caminho, limite);
    // Only ".zip", in any case, selects the archive reader. Any other file is read whole as one
    // court file, whatever its extension.
    if (maiusculas(db::utf8FromPath(caminho.extension())) == ".ZIP") return leZip(caminho, limite);
    return {{db::utf8FromPath(caminho.filename()), leArquivo(caminho, limite)}};
}

}  // namespace lurpa::exporter
