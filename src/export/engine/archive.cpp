#include "export/engine/archive.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "base/os_error.h"
#include "db/paths.h"

namespace lurpa::exporter {
namespace {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// libzip's text; an error of the system in the program's words.
std::string textoDoErro(zip_error_t* erro) {
    if (zip_error_system_type(erro) == ZIP_ET_SYS) return textoDoErroDoSistema(zip_error_code_system(erro));
    return zip_error_strerror(erro);
}

struct Descarta {
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Arquivo = std::unique_ptr<zip_t, Descarta>;

Arquivo criaArquivo(const std::filesystem::path& caminho) {
    int codigo = 0;
    zip_t* za = zip_open(db::utf8FromPath(caminho).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!za) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const std::string texto = textoDoErro(&erro);
        zip_error_fini(&erro);
        throw ZipError(texto);
    }
    return Arquivo(za);
}

std::string ultimoErro(zip_t* za) { return textoDoErro(zip_get_error(za)); }

void acrescenta(zip_t* za, const std::filesystem::path& arquivo) {
    const std::string nome = db::utf8FromPath(arquivo.filename());
    // libzip reads the files only when the archive is closed, and its error then names none.
    std::error_code erro;
    if (!std::filesystem::is_regular_file(arquivo, erro)) throw ZipError(nome + ": arquivo não encontrado");
    zip_source_t* origem = zip_source_file(za, db::utf8FromPath(arquivo).c_str(), 0, -1);  // -1: to the end of the file
    if (!origem) throw ZipError(nome + ": " + ultimoErro(za));
    const zip_int64_t indice = zip_file_add(za, nome.c_str(), origem, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(origem);
        throw ZipError(nome + ": " + ultimoErro(za));
    }
    if (zip_set_file_compression(za, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 9) != 0)
        throw ZipError(nome + ": " + ultimoErro(za));
}

// Reads the files and writes the archive; zip_close frees the handle only when it succeeds.
void fecha(Arquivo arquivo) {
    if (zip_close(arquivo.get()) != 0) throw ZipError(ultimoErro(arquivo.get()));
    arquivo.release();
}

void escreve(const std::vector<std::string>& lista, const std::filesystem::path& destino) {
    Arquivo arquivo = criaArquivo(destino);
    for (const auto& caminho : lista) acrescenta(arquivo.get(), db::pathFromUtf8(caminho));
    fecha(std::move(arquivo));
}

}  // namespace

ResultadoZip ZIP(const std::vector<std::string>& ListaArq, const std::string& FileNomeArq, bool UsaSenha) {
    if (UsaSenha) return {false, "arquivos com senha não são gerados"};
    if (ListaArq.empty()) return {false, "nenhum arquivo foi gerado"};
    const std::filesystem::path destino = db::pathFromUtf8(FileNomeArq);
    std::filesystem::path temporario = destino;
    temporario += ".tmp";
    std::error_code ignorado;
    try {  // the old archive stays until the new one takes its name
        escreve(ListaArq, temporario);
        std::filesystem::rename(temporario, destino);
        return {true, {}};
    } catch (const std::exception& e) {
        std::filesystem::remove(temporario, ignorado);
        return {false, e.what()};
    }
}

void removeArquivoCompactado(const std::string& FileNomeArq) {
    const std::filesystem::path destino = db::pathFromUtf8(FileNomeArq);
    const std::string temporario = db::utf8FromPath(destino.filename()) + ".tmp";
    std::error_code erro;
    std::filesystem::remove(destino, erro);
    for (const auto& item : std::filesystem::directory_iterator(destino.parent_path(), erro)) {
        const std::string nome = db::utf8FromPath(item.path().filename());
        if (nome.rfind(temporario, 0) == 0 && item.is_regular_file(erro)) std::filesystem::remove(item.path(), erro);
    }
}

}  // namespace lurpa::exporter
