// The identification and structure files IDE, ORGAO, ISI and UOC, each generator driven
// directly over a fresh accounting database holding only the rows of its case.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/funcoes.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "db/value.h"
#include "export/engine/encoder.h"
#include "export/engine/generator_harness.h"
#include "export/monthly/monthly.h"
#include "support/tavudb_fixture.h"
#include "support/temp_dir.h"
#include "support/case_name.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// The entity under which the helpers insert units, expense lines and persons. entidade also uses
// it unless a case passes another code.
constexpr int kEntidade = 1;

// A person of RESPONSAVEIS with only what a case needs.
struct Pessoa {
    // In these cases the leading digit of this text is the person's type. "1" and "2" are heads of
    // the organ and "4" is an accountant; an empty text has no type.
    const char* tipo;  // TIPO_RESP, the item text of the configuration window
    const char* cpf;
    db::Date inicio;
    db::Date fim;
    // A null here makes responsavel store SQL NULL in OAB. The texts "0" and blanks are stored as
    // they are given.
    const char* oab = nullptr;
    const char* nome = "FULANO";
};

// A term from the start of 2017 to the end of 2020 covers every month of 2018 that the cases
// generate.
constexpr db::Date kInicio2017{2017, 1, 1};
constexpr db::Date kFim2020{2020, 12, 31};

// A local installation whose year folder holds the test's database: the data module connects
// to it as it would to the product's, through TAVU.INI.
fs::path instalaSobre(const fs::path& dir, const fs::path& banco) {
    // The folder ARQ2018 and the name TAVU2018.FDB match the year 2018 that the INI gives as Ano.
    fs::create_directories(dir / "ARQ2018");
    // A link rather than a copy, so any row a case inserts through tavu_, even after construction,
    // is in the database that dm_ opens.
    fs::create_symlink(banco, dir / "ARQ2018" / "TAVU2018.FDB");
    std::ofstream ini(dir / "TAVU.INI", std::ios::binary);
    // Servidor is left empty, and the path is the installation folder with a trailing slash.
    // Binary mode keeps the "\n" line ends unchanged on every platform.
    ini << "[TAVU]\nAno=2018\nServidor=\nCaminho_Base_Dados=" << db::utf8FromPath(dir) << "/\nUsuario=SYSDBA\n";
    return dir / "TAVU.INI";
}

class IdentificacaoTest : public ::testing::Test {
protected:
    // Members are built in their declaration order, dir_, tavu_, dm_ and then gerador_. So both
    // folders exist before dm_ installs over them, and dm_ exists before the generator that uses
    // it.
    IdentificacaoTest() : dm_(instalaSobre(dir_.path(), tavu_.path())), gerador_(dm_, dir_.path() / "txt") {
        // Year 2018 and municipality "0987", which every IDE record carries right after its record
        // type, as in "10" "0987".
        exec("INSERT INTO CADCLI (MEXER, COD_MUNIC) VALUES ('2018', '0987')");
    }

    // Writes straight into the test database through tavu_, not through dm_.
    void exec(const std::string& sql, const db::Params& params = {}) { tavu_.db().execute(sql, params); }

