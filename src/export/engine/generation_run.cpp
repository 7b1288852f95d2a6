// The generation run: the checks that must pass before any file is written, the record
// generators of the chosen kind in the court's order, the final message and the archive.

#include <stdexcept>

#include "app/funcoes.h"
#include "app/messenger.h"
#include "app/utf8.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/archive.h"
#include "export/engine/encoder.h"
#include "export/engine/generator_table.h"
#include "export/engine/tdmarqs.h"
#include "export/monthly/common.h"

namespace lurpa::exporter {
namespace {

// The solution text of every pre-check row, which sends the user to the configuration.
constexpr const char* kSolucaoConfiguracao = "Clique no botão Configurações e informe";

// Entities that spend budget allocations of the ordinary (non-extra-budgetary) kind.
constexpr const char* kSqlEntidadesSemCodigo =
    "select tabempresa.codaudesp, tabempresa.empresa, tabempresa.nome, tabempresa.tipo from tabempresa "
    "where tabempresa.codaudesp is null and exists (select z.empresa from desdis z where z.empresa = "
    "tabempresa.empresa and z.extra = 'N') ";
// Unlike the query above, this returns every entity with ordinary allocations, coded or not;
// preChecagens logs only those whose type is blank.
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
// Any row here refuses the run with I.0004, since these revenue deductions still lack their court
// code.
constexpr const char* kSqlDeducoesFundeb =
    "SELECT A.* FROM RECORC_DEDUCOES A WHERE (A.COD_TCE IS NULL OR SUBSTRING(A.COD_TCE FROM 1 FOR 1) = '')";
// Reads the run's one entity by the number that entidadeComoNumero gives.
constexpr const char* kSqlEntidade = "select codaudesp, empresa, nome, tipo from tabempresa where empresa = ? ";
// Accounting entries of the month still without their court sequence number.
constexpr const char* kSqlSequenciaPendente =
    "select distinct sequencia from condia_tce where ug = ? and seq_sagres is null "
    "and extract(month from datae) = ? ";

// The entity number as the queries compare it, and as the run shows it: no leading zeros.
std::int64_t entidadeComoNumero(const std::string& ug) {
    // Only an all-digit text keeps Peganumero's result as long as ug, and nine digits at most keep
    // it under 10^9: "0012" gives 12, while "12a" and an empty entity throw.
    const std::string digitos = Peganumero(ug);
    if (digitos.empty() || digitos.size() != ug.size() || digitos.size() > 9)
        throw std::invalid_argument("Entidade inválida: \"" + ug + "\"");
    return std::stoll(digitos);
}

// The month the generators receive: the item's first two characters ("03 - MARÇO" gives
// "03"); the planning files have no month.
std::string mesDaGeracao(const std::string& tipoArq, const std::string& mes) {
    // The planning kind gets "00" whatever month was chosen.
    if (tipoArq == "LOA") return "00";
    return std::string(utf8Substr(mes, 0, 2));
}

// The folder the files go to, ending with a separator whether or not it was typed with one.
std::string pastaComSeparador(const std::string& caminho) {
    return db::utf8FromPath(db::pathFromUtf8(caminho) / "");
}

}  // namespace

// Runs one generation over the shared TDMArqs: it writes the run's state into that object, refuses
// on the first failed check, then calls each generator and reports the outcome. Gera_arquivos
// builds a new instance for each run.
class GenerationRun {
public:
    explicit GenerationRun(TDMArqs& arqs) : a_(arqs) {}

    RunOutcome executa(const std::string& tipo, const std::string& ug, const std::string& caminho,
                       const std::string& mes, bool zipar, const std::vector<GeneratorEntry>& geradores) {
        // The order matters: preparaEstado clears CdsLog, which preChecagens then tests for rows,
        // and the entity checks read the number preparaEstado parsed.
        preparaEstado(tipo, ug, caminho, zipar);
        if (!preChecagens()) return RunOutcome::RefusedByPreChecks;
        // With short-circuit evaluation, the municipality is not read when the entity is refused.
        if (!checaEntidade() || !checaMunicipio()) return RunOutcome::RefusedByCheck;
        reiniciaContadores();
        const std::string mesGeracao = mesDaGeracao(tipo, mes);
        // Only the monthly balance checks the accounting sequence; the payroll and planning kinds
        // skip it.
        if (tipo == "MENSAL" && !checaSequencial(mesGeracao)) return RunOutcome::RefusedByCheck;
        a_.Exerc = a_.dm().cliente("MEXER");
        // The file list is cleared only after every check passes, so a refused run leaves the
        // previous run's list on screen.
        a_.observer().fileListCleared();
        rodaGeradores(geradores, mesGeracao);
        return conclui(mesGeracao);
    }

private:
    TDMArqs& a_;
    std::int64_t entidade_ = 0;

