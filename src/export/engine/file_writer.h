#pragma once
// The export file writer: creates a court file in the output folder, encodes each line on its
// record's layout, writes it in Windows-1252 with CR LF, closes the file with its trailer and
// fills the file's row in the list. It tests the user's cancel request before every line.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "export/engine/generator.h"
#include "export/engine/run_observer.h"
#include "export/engine/validation_log.h"

namespace lurpa::exporter {

class FileWriter : public ArquivoDaGeracao {
public:
    FileWriter(RunObserver& observer, ValidationLog& log, const std::atomic<bool>& cancela)
        : observer_(observer), log_(log), cancela_(cancela) {}
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Criar_Arquivo(const LayoutArquivo& layout, const std::string& nome) override;
    void grava(const Registro& registro, const Valores& valores) override;
    void Fechar_Arquivo() override;
    int Seq() const override { return Seq_; }
    const std::string& Arq() const override { return Arq_; }
    void RegistroAtual(const std::string& texto) override { observer_.currentRecord(texto); }

    // For the run.
    void iniciaRun(const std::filesystem::path& pasta, int partesDoProgresso);
    void totalDeLinhas(int total);       // the progress total of the file being written
    // A query for the file being written (or for the run, when no file is open) starts, ends.
    void consultaIniciada();
    void consultaTerminada() noexcept;
    void verificaCancelamento() const;   // throws RunCancelled
    // After a cancel or a failure: closes and removes the file being written, whose row then
    // shows `status`; false when no file was being written.
    bool descartaAtual(const std::string& status) noexcept;
    const std::vector<std::filesystem::path>& arquivosCriados() const { return criados_; }

private:
    RunObserver& observer_;
    ValidationLog& log_;
    const std::atomic<bool>& cancela_;
    std::filesystem::path pasta_;
    std::vector<std::filesystem::path> criados_;

    const LayoutArquivo* layout_ = nullptr;
    std::string Arq_;
    std::FILE* arquivo_ = nullptr;
    bool emGravacao_ = false;  // created and not yet closed whole
    std::filesystem::path caminho_;
    FileRow linhaDaLista_;
    int Seq_ = 1;
    int QtdLinha_ = 0;
    bool gravouTrailer_ = false;
    std::string linha_;  // the line being built, reused

    int parcial_ = 0, totalParcial_ = 0, geral_ = 0, totalGeral_ = 0;

    void escreve(const std::string& utf8);
    void codificaCampo(const Campo& campo, const Valor& lido);
    void fechaSemTrailer();
    void abandona() noexcept;
    void preencheLinhaDaLista();
    void avancaProgresso();
};

}  // namespace lurpa::exporter