    // CGC and the portal link are fixed. ORGAO writes the CNPJ as digits only, "10987654000104",
    // and ISI writes the link.
    void entidade(const std::string& nome, int tipo, const db::Value& codaudesp, int empresa = kEntidade) {
        exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CGC, LINK_PORTALTRANSP) "
             "VALUES (?, ?, ?, ?, '10.987.654/0001-04', 'https://portal.example')",
             {std::int64_t{empresa}, nome, std::int64_t{tipo}, codaudesp});
    }

    // A unit with a budget expense line of the entity, so UOC lists it.
    void unidadeComDotacao(const std::string& codlo, int codaudesp, int codtce, int ficha) {
        // Power '01' and organ '02' are fixed, and UNIDADE takes the digits of ficha. In UOC the
        // unit appears as the entity's CODAUDESP followed by the unit's: an entity of code 1 and a
        // unit of code 2 give "100102".
        exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
             "VALUES ('01', '02', ?, ?, ?, ?, ?)",
             {std::to_string(ficha), codlo, "UNIDADE " + codlo, std::int64_t{codaudesp}, std::int64_t{codtce}});
        // A budgetary (EXTRA 'N') expense line of kEntidade on this unit.
        exec("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (?, ?, ?, 'N')",
             {std::int64_t{ficha}, std::int64_t{kEntidade}, codlo});
    }

    // Street 'RUA A' and number '10' are fixed, and ORGAO writes them joined as "RUA A,10".
    void responsavel(const Pessoa& p) {
        exec("INSERT INTO RESPONSAVEIS (EMPRESA, TIPO_RESP, NOME, CPF, DATA_INICIO, DATA_FIM, OAB, ENDERECO, NUMERO) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, 'RUA A', '10')",
             {std::int64_t{kEntidade}, p.tipo, p.nome, p.cpf, p.inicio, p.fim,
              p.oab ? db::Value(std::string(p.oab)) : db::Value(db::Null{})});
    }

    // Reads a generated file by name. largura is the record width that the file's layout gives.
    std::vector<std::string> linhas(const std::string& arquivo, std::size_t largura) const {
        return gerador_.linhas(arquivo, largura);
    }
    const std::vector<LogEntry>& log() const { return gerador_.log(); }

    test::TempDir dir_;
    test::TavuDb tavu_;
    db::TDM dm_;
    test::GeradorIsolado gerador_;
};

// Field of a line by its 1-based position and width, as the layouts give them.
std::string campo(const std::string& linha, std::size_t pos, std::size_t largura) {
    return linha.substr(pos - 1, largura);
}

// ---- IDE ----

struct TipoOrgaoCase {
    const char* nome;
    int tipo;
    const char* esperado;
};

// Each TipoOrgaoCase pairs an entity name and its TIPO with the two-digit organ type that IDE must
// write.
class IdeTipoTest : public IdentificacaoTest, public ::testing::WithParamInterface<TipoOrgaoCase> {};

TEST_P(IdeTipoTest, BalanceTypeOfTheEntity) {
    entidade(GetParam().nome, GetParam().tipo, std::int64_t{1});
    gerador_.roda(IDE, 1);
    const auto lines = linhas("IDE.TXT", 28);
    // Unlike the other files, IDE has a single record and no "99" trailer.
    ASSERT_EQ(lines.size(), 1u);  // no trailer
    // The generation date is today's, so the expected value is built from hoje() through the same
    // formatting.
    const std::string hojeDDMMYYYY = Ret("DSBarra", db::formatDate(hoje()), 8);
    // 2 + 4 + 2 + 4 + 2 + 8 + 6 = 28 characters: the record type, municipality, organ type, year,
    // month "01", date and sequence.
    EXPECT_EQ(lines[0], std::string("10") + "0987" + GetParam().esperado + "2018" + "01" + hojeDDMMYYYY + "000001");
}

INSTANTIATE_TEST_SUITE_P(
    Ide, IdeTipoTest,
    ::testing::Values(TipoOrgaoCase{"FUNDO MUNICIPAL - FUNDEB", 1, "03"},  // the name wins over TIPO 1
                      TipoOrgaoCase{"FUNDEF ANTIGO", 2, "03"},
                      TipoOrgaoCase{"PREFEITURA MUNICIPAL", 1, "01"},
                      TipoOrgaoCase{"RPPS", 9, "08"},  // 9 and 8 cross over
                      TipoOrgaoCase{"SOCIEDADE MISTA", 8, "09"},
                      TipoOrgaoCase{"FME", 16, "14"},
                      TipoOrgaoCase{"SEM CODIGO NA CORTE", 3, "00"}),
    [](const auto& info) { return lurpa::test::nomeDoCaso(info.param.nome, info.index); });

TEST_F(IdentificacaoTest, IdeWithoutTheEntityRowStillIdentifiesTheMunicipality) {
    // With no TABEMPRESA row the organ type is "00", while the municipality and year still come
    // from CADCLI. Month 3 then follows as "03".
    gerador_.roda(IDE, 3);
    const auto lines = linhas("IDE.TXT", 28);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(campo(lines[0], 1, 12), "100987002018");
    EXPECT_EQ(campo(lines[0], 13, 2), "03");
}

