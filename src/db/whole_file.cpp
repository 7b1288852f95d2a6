/*
 * Reads a file in 64 KiB blocks, and writes one through a sibling ".tmp" file that is then renamed
 * over it. Every failure becomes std::system_error, carrying errno and the path the caller named,
 * never the temporary one.
 */
#include "db/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/os_error.h"
#include "base/platform/system.h"
#include "db/paths.h"

namespace lurpa::db {
namespace {

[[noreturn]] void falha(int erro, const std::string& acao, const std::filesystem::path& arquivo) {
    throw std::system_error(erro, categoriaDoSistema(), "Erro ao " + acao + " o arquivo \"" + utf8FromPath(arquivo) + "\"");
}

struct Fecha {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, Fecha>;

// Writes the bytes into `temporario`; an error names `arquivo`, the file the user asked for.
void grava(const std::filesystem::path& temporario, std::string_view bytes, const std::filesystem::path& arquivo) {
    Arquivo f(platform::abreArquivo(temporario, "wb"));
    if (!f) falha(errno, "gravar", arquivo);
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() || std::fflush(f.get()) != 0)
        falha(errno, "gravar", arquivo);
    // release() stops Fecha from closing the file a second time, and fclose's result is checked
    // because a full disk may only show when buffered bytes reach it at flush or close.
    if (std::fclose(f.release()) != 0) falha(errno, "gravar", arquivo);
}

}  // namespace

std::string leArquivoInteiro(const std::filesystem::path& arquivo) {
    Arquivo f(platform::abreArquivo(arquivo, "rb"));
    if (!f) falha(errno, "ler", arquivo);
    std::string conteudo;
    char bloco[65536];
    std::size_t lidos = 0;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, f.get())) > 0) conteudo.append(bloco, lidos);
    // fread returns 0 both at end of file and on error; ferror tells the two apart.
    if (std::ferror(f.get())) falha(errno, "ler", arquivo);
    return conteudo;
}

void gravaArquivoInteiro(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::filesystem::path temporario = arquivo;
    // "IDE.TXT" is written as "IDE.TXT.tmp" in the same folder, then renamed.
    temporario += ".tmp";
    try {
        grava(temporario, bytes, arquivo);
        renomeia(temporario, arquivo);
    } catch (...) {
        std::error_code ignorado;
        // Any failure, in the write or in the rename, removes the temporary, ignoring a failure to
        // remove it, and the original error is rethrown.
        std::filesystem::remove(temporario, ignorado);
        throw;
    }
}

void renomeia(const std::filesystem::path& de, const std::filesystem::path& para) {
    std::error_code erro;
    std::filesystem::rename(de, para, erro);
    if (erro) falha(erro.value(), "renomear", para);
}

}  // namespace lurpa::db
