/*
 * Drives TDMArqs::Gera_arquivos end to end against a small demo database and an output folder, one
 * outcome per test. Fake generators record their calls in g_chamadas and write files through
 * kLayout, and the fixture seeds a database that passes every check for entity 1. Each test spoils
 * that database or swaps the generator list to force a refusal, a success with an archive, errors,
 * a cancel, a rethrown failure or an incomplete delivery. Assertions read the messenger's boxes,
 * the observer's recorded events, the run's log from CdsLog() and the files left in the output
 * folder. The fixture constructor resets the globals that the generators share.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "db/paths.h"
#include "db/tdm.h"
#include "demo/rows.h"
#include "export/engine/encoder.h"
#include "export/engine/file_names.h"
#include "export/engine/folder_lock.h"
#include "export/generator_table.h"
#include "export/engine/recording_observer.h"
#include "export/engine/tdmarqs.h"
#include "registers/renumeracao_contabil.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;
using tavudb::demo::Row;

// The solution text of each pre-check log entry. The refusal boxes of the later checks append
// "!!!" to it.
const char* const kConfigure = "Clique no botão Configurações e informe";

// A file of the run's tests: a text record and an amount record, 18 characters a line.
constexpr auto kCamposTexto = std::to_array<Campo>({{"Texto", Tipo::S, 10}});
constexpr auto kCamposValor = std::to_array<Campo>({{"Valor", Tipo::V, 10}});
constexpr Registro kTexto{"10", kCamposTexto};
constexpr Registro kValor{"20", kCamposValor};
constexpr Registro kRegistros[] = {kTexto, kValor};
constexpr LayoutArquivo kLayout{"AAA", Entrega::Mensal, 18, kRegistros};
// Evaluated at compile time, so a layout that consistente() rejects stops the build instead of
// failing the tests.
static_assert(kLayout.consistente());

// What the generators of a test saw.
std::vector<std::string> g_chamadas;
TDMArqs* g_arqs = nullptr;  // the run under test, for the generator that cancels it

// Names its file after the month and logs an "aviso" entry. SuccessWithWarningsIsZipped expects
// this to leave the file in state ComAdvertencia.
void geradorComAdvertencia(Geracao& g) {
    const std::string mes = g.ctx.mesTexto();
    g_chamadas.push_back("A" + mes);
    g.arq.Criar_Arquivo(kLayout, "AAA" + mes + ".txt");
    g.loga("M.AAA.0001", "aviso", "A", "p", "s");
    // The text joins the context's year, municipality code and court entity code, all filled from
    // the fixture's rows.
    g.arq.grava(kTexto, {g.ctx.exercTexto() + g.ctx.codMunicipio + g.ctx.entidadeTCE});
    g.arq.Fechar_Arquivo();
}

// Opens and closes its file with no records. The run expects that file to end as NenhumaInformacao
// and still to be kept and archived.
void geradorVazio(Geracao& g) {
    g_chamadas.push_back("B" + g.ctx.mesTexto());
    g.arq.Criar_Arquivo(kLayout, "BBB.TXT");
    g.arq.Fechar_Arquivo();
}

// The "erro" log entry is what ends the run as Errors, with an error box and no archive.
void geradorComErro(Geracao& g) {
    g_chamadas.push_back("E" + g.ctx.mesTexto());
    g.arq.Criar_Arquivo(kLayout, "EEE.TXT");
    g.loga("M.EEE.0001", "erro", "E", "p", "s");
    g.arq.grava(kTexto, {""});
    g.arq.Fechar_Arquivo();
}

// Cancels through g_arqs in the middle of a file. The record written after the cancel shows the
// file is removed whatever is written once the run is cancelled.
void geradorCancelado(Geracao& g) {
    g_chamadas.push_back("C" + g.ctx.mesTexto());
    g.arq.Criar_Arquivo(kLayout, "CCC.TXT");
    g.arq.grava(kTexto, {"x"});
    g_arqs->Cancelar();  // the user presses "Cancelar" while the file is written
    g.arq.grava(kTexto, {"y"});
    g.arq.Fechar_Arquivo();
}

void geradorQueFalha(Geracao& g) {
    g_chamadas.push_back("F" + g.ctx.mesTexto());
    g.arq.Criar_Arquivo(kLayout, "FFF.TXT");
    g.arq.grava(kTexto, {"x"});
    throw std::runtime_error("disco cheio");
}

// Writes no file at all, so the run has nothing to archive.
void geradorSemArquivo(Geracao&) {}

// Numbers the unit as the payment-order file numbers its orders: a write of the run.
void geradorQueNumera(Geracao& g) {
    g.arq.Criar_Arquivo(kLayout, "NNN.TXT");
    // The "is distinct from" guard makes the update touch the row only while the name still
    // differs. This update is the write that the commit-trigger and row-lock tests hook into.
    g.db.Executa(db::Sql("update tabunidade set nome = ? where codlo = ? and nome is distinct from ?",
                         {"NUMERADA", "U1", "NUMERADA"}));
    g.arq.Fechar_Arquivo();
}

// Text in a V field cannot be encoded. The run is expected to log M.TIP.0001 and go on to the next
// generator rather than throw.
void geradorComValorInvalido(Geracao& g) {
    g.arq.Criar_Arquivo(kLayout, "VVV.TXT");
    g.arq.grava(kValor, {"não é número"});
    g.arq.Fechar_Arquivo();
}

void geradorQuePerdeUmArquivo(Geracao& g) {
    geradorVazio(g);
    // The file is removed after it is closed, so it is listed as written but missing when the
    // archive is built.
    fs::remove(g.ctx.pasta / "BBB.TXT");  // gone before the archive is made
}

// Reads the units twice, as a master query and its detail query would, while another
// connection commits a new unit in between.
std::function<void()> g_entreAsLeituras;
// The counts of the master read, then the detail read.
std::vector<std::int64_t> g_contagens;

// SQL and Consulta both read through the run's connection. The test expects both counts to be 1
// even though g_entreAsLeituras commits a second unit between them.
void geradorMestreDetalhe(Geracao& g) {
    g.arq.Criar_Arquivo(kLayout, "MMM.TXT");
    const db::DataSet mestre = g.db.SQL("select count(*) as n from tabunidade");
    g_entreAsLeituras();
    const db::DataSet detalhe = g.db.Consulta("select count(*) as n from tabunidade");
    g_contagens = {mestre[0]["n"].asInt(), detalhe[0]["n"].asInt()};
    g.arq.Fechar_Arquivo();
}

// The default generator list of gera(): one file with a warning and one empty file.
const std::vector<GeneratorEntry> kSucesso = {{"AAA", &geradorComAdvertencia, &kLayout},
                                              {"BBB", &geradorVazio, &kLayout}};

// A small database that passes every check for entity 1: each test spoils what its case needs.
class GenerationRunTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so tavu_ exists before dm_ reads its INI, and
    // observer_ exists before arqs_ receives it.
    GenerationRunTest() : dm_(tavu_.iniFile()), arqs_(dm_, observer_) {
        // The globals outlive each test, so every test starts from no recorded calls and points
        // g_arqs at its own run.
        g_chamadas.clear();
        g_arqs = &arqs_;
        fs::create_directories(saida_);
        // Seeds exercise 2018, municipality 52001, entity 1 of type 1 with court code 101, unit U1
        // with court code 1, and one ordinary allocation in U1.
        linhas("CADCLI", {"MEXER", "EST", "COD_MUNIC"}, {{"2018", "GO", "52001"}});
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"}, {{1, "PREFEITURA", 1, 101}});
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"},
               {{"01", "01", "001", "U1", "GABINETE", 1}});
        dotacao(1, 1);
    }

    // Commits each insert in its own transaction, so a run started afterwards sees the rows.
    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas, const std::vector<Row>& rows) {
        db::Transaction tx = tavu_.db().begin();
        tavudb::demo::insertRows(tx, tabela, colunas, rows);
        tx.commit();
    }
    void executa(const std::string& sql) { tavu_.db().execute(sql); }
    // A budget allocation of the ordinary kind in unit U1.
    void dotacao(int ficha, int empresa) {
        linhas("DESDIS", {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "EXTRA"},
               {{ficha, empresa, "01", "01", "001", "N"}});
    }

    // The entity defaults to "1", the entity the fixture makes complete. The output folder is
    // always saida_.
    RunOutcome gera(const std::string& tipo, const std::string& mes,
                    const std::vector<GeneratorEntry>& geradores = kSucesso, const std::string& entidade = "1") {
        return arqs_.Gera_arquivos(contextoDaEscolha(tipo, mes, entidade, saida_, true), geradores);
    }

    std::vector<std::string> textos() const {
        std::vector<std::string> out;
        for (const auto& box : messenger_.shown) out.push_back(box.text);
        return out;
    }
    // The lock file is left out so the lists hold only delivery files. They are sorted because
    // directory order is unspecified.
    std::vector<std::string> arquivosNaSaida() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(saida_)) {
            if (e.path().filename() != ".lurpago.lock") out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    test::TavuInstallation tavu_;
    fs::path saida_ = tavu_.folder() / "saida";  // given without a final separator
    db::TDM dm_;
    test::RecordingObserver observer_;
    test::RecordingMessenger messenger_;
    TDMArqs arqs_;
};

// The three texts are compared with the single log entry that a pre-check refusal leaves.
struct PreCheckCase {
    const char* name;
    std::vector<const char*> sql;  // what spoils the database
    const char* erro;
    const char* descricao;
    const char* problema;
};

class PreCheckTest : public GenerationRunTest, public ::testing::WithParamInterface<PreCheckCase> {};

// Pre-checks look at every entity, not just the chosen one. A refusal logs exactly one entry of
// type "I" with no file or line, shows one warning, switches to the log tab once, and calls no
// generator.
TEST_P(PreCheckTest, RefusesTheRunWhateverEntityIsChosen) {
    for (const char* sql : GetParam().sql) executa(sql);
    EXPECT_EQ(gera("MENSAL", "03 - MARÇO"), RunOutcome::RefusedByPreChecks);

    ASSERT_EQ(arqs_.CdsLog().size(), 1u);
    const LogEntry& e = arqs_.CdsLog()[0];
    EXPECT_EQ(e.erro, GetParam().erro);
    EXPECT_EQ(e.descricao, GetParam().descricao);
    EXPECT_EQ(e.problema, GetParam().problema);
    EXPECT_EQ(e.tipo, "I");
    EXPECT_EQ(e.arquivo, "");
    EXPECT_EQ(e.linha, 0);
    EXPECT_EQ(e.solucao, kConfigure);
    EXPECT_EQ(textos(), std::vector<std::string>{"Existem inconsistências a serem corrigidas!!!"});
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(observer_.logTabShown, 1);
    EXPECT_TRUE(g_chamadas.empty());
    EXPECT_TRUE(arquivosNaSaida().empty());
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    GenerationRun, PreCheckTest,
    ::testing::Values(
        // the chosen entity 1 is complete; the câmara, another entity, lacks its court code
        PreCheckCase{"OtherEntityWithoutCourtCode",
                     {"insert into tabempresa (empresa, nome, tipo) values (2, 'CÂMARA', 2)",
                      "insert into desdis (ficha, empresa, poder, orgao, unidade, extra) "
                      "values (2, 2, '01', '01', '001', 'N')"},
                     "I.0001", "Código do NORVA Inválido",
                     "Código do NORVA não informado para a Unidade Gestora 2-CÂMARA"},
        PreCheckCase{"EntityWithoutType",
                     {"update tabempresa set tipo = null"},
                     "I.0002", "Tipo do Orgão Inválido",
                     "Tipo do Orgão (tabela NORVA) não informado para a Unidade Gestora 1-PREFEITURA"},
        PreCheckCase{"UnitWithoutCourtCode",
                     {"update tabunidade set codaudesp = null"},
                     "I.0003", "Código do NORVA Inválido",
                     "Código do NORVA não informado para a Unidade Executora U1-GABINETE"},
        // revenue only: REC and ARE join the unit's code and would leave the revenue out
        PreCheckCase{"RevenueUnitWithoutCourtCode",
                     {"insert into tabunidade (poder, orgao, unidade, codlo, nome) values ('01', '03', '001', 'U3', "
                      "'FUNDO')",
                      "insert into recdis (ficha, empresa, codlorec, extra) values (1, 1, 'U3', 'N')"},
                     "I.0003", "Código do NORVA Inválido",
                     "Código do NORVA não informado para a Unidade Executora U3-FUNDO"},
        PreCheckCase{"FundebDeductionsToCorrelate",
                     {"insert into recorc_deducoes (codre, ficha, codre_ref, cod_tce) values ('1', 1, '2', '')",
                      "insert into recorc_deducoes (codre, ficha, codre_ref) values ('3', 1, '4')"},
                     "I.0004", "Deduções do Fundeb", "Existem Códigos de Receita do Fundeb a Correlacionar"}),
    [](const auto& info) { return std::string(info.param.name); });

// These checks look only at the chosen entity. A refusal is one warning box and nothing in the
// log, in contrast to the pre-checks. "0003" picks entity 3 just as "3" would.
TEST_F(GenerationRunTest, EntityWithoutAllocationsIsCheckedWhenChosen) {
    struct Case {
        const char* sql;
        const char* entidade;
        const char* mensagem;
    };
    // "\r" separates the lines of a message box.
    const Case cases[] = {
        {"insert into tabempresa (empresa, nome, tipo) values (3, 'FUNDO', 1)", "0003",
         "Código do NORVA para a Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"insert into tabempresa (empresa, nome, codaudesp) values (3, 'FUNDO', 103)", "0003",
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"update cadcli set cod_munic = ' '", "1",
         "Código do Município não informado!!!\rClique no botão Configurações e informe!!!"},
        {"delete from tabempresa where empresa = 99", "99",  // no such entity
         "A Unidade Gestora 99 não existe na base de dados!!!"},
    };
    for (const Case& c : cases) {
        // Each case restores what the previous one spoiled before spoiling its own field.
        executa("delete from tabempresa where empresa = 3");
        executa("update cadcli set cod_munic = '52001'");
        executa(c.sql);
        messenger_.shown.clear();
        EXPECT_EQ(gera("MENSAL", "03", kSucesso, c.entidade), RunOutcome::RefusedByCheck) << c.sql;
        EXPECT_EQ(textos(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(messenger_.shown.at(0).kind, MsgKind::Warning);
    }
    EXPECT_TRUE(g_chamadas.empty());
    EXPECT_TRUE(arqs_.CdsLog().empty());
}

// Only entity 1's March entry lacks SEQ_SAGRES. April's entry has one, and the third row belongs
// to entity 2, so only MENSAL for March is refused. LOA and FOLHA ignore the entries.
TEST_F(GenerationRunTest, EntriesWithoutCourtSequenceBlockOnlyTheMonthlyBalanceOfTheirMonth) {
    linhas("CONDIA_TCE", {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES"},
           {{1, 10, 1, tavudb::demo::date(2018, 3, 15), nullptr},
            {1, 11, 1, tavudb::demo::date(2018, 4, 2), 7},
            {2, 12, 1, tavudb::demo::date(2018, 4, 2), nullptr}});  // another entity's
    const std::string mensagem =
        "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão \"Acerto Seq.Contábil\" e efetue!!!";
    struct Case {
        const char* tipo;
        const char* mes;
        RunOutcome esperado;
    };
    for (const Case& c : {Case{"MENSAL", "03 - MARÇO", RunOutcome::RefusedByCheck},
                          Case{"MENSAL", "04 - ABRIL", RunOutcome::Success},
                          Case{"LOA", "", RunOutcome::Success},
                          Case{"FOLHA", "03 - MARÇO", RunOutcome::Success}}) {
        messenger_.shown.clear();
        EXPECT_EQ(gera(c.tipo, c.mes), c.esperado) << c.tipo << " " << c.mes;
        const bool recusada = c.esperado == RunOutcome::RefusedByCheck;
        EXPECT_EQ(!messenger_.shown.empty() && messenger_.shown[0].text == mensagem, recusada) << c.tipo << " " << c.mes;
    }
    // The refused March run adds no calls. LOA, chosen without a month, runs its generators with
    // month text "00".
    EXPECT_EQ(g_chamadas, (std::vector<std::string>{"A04", "B04", "A00", "B00", "A03", "B03"}));
}

TEST_F(GenerationRunTest, TheMonthRefusedForItsEntriesWithoutNumberRunsOnceTheyAreRenumbered) {
    executa("update tabempresa set trava = '2018-03-31' where empresa = 1");
    linhas("CONDIA_TCE", {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE"},
           {{1, 10, 1, tavudb::demo::date(2018, 3, 15), nullptr, 1, "101", "K1"},
            {1, 10, 2, tavudb::demo::date(2018, 3, 15), nullptr, 1, "101", "K1"}});
    // The two items of sequence 10 have no court number, so March is refused before any generator
    // runs.
    EXPECT_EQ(gera("MENSAL", "03 - MARÇO"), RunOutcome::RefusedByCheck);
    EXPECT_TRUE(g_chamadas.empty());

    // After acertaSequencial renumbers the entries, the same choice runs to the success box.
    registers::acertaSequencial(tavu_.db(), 3, 1);
    messenger_.shown.clear();
    EXPECT_EQ(gera("MENSAL", "03 - MARÇO"), RunOutcome::Success);
    EXPECT_EQ(textos(), std::vector<std::string>{"Arquivos gerados com Sucesso!!!"});
}

// The context is filled from CADCLI and TABEMPRESA. The archive is named from the kind, the entity
// and the two-digit month. The observer sees the list cleared once, one finished state per file
// and a single wait while compacting.
TEST_F(GenerationRunTest, SuccessWithWarningsIsZipped) {
    EXPECT_EQ(gera("MENSAL", "03 - MARÇO"), RunOutcome::Success);

    EXPECT_EQ(g_chamadas, (std::vector<std::string>{"A03", "B03"}));
    EXPECT_EQ(textos(), std::vector<std::string>{"Arquivos gerados com Sucesso!!!"});
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Information);
    EXPECT_EQ(arqs_.contexto().exercicio, 2018);
    EXPECT_EQ(arqs_.contexto().codMunicipio, "52001");
    EXPECT_EQ(arqs_.contexto().entidadeTCE, "101");
    EXPECT_EQ(arqs_.NomeZip(), "NORVA_MENSAL_1_03.zip");
    EXPECT_EQ(observer_.listCleared, 1);
    ASSERT_EQ(observer_.finished.size(), 2u);
    EXPECT_EQ(observer_.finished[0].state, FileState::ComAdvertencia);
    EXPECT_EQ(observer_.finished[1].state, FileState::NenhumaInformacao);
    EXPECT_EQ(observer_.waits, std::vector<std::string>{"Aguarde...\rCompactando arquivos"});
    EXPECT_EQ(observer_.waitsFinished, 1);
    EXPECT_EQ(arquivosNaSaida(),
              (std::vector<std::string>{"AAA03.txt", "BBB.TXT", "NORVA_MENSAL_1_03.zip"}));
    // ListaArq keeps the files in generation order, as full paths under the output folder.
    EXPECT_EQ(arqs_.ListaArq(), (std::vector<fs::path>{saida_ / "AAA03.txt", saida_ / "BBB.TXT"}));
}

// An error leaves the written files in place but builds no archive, and shows an error box instead
// of the success message.
TEST_F(GenerationRunTest, ErrorsEndWithoutArchive) {
    EXPECT_EQ(gera("MENSAL", "03", {{"AAA", &geradorComAdvertencia, &kLayout}, {"EEE", &geradorComErro, &kLayout}}), RunOutcome::Errors);
    EXPECT_EQ(textos(), std::vector<std::string>{"Arquivos gerados com Erro!!!"});
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(arquivosNaSaida(), (std::vector<std::string>{"AAA03.txt", "EEE.TXT"}));
}

// Cancel stops before BBB's generator and shows no box. Only the file being written is removed,
// and the observer still gets its final state and status.
TEST_F(GenerationRunTest, CancelIsASilentAbortThatRemovesTheFileBeingWritten) {
    EXPECT_EQ(gera("MENSAL", "03", {{"AAA", &geradorComAdvertencia, &kLayout},
                                    {"CCC", &geradorCancelado, &kLayout},
                                    {"BBB", &geradorVazio, &kLayout}}),
              RunOutcome::Cancelled);
    EXPECT_EQ(g_chamadas, (std::vector<std::string>{"A03", "C03"}));
    EXPECT_TRUE(messenger_.shown.empty());
    EXPECT_EQ(arquivosNaSaida(), std::vector<std::string>{"AAA03.txt"});
    ASSERT_EQ(observer_.finished.size(), 2u);  // the list ends with the removed file's state
    EXPECT_EQ(observer_.finished[1].arquivo, "CCC.TXT");
    EXPECT_EQ(observer_.finished[1].status, "REMOVIDO: GERAÇÃO CANCELADA");
    EXPECT_EQ(observer_.finished[1].state, FileState::DadosIncorretos);
    EXPECT_EQ(arqs_.UltimoResultado(), RunOutcome::Cancelled);
}

void geradorDoAAA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayout, nomeDoArquivo(g.ctx, "AAA"));
    g.arq.grava(kTexto, {"a"});
    g.arq.Fechar_Arquivo();
}

void geradorDoIDE(Geracao& g) {
    g.arq.Criar_Arquivo(kLayout, nomeDoArquivo(g.ctx, "IDE"));
    g.arq.Fechar_Arquivo();
}

// A run cut short leaves no file of an earlier run of the same delivery beside its own, nor
// that delivery's archive; what belongs to other deliveries or to the user stays.
TEST_F(GenerationRunTest, ARunRemovesTheDeliveryItWritesBeforeWritingIt) {
    // nomeDoArquivo gives AAA a name with month and year, such as AAA0318.txt for March 2018, and
    // gives IDE the one name every month shares, as the listings below show.
    const std::vector<GeneratorEntry> entrega = {{"IDE", &geradorDoIDE, &kLayout}, {"AAA", &geradorDoAAA, &kLayout}};
    ASSERT_EQ(gera("MENSAL", "03", entrega), RunOutcome::Success);
    ASSERT_EQ(gera("MENSAL", "02", entrega), RunOutcome::Success);
    std::ofstream(saida_ / "NOTAS.txt") << "the user's";
    // February's run kept March's IDE.TXT (a name every month shares) in .anterior.
    EXPECT_EQ(arquivosNaSaida(), (std::vector<std::string>{".anterior", "AAA0218.txt", "AAA0318.txt", "IDE.TXT",
                                                           "NORVA_MENSAL_1_02.zip", "NORVA_MENSAL_1_03.zip", "NOTAS.txt"}));

    EXPECT_EQ(gera("MENSAL", "03", {{"IDE", &geradorCancelado, &kLayout}, {"AAA", &geradorDoAAA, &kLayout}}),
              RunOutcome::Cancelled);
    // The earlier March delivery went into .anterior; nothing of the cancelled run is left.
    EXPECT_EQ(arquivosNaSaida(),
              (std::vector<std::string>{".anterior", "AAA0218.txt", "NORVA_MENSAL_1_02.zip", "NOTAS.txt"}));
}

// The check refuses the run before anything of the earlier delivery is moved, so its file stays
// where it was.
TEST_F(GenerationRunTest, ARefusedRunLeavesTheEarlierDeliveryAlone) {
    ASSERT_EQ(gera("MENSAL", "03", {{"AAA", &geradorDoAAA, &kLayout}}), RunOutcome::Success);
    executa("update cadcli set cod_munic = null");
    EXPECT_EQ(gera("MENSAL", "03", {{"AAA", &geradorDoAAA, &kLayout}}), RunOutcome::RefusedByCheck);
    EXPECT_TRUE(fs::exists(saida_ / "AAA0318.txt"));
}

// Seeds both a completed delivery for March and a leftover temporary archive, so the failed run
// must clear both.
TEST_F(GenerationRunTest, AFailureRemovesTheFileBeingWrittenAndTheStaleArchiveAndIsRethrown) {
    ASSERT_EQ(gera("MENSAL", "03"), RunOutcome::Success);  // an earlier delivery of the month
    std::ofstream(saida_ / "NORVA_MENSAL_1_03.zip.tmp.Ab12") << "left by an interrupted archive";
    EXPECT_THROW(gera("MENSAL", "03", {{"AAA", &geradorComAdvertencia, &kLayout}, {"FFF", &geradorQueFalha, &kLayout},
                                       {"BBB", &geradorVazio, &kLayout}}),
                 std::runtime_error);
    // The exception escapes Gera_arquivos, yet UltimoResultado still records Failed.
    EXPECT_EQ(arqs_.UltimoResultado(), RunOutcome::Failed);
    // The earlier run's BBB.TXT and archive moved into .anterior before this run wrote; AAA03.txt
    // (month digits without the year) is no name of the delivery, and this run wrote it again.
    EXPECT_EQ(arquivosNaSaida(), (std::vector<std::string>{".anterior", "AAA03.txt"}));
    ASSERT_FALSE(arqs_.CdsLog().empty());
    const LogEntry& e = arqs_.CdsLog().back();
    EXPECT_EQ(e.erro, "ARQ.0001");
    EXPECT_EQ(e.arquivo, "FFF.TXT");
    EXPECT_NE(e.problema.find("disco cheio"), std::string::npos) << e.problema;
}

// The encoding error is logged and the remaining generators run, so the outcome is Errors and not
// an exception.
TEST_F(GenerationRunTest, AValueThatCannotBeEncodedIsAnErrorOfTheRunNotAFailure) {
    EXPECT_EQ(gera("MENSAL", "03", {{"VVV", &geradorComValorInvalido, &kLayout}, {"BBB", &geradorVazio, &kLayout}}),
              RunOutcome::Errors);
    EXPECT_EQ(g_chamadas, std::vector<std::string>{"B03"});  // the next file was written too
    EXPECT_EQ(arqs_.CdsLog().at(0).erro, "M.TIP.0001");
}

// An entry without a generator is a kind not yet built. When some kinds are built, the run still
// archives and ends Incomplete, logging I.0005 of type "A" with the missing codes joined by ", ".
// When none are built, the run is refused with the delivery's name.
TEST_F(GenerationRunTest, AKindPartlyBuiltEndsIncompleteAndOneNotBuiltIsRefused) {
    EXPECT_EQ(gera("MENSAL", "03", {{"AAA", &geradorComAdvertencia, &kLayout}, {"XXX", nullptr, nullptr},
                                    {"YYY", nullptr, nullptr}}),
              RunOutcome::Incomplete);
    const LogEntry& e = arqs_.CdsLog().at(0);
    EXPECT_EQ(e.erro, "I.0005");
    EXPECT_EQ(e.tipo, "A");
    EXPECT_NE(e.problema.find("XXX, YYY"), std::string::npos) << e.problema;
    EXPECT_EQ(textos().back(), "Arquivos gerados com Sucesso, mas a entrega está incompleta!!!\r"
                               "Veja na aba \"Log de Erros\" os arquivos que faltam.");
    EXPECT_TRUE(fs::exists(saida_ / "NORVA_MENSAL_1_03.zip"));

    messenger_.shown.clear();
    EXPECT_EQ(gera("LOA", "", {{"XXX", nullptr, nullptr}}), RunOutcome::RefusedByCheck);
    EXPECT_EQ(textos(), std::vector<std::string>{"Os arquivos da entrega LOA ainda não são gerados por esta versão do "
                                                 "programa!!!"});
}

// A FolderLock held on the output folder refuses the run before any generator is called.
TEST_F(GenerationRunTest, OneRunPerOutputFolder) {
    const FolderLock outra(saida_);  // another run writing into the folder
    ASSERT_TRUE(outra.obtido());
    EXPECT_EQ(gera("MENSAL", "03"), RunOutcome::RefusedByCheck);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_NE(textos()[0].find("Outra geração está gravando arquivos na pasta"), std::string::npos);
    EXPECT_TRUE(g_chamadas.empty());
}

// BBB.TXT is gone when the archive is built, so the run ends Errors and shows only the archive
// error. That same text becomes the last log entry and counts one general error. No archive is
// left, and AAA03.txt stays.
TEST_F(GenerationRunTest, ArchiveFailureIsAnErrorAndLeavesNoArchive) {
    EXPECT_EQ(gera("MENSAL", "03", {{"AAA", &geradorComAdvertencia, &kLayout}, {"BBB", &geradorQuePerdeUmArquivo, &kLayout}}),
              RunOutcome::Errors);
    ASSERT_EQ(textos().size(), 1u);  // no success before the archive is there
    EXPECT_EQ(textos()[0].rfind("Erro ao compactar os arquivos: BBB.TXT", 0), 0u) << textos()[0];
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(arqs_.CdsLog().back().problema, textos()[0]);
    EXPECT_EQ(arqs_.ErrosGeral(), 1);
    EXPECT_EQ(arquivosNaSaida(), (std::vector<std::string>{"AAA03.txt"}));
}

// With no file written there is no compaction wait and no archive, yet the success box is still
// shown.
TEST_F(GenerationRunTest, NothingWrittenLeavesNothingToPack) {
    EXPECT_EQ(gera("FOLHA", "03", {{"NNN", &geradorSemArquivo, &kLayout}}), RunOutcome::Success);
    EXPECT_EQ(textos(), std::vector<std::string>{"Arquivos gerados com Sucesso!!!"});
    EXPECT_TRUE(observer_.waits.empty());
    EXPECT_TRUE(arquivosNaSaida().empty());
}

// Commits a new unit from outside the run while the generator sits between its two reads.
TEST_F(GenerationRunTest, EveryQueryOfARunReadsTheDatabaseAsItWasWhenTheRunStarted) {
    g_entreAsLeituras = [this] {
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"},
               {{"01", "02", "001", "U2", "NOVA", 2}});
    };
    EXPECT_EQ(gera("MENSAL", "03", {{"MMM", &geradorMestreDetalhe, &kLayout}}), RunOutcome::Success);
    EXPECT_EQ(g_contagens, (std::vector<std::int64_t>{1, 1}));
    // The unit really was committed, so the run's equal counts come from reading as of its start.
    EXPECT_EQ(tavu_.db().query("select count(*) as n from tabunidade", {})[0]["n"].asInt(), 2);  // it was committed
}

// The archive comes after the run's writes are committed: a commit that fails leaves no
// archive and no success.
TEST_F(GenerationRunTest, ACommitThatFailsLeavesNoArchive) {
    // The first trigger flags any transaction that updates TABUNIDADE. The second raises
    // commit_recusado when such a transaction commits, so the run's own commit fails.
    executa("create exception commit_recusado 'o servidor parou no commit'");
    executa("create trigger tabunidade_alterada for tabunidade after update as "
            "begin rdb$set_context('USER_TRANSACTION', 'ALTERADA', '1'); end");
    executa("create trigger recusa_commit on transaction commit as begin "
            "if (rdb$get_context('USER_TRANSACTION', 'ALTERADA') = '1') then exception commit_recusado; end");
    EXPECT_THROW(gera("MENSAL", "03", {{"NNN", &geradorQueNumera, &kLayout}}), db::DbError);
    EXPECT_EQ(arqs_.UltimoResultado(), RunOutcome::Failed);
    EXPECT_TRUE(messenger_.shown.empty());
    // The written file stays but no archive is made, and no box is shown.
    EXPECT_EQ(arquivosNaSaida(), std::vector<std::string>{"NNN.TXT"});
    // The failed commit left the unit's name unchanged.
    EXPECT_EQ(tavu_.db().query("select nome from tabunidade", {})[0]["nome"].asString(), "GABINETE");
}

// Another workstation holds the rows the run writes: the run waits for them as long as the
// INI's limit, then ends saying so.
TEST_F(GenerationRunTest, RowsHeldElsewhereEndTheRunAfterTheLimit) {
    // The limit is appended to the INI before the run, and the other transaction keeps U1's row
    // locked and uncommitted for the whole run.
    std::ofstream(tavu_.iniFile(), std::ios::app) << "Tempo_Limite_Servidor=1\n";
    db::Transaction outra = tavu_.db().begin();
    outra.execute("update tabunidade set nome = 'OUTRA' where codlo = 'U1'", {});
    try {
        gera("MENSAL", "03", {{"NNN", &geradorQueNumera, &kLayout}});
        ADD_FAILURE() << "the run did not wait for the rows";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Outra estação de trabalho está alterando as ordens de pagamento desta "
                                         "entidade e não as liberou no limite de 1 segundos. Gere os arquivos "
                                         "novamente quando a outra estação terminar.");
    }
    // The file open when the wait ran out is removed, so the folder is left empty.
    EXPECT_EQ(arquivosNaSaida(), std::vector<std::string>{});
}

// Two runs of the same delivery write the same numbers: the later one waits for the earlier
// one's and succeeds once they are committed.
TEST_F(GenerationRunTest, ARunWaitingForTheSameNumbersSucceedsOnceTheyAreCommitted) {
    // The other transaction holds U1's row until the thread commits it 500 ms later, so the run's
    // update must wait for it.
    db::Transaction outra = tavu_.db().begin();
    outra.execute("update tabunidade set nome = 'NUMERADA' where codlo = 'U1'", {});
    std::thread primeiraGeracao([&outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        outra.commit();
    });
    EXPECT_EQ(gera("MENSAL", "03", {{"NNN", &geradorQueNumera, &kLayout}}), RunOutcome::Success);
    primeiraGeracao.join();
    EXPECT_EQ(arquivosNaSaida(), (std::vector<std::string>{"NNN.TXT", "NORVA_MENSAL_1_03.zip"}));
}

TEST_F(GenerationRunTest, KindsRunTheirOwnTable) {
    // The real table for MENSAL is not empty and starts with IDE.
    ASSERT_FALSE(geradoresDoTipo(TipoEntrega::MENSAL).empty());
    EXPECT_STREQ(geradoresDoTipo(TipoEntrega::MENSAL).front().codigo, "IDE");
}

}  // namespace
}  // namespace lurpa::exporter
