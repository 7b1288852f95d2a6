#include "export/monthly/contabil_fixture.h"

#include <fstream>
#include <iterator>

#include "base/funcoes.h"
#include "base/utf8.h"
#include "db/paths.h"
#include "export/engine/run_context.h"
#include "support/tavudb_fixture.h"

namespace lurpa::exporter::test {

namespace fs = std::filesystem;

namespace {

fs::path instala(const fs::path& pasta) {
    fs::create_directories(pasta / "ARQ2018");
    fs::create_directories(pasta / "TXT");
    {
        lurpa::test::TavuDb vazio;
        vazio.db().detach();  // the file is complete on disk before it is copied
        fs::copy_file(vazio.path(), pasta / "ARQ2018" / "TAVU2018.FDB");
    }
    std::ofstream ini(pasta / "TAVU.INI", std::ios::binary);
    ini << "[TAVU]\nAno=2018\nServidor=\nUsuario=SYSDBA\nCaminho_Base_Dados=" << db::utf8FromPath(pasta) << "/\n";
    return pasta / "TAVU.INI";
}

}  // namespace

std::string trailer(int largura, int seq) { return "99" + std::string(static_cast<std::size_t>(largura - 8), ' ') + StrZero(std::to_string(seq), 6); }

ContabilTest::ContabilTest() : dm_(instala(pasta_.path())), arqs_(dm_, observer_) {
    banco_.emplace(db::Attachment::open(lurpa::test::localParams(pasta_.path() / "ARQ2018" / "TAVU2018.FDB")));
    linhas("CADCLI", {"MEXER", "EST", "EMPRESA", "COD_MUNIC"}, {{"2018", "GO", 1, "0987"}});
    linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"}, {{1, "PREFEITURA", 1, 1}, {2, "CÂMARA", 2, 2}});
    linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP", "CODTCE"},
           {{"01", "02", "001", "01.02.001", "GABINETE", 1, 1},
            {"01", "03", "001", "01.03.001", "ADMINISTRAÇÃO", 2, 4},
            {"02", "01", "001", "02.01.001", "CÂMARA", 9, 1}});
}

void ContabilTest::linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                          const std::vector<tavudb::demo::Row>& rows) {
    db::Transaction tx = banco_->begin();
    tavudb::demo::insertRows(tx, tabela, colunas, rows);
    tx.commit();
}

void ContabilTest::executa(const std::string& sql) {
    db::Transaction tx = banco_->begin();
    tx.execute(sql);
    tx.commit();
}

std::vector<std::string> ContabilTest::gera(const char* codigo, Generator gerador, const LayoutArquivo& layout,
                                            const std::string& mes, int entidade) {
    const RunContext ctx = contextoDaEscolha("MENSAL", mes, std::to_string(entidade), pasta_.path() / "TXT", false);
    arqs_.Gera_arquivos(ctx, {{codigo, gerador, &layout}});
    std::ifstream in(pasta_.path() / "TXT" / (codigo + mes + "18.txt"), std::ios::binary);
    if (!in) {
        std::string caixas;
        for (const MessageBox& m : mensagens_.shown) caixas += " [" + m.text + "]";
        ADD_FAILURE() << codigo << ": no file; the run said" << caixas;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", inicio);
        if (fim == std::string::npos) {
            ADD_FAILURE() << codigo << ": the last line does not end with CR LF";
            break;
        }
        const std::string linha = bytes.substr(inicio, fim - inicio);
        EXPECT_EQ(linha.size(), static_cast<std::size_t>(layout.largura)) << codigo << " line " << linhas.size() + 1;
        linhas.push_back(cp1252ToUtf8(linha));
        inicio = fim + 2;
    }
    return linhas;
}

}  // namespace lurpa::exporter::test