// ---- ORGAO ----

TEST_F(IdentificacaoTest, OrgaoOneRecordPerHeadInOffice) {
    // Court code 7 becomes "1007" at the start of each head's record.
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{7});
    responsavel({"1 - Gestor/Ordenador Despesa", "274.815.930-60", kInicio2017, kFim2020});
    responsavel({"2 - Gestor", "36174025853", kInicio2017, kFim2020});
    responsavel({"4 - Contador", "52936741882", kInicio2017, kFim2020});  // not a head
    responsavel({"", "11111111111", kInicio2017, kFim2020});              // no type: ignored, no failure
    // Month 2, so the period is February 2018.
    gerador_.roda(ORGAO, 2);

    const auto lines = linhas("ORGAO.TXT", 413);
    ASSERT_EQ(lines.size(), 3u);
    // The two heads may come in either order, so their CPFs are sorted before comparing. The
    // dotted CPF "274.815.930-60" is written as digits only.
    std::vector<std::string> cpfs = {campo(lines[0], 5, 11), campo(lines[1], 5, 11)};
    std::sort(cpfs.begin(), cpfs.end());
    EXPECT_EQ(cpfs, (std::vector<std::string>{"27481593060", "36174025853"}));
    for (int i = 0; i < 2; ++i) {
        const std::string& l = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(campo(l, 1, 4), "1007");
        // 01/02/2018 to 28/02/2018, each written as eight digits.
        EXPECT_EQ(campo(l, 16, 16), "0102201828022018");  // the month's first and last day
        EXPECT_EQ(campo(l, 32, 20), "PREFEITURA MUNICIPAL");
        EXPECT_EQ(campo(l, 82, 16), "0110987654000104");  // type and CNPJ
        EXPECT_EQ(campo(l, 198, 12), "RUA A,10    ");
        // The records are numbered "000001" and "000002" in file order.
        EXPECT_EQ(campo(l, 408, 6), "00000" + std::to_string(i + 1));
    }
    // 2 + 405 + 6 = 413 characters. The trailer takes the next sequence number, 3.
    EXPECT_EQ(lines[2], "99" + std::string(405, ' ') + "000003");
    EXPECT_TRUE(log().empty());
}

TEST_F(IdentificacaoTest, OrgaoWithoutHeadWritesBlankHeadAndLogsIt) {
    entidade("CAMARA MUNICIPAL", 2, std::int64_t{2});
    // The term ended on 2017-12-31, so nobody is a head in January 2018.
    responsavel({"1 - Gestor", "85269074176", kInicio2017, {2017, 12, 31}});  // left office last year
    gerador_.roda(ORGAO, 1);

    const auto lines = linhas("ORGAO.TXT", 413);
    ASSERT_EQ(lines.size(), 2u);
    // Organ "1002" is followed by eleven zeros in place of the missing head's CPF.
    EXPECT_EQ(campo(lines[0], 1, 15), "1002" "00000000000");
    EXPECT_EQ(campo(lines[0], 98, 150), std::string(150, ' '));  // name, position, street
    EXPECT_EQ(campo(lines[0], 290, 18), std::string(18, '0'));   // postal code and telephone

    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.ORGAO.0001");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.descricao, "Gestor do Orgão inválido");
    EXPECT_EQ(e.problema, "Campo \"Gestor do Orgão\" não foi informado");
    EXPECT_EQ(e.solucao, "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis");
    EXPECT_EQ(e.arquivo, "ORGAO.TXT");
    EXPECT_EQ(e.linha, 1);
    // The status of the finished file counts its errors.
    EXPECT_EQ(gerador_.observer.finished.at(0).status, "1 ERROS!");
}

