/*
 * Checks delivery text files against the court's record layouts. The file name picks the candidate
 * layouts, a `Linhas` splitter turns the incoming bytes into lines, and each line goes to one
 * `Verificador` per candidate. The result with the fewest problems is kept. Files come from a
 * folder, a ZIP archive, a single path or an in-memory string, and all of them go through
 * `verificaEmPedacos`, which pulls pieces from a reader until it gets an empty one. A file that
 * cannot be read, or is larger than any layout allows, becomes a one-problem result and the check
 * goes on. A folder, archive or path that cannot be used throws `ErroDeLeitura`.
 */
#include "export/verification.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "base/date.h"
#include "base/os_error.h"
#include "base/platform/system.h"
#include "base/utf8.h"
#include "db/paths.h"
#include "export/delivery_files.h"
#include "export/engine/archive.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// Type code of the closing record. A layout with a trailer must end with a line of this type.
constexpr std::string_view kTrailer = "99";
// Suffix that marks a planning delivery's file name. It is removed from the name's root before the
// root is matched against layout codes.
constexpr std::string_view kSufixoPlanejamento = "_LOA";
constexpr std::string_view kExtensao = ".TXT";
constexpr std::string_view kCampoTipo = "Tipo de Registro";
constexpr std::string_view kCampoSequencial = "Sequencial";

// An empty text passes `soDigitos`, since `all_of` over nothing is true.
bool ehDigito(char c) { return c >= '0' && c <= '9'; }
bool soDigitos(std::string_view t) { return std::all_of(t.begin(), t.end(), ehDigito); }

// Two uppercase hex digits, high nibble first; for example, 0x0A gives "0A".
std::string hex(unsigned char b) {
    constexpr char kDigitos[] = "0123456789ABCDEF";
    return {kDigitos[b >> 4], kDigitos[b & 0x0F]};
}

// Bytes 0x00 to 0x1F and DEL (0x7F).
bool ehControle(unsigned char b) { return b < 0x20 || b == 0x7F; }

