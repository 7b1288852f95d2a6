/*
 * Runs one generator on its own for tests. The constructor fixes a monthly context for entity 1
 * and fiscal year 2018 in the given folder. `roda` then opens the snapshot reads and the writer's
 * run, hands the generator a Geracao over them and commits. `linhas` reads a written file back,
 * checking its framing, so it is called after `roda`.
 */
#include "export/engine/generator_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace lurpa::test {

// `observer` and `cancela_` are declared before the members built from them, so they already exist
// when `log_` and `arquivo_` take them.
GeradorIsolado::GeradorIsolado(db::TDM& dm, const std::filesystem::path& pasta)
    : log_(observer), arquivo_(observer, log_, cancela_), consultas_(dm, arquivo_) {
    std::filesystem::create_directories(pasta);
    ctx.tipo = exporter::TipoEntrega::MENSAL;
    ctx.entidade = 1;
    ctx.exercicio = 2018;
    ctx.pasta = pasta;
}

void GeradorIsolado::roda(exporter::Generator gerador, int mes) {
    ctx.mes = mes;
    consultas_.inicia();
    arquivo_.iniciaRun(ctx.pasta, 1);
    exporter::Geracao g{ctx, consultas_, arquivo_, log_};
    gerador(g);
    consultas_.termina(true);
}

std::vector<std::string> GeradorIsolado::linhas(const std::string& arquivo, std::size_t largura) const {
    std::ifstream in(ctx.pasta / arquivo, std::ios::binary);
    EXPECT_TRUE(in) << arquivo << " was not written";
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    // A final fragment without CR LF is reported and dropped. Each kept line is checked for width
    // and for a stray CR or LF, tagged with its 1-based line number.
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << arquivo << ": the last line does not end with CR LF";
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        EXPECT_EQ(lines.back().size(), largura) << arquivo << " line " << lines.size();
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << arquivo << " line " << lines.size();
        pos = end + 2;
    }
    return lines;
}

}  // namespace lurpa::test