TEST_F(IdentificacaoTest, AMobileWithItsAreaCodeIsWrittenWithEightDigitsAndAWarning) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    struct Caso {
        const char* ddd;
        const char* fone;
        const char* gravado;
        const char* erro;  // the log entry, none when empty
    };
    // A 9-digit number starting with 9 loses that 9 and gets a warning. Eight digits fit as they
    // are. Any other 9 digits make 11 with the area code: the last ten, "2878765432", are written
    // and M.TAM.0001 is logged.
    for (const Caso& c : {Caso{"62", "998765432", "6298765432", "M.FONE.0001"},  // a mobile: area code + 8
                          Caso{"62", "32415678", "6232415678", ""},               // a landline fits
                          Caso{"62", "878765432", "2878765432", "M.TAM.0001"}}) { // 11 digits, not a mobile
        // Clears the table so each run has exactly one head. The log keeps earlier runs' entries,
        // so its size is noted first.
        exec("DELETE FROM RESPONSAVEIS");
        const std::size_t antes = log().size();
        exec("INSERT INTO RESPONSAVEIS (EMPRESA, TIPO_RESP, NOME, CPF, DATA_INICIO, DATA_FIM, DDDFONE, FONE) "
             "VALUES (1, '1 - Prefeito', 'MARIA', '27481593060', ?, ?, ?, ?)",
             {kInicio2017, kFim2020, std::string(c.ddd), std::string(c.fone)});
        gerador_.roda(ORGAO, 1);
        const auto lines = linhas("ORGAO.TXT", 413);
        EXPECT_EQ(campo(lines.at(0), 298, 10), c.gravado) << c.fone;
        const auto& entradas = log();
        // An empty erro means the run must add no log entry.
        if (std::string(c.erro).empty()) {
            EXPECT_EQ(entradas.size(), antes) << c.fone;
            continue;
        }
        ASSERT_GT(entradas.size(), antes) << c.fone;
        EXPECT_EQ(entradas.back().erro, c.erro);
        EXPECT_EQ(entradas.back().linha, 1);
        // Only the mobile entry is checked for type "A" and for naming the person in problema.
        if (entradas.back().erro == "M.FONE.0001") {
            EXPECT_EQ(entradas.back().tipo, "A");
            EXPECT_NE(entradas.back().problema.find("MARIA"), std::string::npos) << entradas.back().problema;
        }
    }
}

// A head counts in the month when the term overlaps it, whatever months and years it spans.
struct MandatoCase {
    const char* nome;
    db::Date inicio;
    db::Date fim;
    bool emJaneiro;
};

class MandatoTest : public IdentificacaoTest, public ::testing::WithParamInterface<MandatoCase> {};

TEST_P(MandatoTest, HeadInOfficeInJanuary) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    responsavel({"1 - Gestor", "27481593060", GetParam().inicio, GetParam().fim});
    gerador_.roda(ORGAO, 1);
    const auto lines = linhas("ORGAO.TXT", 413);
    ASSERT_EQ(lines.size(), 2u);
    // A head outside January leaves the CPF field as zeros.
    EXPECT_EQ(campo(lines[0], 5, 11), GetParam().emJaneiro ? "27481593060" : "00000000000");
}

