#include "export/engine/tdmarqs.h"

#include "base/cancelled.h"
#include "base/funcoes.h"
#include "base/messenger.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/archive.h"

namespace lurpa::exporter {
namespace {

constexpr const char* kSolucaoConfiguracao = "Clique no botão Configurações e informe";

// Entities that spend budget allocations of the ordinary (non-extra-budgetary) kind.
constexpr const char* kSqlEntidadesSemCodigo =
    "select tabempresa.codaudesp, tabempresa.empresa, tabempresa.nome, tabempresa.tipo from tabempresa "
    "where tabempresa.codaudesp is null and exists (select z.empresa from desdis z where z.empresa = "
    "tabempresa.empresa and z.extra = 'N') ";
constexpr const char* kSqlEntidadesComDotacao =
    "select tabempresa.codaudesp, tabempresa.empresa, tabempresa.nome, tabempresa.tipo from tabempresa "
    "where exists (select z.empresa from desdis z where z.empresa = tabempresa.empresa and z.extra = 'N') ";
// Units without court code that have allocations and no planning action, plus units of
// planning actions without court code.
constexpr const char* kSqlUnidadesSemCodigo =
    "SELECT DISTINCT B.CODLO, B.NOME AS DESCUNIDADE, C.TIPO AS TIPOUNIDADE FROM DESDIS A INNER JOIN "
    "TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN "
    "TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND B.CODAUDESP IS NULL AND NOT EXISTS "
    "(SELECT Z.CODACAO FROM PPA_ACOES Z WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = "
    "A.UNIDADE) UNION ALL SELECT DISTINCT B.CODLO, B.NOME AS DESCUNIDADE, C.TIPO AS TIPOUNIDADE FROM "
    "PPA_ACOES A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = "
    "A.UNIDADE INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA  WHERE B.CODAUDESP IS NULL ";
constexpr const char* kSqlDeducoesFundeb =
    "SELECT A.* FROM RECORC_DEDUCOES A WHERE (A.COD_TCE IS NULL OR SUBSTRING(A.COD_TCE FROM 1 FOR 1) = '')";
constexpr const char* kSqlEntidade = "select codaudesp, empresa, nome, tipo from tabempresa where empresa = ? ";
// Accounting entries of the month still without their court sequence number.
constexpr const char* kSqlSequenciaPendente =
    "select distinct sequencia from condia_tce where ug = ? and seq_sagres is null "
    "and extract(month from datae) = ? ";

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
    try {
        UltimoResultado_ = executa(geradores);
        consultas_.termina(UltimoResultado_ == RunOutcome::Success);
    } catch (const RunCancelled&) {
        arquivo_.abandona();  // kept on disk as far as it was written, without trailer
        consultas_.termina(false);
        UltimoResultado_ = RunOutcome::Cancelled;
    } catch (...) {
        arquivo_.abandona();
        try {
            consultas_.termina(false);
        } catch (...) {  // the first failure is the one to report
        }
        UltimoResultado_ = RunOutcome::Failed;
        throw;
    }
    return UltimoResultado_;
}

RunOutcome TDMArqs::executa(const std::vector<GeneratorEntry>& geradores) {
    Cancela_ = false;
    NomeZip_.clear();
    log_.limpa();
    dm_.qrCliente();
    consultas_.inicia();
    if (!preChecagens()) return RunOutcome::RefusedByPreChecks;
    if (!checaEntidade() || !checaMunicipio()) return RunOutcome::RefusedByCheck;
    ctx_.exercicio = static_cast<int>(std::stol("0" + Peganumero(dm_.cliente("MEXER"))));
    if (ctx_.tipo == TipoEntrega::MENSAL && !checaSequencial()) return RunOutcome::RefusedByCheck;
    observer_.fileListCleared();
    rodaGeradores(geradores);
    return conclui();
}

void TDMArqs::logaPreChecagem(const std::string& erro, const std::string& descricao, const std::string& problema) {
    log_.Log(erro, descricao, "I", "", problema, kSolucaoConfiguracao, 0);
}

// The court codes the configuration must hold, over every entity of the database (a
// delivery of one entity is consolidated with the others' by the court).
bool TDMArqs::preChecagens() {
    for (const db::Row r : consultas_.Consulta(kSqlEntidadesSemCodigo))
        logaPreChecagem("I.0001", "Código do NORVA Inválido",
                        "Código do NORVA não informado para a Unidade Gestora " + r["empresa"].asString() + "-" +
                            r["nome"].asString());
    for (const db::Row r : consultas_.Consulta(kSqlEntidadesComDotacao)) {
        if (!Empty(r["tipo"].asString())) continue;
        logaPreChecagem("I.0002", "Tipo do Orgão Inválido",
                        "Tipo do Orgão (tabela NORVA) não informado para a Unidade Gestora " + r["empresa"].asString() +
                            "-" + r["nome"].asString());
    }
    for (const db::Row r : consultas_.Consulta(kSqlUnidadesSemCodigo))
        logaPreChecagem("I.0003", "Código do NORVA Inválido",
                        "Código do NORVA não informado para a Unidade Executora " + r["CODLO"].asString() + "-" +
                            r["DESCUNIDADE"].asString());
    if (!consultas_.Consulta(kSqlDeducoesFundeb).empty())
        logaPreChecagem("I.0004", "Deduções do Fundeb", "Existem Códigos de Receita do Fundeb a Correlacionar");
    if (log_.vazio()) return true;
    uniMENSAGEM("Existem inconsistências a serem corrigidas!!!", MsgKind::Warning);
    observer_.showLogTab();
    return false;
}

bool TDMArqs::checaEntidade() {
    const db::DataSet rows = consultas_.Consulta(db::Sql(kSqlEntidade, {ctx_.entidade}));
    const bool achou = !rows.empty();
    ctx_.entidadeTCE = achou ? rows[0]["codaudesp"].asString() : std::string();
    if (Empty(ctx_.entidadeTCE))
        return recusa("Código do NORVA para a Unidade Gestora não informado!!!\r"
                      "Clique no botão Configurações e informe!!!");
    if (Empty(rows[0]["tipo"].asString()))
        return recusa("Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!");
    return true;
}

bool TDMArqs::checaMunicipio() {
    dm_.reabrirCliente();
    ctx_.codMunicipio = dm_.cliente("COD_MUNIC");
    if (Empty(ctx_.codMunicipio))
        return recusa("Código do Município não informado!!!\rClique no botão Configurações e informe!!!");
    return true;
}

bool TDMArqs::checaSequencial() {
    const db::Sql pendentes(kSqlSequenciaPendente, {ctx_.entidade, std::int64_t{ctx_.mes}});
    if (consultas_.Consulta(pendentes).empty()) return true;
    return recusa("É necessário efetuar o acerto do sequencial contábil!!!\r"
                  "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!");
}

void TDMArqs::rodaGeradores(const std::vector<GeneratorEntry>& geradores) {
    arquivo_.iniciaRun(ctx_.pasta, partesDoProgresso(ctx_.tipo));
    Geracao g{ctx_, consultas_, arquivo_, log_};
    for (const GeneratorEntry& gerador : geradores) gerador.gerar(g);
}

RunOutcome TDMArqs::conclui() {
    if (log_.errosGeral() != 0) {
        uniMENSAGEM("Arquivos gerados com Erro!!!", MsgKind::Error);
        return RunOutcome::Errors;
    }
    uniMENSAGEM("Arquivos gerados com Sucesso!!!", MsgKind::Information);
    // A kind whose files are not built yet writes nothing: there is nothing to pack.
    if (ctx_.zipar && !arquivo_.arquivosCriados().empty() && !compacta()) return RunOutcome::Errors;
    return RunOutcome::Success;
}

bool TDMArqs::compacta() {
    NomeZip_ = "NORVA_" + ctx_.tipoTexto() + "_" + std::to_string(ctx_.entidade) + "_" + ctx_.mesTexto() + ".zip";
    std::vector<std::string> arquivos;
    for (const auto& p : arquivo_.arquivosCriados()) arquivos.push_back(db::utf8FromPath(p));
    observer_.waitStarted("Aguarde...\rCompactando arquivos");
    const ResultadoZip zip = ZIP(arquivos, db::utf8FromPath(ctx_.pasta / db::pathFromUtf8(NomeZip_)), false);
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
