#include "export/engine/tdmarqs.h"

#include "base/cancelled.h"
#include "base/funcoes.h"
#include "base/messenger.h"
#include "db/paths.h"
#include "db/server_watch.h"
#include "db/tdm.h"
#include "export/engine/archive.h"
#include "export/engine/folder_lock.h"
#include "export/engine/pre_checks.h"
#include "export/engine/previous_delivery.h"

namespace lurpa::exporter {
namespace {

constexpr const char* kSolucaoConfiguracao = "Clique no botão Configurações e informe";

// The status of the file being written when the user cancelled: it is removed.
constexpr const char* kRemovidoNoCancelamento = "REMOVIDO: GERAÇÃO CANCELADA";

// The total progress bar's parts for a kind: 11, 40 and 1, whatever is built so far.
int partesDoProgresso(TipoEntrega tipo) {
    switch (tipo) {
        case TipoEntrega::LOA: return 11;
        case TipoEntrega::MENSAL: return 40;
        case TipoEntrega::FOLHA: return 1;
    }
    return 1;
}

bool recusa(const std::string& mensagem) {
    uniMENSAGEM(mensagem, MsgKind::Warning);
    return false;
}

}  // namespace

TDMArqs::TDMArqs(db::TDM& dm, RunObserver& observer)
    : dm_(dm), observer_(observer), log_(observer), arquivo_(observer, log_, Cancela_),
      consultas_(dm, arquivo_) {}

RunOutcome TDMArqs::Gera_arquivos(RunContext contexto, const std::vector<GeneratorEntry>& geradores) {
    ctx_ = std::move(contexto);
    std::unique_ptr<db::VigiaDoServidor> vigia;
    try {
        vigia = dm_.vigiaDoServidor();
        UltimoResultado_ = executa(geradores);
        consultas_.termina(false);  // what a run that did not succeed wrote goes back
    } catch (const RunCancelled&) {
        UltimoResultado_ = interrompida();
    } catch (const std::exception& e) {
        if (Cancela_) {  // the statement the cancel interrupted
            UltimoResultado_ = interrompida();
            return UltimoResultado_;
        }
        descartaArquivoComFalha(e.what());
        terminaSemConfirmar();
        UltimoResultado_ = RunOutcome::Failed;
        if (vigia && vigia->perdido()) throw db::ServidorPerdido(vigia->limite());
        throw;
    }
    return UltimoResultado_;
}

// The file being written when the run was interrupted is no part of a delivery: it goes, and
// the run's writes go back.
RunOutcome TDMArqs::interrompida() {
    arquivo_.descartaAtual(kRemovidoNoCancelamento);
    terminaSemConfirmar();
    return RunOutcome::Cancelled;
}

// Rolls back quietly: on a connection the cancel or a lost server has broken, the
// transaction is gone with it, and the interruption or the first failure is what matters.
void TDMArqs::terminaSemConfirmar() noexcept {
    try {
        consultas_.termina(false);
    } catch (...) {
    }
}

// A file whose writing failed is no part of a delivery: it goes, and the log says why.
void TDMArqs::descartaArquivoComFalha(const std::string& motivo) noexcept {
    try {
        const std::string nome = arquivo_.Arq();
        if (!arquivo_.descartaAtual("REMOVIDO: FALHA NA GRAVAÇÃO")) return;
        log_.Log("ARQ.0001", "Gravação interrompida", "E", nome,
                 "A gravação do arquivo " + nome + " falhou e o arquivo foi removido: " + motivo,
                 "Corrija a causa do erro e gere os arquivos novamente", 0);
    } catch (...) {  // the failure being reported is the one that matters
    }
}

RunOutcome TDMArqs::executa(const std::vector<GeneratorEntry>& geradores) {
    Cancela_ = false;
    log_.limpa();
    NomeZip_ = "NORVA_" + ctx_.tipoTexto() + "_" + std::to_string(ctx_.entidade) + "_" + ctx_.mesTexto() + ".zip";
    if (!checaEntrega(geradores)) return RunOutcome::RefusedByCheck;
    const FolderLock trava(ctx_.pasta);
    if (!trava.obtido()) {
        recusa("Outra geração está gravando arquivos na pasta \"" + db::utf8FromPath(ctx_.pasta) +
                      "\"!!!\rAguarde o fim dela e gere novamente.");
        return RunOutcome::RefusedByCheck;
    }
    dm_.qrCliente();
    consultas_.inicia();
    if (!preChecagens()) return RunOutcome::RefusedByPreChecks;
    if (!checaEntidade() || !checaMunicipio()) return RunOutcome::RefusedByCheck;
    ctx_.exercicio = static_cast<int>(std::stol("0" + Peganumero(dm_.cliente("MEXER"))));
    if (ctx_.tipo == TipoEntrega::MENSAL && !checaSequencial()) return RunOutcome::RefusedByCheck;
    guardaEntregaAnterior(ctx_, geradores, NomeZip_);
    removeArquivoCompactado(caminhoDoZip());  // the temporaries an interrupted archive left
    observer_.fileListCleared();
    rodaGeradores(geradores);
    return conclui();
}

// A kind none of whose files this version writes is refused; one with some files missing
// runs, and the log names what the delivery lacks.
bool TDMArqs::checaEntrega(const std::vector<GeneratorEntry>& geradores) {
    std::string ausentes;
    bool algum = false;
    for (const GeneratorEntry& g : geradores) {
        if (g.gerar) {
            algum = true;
        } else {
            ausentes += (ausentes.empty() ? "" : ", ") + std::string(g.codigo);
        }
    }
    if (!algum)
        return recusa("Os arquivos da entrega " + ctx_.tipoTexto() + " ainda não são gerados por esta versão do "
                      "programa!!!");
    incompleta_ = !ausentes.empty();
    if (incompleta_)
        log_.Log("I.0005", "Entrega incompleta", "A", "",
                 "Arquivos da entrega que esta versão do programa ainda não gera: " + ausentes,
                 "Envie a entrega ao Tribunal somente com todos os seus arquivos", 0);
    return true;
}

// The court codes the configuration must hold, over every entity of the database (a
// delivery of one entity is consolidated with the others' by the court).
bool TDMArqs::preChecagens() {
    for (const Pendencia& p : pendenciasGerais([this](const db::Sql& sql) { return consultas_.Consulta(sql); }))
        log_.Log(p.codigo, p.descricao, "I", "", p.problema, kSolucaoConfiguracao, 0);
    if (log_.errosGeral() == 0) return true;
    uniMENSAGEM("Existem inconsistências a serem corrigidas!!!", MsgKind::Warning);
    observer_.showLogTab();
    return false;
}

bool TDMArqs::checaEntidade() {
    const db::DataSet rows = consultas_.Consulta(sqlDaEntidade(ctx_.entidade));
    if (rows.empty())
        return recusa("A Unidade Gestora " + std::to_string(ctx_.entidade) + " não existe na base de dados!!!");
    if (const auto motivo = recusaDaEntidade(rows[0])) return recusa(*motivo);
    ctx_.entidadeTCE = rows[0]["codaudesp"].asString();
    return true;
}

bool TDMArqs::checaMunicipio() {
    dm_.reabrirCliente();
    ctx_.codMunicipio = dm_.cliente("COD_MUNIC");
    if (const auto motivo = recusaDoMunicipio(ctx_.codMunicipio)) return recusa(*motivo);
    return true;
}

bool TDMArqs::checaSequencial() {
    if (consultas_.Consulta(sqlDaSequenciaPendente(ctx_.entidade, ctx_.mes)).empty()) return true;
    return recusa(kRecusaDaSequencia);
}


void TDMArqs::rodaGeradores(const std::vector<GeneratorEntry>& geradores) {
    arquivo_.iniciaRun(ctx_.pasta, partesDoProgresso(ctx_.tipo));
    Geracao g{ctx_, consultas_, arquivo_, log_};
    for (const GeneratorEntry& gerador : geradores) {
        if (gerador.gerar) gerador.gerar(g);
    }
}

// The run's writes are committed before the archive is made, and the final message comes
// when the archive is in place: an archive on disk is always that of a committed run. Once
// it is there the run has succeeded, whatever cancel comes later.
RunOutcome TDMArqs::conclui() {
    observer_.filesDone();
    if (log_.errosGeral() != 0) {
        uniMENSAGEM("Arquivos gerados com Erro!!!", MsgKind::Error);
        return RunOutcome::Errors;
    }
    arquivo_.verificaCancelamento();
    consultas_.termina(!incompleta_);
    if (ctx_.zipar && !arquivo_.arquivosCriados().empty()) {
        if (!compacta()) return RunOutcome::Errors;
        if (Cancela_) {  // cancelled while the archive was written: an interrupted run makes none
            removeArquivoCompactado(caminhoDoZip());
            throw RunCancelled();
        }
    }
    if (incompleta_)
        uniMENSAGEM("Arquivos gerados com Sucesso, mas a entrega está incompleta!!!\r"
                    "Veja na aba \"Log de Erros\" os arquivos que faltam.",
                    MsgKind::Warning);
    else
        uniMENSAGEM("Arquivos gerados com Sucesso!!!", MsgKind::Information);
    return incompleta_ ? RunOutcome::Incomplete : RunOutcome::Success;
}

std::string TDMArqs::caminhoDoZip() const { return db::utf8FromPath(ctx_.pasta / db::pathFromUtf8(NomeZip_)); }

bool TDMArqs::compacta() {
    std::vector<std::string> arquivos;
    for (const auto& p : arquivo_.arquivosCriados()) arquivos.push_back(db::utf8FromPath(p));
    observer_.waitStarted("Aguarde...\rCompactando arquivos");
    const ResultadoZip zip = ZIP(arquivos, caminhoDoZip(), false);
    observer_.waitFinished();
    if (zip.ok) return true;
    const std::string mensagem = "Erro ao compactar os arquivos: " + zip.motivo;
    log_.Log("ZIP.0001", "Erro ao compactar os arquivos", "E", NomeZip_, mensagem,
             "Verifique se os arquivos gerados continuam na pasta, o espaço livre e a permissão de gravação da "
             "pasta, e gere os arquivos novamente",
             0);
    uniMENSAGEM(mensagem, MsgKind::Error);
    return false;
}

}  // namespace lurpa::exporter