    void preparaEstado(const std::string& tipo, const std::string& ug, const std::string& caminho, bool zipar) {
        // Parsed first, so an invalid entity throws before any field of the shared object changes.
        entidade_ = entidadeComoNumero(ug);
        a_.zipar = zipar;
        a_.CdsLog.clear();
        // Both hold the number without leading zeros, as the queries compare it: "0001" gives "1".
        a_.Entidade = a_.TodasEntidades = std::to_string(entidade_);
        a_.TipoArq = tipo;
        a_.PathTXT = pastaComSeparador(caminho);
        // Resets the cancel flag so that a cancel left from an earlier run does not stop this one.
        a_.Cancela = false;
        a_.ErrosGeral = 0;
        a_.dm().qrCliente();
    }

    void logaPreChecagem(const std::string& erro, const std::string& descricao, const std::string& problema) {
        a_.Log(erro, descricao, "I", "", problema, kSolucaoConfiguracao, 0);
    }

    // The court codes the configuration must hold, over every entity of the database (a
    // delivery of one entity is consolidated with the others' by the court).
    bool preChecagens() {
        // All four checks run before the log is tested, so one pass lists every configuration gap,
        // not only the first.
        for (const db::Row r : a_.Consulta(kSqlEntidadesSemCodigo))
            logaPreChecagem("I.0001", "Código do NORVA Inválido",
                            "Código do NORVA não informado para a Unidade Gestora " + r["empresa"].asString() + "-" +
                                r["nome"].asString());
        for (const db::Row r : a_.Consulta(kSqlEntidadesComDotacao)) {
            if (!Empty(r["tipo"].asString())) continue;
            logaPreChecagem("I.0002", "Tipo do Orgão Inválido",
                            "Tipo do Orgão (tabela NORVA) não informado para a Unidade Gestora " +
                                r["empresa"].asString() + "-" + r["nome"].asString());
        }
        for (const db::Row r : a_.Consulta(kSqlUnidadesSemCodigo))
            logaPreChecagem("I.0003", "Código do NORVA Inválido",
                            "Código do NORVA não informado para a Unidade Executora " + r["CODLO"].asString() + "-" +
                                r["DESCUNIDADE"].asString());
        if (!a_.Consulta(kSqlDeducoesFundeb).empty())
            logaPreChecagem("I.0004", "Deduções do Fundeb", "Existem Códigos de Receita do Fundeb a Correlacionar");
        // Any row logged above refuses the run, and the log tab is brought forward so the user
        // sees the rows.
        if (a_.CdsLog.empty()) return true;
        uniMENSAGEM("Existem inconsistências a serem corrigidas!!!", MsgKind::Warning);
        a_.observer().showLogTab();
        return false;
    }

    // Shows the refusal as a warning and returns false, so each check can end with return
    // recusa(...).
    static bool recusa(const std::string& mensagem) {
        uniMENSAGEM(mensagem, MsgKind::Warning);
        return false;
    }

    bool checaEntidade() {
        const db::DataSet rows = a_.Consulta(kSqlEntidade, {entidade_});
        const bool achou = !rows.empty();
        a_.EntidadeTCE = achou ? rows[0]["codaudesp"].asString() : std::string();
        // The generation date is set before the tests, so it holds today even after a refusal.
        a_.DtGeracao = Ret("DSBarra", db::formatDate(hoje()), 8);
        // An entity that is not found leaves the court code empty and is refused here, so rows[0]
        // below is read only when a row exists.
        if (Empty(a_.EntidadeTCE))
            return recusa("Código do NORVA para a Unidade Gestora não informado!!!\r"
                          "Clique no botão Configurações e informe!!!");
        if (Empty(rows[0]["tipo"].asString()))
            return recusa("Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!");
        return true;
    }

    bool checaMunicipio() {
        // The client record is reopened before its municipality code is read; executa reads Exerc
        // from it afterwards too.
        a_.dm().reabrirCliente();
        a_.CodMun = a_.dm().cliente("COD_MUNIC");
        if (Empty(a_.CodMun))
            return recusa("Código do Município não informado!!!\rClique no botão Configurações e informe!!!");
        return true;
    }