// The five bytes Windows-1252 leaves without a character.
bool semCaractere(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Left-pads with zeros to `kLarguraSequencia`. A number already that wide or wider is returned
// unpadded, so the comparison against it then fails.
std::string seisDigitos(int n) {
    std::string t = std::to_string(n);
    return t.size() < kLarguraSequencia ? std::string(kLarguraSequencia - t.size(), '0') + t : t;
}

// "-" first when negative, then digits, a comma and two decimals, as the encoder writes an amount.
bool valorValido(std::string_view t) {
    // One leading minus is dropped. The comma must not be first and must have exactly two
    // characters after it. "-0012,50" leaves "0012,50", whose comma is at 4, and 4+3 equals the
    // size 7, so it passes; "12,5" fails because 2+3 is not 4.
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    const std::size_t virgula = t.find(',');
    return virgula != std::string_view::npos && virgula > 0 && virgula + 3 == t.size() &&
           soDigitos(t.substr(0, virgula)) && soDigitos(t.substr(virgula + 1));
}

// DDMMYYYY of a real date, or zeros for an empty one.
bool dataValida(std::string_view t) {
    // Any text that is not eight digits fails. Positions 4–7 give the year, 2–3 the month and 0–1
    // the day of the `Date` passed to `isValidDate`.
    if (t.size() != 8 || !soDigitos(t)) return false;
    if (t == "00000000") return true;
    const auto numero = [&t](std::size_t inicio, std::size_t n) {
        int v = 0;
        for (std::size_t i = inicio; i < inicio + n; ++i) v = v * 10 + (t[i] - '0');
        return v;
    };
    return isValidDate(Date{numero(4, 4), numero(2, 2), numero(0, 2)});
}

// What is wrong with a field's text for its type; nothing when it is right.
std::optional<std::string> problemaDoCampo(Tipo tipo, std::string_view texto) {
    // N and ND accept only digits, and an empty field passes. Brancos accepts only spaces. S is
    // free text and never reports a problem.
    switch (tipo) {
        case Tipo::N:
        case Tipo::ND:
            if (soDigitos(texto)) return std::nullopt;
            return "campo numérico com outro caractere que dígito";
        case Tipo::V:
            if (valorValido(texto)) return std::nullopt;
            return "valor fora do formato: zeros à esquerda, vírgula e dois decimais, \"-\" na frente quando negativo";
        case Tipo::DSBarra:
            if (dataValida(texto)) return std::nullopt;
            return "data inexistente: DDMMAAAA, ou zeros para uma data vazia";
        case Tipo::Brancos:
            if (texto.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
            return "campo de brancos com outro conteúdo";
        case Tipo::S: break;
    }
    return std::nullopt;
}

// The name and first position of what a record holds at position `pos` (from 1).
struct Local {
    // Position from 1, and an empty field name when the position lies past every field of an
    // unnumbered record.
    int posicao = 0;
    std::string campo;
};

// Positions up to `kLarguraTipo` belong to the type. Otherwise the first field whose end lies past
// `pos` is named. Past the last field, a numbered record points to the start of its sequence
// number.
Local localNoRegistro(const Registro& r, int pos) {
    if (pos <= kLarguraTipo) return {1, std::string(kCampoTipo)};
    for (std::size_t i = 0; i < r.campos.size(); ++i) {
        const int inicio = r.posicao(i);
        if (pos < inicio + r.campos[i].tamanho) return {inicio, std::string(r.campos[i].nome)};
    }
    if (r.numerado) return {r.largura() - kLarguraSequencia + 1, std::string(kCampoSequencial)};
    return {pos, {}};
}

// Comma-separated list of the layout's record types, with "99" appended when it has a trailer, for
// the unknown-type message.
std::string listaDeTipos(const LayoutArquivo& layout) {
    std::string lista;
    for (const Registro& r : layout.registros) lista += (lista.empty() ? "" : ", ") + std::string(r.tipo);
    if (layout.trailer) lista += (lista.empty() ? "" : ", ") + std::string(kTrailer);
    return lista;
}

// A line as the check sees it: its first bytes (a line longer than any court file's is cut,
// its real size kept) and how it ends.
enum class Fim { CrLf, SoLf, Nenhum };
// `texto` holds at most `kBytesGuardadosDaLinha` bytes. `tamanho` is the line's full length
// without its line end, so a cut line still reports its true width.
struct Linha {
    std::string texto;
    std::size_t tamanho = 0;
    Fim fim = Fim::CrLf;
};

// Far wider than any record of the court, so that a line it cuts has the wrong width anyway.
constexpr std::size_t kBytesGuardadosDaLinha = 65536;

// Splits bytes that arrive in pieces into lines, and hands each one on when the next one
// starts, so that the last line is known as such.
class Linhas {
public:
    using Destino = std::function<void(const Linha&, bool ultima)>;
    explicit Linhas(Destino destino) : destino_(std::move(destino)) {}

    // A piece may end in the middle of a line; the rest stays in `atual_` until a later piece
    // brings the LF. Because `ultimoByte_` survives between pieces, a CR at the end of one piece
    // followed by an LF at the start of the next still counts as CR LF. An empty line "\n" has
    // size 0 and ends as SoLf.
    void acrescenta(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t lf = bytes.find('\n');
            guarda(bytes.substr(0, lf));
            if (lf == std::string_view::npos) return;
            bytes.remove_prefix(lf + 1);
            const bool cr = atual_.tamanho > 0 && ultimoByte_ == '\r';
            if (cr) {
                // The CR always counts in `tamanho`, but it is popped from `texto` only when it
                // was stored, that is, when the line was not cut before it.
                --atual_.tamanho;
                if (atual_.texto.size() > atual_.tamanho) atual_.texto.pop_back();
            }
            completa(cr ? Fim::CrLf : Fim::SoLf);
        }
    }

    // Trailing bytes after the last LF become a line with no ending. The line held back is then
    // handed on as the last one. An empty input hands on no line at all.
    void termina() {
        if (atual_.tamanho > 0) completa(Fim::Nenhum);
        if (temAnterior_) destino_(anterior_, true);
        temAnterior_ = false;
    }

private:
    Destino destino_;
    Linha atual_, anterior_;
    bool temAnterior_ = false;
    char ultimoByte_ = 0;

    // `cabe` is the room left under the cap. `tamanho` grows by every byte, including those that
    // were cut.
    void guarda(std::string_view pedaco) {
        if (pedaco.empty()) return;
        const std::size_t cabe = kBytesGuardadosDaLinha - std::min(kBytesGuardadosDaLinha, atual_.texto.size());
        atual_.texto.append(pedaco.substr(0, cabe));
        atual_.tamanho += pedaco.size();
        ultimoByte_ = pedaco.back();
    }

    // The destination always runs one line behind. The line held back is handed on as not last
    // only when a new one completes, and the new one is then held back.
    void completa(Fim fim) {
        atual_.fim = fim;
        if (temAnterior_) destino_(anterior_, false);
        std::swap(anterior_, atual_);
        temAnterior_ = true;
        atual_.texto.clear();
        atual_.tamanho = 0;
        ultimoByte_ = 0;
    }
};

// One file against one layout, line by line.
class Verificador {
public:
    // The trailer is checked as a record with a single field, spanning everything between the type
    // and the sequence number. The field is kept in the object so the `Registro` built for each
    // line can point at it.
    explicit Verificador(const LayoutArquivo& layout) : layout_(layout) {
        brancosDoTrailer_[0] = brancos(layout.largura - kLarguraTipo - kLarguraSequencia);
    }

    // Line-end problems are noted before the content's. The last line's type is kept for the
    // trailer check in `conclui`.
    void linha(const Linha& l, bool ultima) {
        ++linha_;
        if (l.fim == Fim::Nenhum) anota({linha_, 0, {}, "a última linha não termina com CR LF", {}});
        if (l.fim == Fim::SoLf) anota({linha_, 0, {}, "a linha termina com LF sem CR", {}});
        verificaLinha(linha_, l, ultima);
        if (ultima) ultimoTipo_ = l.texto.substr(0, kLarguraTipo);
    }

    ArquivoVerificado conclui(std::string_view nome) {
        if (layout_.trailer && ultimoTipo_ != kTrailer)
            anota({linha_, 0, {}, "o arquivo termina sem o registro " + std::string(kTrailer), {}});
        resultado_.nome = std::string(nome);
        resultado_.layout = &layout_;
        return std::move(resultado_);
    }

private:
    const LayoutArquivo& layout_;
    Campo brancosDoTrailer_[1];
    ArquivoVerificado resultado_;
    int linha_ = 0;
    std::string ultimoTipo_;

    // Every problem is counted, but only the first `kLimiteDeProblemas` are kept with their
    // details.
    void anota(Problema p) {
        ++resultado_.totalDeProblemas;
        if (resultado_.problemas.size() < kLimiteDeProblemas) resultado_.problemas.push_back(std::move(p));
    }

    void anotaNoCampo(int linha, const Registro* r, int pos, std::string descricao, std::string valor) {
        Local local = r ? localNoRegistro(*r, pos) : Local{pos, {}};
        anota({linha, local.posicao, std::move(local.campo), std::move(descricao), std::move(valor)});
    }

    // "99" is read as the trailer only when the layout has one; otherwise it is looked up like any
    // other type.
    void verificaLinha(int linha, const Linha& l, bool ultima) {
        const std::string_view texto = l.texto;
        const Registro trailer{kTrailer, brancosDoTrailer_};
        const std::string_view tipo = texto.substr(0, kLarguraTipo);
        const Registro* registro = layout_.trailer && tipo == kTrailer ? &trailer : layout_.registro(tipo);

        verificaBytes(linha, texto, registro);
        // The width is compared using `tamanho`, not `texto`, so a line cut at the cap still fails
        // here.
        const bool larguraCerta = l.tamanho == static_cast<std::size_t>(layout_.largura);
        if (!larguraCerta) {
            anota({linha, 0, {},
                   "a linha tem " + std::to_string(l.tamanho) + " caracteres; o layout " +
                       std::string(layout_.codigo) + " pede " + std::to_string(layout_.largura),
                   {}});
        }
        // With an unknown type there are no fields to check, but the bytes and the width have
        // already been reported.
        if (!registro) {
            anota({linha, 1, std::string(kCampoTipo),
                   "tipo de registro desconhecido; o layout " + std::string(layout_.codigo) + " tem " +
                       listaDeTipos(layout_),
                   legivel(tipo)});
            return;
        }
        if (registro == &trailer && !ultima)
            anota({linha, 1, std::string(kCampoTipo), "registro " + std::string(kTrailer) + " antes da última linha",
                   legivel(tipo)});
        if (!larguraCerta) return;  // the fields would be shifted

        for (std::size_t i = 0; i < registro->campos.size(); ++i) {
            const Campo& campo = registro->campos[i];
            const int inicio = registro->posicao(i);
            // Field positions count from 1, hence `inicio - 1` into the text.
            const std::string_view valor =
                texto.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(campo.tamanho));
            if (auto problema = problemaDoCampo(campo.tipo, valor))
                anota({linha, inicio, std::string(campo.nome), std::move(*problema), legivel(valor)});
        }
        // The last `kLarguraSequencia` bytes must be the line number, padded. On the trailer as
        // the last line, that number equals the file's count of lines.
        if (registro->numerado) {
            const std::string_view numero = texto.substr(texto.size() - kLarguraSequencia);
            if (numero != seisDigitos(linha)) {
                const bool totalDoArquivo = registro == &trailer && ultima;
                anota({linha, layout_.largura - kLarguraSequencia + 1, std::string(kCampoSequencial),
                       (totalDoArquivo ? "o registro 99 deve trazer o número de linhas do arquivo, "
                                       : "o número da linha deve ser ") +
                           seisDigitos(linha),
                       legivel(numero)});
            }
        }
    }

    // Windows-1252 text: no control byte, no byte without a character, no UTF-8 sequence.
    void verificaBytes(int linha, std::string_view texto, const Registro* registro) {
        // Stray bytes are reported with the field they fall in, by way of `localNoRegistro`;
        // `registro` may be null for an unknown type.
        for (std::size_t i = 0; i < texto.size();) {
            const auto b = static_cast<unsigned char>(texto[i]);
            if (b >= 0x20 && b < 0x7F) {  // plain ASCII text, nearly every byte
                ++i;
                continue;
            }
            const int pos = static_cast<int>(i) + 1;
            const std::string coluna = " na coluna " + std::to_string(pos);
            // Lead bytes 0xC2–0xF4 may start a UTF-8 sequence. When `decodeUtf8` moves more than
            // one byte, the run is reported once, in hex, and skipped as a whole. Otherwise the
            // byte falls through and is checked on its own; as an ordinary Windows-1252 letter, it
            // passes.
            if (b >= 0xC2 && b <= 0xF4) {
                std::size_t fim = i;
                decodeUtf8(texto, fim);
                if (fim - i > 1) {
                    const std::string_view sequencia = texto.substr(i, fim - i);
                    std::string bytes;
                    for (const char c : sequencia) bytes += (bytes.empty() ? "" : " ") + hex(static_cast<unsigned char>(c));
                    anotaNoCampo(linha, registro, pos,
                                 "sequência UTF-8 suspeita" + coluna + " (bytes " + bytes + ", \"" +
                                     std::string(sequencia) + "\" em UTF-8); o arquivo deve estar em Windows-1252",
                                 legivel(sequencia));
                    i = fim;
                    continue;
                }
            }
            const std::string byte = legivel(texto.substr(i, 1));
            // A CR just before the LF was already removed by `Linhas`, so any CR seen here is
            // inside the line.
            if (b == '\r')
                anotaNoCampo(linha, registro, pos, "CR sem LF" + coluna, byte);
            else if (ehControle(b))
                anotaNoCampo(linha, registro, pos, "caractere de controle" + coluna + " (byte " + hex(b) + ")", byte);
            else if (semCaractere(b))
                anotaNoCampo(linha, registro, pos,
                             "byte " + hex(b) + coluna + " sem caractere na página de código Windows-1252", byte);
            // Bytes 0x80–0xFF other than the five without a character are valid Windows-1252 and
            // pass without a note.
            ++i;
        }
    }
};

