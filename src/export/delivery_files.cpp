#include "export/delivery_files.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "db/paths.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtensao = ".TXT";

std::string leArquivo(const fs::path& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw ErroDeLeitura("não foi possível abrir " + db::utf8FromPath(caminho));
    std::string conteudo{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw ErroDeLeitura("não foi possível ler " + db::utf8FromPath(caminho));
    return conteudo;
}

std::vector<ArquivoDaEntrega> lePasta(const fs::path& pasta) {
    std::vector<fs::path> arquivos;
    std::error_code erro;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        std::error_code tipo;
        if (it->is_regular_file(tipo) && temExtensaoTxt(db::utf8FromPath(it->path().filename())))
            arquivos.push_back(it->path());
    }
    if (erro) throw ErroDeLeitura("não foi possível ler a pasta " + db::utf8FromPath(pasta) + ": " + erro.message());
    if (arquivos.empty()) throw ErroDeLeitura("a pasta " + db::utf8FromPath(pasta) + " não tem arquivos .txt");
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<ArquivoDaEntrega> lidos;
    for (const fs::path& arquivo : arquivos) lidos.push_back({db::utf8FromPath(arquivo.filename()), leArquivo(arquivo)});
    return lidos;
}

struct Descarta {
    void operator()(zip_t* za) const { zip_discard(za); }  // closes without writing anything
};
struct FechaEntrada {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::vector<ArquivoDaEntrega> leZip(const fs::path& caminho) {
    const std::string nomeDoZip = db::utf8FromPath(caminho);
    int codigo = 0;
    std::unique_ptr<zip_t, Descarta> za(zip_open(nomeDoZip.c_str(), ZIP_RDONLY, &codigo));
    if (!za) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const std::string texto = zip_error_strerror(&erro);
        zip_error_fini(&erro);
        throw ErroDeLeitura("não foi possível abrir o arquivo ZIP " + nomeDoZip + ": " + texto);
    }
    std::vector<ArquivoDaEntrega> lidos;
    const zip_int64_t entradas = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < entradas; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        if (zip_stat_index(za.get(), indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            throw ErroDeLeitura(nomeDoZip + ": " + zip_error_strerror(zip_get_error(za.get())));
        const std::string nome = st.name;
        if (!nome.empty() && nome.back() == '/') continue;  // a folder
        std::unique_ptr<zip_file_t, FechaEntrada> entrada(zip_fopen_index(za.get(), indice, 0));
        if (!entrada) throw ErroDeLeitura(nomeDoZip + ": " + nome + ": " + zip_error_strerror(zip_get_error(za.get())));
        std::string conteudo(static_cast<std::size_t>(st.size), '\0');
        if (zip_fread(entrada.get(), conteudo.data(), st.size) != static_cast<zip_int64_t>(st.size))
            throw ErroDeLeitura(nomeDoZip + ": " + nome + ": " + zip_error_strerror(zip_file_get_error(entrada.get())));
        lidos.push_back({nome, std::move(conteudo)});
    }
    if (lidos.empty()) throw ErroDeLeitura("o arquivo ZIP " + nomeDoZip + " não tem arquivos");
    return lidos;
}

}  // namespace

bool temExtensaoTxt(std::string_view nome) {
    return nome.size() > kExtensao.size() && maiusculas(nome.substr(nome.size() - kExtensao.size())) == kExtensao;
}

std::vector<ArquivoDaEntrega> leEntrega(const fs::path& caminho) {
    std::error_code erro;
    const fs::file_status status = fs::status(caminho, erro);
    if (!fs::exists(status)) throw ErroDeLeitura("caminho não encontrado: " + db::utf8FromPath(caminho));
    if (fs::is_directory(status)) return lePasta(caminho);
    if (maiusculas(db::utf8FromPath(caminho.extension())) == ".ZIP") return leZip(caminho);
    return {{db::utf8FromPath(caminho.filename()), leArquivo(caminho)}};
}

}  // namespace lurpa::exporter
