/*
 * Builds the installation the generator runs on: a temporary folder holding ARQ2018, TXT, a copy
 * of an empty database named TAVU2018.FDB, and a TAVU.INI pointing at the folder. The fixture then
 * opens its own attachment to that file to seed the client, entities and units. linhas() and
 * executa() commit each change in its own transaction. gera() runs one generator and reads its
 * file back as UTF-8.
 */
#include "export/monthly/contabil_fixture.h"

#include <fstream>

#include "base/funcoes.h"
#include "base/utf8.h"
#include "db/paths.h"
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
    // The database path ends in a slash, and Ano=2018 matches the ARQ2018 folder and the database
    // name.
    ini << "[TAVU]\nAno=2018\nServidor=\nUsuario=SYSDBA\nCaminho_Base_Dados=" << db::utf8FromPath(pasta) << "/\n";
    return pasta / "TAVU.INI";
}

}  // namespace

std::string trailer(int largura, int seq) {
    return "99" + std::string(static_cast<std::size_t>(largura - 8), ' ') + StrZero(std::to_string(seq), 6);
}

// Members are built in declaration order, so pasta_ exists before instala() runs for dm_, and
// gerador_ writes into pasta_'s TXT folder.
ContabilTest::ContabilTest() : dm_(instala(pasta_.path())), gerador_(dm_, pasta_.path() / "TXT") {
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

std::vector<std::string> ContabilTest::gera(Generator gerador, const LayoutArquivo& layout, int mes, int entidade) {
    gerador_.ctx.entidade = entidade;
    gerador_.roda(gerador, mes);
    std::vector<std::string> linhas;
    for (const std::string& linha :
         gerador_.linhas(gerador_.ctx.nomeMensal(layout.codigo), static_cast<std::size_t>(layout.largura))) {
        linhas.push_back(cp1252ToUtf8(linha));
    }
    return linhas;
}

}  // namespace lurpa::exporter::test