// A court file that cannot be read is a problem of that file, not the end of the check.
ArquivoVerificado ilegivel(std::string_view nome, const std::string& motivo) {
    ArquivoVerificado a;
    a.nome = std::string(nome);
    a.problemas.push_back({0, 0, {}, "não foi possível ler o arquivo: " + motivo, {}});
    a.totalDeProblemas = 1;
    return a;
}

// The limit comes from `maiorArquivoPossivel` over all layouts. It is tested before any byte is
// read, so an oversized file is never read.
std::optional<ArquivoVerificado> grandeDemais(std::string_view nome, std::uint64_t tamanho,
                                              std::span<const LayoutArquivo* const> layouts) {
    const std::uint64_t limite = maiorArquivoPossivel(layouts);
    if (tamanho <= limite) return std::nullopt;
    ArquivoVerificado a;
    a.nome = std::string(nome);
    a.problemas.push_back({0, 0, {},
                           "o arquivo tem " + std::to_string(tamanho) +
                               " bytes, mais do que qualquer arquivo do tribunal pode ter (" + std::to_string(limite) +
                               "): não foi verificado",
                           {}});
    a.totalDeProblemas = 1;
    return a;
}

// Checks a file whose bytes come from `le` (a piece at a time, an empty piece at the end).
ArquivoVerificado verificaEmPedacos(std::string_view nome, std::span<const LayoutArquivo* const> layouts,
                                    const std::function<std::string_view()>& le) {
    // With no candidate layouts, `verificaArquivo` is given empty content, and it reports the
    // unknown name because `layoutsDoNome` is empty there too.
    const auto candidatos = layoutsDoNome(nome, layouts);
    if (candidatos.empty()) return verificaArquivo(nome, {}, layouts);
    // A single read feeds every candidate's `Verificador` in the same pass.
    std::vector<Verificador> verificadores;
    verificadores.reserve(candidatos.size());
    for (const LayoutArquivo* l : candidatos) verificadores.emplace_back(*l);
    Linhas linhas([&verificadores](const Linha& l, bool ultima) {
        for (Verificador& v : verificadores) v.linha(l, ultima);
    });
    for (std::string_view pedaco = le(); !pedaco.empty(); pedaco = le()) linhas.acrescenta(pedaco);
    linhas.termina();
    // With a strict `<`, a tie keeps the earlier candidate. `layoutsDoNome` lists the layouts of
    // the name's own kind first.
    std::optional<ArquivoVerificado> melhor;
    for (Verificador& v : verificadores) {
        ArquivoVerificado r = v.conclui(nome);
        if (!melhor || r.totalDeProblemas < melhor->totalDeProblemas) melhor = std::move(r);
    }
    return std::move(*melhor);
}

