/*
 * Builds the CaixaTest fixture. instala lays out a temporary installation: a TAVU.INI and a copy
 * of an empty 2018 accounting database. The constructor opens that copy and adds the two entities
 * and three units every case starts with. Each helper inserts its rows in a transaction of its own
 * and commits it. gera runs one generator for a month, reads the TXT output back, and checks each
 * line's width and its CR LF ending before converting the line to UTF-8.
 */
#include "export/monthly/caixa_fixture.h"

#include <fstream>
#include <iterator>

#include "base/utf8.h"
#include "db/paths.h"
#include "export/monthly/common.h"
#include "support/tavudb_fixture.h"

namespace lurpa::exporter::test {

namespace fs = std::filesystem;

namespace {

// The installation the data module reads: TAVU.INI and, in ARQ2018, a copy of an empty
// accounting database.
fs::path instala(const fs::path& pasta) {
    // TXT is where gerador_ writes. ARQ2018 is where the INI's path and the year lead to the
    // database.
    fs::create_directories(pasta / "ARQ2018");
    fs::create_directories(pasta / "TXT");
    {
        lurpa::test::TavuDb vazio;
        vazio.db().detach();  // the file is complete on disk before it is copied
        // Without overwrite options, copy_file fails if the target exists. Each fixture's folder
        // starts fresh.
        fs::copy_file(vazio.path(), pasta / "ARQ2018" / "TAVU2018.FDB");
    }
    std::ofstream ini(pasta / "TAVU.INI", std::ios::binary);
    // The database path is written as a folder ending in "/", with the year given separately.
    ini << "[TAVU]\nAno=2018\nServidor=\nUsuario=SYSDBA\nCaminho_Base_Dados=" << db::utf8FromPath(pasta) << "/\n";
    return pasta / "TAVU.INI";
}

}  // namespace

// Every date the cases build falls in fiscal year 2018.
db::Date dia(int mes, int diaDoMes) { return db::Date{2018, mes, diaDoMes}; }

// pasta_ is declared before dm_, so the folder exists when instala runs in dm_'s initializer.
// banco_ is opened in the body, once the copy is in place.
CaixaTest::CaixaTest() : dm_(instala(pasta_.path())), gerador_(dm_, pasta_.path() / "TXT") {
    banco_.emplace(db::Attachment::open(lurpa::test::localParams(pasta_.path() / "ARQ2018" / "TAVU2018.FDB")));
    linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"},
           {{1, "PREFEITURA", 1, 1}, {2, "CÂMARA", 2, 2}});
    linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"},
           {{"01", "01", "001", "U1", "GABINETE", 1},
            {"01", "02", "001", "U2", "FINANÇAS", 2},
            {"02", "01", "001", "U9", "CÂMARA", 9}});
}

// Each call commits before returning, so a case's rows are stored before gera runs.
void CaixaTest::linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                       const std::vector<tavudb::demo::Row>& rows) {
    db::Transaction tx = banco_->begin();
    tavudb::demo::insertRows(tx, tabela, colunas, rows);
    tx.commit();
}

void CaixaTest::conta(int conta, Cell codlo, Cell banco, Cell agencia, Cell numero, Cell dv, Cell encerramento,
                      int empresa, Cell balco) {
    linhas("DESCON",
           {"CONTA", "EMPRESA", "CODLOCC", "BALCO", "BANCO", "AGENCIA_XML", "CONTA_XML", "DV_CONTA_XML", "DATA_ENCERRA"},
           {{conta, empresa, codlo, balco, banco, agencia, numero, dv, encerramento}});
}

// fonte "100000" gives FONGRUPO "1", FONCODIGO "00" and VINGRUPO "000". Shorter text truncates the
// columns, or throws when a start lies past the end.
void CaixaTest::detalhe(int conta, int contad, const char* balcoTce, const std::string& fonte,
                        const char* saldoInicial) {
    linhas("DESCON_DETALHE",
           {"CONTA", "CONTAD", "BALCO_TCE", "FONGRUPO", "FONCODIGO", "VINGRUPO", "SALDOINICIAL"},
           {{conta, contad, balcoTce, fonte.substr(0, 1), fonte.substr(1, 2), fonte.substr(3, 3),
             tavudb::demo::money(saldoInicial)}});
}

void CaixaTest::movimento(int conta, int contad, db::Date data, const char* credi, const char* debit, Cell cheqn,
                          Cell nome) {
    linhas("ORDCAI", {"CONTA", "CONTAD", "DTLAN", "CREDI", "DEBIT", "CHEQN", "NOME"},
           {{conta, contad, data, tavudb::demo::money(credi), tavudb::demo::money(debit), cheqn, nome}});
}

void CaixaTest::transferencia(db::Date data, int contaOrigem, int contadOrigem, int contaDestino, int contadDestino,
                              const char* valor) {
    linhas("TRANSFERENCIA", {"DTLAN", "CONTAORIGEM", "CONTADORIGEM", "CONTADESTINO", "CONTADDESTINO", "VALOR"},
           {{data, contaOrigem, contadOrigem, contaDestino, contadDestino, tavudb::demo::money(valor)}});
}

std::vector<std::string> CaixaTest::gera(Generator gerador, const std::string& codigo, const std::string& mes,
                                         int largura) {
    gerador_.roda(gerador, std::stoi(mes));
    std::ifstream in(pasta_.path() / "TXT" / gerador_.ctx.nomeMensal(codigo), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        // Lines are cut only at CR LF. A bare LF stays inside a line and is then reported by the
        // check below.
        const std::size_t fim = bytes.find("\r\n", inicio);
        // A last line without CR LF is reported once and dropped.
        if (fim == std::string::npos) {
            ADD_FAILURE() << codigo << ": the last line does not end with CR LF";
            break;
        }
        const std::string linha = bytes.substr(inicio, fim - inicio);
        // The width is checked on the raw bytes, before conversion. Accented characters count one
        // each, as in cp1252.
        EXPECT_EQ(linha.size(), static_cast<std::size_t>(largura)) << codigo << " line " << linhas.size() + 1;
        EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << codigo << " line " << linhas.size() + 1;
        // Converted so that expected strings can be written with UTF-8 accents, as "CÂMARA".
        linhas.push_back(cp1252ToUtf8(linha));
        inicio = fim + 2;
    }
    return linhas;
}

}  // namespace lurpa::exporter::test
