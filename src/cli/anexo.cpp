/*
 * Runs the `anexo` subcommand: it picks the annex definitions named by --numero, checks the PDF
 * destination, and only then opens the data module, so bad use fails before any database work.
 * Inside the data module it finds the entity's item, builds one context for the month and writes
 * each chosen annex to PDF, printing a line per file. An unknown annex or a bad destination throws
 * UsageError. An entity that is not listed returns 1, and a failure while writing propagates out
 * of the loop.
 */
#include "cli/anexo.h"

#include <filesystem>
#include <iostream>

#include "base/funcoes.h"
#include "cli/options.h"
#include "cli/startup.h"
#include "db/paths.h"
#include "db/pcasp.h"
#include "db/tdm.h"
#include "export/engine/generation_choices.h"
#include "reports/anexo.h"
#include "reports/layer/pdf_output.h"

namespace lurpa::cli {

const char* const kUsoDoAnexo =
    "uso: lurpago anexo --numero NN|todos --mes MM --entidade N --pdf ARQUIVO|PASTA [--ini ARQUIVO]\n"
    "Grava em PDF os anexos do mês, como a janela Anexos:\n"
    "  --numero    o número do anexo, ou todos (um arquivo por anexo na pasta)\n"
    "  --mes       mês de referência, 01 a 12\n"
    "  --entidade  número da entidade\n"
    "  --pdf       o arquivo PDF (ou, com todos, a pasta onde os arquivos são gravados)\n"
    "  --ini       o arquivo INI do sistema de contabilidade\n"
    "Saída: 0 gravado, 1 entidade não encontrada, 2 uso incorreto ou falha.\n";

namespace {

std::vector<const reports::DefinicaoAnexo*> anexosDaOpcao(const std::string& numero) {
    std::vector<const reports::DefinicaoAnexo*> escolhidos;
    if (numero == "todos") {
        for (const auto& a : reports::anexos()) escolhidos.push_back(&a);
        return escolhidos;
    }
    const reports::DefinicaoAnexo* a = reports::anexoDeNumero(numero);
    if (a == nullptr) {
        std::string disponiveis;
        // The separator is added only once the list is non-empty, so numbers A and B read "A, B"
        // with no leading comma.
        for (const auto& d : reports::anexos()) disponiveis += std::string(disponiveis.empty() ? "" : ", ") + d.numero;
        throw UsageError("anexo desconhecido: " + numero + " (use " + disponiveis + " ou todos)");
    }
    escolhidos.push_back(a);
    return escolhidos;
}

// Where each statement goes: the file given, or "ANEXO01.pdf"... in the folder given.
std::filesystem::path arquivoDoAnexo(const std::filesystem::path& pdf, bool todos, const reports::DefinicaoAnexo& a) {
    return todos ? pdf / ("ANEXO" + std::string(a.numero) + ".pdf") : pdf;
}

void exigeDestino(const std::filesystem::path& pdf, bool todos) {
    std::error_code erro;
    if (todos) {
        if (!std::filesystem::is_directory(pdf, erro))
            throw UsageError("com --numero todos, --pdf deve ser uma pasta existente: " + db::utf8FromPath(pdf));
        return;
    }
    if (std::filesystem::is_directory(pdf, erro))
        throw UsageError("--pdf deve ser um arquivo, não uma pasta: " + db::utf8FromPath(pdf));
    const auto pasta = pdf.parent_path();
    if (!pasta.empty() && !std::filesystem::is_directory(pasta, erro))
        throw UsageError("a pasta do arquivo PDF não existe: " + db::utf8FromPath(pasta));
}

}  // namespace

int anexo(const std::vector<std::string>& args) {
    const Options opts(args, {"--numero", "--mes", "--entidade", "--pdf", "--ini"}, {"--help"});
    if (opts.flag("--help")) {
        std::cout << kUsoDoAnexo;
        return 0;
    }
    const std::string numero = opts.required("--numero");
    const auto escolhidos = anexosDaOpcao(numero);
    // The results are discarded: these calls check that both options were given before mes() and
    // entidade() are dereferenced below.
    opts.required("--mes");
    opts.required("--entidade");
    const int mes = *opts.mes();
    const std::string entidade = std::to_string(*opts.entidade());
    const bool todos = numero == "todos";
    const std::filesystem::path pdf = db::pathFromUtf8(opts.required("--pdf"));
    exigeDestino(pdf, todos);
    // The lambda's return value, 0 or 1, becomes the exit status.
    return withDataModule(opts.value("--ini"), [&](db::TDM& dm) {
        std::string itemDaEntidade;
        // The entity is matched by number as text. If several match, the last one's item is kept;
        // an empty item means the entity is not listed.
        for (const auto& e : exporter::entidadesDeGeracao(dm))
            if (e.numero == entidade) itemDaEntidade = e.item;
        if (itemDaEntidade.empty()) {
            std::cerr << "lurpago anexo: a entidade " << entidade << " não está cadastrada\n";
            return 1;
        }
        // The month indexes kMesesDeReferencia from zero, so --mes 03 reads element 2. The context
        // is built once and shared by every chosen annex.
        const reports::ContextoAnexo contexto = reports::contextoDoAnexo(
            dm.Conexao(), itemDaEntidade, std::string(exporter::kMesesDeReferencia[static_cast<std::size_t>(mes - 1)]),
            std::stoi(dm.cliente("MEXER")), NovoEmentario());
        // Annexes are written in order. A failure in writePdf leaves the files already written in
        // place and ends the run.
        for (const reports::DefinicaoAnexo* a : escolhidos) {
            const auto arquivo = arquivoDoAnexo(pdf, todos, *a);
            reports::writePdf(a->gera(dm.Conexao(), contexto), arquivo);
            std::cout << a->numero << "  " << a->nome << "  " << db::utf8FromPath(arquivo) << '\n';
        }
        return 0;
    });
}

}  // namespace lurpa::cli