// Each read fills a 64 KiB buffer.
constexpr std::size_t kPedaco = 1 << 16;

// Deleter so that `unique_ptr` closes the file on every return and throw.
struct Fecha {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A file on disk, read a piece at a time. Throws std::system_error when it cannot be read.
ArquivoVerificado verificaNoDisco(const fs::path& caminho, std::span<const LayoutArquivo* const> layouts) {
    // `falha` throws `std::system_error` built from `errno` as the failed open or read left it,
    // with the path as its text.
    const std::string nome = db::utf8FromPath(caminho.filename());
    const auto falha = [&caminho] {
        throw std::system_error(errno, categoriaDoSistema(), db::utf8FromPath(caminho));
    };
    std::unique_ptr<std::FILE, Fecha> arquivo(platform::abreArquivo(caminho, "rb"));
    if (!arquivo) falha();
    std::error_code erro;
    // When the size cannot be found, the error is ignored and the file is read anyway.
    if (const auto tamanho = fs::file_size(caminho, erro); !erro)
        if (auto recusa = grandeDemais(nome, tamanho, layouts)) return std::move(*recusa);
    std::string pedaco(kPedaco, '\0');
    return verificaEmPedacos(nome, layouts, [&]() -> std::string_view {
        const std::size_t lidos = std::fread(pedaco.data(), 1, pedaco.size(), arquivo.get());
        // `fread` returns 0 both at the end and on error. `ferror` tells them apart, and the end
        // gives the empty piece that stops the reading loop.
        if (lidos == 0 && std::ferror(arquivo.get())) falha();
        return {pedaco.data(), lidos};
    });
}

// Only entries directly in the folder whose names have the txt extension are checked, in path
// order so the results come out the same each time.
std::vector<ArquivoVerificado> verificaPasta(const fs::path& pasta, std::span<const LayoutArquivo* const> layouts) {
    std::vector<fs::path> arquivos;
    std::error_code erro;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        if (temExtensaoTxt(db::utf8FromPath(it->path().filename()))) arquivos.push_back(it->path());
    }
    if (erro) throw ErroDeLeitura("não foi possível ler a pasta " + db::utf8FromPath(pasta) + ": " + erro.message());
    if (arquivos.empty())
        throw ErroDeLeitura("a pasta " + db::utf8FromPath(pasta) + " não tem arquivos .txt para verificar");
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<ArquivoVerificado> resultado;
    for (const fs::path& arquivo : arquivos) {
        try {
            resultado.push_back(verificaNoDisco(arquivo, layouts));
        } catch (const std::system_error& e) {  // a dangling link, a folder, no permission
            resultado.push_back(ilegivel(db::utf8FromPath(arquivo.filename()), e.code().message()));
        }
    }
    return resultado;
}

