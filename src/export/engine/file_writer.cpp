#include "export/engine/file_writer.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/cancelled.h"
#include "base/date.h"
#include "base/funcoes.h"
#include "base/os_error.h"
#include "base/platform/system.h"
#include "base/utf8.h"
#include "db/paths.h"
#include "export/engine/encoder.h"

namespace lurpa::exporter {
namespace {

[[noreturn]] void throwIoError(const std::string& acao, const std::filesystem::path& arquivo) {
    const int erro = errno;  // before anything else can change it
    throw std::system_error(erro, categoriaDoSistema(),
                            "Erro ao " + acao + " o arquivo \"" + db::utf8FromPath(arquivo) + "\"");
}

// The size column of the file list: kilobytes with three decimals and a comma ("1,250 Kb").
std::string tamanhoEmKb(std::uintmax_t bytes) {
    const std::uintmax_t milesimos = (bytes * 125 + 64) / 128;  // bytes * 1000 / 1024, rounded
    const std::string decimais = std::to_string(milesimos % 1000);
    return std::to_string(milesimos / 1000) + "," + std::string(3 - decimais.size(), '0') + decimais + " Kb";
}

// A byte that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D: old data holds them
// and they read back as NUL) or a control character has no printable form in a court file.
bool semFormaImprimivel(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// The progress bars move in about 200 steps, however many lines a file has.
bool valeReportar(int posicao, int total) {
    return total <= 200 || posicao % (total / 200) == 0 || posicao == total;
}

}  // namespace

FileWriter::~FileWriter() { abandona(); }

void FileWriter::iniciaRun(const std::filesystem::path& pasta, int partesDoProgresso) {
    pasta_ = pasta;
    criados_.clear();
    geral_ = 0;
    totalGeral_ = partesDoProgresso;
    totalParcial_ = 0;
    observer_.totalProgress(0, totalGeral_);
}

void FileWriter::verificaCancelamento() const {
    if (cancela_) throw RunCancelled();
}

void FileWriter::totalDeLinhas(int total) {
    totalParcial_ = total;
    observer_.partialProgress(parcial_, totalParcial_);
}

void FileWriter::consultaIniciada() {
    observer_.queryStarted(arquivo_ ? "Lendo os dados do arquivo \"" + Arq_ + "\"..." : "Lendo o banco de dados...");
}

void FileWriter::consultaTerminada() noexcept {
    try {
        observer_.queryFinished();
    } catch (...) {  // a watcher's failure does not hide the query's own outcome
    }
}

void FileWriter::Criar_Arquivo(const LayoutArquivo& layout, const std::string& nome) {
    verificaCancelamento();
    if (arquivo_) fechaSemTrailer();  // a generator that failed to close its file
    layout_ = &layout;
    Arq_ = nome;
    Seq_ = 1;
    QtdLinha_ = 0;
    gravouTrailer_ = false;
    log_.novoArquivo();
    caminho_ = pasta_ / db::pathFromUtf8(nome);
    criados_.push_back(caminho_);
    emGravacao_ = true;

    parcial_ = 0;
    observer_.partialProgress(parcial_, totalParcial_);
    observer_.totalProgress(++geral_, totalGeral_);
    linhaDaLista_ = FileRow{nome, "", "", "", "", FileState::SendoPreenchido};
    observer_.fileCreated(linhaDaLista_);
    observer_.currentFile("Gerando o Arquivo \"" + nome + "\" ");
    observer_.currentRecord("Iniciando Registro... ");

    std::error_code erro;
    if (std::filesystem::is_directory(caminho_, erro))  // never removed: it is the user's
        throw std::runtime_error("Existe uma pasta com o nome do arquivo \"" + db::utf8FromPath(caminho_) +
                                 "\": renomeie ou remova a pasta e gere os arquivos novamente");
    std::filesystem::remove(caminho_, erro);
    arquivo_ = platform::abreArquivo(caminho_, "wb");
    if (!arquivo_) throwIoError("criar", caminho_);
}

void FileWriter::grava(const Registro& registro, const Valores& valores) {
    if (!arquivo_ || !layout_) throw std::logic_error("Nenhum arquivo aberto para gravar a linha");
    if (registro.largura() != layout_->largura || valores.size() != registro.valores())
        throw std::logic_error("Registro " + std::string(registro.tipo) + " de " + Arq_ + ": " +
                               std::to_string(valores.size()) + " valores para " +
                               std::to_string(registro.valores()) + " campos");
    linha_.assign(registro.tipo);
    std::size_t v = 0;
    for (const Campo& campo : registro.campos) {
        if (campo.tipo == Tipo::Brancos) {
            linha_.append(static_cast<std::size_t>(campo.tamanho), ' ');
            continue;
        }
        codificaCampo(campo, valores[v++]);
    }
    if (registro.numerado) linha_ += Ret("N", std::to_string(Seq_), kLarguraSequencia);
    escreve(linha_);
}

// A value that does not fit is cut to the width, one that is not of the field's type is
// written as zeros: either way the line keeps its layout, the error is the line's, and the
// run goes on so that every problem shows in one pass.
void FileWriter::codificaCampo(const Campo& campo, const Valor& lido) {
    const std::string& valor = lido.texto();
    // The message is built only for a field that has a problem: this runs for every field.
    const auto problema = [&](const char* oQue) {
        return "Arquivo " + Arq_ + ", linha " + std::to_string(Seq_) + ", campo \"" + std::string(campo.nome) +
               "\": o valor \"" + valor + "\" " + oQue + " campo do tipo \"" + std::string(nomeDoTipo(campo.tipo)) +
               "\" de " + std::to_string(campo.tamanho) + " posições";
    };
    try {
        if (lido.inconversivel()) throw ConversionError(valor);
        const EncodedField codificado = encodeField(campo.tipo, valor, campo.tamanho);
        if (codificado.overflow)
            log_.Log("M.TAM.0001", "Valor maior que o campo", "E", Arq_, problema("não cabe no") + " e foi cortado.",
                     "Corrija o valor no Módulo Contas e gere os arquivos novamente.", Seq_);
        linha_ += codificado.text;
    } catch (const ConversionError&) {
        log_.Log("M.TIP.0001", "Valor inválido para o campo", "E", Arq_,
                 problema("não é válido para o") + " e foi gravado com zeros.",
                 "Corrija o valor no Módulo Contas e gere os arquivos novamente.", Seq_);
        linha_.append(static_cast<std::size_t>(campo.tamanho), '0');
    }
}

// The line and its CR LF meet in the stream's buffer and reach the system in one write.
void FileWriter::escreve(const std::string& utf8) {
    verificaCancelamento();
    std::string bytes = utf8ToCp1252(utf8);
    for (char& c : bytes) {
        if (semFormaImprimivel(static_cast<unsigned char>(c))) c = '?';
    }
    const bool gravou = std::fwrite(bytes.data(), 1, bytes.size(), arquivo_) == bytes.size() &&
                        std::fwrite("\r\n", 1, 2, arquivo_) == 2 && std::fflush(arquivo_) == 0;
    if (!gravou) throwIoError("gravar", caminho_);
    ++Seq_;
    ++QtdLinha_;
    avancaProgresso();
}

void FileWriter::avancaProgresso() {
    ++parcial_;
    if (valeReportar(parcial_, totalParcial_)) observer_.partialProgress(parcial_, totalParcial_);
}

void FileWriter::abandona() noexcept {
    if (arquivo_) std::fclose(std::exchange(arquivo_, nullptr));
}

// A file cut short is no part of a delivery, not even an empty one.
bool FileWriter::descartaAtual(const std::string& status) noexcept {
    if (!emGravacao_) return false;
    emGravacao_ = false;
    abandona();
    std::error_code ignorado;
    std::filesystem::remove(caminho_, ignorado);
    criados_.erase(std::remove(criados_.begin(), criados_.end(), caminho_), criados_.end());
    try {
        linhaDaLista_.status = status;
        linhaDaLista_.state = FileState::DadosIncorretos;
        observer_.fileFinished(linhaDaLista_);
    } catch (...) {  // the list's row matters less than the file's removal
    }
    return true;
}

void FileWriter::fechaSemTrailer() {
    std::FILE* arquivo = std::exchange(arquivo_, nullptr);
    if (arquivo && std::fclose(arquivo) != 0) throwIoError("fechar", caminho_);
}

void FileWriter::Fechar_Arquivo() {
    if (!arquivo_ || !layout_) throw std::logic_error("Nenhum arquivo aberto para fechar");
    if (layout_->trailer) {
        const auto brancos = static_cast<std::size_t>(layout_->largura - kLarguraTipo - kLarguraSequencia);
        escreve("99" + std::string(brancos, ' ') + Ret("N", std::to_string(Seq_), kLarguraSequencia));
        gravouTrailer_ = true;
    }
    fechaSemTrailer();
    verificaCancelamento();  // a file closed after the cancel is still removed
    emGravacao_ = false;
    preencheLinhaDaLista();
    observer_.fileFinished(linhaDaLista_);
    log_.novoArquivo();
    QtdLinha_ = 0;
}

void FileWriter::preencheLinhaDaLista() {
    FileRow& row = linhaDaLista_;
    row.linhas = std::to_string(QuantasLin(caminho_) + 1);
    row.data = formatDate(hoje());
    row.tamanho = tamanhoEmKb(std::filesystem::file_size(caminho_));
    if (log_.errosDoArquivo() != 0) {
        row.status = std::to_string(log_.errosDoArquivo()) + " ERROS!";
        row.state = FileState::DadosIncorretos;
    } else if (log_.advertenciaNoArquivo()) {
        row.status = "COM ADVERTÊNCIA!";
        row.state = FileState::ComAdvertencia;
    } else {
        row.status.clear();
        row.state = FileState::ComSucesso;
    }
    if (gravouTrailer_ && QtdLinha_ == 1) row.state = FileState::NenhumaInformacao;
}

}  // namespace lurpa::exporter
