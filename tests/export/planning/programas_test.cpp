/*
 * Checks the PRO and AMP planning files against fixed-width lines. The fixture builds one entity
 * with two units, two programmes (one complete, one missing its objective, public and targets),
 * three project/activity codes and a helper that inserts an action with fixed targets and amounts.
 * Each test adds actions, runs one generator for file width 606 or 608 and compares every field
 * and the trailer. It then checks the log codes in emission order, their line number and their
 * texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "export/planning/planejamento_fixture.h"
#include "export/planning/planning.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// Truncates or pads to `largura` characters, counted in UTF-8 code points rather than bytes. For
// example, `campo("APOIO ADMINISTRATIVO", 50)` gives those 20 characters followed by 30 spaces.
// `cortado` never holds more than `largura` characters, so the subtraction cannot go below zero.
std::string campo(std::string_view texto, std::size_t largura) {
    const std::string cortado(utf8Substr(texto, 0, largura));
    return cortado + std::string(largura - utf8Length(cortado), ' ');
}

// The name is 83 characters long, so it fits the 200-wide field whole and is cut in the 60-wide
// one. Its accented letters make its byte length differ from its character length.
constexpr const char* kNomeDaAcao =
    "MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO FUNDAMENTAL NA REDE MUNICIPAL DE SANTA LUZIA";

// Entity 1 (organ 1) with units U1 (court unit 1) and U2 (court unit 3). Programme 0010 has a
// final purpose and two targets, entered in the opposite order of their numbers; programme
// 0001 has neither objective nor target.
class ProgramasTest : public PlanejamentoTest {
protected:
    ProgramasTest() {
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP"}, {{1, "PREFEITURA", 1, 1}});
        // In the AMP record, the field after the programme code and the first "01" follows the
        // unit's CODAUDESP. Organ 05 (U2) gives "03" in one test, and organ 02 (U1) gives "01" in
        // the check test.
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"},
               {{"01", "02", "001", "U1", "EDUCAÇÃO", 1}, {"01", "05", "001", "U2", "ENSINO INFANTIL", 3}});
        // The PRO record shows kind "1" for 0010 (type P) and "2" for 0001 (type A). 0001's null
        // OBJETIVO and PUBLICO are what raise L.0016, L.0018 and L.0042.
        linhas("TABPROGRAMA", {"PROGRAMA", "NOME", "OBJETIVO", "TIPO", "PUBLICO"},
               {{"0010", "EDUCAÇÃO BÁSICA DE QUALIDADE", "GARANTIR O ACESSO E A PERMANÊNCIA NA ESCOLA", "P",
                 "ALUNOS DA REDE MUNICIPAL"},
                {"0001", "APOIO ADMINISTRATIVO", nullptr, "A", nullptr}});
        // Targets point at CODPROG, not at the programme code, so both targets below belong to
        // 0010.
        linhas("PPA_PROGRAMA", {"CODPROG", "PROGRAMA"}, {{1, "0010"}, {2, "0001"}});
        // Target 7 is inserted before target 3. The PRO line expects target 3's description, which
        // shows the indicator is picked by lowest CODMETA and not by insertion order.
        linhas("PPA_METAS", {"CODMETA", "CODPROG", "DESCRICAO"},
               {{7, 1, "TAXA DE ABANDONO ESCOLAR"}, {3, 1, "ÍNDICE DE DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA"}});
        // 2002 has neither an indicator nor a unit of measure, which yields L.0019 and L.0041 in
        // the check test. 2001's unit 3 prints as "03" right after the 60-wide name in the AMP
        // line.
        linhas("TABPROJATIV", {"PROJATIV", "NOME", "INDICADOR", "CODCADUNIMEDIDA"},
               {{"2001", "MANUTENÇÃO", "ALUNO ATENDIDO", 3}, {"1002", "CONSTRUÇÃO", "ESCOLA CONSTRUÍDA", 5},
                {"2002", "APOIO", nullptr, nullptr}});
    }

    // Inserts one action in power 01, unit 001, company 1, function 12 and subfunction 361. Its
    // four targets are always 10, 11, 12.5 and 13, and VALOR2 to VALOR4 are 1100, 1200 and 1300,
    // so only VALOR1, the organ, the sphere, the name and the inclusion date vary per case.
    void acao(const char* codacao, const char* orgao, const char* programa, Cell esfera, Cell nome,
              const char* valor1, Cell inclusao = nullptr) {
        linhas("PPA_ACOES",
               {"CODACAO", "PODER", "ORGAO", "UNIDADE", "EMPRESA", "NOME", "PROGRAMA", "FUNCAO", "SUBFUNCAO", "ESFERA",
                "META1", "META2", "META3", "META4", "VALOR1", "VALOR2", "VALOR3", "VALOR4", "DATA_INCLUSAO"},
               {{codacao, "01", orgao, "001", 1, nome, programa, "12", "361", esfera, money("10"), money("11"),
                 money("12.5"), money("13"), money(valor1), money("1100"), money("1200"), money("1300"), inclusao}});
    }
};

// A programme's amounts sum its actions in force on the first day of the budget year; its
// indicator is its first target by number.
TEST_F(ProgramasTest, ProWritesEachProgrammeWithItsAmountsAndIndicator) {
    acao("2001", "02", "0010", "1 - FISCAL", kNomeDaAcao, "1000.00");
    acao("2001", "05", "0010", "1 - FISCAL", kNomeDaAcao, "500.00");
    // The inclusion date is 1 March 2018, after 1 January, so the 90000.00 stays out of 0010's
    // sums.
    acao("1002", "02", "0010", "1 - FISCAL", "CONSTRUÇÃO DE ESCOLA", "90000.00", dia(2018, 3, 1));
    acao("2002", "02", "0001", "1 - FISCAL", "APOIO", "0.50");

    // Programmes come out ordered by code, 0001 before 0010. The 0001 line adds up as 2+4+1+50,
    // then 300 blanks for the missing objective, four 15-character amounts, 50 blanks for the
    // missing indicator, 133 blanks and a 6-digit sequence, which makes 606.
    const auto linhas = gera(&PRO_LOA, "PRO18.txt", 606);
    // For 0010, the two 2001 actions add to 1000+500 = 1500.00 in VALOR1, and 1100×2 = 2200,
    // 1200×2 = 2400 and 1300×2 = 2600 in the others. 0001 has the single 2002 action, so 0,50 and
    // then 1100, 1200 and 1300.
    EXPECT_THAT(linhas,
                ElementsAre("10" "0001" "2" + campo("APOIO ADMINISTRATIVO", 50) + std::string(300, ' ') +
                                "000000000000,50" "000000001100,00" "000000001200,00" "000000001300,00" +
                                std::string(50 + 133, ' ') + "000001",
                            "10" "0010" "1" + campo("EDUCAÇÃO BÁSICA DE QUALIDADE", 50) +
                                campo("GARANTIR O ACESSO E A PERMANÊNCIA NA ESCOLA", 300) +
                                "000000001500,00" "000000002200,00" "000000002400,00" "000000002600,00" +
                                campo("ÍNDICE DE DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA", 50) + std::string(133, ' ') +
                                "000002",
                            "99" + std::string(598, ' ') + "000003"));

    // Only 0001 is reported: L.0016 for its missing objective and L.0040 for its missing
    // indicator. The complete programme 0010 logs nothing.
    EXPECT_EQ(codigos(), (std::vector<std::string>{"L.0016", "L.0040"}));
    for (const LogEntry& e : log()) EXPECT_EQ(e.linha, 1) << e.erro;
    EXPECT_EQ(log()[0].problema, "O campo \"Objetivo\" do Programa 0001 não pode ser vazio");
    EXPECT_EQ(log()[0].solucao,
              "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe");
    EXPECT_EQ(log()[1].descricao, "Indicador do Programa Inválido");
    EXPECT_EQ(log()[1].problema, "O campo \"Indicador\" do Programa 0001 não pode ser vazio");
    EXPECT_EQ(log()[1].solucao, "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe");
}

TEST_F(ProgramasTest, AmpWritesEachActionWithItsTargetsAndAmounts) {
    acao("2001", "05", "0010", "1 - FISCAL", kNomeDaAcao, "1000.00");
    // This action was included on 2 January, after the first day of the budget year, so only
    // action 2001 reaches the file.
    acao("1002", "05", "0010", "1 - FISCAL", "CONSTRUÇÃO DE ESCOLA", "90000.00", dia(2018, 1, 2));

    // The width adds up to 608: 20 characters of codes, then 200+100+100+60 of text, 2 for the
    // unit of measure, eight 15-character amounts (four targets, then four values) and the 6-digit
    // sequence.
    EXPECT_THAT(gera(&AMP_LOA, "AMP18.txt", 608),
                ElementsAre("10" "0010" "01" "03" "12" "361" "2" "001" "1" + campo(kNomeDaAcao, 200) +
                                campo("ALUNOS DA REDE MUNICIPAL", 100) + campo("ALUNO ATENDIDO", 100) +
                                campo(kNomeDaAcao, 60) + "03" +
                                "000000000010,00" "000000000011,00" "000000000012,50" "000000000013,00"
                                "000000001000,00" "000000001100,00" "000000001200,00" "000000001300,00" "000001",
                            "99" + std::string(600, ' ') + "000002"));
    EXPECT_TRUE(log().empty());
}

// The checks of an action in their order, all before its record; a missing target public is
// reported twice.
TEST_F(ProgramasTest, AmpChecksEachActionInOrder) {
    // One action carries every gap at once: a null sphere, a programme without a public, and a
    // project/activity without an indicator or unit of measure.
    acao("2002", "02", "0001", nullptr, "APOIO", "10.00");

    const auto linhas = gera(&AMP_LOA, "AMP18.txt", 608);
    ASSERT_EQ(linhas.size(), 2u);
    // The record is still written despite the errors. The null sphere prints as "0" after the
    // split code "2" "002".
    EXPECT_TRUE(linhas[0].starts_with("10" "0001" "01" "01" "12" "361" "2" "002" "0"));
    EXPECT_EQ(codigos(), (std::vector<std::string>{"L.0017", "L.0018", "L.0019", "L.0041", "L.0042"}));
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.linha, 1) << e.erro;
        EXPECT_EQ(e.tipo, "E") << e.erro;
        EXPECT_EQ(e.arquivo, "AMP18.txt") << e.erro;
    }
    EXPECT_EQ(log()[0].descricao, "Esfera da Ação Inválida");
    EXPECT_EQ(log()[0].problema, "O campo \"Esfera\" da Ação 2002 do Programa 0001 não pode ser vazio");
    EXPECT_EQ(log()[1].problema, "O campo \"Público Alvo\" do Programa 0001 não pode ser vazio");
    EXPECT_EQ(log()[1].solucao,
              "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe");
    EXPECT_EQ(log()[2].descricao, "Indicador da Ação Inválido");
    EXPECT_EQ(log()[2].problema,
              "O campo \"Indicador da Ação (Produto)\" do Programa 0001 nroProjativ 2002 não pode ser vazio");
    EXPECT_EQ(log()[3].descricao, "Unidade de Medida do Indicador da Ação Inválido");
    EXPECT_EQ(log()[3].problema,
              "O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa 0001 nroProjativ 2002 não "
              "pode ser vazio");
    EXPECT_EQ(log()[3].solucao,
              "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação "
              "Especial\" e informe");
    EXPECT_EQ(log()[4].descricao, "Público Alvo do Programa Inválido");
    // L.0042 repeats L.0018's problem text. Only its title and the menu named in its solution
    // differ.
    EXPECT_EQ(log()[4].problema, log()[1].problema);
    EXPECT_EQ(log()[4].solucao, "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe");
}

}  // namespace
}  // namespace lurpa::exporter::test