// The sizes the archive declares are checked before an entry is read. A damaged entry becomes a
// one-problem result, while a failure of the archive itself becomes `ErroDeLeitura`. One buffer
// serves every entry.
std::vector<ArquivoVerificado> verificaZip(const fs::path& caminho, std::span<const LayoutArquivo* const> layouts) {
    std::vector<ArquivoVerificado> resultado;
    std::string pedaco(kPedaco, '\0');
    try {
        percorreZip(caminho, [&](EntradaDoZip& entrada) {
            if (auto recusa = grandeDemais(entrada.nome, entrada.tamanho, layouts)) {
                resultado.push_back(std::move(*recusa));
                return;
            }
            try {
                resultado.push_back(verificaEmPedacos(entrada.nome, layouts, [&]() -> std::string_view {
                    return {pedaco.data(), entrada.le(pedaco.data(), pedaco.size())};
                }));
            } catch (const ErroDoZip& e) {  // this entry is damaged; the others may not be
                resultado.push_back(ilegivel(entrada.nome, e.what()));
            }
        });
    } catch (const ErroDoZip& e) {
        throw ErroDeLeitura(e.what());
    }
    // An archive with no entries at all is an error rather than an empty result.
    if (resultado.empty())
        throw ErroDeLeitura("o arquivo ZIP " + db::utf8FromPath(caminho) + " não tem arquivos para verificar");
    return resultado;
}

}  // namespace