INSTANTIATE_TEST_SUITE_P(
    Orgao, MandatoTest,
    ::testing::Values(MandatoCase{"NovemberToFebruary", {2017, 11, 1}, {2018, 2, 28}, true},
                      MandatoCase{"MarchToDecemberOfLaterYears", {2017, 3, 1}, {2020, 12, 31}, true},
                      MandatoCase{"OnlyTheLastDayOfTheMonth", {2018, 1, 31}, {2018, 6, 30}, true},
                      MandatoCase{"OnlyTheFirstDayOfTheMonth", {2017, 6, 1}, {2018, 1, 1}, true},
                      MandatoCase{"StartsInFebruary", {2018, 2, 1}, {2018, 12, 31}, false},
                      MandatoCase{"EndedLastDecember", {2017, 1, 1}, {2017, 12, 31}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- ISI ----

TEST_F(IdentificacaoTest, IsiIdentifiesTheSupplierAndThePortal) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    gerador_.roda(ISI, 3);
    // The name carries the month and the two-digit year: month 3 of 2018 gives ISI0318.txt.
    const auto lines = linhas("ISI0318.txt", 638);
    ASSERT_EQ(lines.size(), 2u);
    const std::string& l = lines[0];
    EXPECT_EQ(campo(l, 1, 2), "10");
    EXPECT_EQ(campo(l, 17, 1), "2");
    // The 20-character field is blank-padded.
    EXPECT_EQ(campo(l, 18, 20), "LURPA SISTEMAS LTDA ");
    const std::string versao = Peganumero(LURPAGO_VERSION);  // 8.21.25.43 is written 8212543
    EXPECT_EQ(campo(l, 519, 10), versao + std::string(10 - versao.size(), ' '));
    // A "1" at 529, then the link in its 100-character field from position 530.
    EXPECT_EQ(campo(l, 529, 24), "1https://portal.example ");
    // The last six characters are the sequence "000001".
    EXPECT_EQ(campo(l, 630, 9), "111000001");
    // 2 + 630 + 6 = 638 characters: a trailer with sequence 2.
    EXPECT_EQ(lines[1], "99" + std::string(630, ' ') + "000002");
    EXPECT_TRUE(log().empty());
}

TEST_F(IdentificacaoTest, IsiWithoutTheEntityRowLogsTheMissingLink) {
    gerador_.roda(ISI, 12);
    const auto lines = linhas("ISI1218.txt", 638);
    ASSERT_EQ(lines.size(), 2u);
    // Without an entity row the link field is all blanks.
    EXPECT_EQ(campo(lines[0], 530, 100), std::string(100, ' '));

    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.ISI.0001");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.descricao, "Link Portal Transparência inválido");
    EXPECT_EQ(e.problema, "Campo \"Link Portal Transparência\" não pode ser vazio");
    EXPECT_EQ(e.solucao, "Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis");
    EXPECT_EQ(e.linha, 1);
}

TEST_F(IdentificacaoTest, IsiAcceptsALinkOfBlanks) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    // A link of blanks still counts as given, so nothing is logged. Only a missing value is
    // logged, as in the case above.
    exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = '   '");
    gerador_.roda(ISI, 1);
    linhas("ISI0118.txt", 638);
    EXPECT_TRUE(log().empty());
}

// ---- UOC ----

TEST_F(IdentificacaoTest, UocConsolidationNumberForUnitsOfTypeFourInAnExecutive) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    unidadeComDotacao("01.02.001", 1, 1, 1);
    // Court type 4 under an executive entity gets "52" at position 57, while court type 1 gets
    // "00".
    unidadeComDotacao("01.04.001", 2, 4, 2);
    gerador_.roda(UOC, 1);

    const auto lines = linhas("UOC0118.txt", 390);
    ASSERT_EQ(lines.size(), 3u);
    // 6 + 50 + 2 + 326 + 6 = 390 characters. "UNIDADE 01.02.001" is 17 characters, padded with 33
    // blanks to fill the name field.
    EXPECT_EQ(lines[0], "100101UNIDADE 01.02.001" + std::string(33, ' ') + "00" + std::string(326, ' ') + "000001");
    EXPECT_EQ(campo(lines[1], 1, 6), "100102");
    EXPECT_EQ(campo(lines[1], 57, 2), "52");
    EXPECT_EQ(lines[2], "99" + std::string(382, ' ') + "000003");
}

TEST_F(IdentificacaoTest, UocNoConsolidationNumberOutsideAnExecutive) {
    // FUNDEB in the name makes the organ type "03", so this entity is not an executive.
    entidade("FUNDO - FUNDEB", 1, std::int64_t{1});  // organ type "03"
    unidadeComDotacao("01.04.002", 2, 4, 1);
    gerador_.roda(UOC, 1);
    const auto lines = linhas("UOC0118.txt", 390);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(campo(lines[0], 57, 2), "00");
}

