#include "export/verification.h"

#include <algorithm>
#include <optional>

#include "base/date.h"
#include "base/utf8.h"
#include "export/delivery_files.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTrailer = "99";
constexpr std::string_view kSufixoPlanejamento = "_LOA";
constexpr std::string_view kExtensao = ".TXT";
constexpr std::string_view kCampoTipo = "Tipo de Registro";
constexpr std::string_view kCampoSequencial = "Sequencial";

bool ehDigito(char c) { return c >= '0' && c <= '9'; }
bool soDigitos(std::string_view t) { return std::all_of(t.begin(), t.end(), ehDigito); }

std::string hex(unsigned char b) {
    constexpr char kDigitos[] = "0123456789ABCDEF";
    return {kDigitos[b >> 4], kDigitos[b & 0x0F]};
}

bool ehControle(unsigned char b) { return b < 0x20 || b == 0x7F; }

// The five bytes Windows-1252 leaves without a character.
bool semCaractere(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

std::string seisDigitos(int n) {
    std::string t = std::to_string(n);
    return t.size() < kLarguraSequencia ? std::string(kLarguraSequencia - t.size(), '0') + t : t;
}

// "-" first when negative, then digits, a comma and two decimals, as the encoder writes an amount.
bool valorValido(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    const std::size_t virgula = t.find(',');
    return virgula != std::string_view::npos && virgula > 0 && virgula + 3 == t.size() &&
           soDigitos(t.substr(0, virgula)) && soDigitos(t.substr(virgula + 1));
}

// DDMMYYYY of a real date, or zeros for an empty one.
bool dataValida(std::string_view t) {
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
    int posicao = 0;
    std::string campo;
};

Local localNoRegistro(const Registro& r, int pos) {
    if (pos <= kLarguraTipo) return {1, std::string(kCampoTipo)};
    for (std::size_t i = 0; i < r.campos.size(); ++i) {
        const int inicio = r.posicao(i);
        if (pos < inicio + r.campos[i].tamanho) return {inicio, std::string(r.campos[i].nome)};
    }
    if (r.numerado) return {r.largura() - kLarguraSequencia + 1, std::string(kCampoSequencial)};
    return {pos, {}};
}

std::string listaDeTipos(const LayoutArquivo& layout) {
    std::string lista;
    for (const Registro& r : layout.registros) lista += (lista.empty() ? "" : ", ") + std::string(r.tipo);
    if (layout.trailer) lista += (lista.empty() ? "" : ", ") + std::string(kTrailer);
    return lista;
}

// One file against one layout.
class Verificador {
public:
    Verificador(const LayoutArquivo& layout, std::string_view conteudo) : layout_(layout), conteudo_(conteudo) {
        brancosDoTrailer_[0] = brancos(layout.largura - kLarguraTipo - kLarguraSequencia);
    }

    ArquivoVerificado verifica(std::string_view nome) {
        std::size_t inicio = 0;
        int linha = 0;
        std::string_view ultimoTipo;
        while (inicio < conteudo_.size()) {
            ++linha;
            const std::size_t lf = conteudo_.find('\n', inicio);
            std::string_view texto;
            if (lf == std::string_view::npos) {
                texto = conteudo_.substr(inicio);
                inicio = conteudo_.size();
                anota({linha, 0, {}, "a última linha não termina com CR LF", {}});
            } else if (lf > inicio && conteudo_[lf - 1] == '\r') {
                texto = conteudo_.substr(inicio, lf - 1 - inicio);
                inicio = lf + 1;
            } else {
                texto = conteudo_.substr(inicio, lf - inicio);
                inicio = lf + 1;
                anota({linha, 0, {}, "a linha termina com LF sem CR", {}});
            }
            const bool ultima = inicio >= conteudo_.size();
            verificaLinha(linha, texto, ultima);
            ultimoTipo = texto.substr(0, kLarguraTipo);
        }
        if (layout_.trailer && ultimoTipo != kTrailer)
            anota({linha, 0, {}, "o arquivo termina sem o registro " + std::string(kTrailer), {}});
        resultado_.nome = std::string(nome);
        resultado_.layout = &layout_;
        return std::move(resultado_);
    }

private:
    const LayoutArquivo& layout_;
    std::string_view conteudo_;
    Campo brancosDoTrailer_[1];
    ArquivoVerificado resultado_;

    void anota(Problema p) {
        ++resultado_.totalDeProblemas;
        if (resultado_.problemas.size() < kLimiteDeProblemas) resultado_.problemas.push_back(std::move(p));
    }

    void anotaNoCampo(int linha, const Registro* r, int pos, std::string descricao, std::string valor) {
        Local local = r ? localNoRegistro(*r, pos) : Local{pos, {}};
        anota({linha, local.posicao, std::move(local.campo), std::move(descricao), std::move(valor)});
    }

    void verificaLinha(int linha, std::string_view texto, bool ultima) {
        const Registro trailer{kTrailer, brancosDoTrailer_};
        const std::string_view tipo = texto.substr(0, kLarguraTipo);
        const Registro* registro = layout_.trailer && tipo == kTrailer ? &trailer : layout_.registro(tipo);

        verificaBytes(linha, texto, registro);
        if (static_cast<int>(texto.size()) != layout_.largura) {
            anota({linha, 0, {},
                   "a linha tem " + std::to_string(texto.size()) + " caracteres; o layout " +
                       std::string(layout_.codigo) + " pede " + std::to_string(layout_.largura),
                   {}});
        }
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
        if (static_cast<int>(texto.size()) != layout_.largura) return;  // the fields would be shifted

        for (std::size_t i = 0; i < registro->campos.size(); ++i) {
            const Campo& campo = registro->campos[i];
            const int inicio = registro->posicao(i);
            const std::string_view valor =
                texto.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(campo.tamanho));
            if (auto problema = problemaDoCampo(campo.tipo, valor))
                anota({linha, inicio, std::string(campo.nome), std::move(*problema), legivel(valor)});
        }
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
        for (std::size_t i = 0; i < texto.size();) {
            const auto b = static_cast<unsigned char>(texto[i]);
            if (b >= 0x20 && b < 0x7F) {  // plain ASCII text, nearly every byte
                ++i;
                continue;
            }
            const int pos = static_cast<int>(i) + 1;
            const std::string coluna = " na coluna " + std::to_string(pos);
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
            if (b == '\r')
                anotaNoCampo(linha, registro, pos, "CR sem LF" + coluna, byte);
            else if (ehControle(b))
                anotaNoCampo(linha, registro, pos, "caractere de controle" + coluna + " (byte " + hex(b) + ")", byte);
            else if (semCaractere(b))
                anotaNoCampo(linha, registro, pos,
                             "byte " + hex(b) + coluna + " sem caractere na página de código Windows-1252", byte);
            ++i;
        }
    }
};

}  // namespace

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