// Control bytes and the five bytes without a character are shown as "<HH>", so a tab becomes
// "<09>". Every other byte is converted from Windows-1252 to UTF-8 one at a time.
std::string legivel(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (ehControle(b) || semCaractere(b))
            out += "<" + hex(b) + ">";
        else
            out += cp1252ToUtf8(std::string_view(&c, 1));
    }
    return out;
}

std::string textoDoProblema(const Problema& p) {
    std::string texto;
    if (p.linha > 0) texto = "linha " + std::to_string(p.linha);
    if (p.posicao > 0) texto += ", posição " + std::to_string(p.posicao);
    if (!p.campo.empty()) texto += ", campo \"" + p.campo + "\"";
    texto += (texto.empty() ? "" : ": ") + p.descricao;
    if (!p.valor.empty()) texto += "; encontrado \"" + p.valor + "\"";
    return texto;
}

// The name is uppercased and its extension and "_LOA" suffix are removed. A layout matches when
// the root is its code followed by nothing, two digits or four digits. For a code "ABC",
// "abc01_loa.txt" leaves "ABC01" and matches only planning layouts. A name without the suffix
// matches other layouts first and planning layouts after them.
std::vector<const LayoutArquivo*> layoutsDoNome(std::string_view nome, std::span<const LayoutArquivo* const> layouts) {
    nome = nomeBase(nome);
    if (!temExtensaoTxt(nome)) return {};
    std::string raiz = maiusculas(nome.substr(0, nome.size() - kExtensao.size()));
    // A bare "_LOA.TXT" is not taken as planning, because the root must be longer than the suffix.
    const bool planejamento = raiz.size() > kSufixoPlanejamento.size() && raiz.ends_with(kSufixoPlanejamento);
    if (planejamento) raiz.resize(raiz.size() - kSufixoPlanejamento.size());

    const auto combina = [&raiz](const LayoutArquivo& l) {
        const std::string codigo = maiusculas(l.codigo);
        if (!raiz.starts_with(codigo)) return false;
        const std::string_view digitos = std::string_view(raiz).substr(codigo.size());
        return (digitos.empty() || digitos.size() == 2 || digitos.size() == 4) && soDigitos(digitos);
    };
    std::vector<const LayoutArquivo*> doNome;
    for (const LayoutArquivo* l : layouts) {
        if (combina(*l) && planejamento == (l->entrega == Entrega::Planejamento)) doNome.push_back(l);
    }
    if (!planejamento) {
        for (const LayoutArquivo* l : layouts) {
            if (combina(*l) && l->entrega == Entrega::Planejamento) doNome.push_back(l);
        }
    }
    return doNome;
}