// Units come from budget expense lines (A), revenue lines (B), a commitment's CODLO_ANT (C) and an
// extra-budgetary account's CODLO_EX (D). Each is listed once: A is reached twice but appears
// once. E and F are left out.
TEST_F(IdentificacaoTest, UocUnitsOfEveryKindOfMovementOnceEach) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    unidadeComDotacao("A", 1, 1, 1);
    exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) VALUES "
         "('01', '03', '001', 'B', 'RECEITA', 2, 1)");
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODLOREC, EXTRA) VALUES (1, 1, 'B', 'N')");
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODLOREC, EXTRA) VALUES (2, 1, 'A', 'N')");  // A again
    exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) VALUES "
         "('01', '04', '001', 'C', 'RESTOS', 3, 1)");
    // This line is extra-budgetary and on unit A. Its commitment points to unit C through
    // CODLO_ANT.
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (9, 1, 'A', 'S', '32110')");
    exec("INSERT INTO DESPES (PKEMP, FICHA, CODLO_ANT) VALUES (1, 9, 'C')");
    exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) VALUES "
         "('01', '05', '001', 'D', 'EXTRA', 4, 1)");
    exec("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, CODLO_EX) VALUES (1, 1, '21880', 'D')");
    exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) VALUES "
         "('01', '06', '001', 'E', 'SO CONTA EXCLUIDA', 5, 1)");
    // E's only link is this account. The expected list has no "100105", so it brings no record.
    exec("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, CODLO_EX) VALUES (1, 2, '32370', 'E')");
    entidade("CAMARA MUNICIPAL", 2, std::int64_t{2}, 2);
    exec("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) VALUES "
         "('02', '01', '001', 'F', 'DA OUTRA ENTIDADE', 6, 1)");
    exec("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (10, 2, 'F', 'N')");
    gerador_.roda(UOC, 1);

    const auto lines = linhas("UOC0118.txt", 390);
    std::vector<std::string> units;
    // The order of the units is not fixed, so the keys are sorted. The trailer's key is "99"
    // followed by four blanks.
    for (const auto& l : lines) units.push_back(campo(l, 1, 6));
    std::sort(units.begin(), units.end());
    EXPECT_EQ(units, (std::vector<std::string>{"100101", "100102", "100103", "100104", "99    "}));
}

TEST_F(IdentificacaoTest, UocEachUnitFollowedByItsOrgansPersonsInTypeOrder) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    unidadeComDotacao("01.02.001", 1, 1, 1);
    unidadeComDotacao("01.03.001", 2, 1, 2);
    responsavel({"6 - Jurídico", "74158963001", kInicio2017, kFim2020, "24680"});
    responsavel({"5 - Controle Interno", "63047852910", kInicio2017, kFim2020});
    responsavel({"4 - Contador", "52936741882", kInicio2017, kFim2020});
    responsavel({"3 - Ordenador de Despesa", "41825630771", kInicio2017, kFim2020});
    responsavel({"2 - Gestor", "36174025853", kInicio2017, kFim2020});
    responsavel({"1 - Gestor/Ordenador Despesa", "27481593060", kInicio2017, kFim2020});
    // This term starts in February, so the person is not listed in January. The two heads of types
    // 1 and 2 are the ones expected.
    responsavel({"1 - Gestor", "99999999999", {2018, 2, 1}, kFim2020});  // not yet in office
    gerador_.roda(UOC, 1);

    const auto lines = linhas("UOC0118.txt", 390);
    // Each unit has 7 records (10, the two heads, type 3, then 12, 13 and 14), and the trailer
    // makes 15.
    ASSERT_EQ(lines.size(), 15u);
    // record type + organ + unit, and the person's type in records 11
    std::vector<std::string> heads;
    // Records 11 get the person's type digit from position 26 added to their key, so the two heads
    // can be told apart.
    for (const auto& l : lines) heads.push_back(campo(l, 1, 6) + (l.starts_with("11") ? campo(l, 26, 1) : ""));
    for (std::size_t u = 0; u < 2; ++u) {
        const std::string unit = "010" + std::to_string(u + 1);
        const auto b = heads.begin() + static_cast<std::ptrdiff_t>(u * 7);
        const std::vector<std::string> block(b, b + 7);
        const bool headsInEitherOrder = (block[1] == "11" + unit + "1" && block[2] == "11" + unit + "2") ||
                                        (block[1] == "11" + unit + "2" && block[2] == "11" + unit + "1");
        EXPECT_EQ(block[0], "10" + unit);
        EXPECT_TRUE(headsInEitherOrder) << block[1] << " " << block[2];
        EXPECT_EQ(block[3], "11" + unit + "3");
        EXPECT_EQ(block[4], "12" + unit);
        EXPECT_EQ(block[5], "13" + unit);
        EXPECT_EQ(block[6], "14" + unit);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string seq = std::to_string(i + 1);
        // Each sequence number is zero-padded to six digits at position 385.
        EXPECT_EQ(campo(lines[i], 385, 6), std::string(6 - seq.size(), '0') + seq);
    }
    const std::string& contador = lines[4];
    EXPECT_EQ(campo(contador, 7, 11), "52936741882");
    EXPECT_EQ(campo(contador, 18, 16), "0101201831012018");
    const std::string& juridico = lines[6];
    EXPECT_EQ(campo(juridico, 84, 8), "00024680");
    EXPECT_TRUE(log().empty());
}