    void reiniciaContadores() {
        // Line numbering starts at 1; ListaArq collects the files that compacta packs, and is
        // cleared so that no earlier run's files are counted.
        a_.Seq = 1;
        a_.QtdLinha = a_.QtdErros = a_.ErrosGeral = 0;
        a_.ListaArq.clear();
    }

    bool checaSequencial(const std::string& mes) {
        // The "0" prefix keeps stoll from failing on a month with no digits: "03" gives 3, and an
        // empty month gives 0.
        const std::int64_t numeroDoMes = std::stoll("0" + Peganumero(mes));
        // Any entry of the entity in that month that still lacks its court sequence refuses the
        // run.
        if (a_.dm().CdsAux(kSqlSequenciaPendente, {entidade_, numeroDoMes}).empty()) return true;
        return recusa("É necessário efetuar o acerto do sequencial contábil!!!\r"
                      "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!");
    }

    void rodaGeradores(const std::vector<GeneratorEntry>& geradores, const std::string& mes) {
        // The progress totals are reset for each run, with as many parts as partesDoProgresso
        // gives for the kind.
        a_.totalTotal_ = partesDoProgresso(a_.TipoArq);
        a_.totalPosition_ = 0;
        a_.partialTotal_ = 0;
        a_.observer().totalProgress(0, a_.totalTotal_);
        // Generators run in the table's order; an exception from one, a cancel included, skips the
        // rest and reaches Gera_arquivos.
        for (const GeneratorEntry& g : geradores) g.gerar(a_, mes);
    }

    RunOutcome conclui(const std::string& mes) {
        // Errors counted by the generators make the outcome Errors, and no archive is built.
        if (a_.ErrosGeral != 0) {
            uniMENSAGEM("Arquivos gerados com Erro!!!", MsgKind::Error);
            return RunOutcome::Errors;
        }
        uniMENSAGEM("Arquivos gerados com Sucesso!!!", MsgKind::Information);
        // A kind whose files are not built yet writes nothing: there is nothing to pack.
        if (a_.zipar && !a_.ListaArq.empty() && !compacta(mes)) return RunOutcome::Errors;
        return RunOutcome::Success;
    }

    bool compacta(const std::string& mes) {
        // Named by kind, entity and month: MENSAL with entity 1 and month "03" gives
        // "NORVA_MENSAL_1_03.zip".
        a_.NomeZip = "NORVA_" + a_.TipoArq + "_" + a_.Entidade + "_" + mes + ".zip";
        a_.observer().waitStarted("Aguarde...\rCompactando arquivos");
        const ResultadoZip zip = ZIP(a_.ListaArq, db::utf8FromPath(a_.caminhoNaPasta(a_.NomeZip)), false);
        // The wait ends whatever ZIP returned.
        a_.observer().waitFinished();
        if (zip.ok) return true;
        const std::string mensagem = "Erro ao compactar os arquivos: " + zip.motivo;
        a_.Log("ZIP.0001", "Erro ao compactar os arquivos", "E", a_.NomeZip, mensagem,
               "Verifique se os arquivos gerados continuam na pasta, o espaço livre e a permissão de gravação da "
               "pasta, e gere os arquivos novamente",
               0);
        uniMENSAGEM(mensagem, MsgKind::Error);
        return false;
    }
};

RunOutcome TDMArqs::Gera_arquivos(const std::string& tipo, const std::string& ug, const std::string& caminho,
                                  const std::string& mes, bool zipar) {
    // Runs the generators registered for the kind.
    return Gera_arquivos(tipo, ug, caminho, mes, zipar, geradoresDoTipo(tipo));
}

RunOutcome TDMArqs::Gera_arquivos(const std::string& tipo, const std::string& ug, const std::string& caminho,
                                  const std::string& mes, bool zipar, const std::vector<GeneratorEntry>& geradores) {
    try {
        // Each outcome is stored in UltimoResultado, whether it is returned or followed by a
        // rethrow.
        UltimoResultado = GenerationRun(*this).executa(tipo, ug, caminho, mes, zipar, geradores);
    } catch (const RunCancelled&) {
        abandonaArquivo();  // kept on disk as far as it was written, without trailer
        // A cancel is returned as an outcome, not rethrown.
        UltimoResultado = RunOutcome::Cancelled;
    } catch (...) {
        // Any other failure closes the open file, records Failed and rethrows the same exception
        // to the caller.
        abandonaArquivo();
        UltimoResultado = RunOutcome::Failed;
        throw;
    }
    return UltimoResultado;
}

}  // namespace lurpa::exporter