ArquivoVerificado verificaArquivo(std::string_view nome, std::string_view conteudo,
                                  std::span<const LayoutArquivo* const> layouts) {
    // A name that matches no layout gets its one problem without any of its bytes being read.
    if (layoutsDoNome(nome, layouts).empty()) {
        ArquivoVerificado desconhecido;
        desconhecido.nome = std::string(nome);
        desconhecido.problemas.push_back(
            {0, 0, {}, "nome de arquivo desconhecido: não corresponde a nenhum arquivo do tribunal", {}});
        desconhecido.totalDeProblemas = 1;
        return desconhecido;
    }
    // The reader hands over the whole content once and then an empty piece. Empty content
    // therefore yields no lines.
    bool lido = false;
    return verificaEmPedacos(nome, layouts, [&]() -> std::string_view {
        return std::exchange(lido, true) ? std::string_view() : conteudo;
    });
}

// A status error is ignored and shows up as "not found". A folder is checked file by file, a name
// ending in .zip in any case is read as an archive, and anything else is read as one file.
std::vector<ArquivoVerificado> verificaCaminho(const fs::path& caminho, std::span<const LayoutArquivo* const> layouts) {
    std::error_code erro;
    const fs::file_status status = fs::status(caminho, erro);
    if (!fs::exists(status)) throw ErroDeLeitura("caminho não encontrado: " + db::utf8FromPath(caminho));
    if (fs::is_directory(status)) return verificaPasta(caminho, layouts);
    if (maiusculas(db::utf8FromPath(caminho.extension())) == ".ZIP") return verificaZip(caminho, layouts);
    try {
        return {verificaNoDisco(caminho, layouts)};
    } catch (const std::system_error& e) {
        throw ErroDeLeitura("não foi possível ler " + db::utf8FromPath(caminho) + ": " + e.code().message());
    }
}

}  // namespace lurpa::exporter
