/*
 * Checks one path against every known layout, prints a verdict for each file and then a summary.
 * The arguments are read by hand rather than through Options. A read failure answers 2; otherwise
 * the status is 1 when any file has a problem and 0 when none has.
 */
#include "cli/verificar.h"

#include <iostream>
#include <optional>

#include "cli/options.h"
#include "db/paths.h"
#include "export/generator_table.h"
#include "export/delivery_files.h"
#include "export/verification.h"

namespace lurpa::cli {

const char* const kUsoDoVerificar =
    "uso: lurpago verificar CAMINHO\n"
    "Verifica, antes da entrega ao tribunal, os arquivos TXT gerados: CAMINHO é um arquivo, uma\n"
    "pasta (os seus arquivos .txt) ou o arquivo ZIP da entrega. Cada linha é conferida com o layout\n"
    "do arquivo: tamanho, CR LF no fim, tipo de registro, dígitos, valores, datas, número da linha,\n"
    "registro 99 e caracteres da página de código Windows-1252. Nada é alterado.\n"
    "Saída: 0 todos corretos, 1 algum arquivo com problemas, 2 uso incorreto ou caminho ilegível.\n";

namespace {

// The singular form is used only for exactly one, so problemas(0) gives "0 problemas".
std::string problemas(int n) { return std::to_string(n) + (n == 1 ? " problema" : " problemas"); }

void imprime(const exporter::ArquivoVerificado& arquivo) {
    if (arquivo.ok()) {
        std::cout << arquivo.nome << ": OK\n";
        return;
    }
    std::cout << arquivo.nome << ": " << problemas(arquivo.totalDeProblemas) << '\n';
    for (const auto& p : arquivo.problemas) std::cout << "  " << exporter::textoDoProblema(p) << '\n';
    // problemas may list fewer entries than totalDeProblemas counts; the rest are summed, so a
    // total of 120 with 100 listed prints "... e mais 20 problemas".
    const int restantes = arquivo.totalDeProblemas - static_cast<int>(arquivo.problemas.size());
    if (restantes > 0) std::cout << "  ... e mais " << problemas(restantes) << '\n';
}

}  // namespace

int verificar(const std::vector<std::string>& args) {
    std::optional<std::string> caminho;
    for (const std::string& a : args) {
        // Help is honoured even after the path, but only if no earlier word has already thrown a
        // usage error.
        if (a == "--help" || a == "-h") {
            std::cout << kUsoDoVerificar;
            return 0;
        }
        // Only words starting with "--" count as options, so any other word beginning with a
        // single hyphen, other than -h, is taken as the path.
        if (a.starts_with("--")) throw UsageError("opção desconhecida: " + a);
        if (caminho) throw UsageError("informe um só caminho");
        caminho = a;
    }
    if (!caminho) throw UsageError("informe o arquivo, a pasta ou o ZIP a verificar");

    const auto layouts = exporter::todosOsLayouts();
    std::vector<exporter::ArquivoVerificado> arquivos;
    try {
        arquivos = exporter::verificaCaminho(db::pathFromUtf8(*caminho), layouts);
    } catch (const exporter::ErroDeLeitura& e) {
        std::cerr << "lurpago verificar: " << e.what() << '\n';
        return 2;
    }
    int comProblemas = 0;
    for (const auto& arquivo : arquivos) {
        imprime(arquivo);
        if (!arquivo.ok()) ++comProblemas;
    }
    // When verificaCaminho returns no files, the summary counts 0 and the status is 0.
    std::cout << arquivos.size() << (arquivos.size() == 1 ? " arquivo verificado" : " arquivos verificados");
    if (comProblemas == 0)
        std::cout << ", sem problemas.\n";
    else
        std::cout << ", " << comProblemas << " com problemas.\n";
    return comProblemas == 0 ? 0 : 1;
}

}  // namespace lurpa::cli