TEST_F(IdentificacaoTest, UocLegalHeadWithoutOabIsAWarningOfItsLine) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    unidadeComDotacao("01.02.001", 1, 1, 1);
    // OAB "0" and an OAB of blanks each draw a warning, while "13579" does not.
    responsavel({"6 - Jurídico", "74158963001", kInicio2017, kFim2020, "0"});
    responsavel({"6 - Jurídico", "85269074176", kInicio2017, kFim2020, "  "});
    responsavel({"6 - Jurídico", "96370185221", kInicio2017, kFim2020, "13579"});
    gerador_.roda(UOC, 1);

    const auto lines = linhas("UOC0118.txt", 390);
    ASSERT_EQ(lines.size(), 5u);
    std::vector<int> linhasSemOab;
    // The three persons may come in any order, so the lines to be warned are found by CPF. Their
    // numbers are 1-based: index i is line i + 1.
    for (std::size_t i = 1; i <= 3; ++i) {
        if (campo(lines[i], 7, 11) != "96370185221") linhasSemOab.push_back(static_cast<int>(i) + 1);
    }
    ASSERT_EQ(log().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const LogEntry& e = log()[i];
        EXPECT_EQ(e.erro, "Advertência");
        EXPECT_EQ(e.tipo, "A");
        EXPECT_EQ(e.descricao, "Número OAB do responsável do setor jurídico com preenchimento obrigatório.");
        EXPECT_EQ(e.problema, "O número da OBA do responsável do setor jurídico não pode ser vazio ou \"0\".");
        EXPECT_EQ(e.solucao,
                  "Entre em \"Configurações > Aba \"Responsáveis\" \" no módulo do gerador e altere o cadastro do "
                  "responsável do setor jurídico, informando um número OAB válido.");
        // The warnings come in file order, so the i-th one names the i-th line without an OAB.
        EXPECT_EQ(e.linha, linhasSemOab[i]);
    }
    // A file with warnings and no errors finishes with this status.
    EXPECT_EQ(gerador_.observer.finished.at(0).status, "COM ADVERTÊNCIA!");
}

TEST_F(IdentificacaoTest, UocUnitOfAnOrganWithoutCourtCodeDoesNotStopTheFile) {
    // With no court code, the organ part of each key is "00".
    entidade("PREFEITURA MUNICIPAL", 1, db::Null{});
    unidadeComDotacao("01.02.001", 1, 1, 1);
    responsavel({"1 - Gestor", "27481593060", kInicio2017, kFim2020});
    gerador_.roda(UOC, 1);

    // The persons are the entity's own, whose organ code is just as empty: they still follow.
    const auto lines = linhas("UOC0118.txt", 390);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(campo(lines[0], 1, 6), "100001");
    // The person's record 11 follows with the same empty organ code, "110001", then the CPF.
    EXPECT_EQ(campo(lines[1], 1, 17), "110001" "27481593060");
}

TEST_F(IdentificacaoTest, UocWithoutUnitsIsOnlyTheTrailer) {
    entidade("PREFEITURA MUNICIPAL", 1, std::int64_t{1});
    responsavel({"1 - Gestor", "27481593060", kInicio2017, kFim2020});
    gerador_.roda(UOC, 1);
    EXPECT_EQ(linhas("UOC0118.txt", 390).size(), 1u);
    // With no unit to list, only the trailer is written and the file is marked as having no
    // information.
    EXPECT_EQ(gerador_.observer.finished.at(0).state, FileState::NenhumaInformacao);
}

}  // namespace
}  // namespace lurpa::exporter