std::vector<const LayoutArquivo*> layoutsDoNome(std::string_view nome, std::span<const LayoutArquivo* const> layouts) {
    nome = nomeBase(nome);
    if (!temExtensaoTxt(nome)) return {};
    std::string raiz = maiusculas(nome.substr(0, nome.size() - kExtensao.size()));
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
    std::optional<ArquivoVerificado> melhor;
    for (const LayoutArquivo* layout : layoutsDoNome(nome, layouts)) {
        ArquivoVerificado r = Verificador(*layout, conteudo).verifica(nome);
        if (!melhor || r.totalDeProblemas < melhor->totalDeProblemas) melhor = std::move(r);
    }
    if (melhor) return std::move(*melhor);
    ArquivoVerificado desconhecido;
    desconhecido.nome = std::string(nome);
    desconhecido.problemas.push_back(
        {0, 0, {}, "nome de arquivo desconhecido: não corresponde a nenhum arquivo do tribunal", {}});
    desconhecido.totalDeProblemas = 1;
    return desconhecido;
}

std::vector<ArquivoVerificado> verificaCaminho(const fs::path& caminho, std::span<const LayoutArquivo* const> layouts) {
    std::vector<ArquivoVerificado> resultado;
    for (const ArquivoDaEntrega& arquivo : leEntrega(caminho))
        resultado.push_back(verificaArquivo(arquivo.nome, arquivo.conteudo, layouts));
    return resultado;
}

}  // namespace lurpa::exporter
