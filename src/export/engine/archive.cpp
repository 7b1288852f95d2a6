/*
 * Writes the run's files into a ZIP archive and reads an archive back entry by entry, both through
 * libzip, turning its errors into the clerk's messages. ZIP builds the archive at a ".tmp" name
 * beside the target and renames it over the target only after every file was added and the archive
 * closed. percorreZip opens an archive read-only and passes each file entry to a callback, whose
 * reads through EntradaDoZip::le are checked against the size the archive records.
 */
#include "export/engine/archive.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "base/os_error.h"
#include "db/paths.h"
#include "db/whole_file.h"

namespace lurpa::exporter {
namespace {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's words for what a clerk meets; libzip's own text for the rest.
std::string textoDoErro(zip_error_t* erro) {
    // A system error is described from the operating system's code; a libzip error is looked up by
    // its code.
    if (zip_error_system_type(erro) == ZIP_ET_SYS) return textoDoErroDoSistema(zip_error_code_system(erro));
    switch (zip_error_code_zip(erro)) {
        case ZIP_ER_CRC: return "conteúdo danificado: a soma de verificação (CRC) não confere";
        case ZIP_ER_NOZIP: return "não é um arquivo ZIP";
        case ZIP_ER_INCONS: return "arquivo ZIP inconsistente ou danificado";
        case ZIP_ER_EOF: return "o arquivo ZIP termina antes do fim dos seus dados";
        case ZIP_ER_COMPRESSED_DATA: return "dados compactados danificados";
        case ZIP_ER_MEMORY: return "memória insuficiente";
    }
    return zip_error_strerror(erro);
}

std::string textoDoCodigo(int codigo) {
    zip_error_t erro;
    // zip_open gives only a bare code, so it is wrapped in a zip_error_t to share textoDoErro, and
    // finished afterwards to free what libzip keeps in it.
    zip_error_init_with_code(&erro, codigo);
    std::string texto = textoDoErro(&erro);
    zip_error_fini(&erro);
    return texto;
}

struct Descarta {
    // zip_discard closes the handle without writing, so an archive dropped on an error path writes
    // nothing.
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Arquivo = std::unique_ptr<zip_t, Descarta>;

Arquivo criaArquivo(const std::filesystem::path& caminho) {
    int codigo = 0;
    // ZIP_TRUNCATE makes a file already at this path be replaced rather than added to.
    zip_t* za = zip_open(db::utf8FromPath(caminho).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!za) throw ZipError(textoDoCodigo(codigo));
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
    // Each entry takes only the file's name, flagged as UTF-8, so the folders of the paths listed
    // do not enter the archive.
    const zip_int64_t indice = zip_file_add(za, nome.c_str(), origem, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        // The source belongs to the archive only once zip_file_add succeeds; on failure it must be
        // freed here.
        zip_source_free(origem);
        throw ZipError(nome + ": " + ultimoErro(za));
    }
    // Deflate at level 9, libzip's strongest compression.
    if (zip_set_file_compression(za, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 9) != 0)
        throw ZipError(nome + ": " + ultimoErro(za));
}

// Reads the files and writes the archive; zip_close frees the handle only when it succeeds.
void fecha(Arquivo arquivo) {
    if (zip_close(arquivo.get()) != 0) throw ZipError(ultimoErro(arquivo.get()));
    // Released only after a successful close; on failure the handle stays owned and is discarded
    // when `arquivo` goes out of scope.
    arquivo.release();
}

void escreve(const std::vector<std::string>& lista, const std::filesystem::path& destino) {
    Arquivo arquivo = criaArquivo(destino);
    // Any throw here leaves the handle to Descarta, so nothing is written.
    for (const auto& caminho : lista) acrescenta(arquivo.get(), db::pathFromUtf8(caminho));
    fecha(std::move(arquivo));
}

struct FechaEntrada {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

// Holds either the opened entry or, when zip_fopen_index failed, libzip's text for why.
struct EntradaDoZip::Aberta {
    std::unique_ptr<zip_file_t, FechaEntrada> arquivo;
    std::string erro;  // why it could not be opened
};

std::size_t EntradaDoZip::le(char* destino, std::size_t n) {
    // An entry that could not be opened fails at its first read, not while the archive is walked.
    if (!aberta_.arquivo) throw ErroDoZip(aberta_.erro);
    const zip_int64_t lidos = zip_fread(aberta_.arquivo.get(), destino, n);
    if (lidos < 0) throw ErroDoZip(textoDoErro(zip_file_get_error(aberta_.arquivo.get())));
    lidos_ += static_cast<std::uint64_t>(lidos);
    // At the end of the entry the total must match the recorded size: an entry recorded as 1,000
    // bytes that yields 900 and then 0 throws.
    if (lidos == 0 && lidos_ != tamanho)
        throw ErroDoZip("o arquivo tem " + std::to_string(lidos_) + " bytes, mas o ZIP registra " +
                        std::to_string(tamanho));
    return static_cast<std::size_t>(lidos);
}

void percorreZip(const std::filesystem::path& caminho, const std::function<void(EntradaDoZip&)>& visita) {
    const std::string nomeDoZip = db::utf8FromPath(caminho);
    int codigo = 0;
    Arquivo za(zip_open(nomeDoZip.c_str(), ZIP_RDONLY, &codigo));
    if (!za) throw ErroDoZip("não foi possível abrir o arquivo ZIP " + nomeDoZip + ": " + textoDoCodigo(codigo));
    const zip_int64_t entradas = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < entradas; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        // The name is needed to skip folders and to name the entry, and the size is needed for the
        // check in le.
        if (zip_stat_index(za.get(), indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            throw ErroDoZip(nomeDoZip + ": " + ultimoErro(za.get()));
        const std::string nome = st.name;
        if (!nome.empty() && nome.back() == '/') continue;  // a folder
        EntradaDoZip::Aberta aberta{std::unique_ptr<zip_file_t, FechaEntrada>(zip_fopen_index(za.get(), indice, 0)), {}};
        // The failure is kept rather than thrown, so the callback still sees the entry and meets
        // the error only when it reads.
        if (!aberta.arquivo) aberta.erro = ultimoErro(za.get());
        EntradaDoZip entrada(aberta);
        entrada.nome = nome;
        entrada.tamanho = st.size;
        // aberta is destroyed at the end of each pass, so the entry is closed once visita returns.
        visita(entrada);
    }
}

ResultadoZip ZIP(const std::vector<std::string>& ListaArq, const std::string& FileNomeArq, bool UsaSenha) {
    // Password-protected archives and empty lists are refused without touching the disk.
    if (UsaSenha) return {false, "arquivos com senha não são gerados"};
    if (ListaArq.empty()) return {false, "nenhum arquivo foi gerado"};
    const std::filesystem::path destino = db::pathFromUtf8(FileNomeArq);
    std::filesystem::path temporario = destino;
    temporario += ".tmp";
    std::error_code ignorado;
    try {  // the old archive stays until the new one takes its name
        escreve(ListaArq, temporario);
        db::renomeia(temporario, destino);
        return {true, {}};
    } catch (const std::exception& e) {
        // Errors removing the temporary are ignored, so the message returned is the one that
        // caused the failure.
        std::filesystem::remove(temporario, ignorado);
        return {false, e.what()};
    }
}

void removeArquivoCompactado(const std::string& FileNomeArq) {
    const std::filesystem::path destino = db::pathFromUtf8(FileNomeArq);
    // Besides the archive, every regular file in its folder whose name starts with "<archive
    // name>.tmp" is removed. For "REC.zip" this includes "REC.zip.tmp". Every error is ignored.
    const std::string temporario = db::utf8FromPath(destino.filename()) + ".tmp";
    std::error_code erro;
    std::filesystem::remove(destino, erro);
    for (const auto& item : std::filesystem::directory_iterator(destino.parent_path(), erro)) {
        const std::string nome = db::utf8FromPath(item.path().filename());
        if (nome.rfind(temporario, 0) == 0 && item.is_regular_file(erro)) std::filesystem::remove(item.path(), erro);
    }
}

}  // namespace lurpa::exporter
