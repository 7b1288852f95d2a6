#include "export/planning/planejamento_fixture.h"

#include <fstream>
#include <iterator>

#include "base/utf8.h"

namespace lurpa::exporter::test {

db::Date dia(int ano, int mes, int diaDoMes) { return db::Date{ano, mes, diaDoMes}; }

PlanejamentoTest::PlanejamentoTest() : dm_(tavu_.iniFile()) {
    ctx_.tipo = TipoEntrega::LOA;
    ctx_.entidade = 1;
    ctx_.pasta = tavu_.folder();
    ctx_.exercicio = 2018;
    ctx_.entidadeTCE = "1";
    ctx_.codMunicipio = "0987";
    linhas("CADCLI", {"MEXER", "EST", "EMPRESA", "COD_MUNIC"}, {{"2018", "GO", 1, "0987"}});
}

void PlanejamentoTest::linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                              const std::vector<tavudb::demo::Row>& rows) {
    db::Transaction tx = tavu_.db().begin();
    tavudb::demo::insertRows(tx, tabela, colunas, rows);
    tx.commit();
}

std::vector<std::string> PlanejamentoTest::gera(Generator gerador, const std::string& arquivo, int largura) {
    arquivo_.iniciaRun(ctx_.pasta, 11);
    consultas_.inicia();
    Geracao g{ctx_, consultas_, arquivo_, log_};
    gerador(g);
    consultas_.termina(true);

    std::ifstream in(tavu_.folder() / arquivo, std::ios::binary);
    EXPECT_TRUE(in) << arquivo << " was not written";
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", inicio);
        if (fim == std::string::npos) {
            ADD_FAILURE() << arquivo << ": the last line does not end with CR LF";
            break;
        }
        const std::string linha = bytes.substr(inicio, fim - inicio);
        EXPECT_EQ(linha.size(), static_cast<std::size_t>(largura)) << arquivo << " line " << linhas.size() + 1;
        linhas.push_back(cp1252ToUtf8(linha));
        inicio = fim + 2;
    }
    return linhas;
}

std::vector<std::string> PlanejamentoTest::codigos() const {
    std::vector<std::string> todos;
    for (const LogEntry& e : log()) todos.push_back(e.erro);
    return todos;
}

}  // namespace lurpa::exporter::test
