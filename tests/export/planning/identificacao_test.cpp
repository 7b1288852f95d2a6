/*
 * Checks the planning identification files IDE, ORGAO, UOC and ISI of the LOA delivery. Each test
 * fills demo tables through the fixture's linhas and then compares the lines returned by gera. The
 * helper ppa adds a plan law row, and entidade adds an entity with an optional allocation. ORGAO
 * and UOC list only the entities and units that have allocations or plan actions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/date.h"
#include "base/utf8.h"
#include "export/monthly/monthly.h"
#include "export/planning/planejamento_fixture.h"
#include "export/planning/planning.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Drops the separators of formatDate's text, read at positions 2 and 5. For example "05/03/2018"
// becomes "05032018", the form the IDE record holds.
std::string hojeDDMMAAAA() {
    const std::string t = formatDate(hoje());
    return t.substr(0, 2) + t.substr(3, 2) + t.substr(6);
}

class IdentificacaoDoPlanejamentoTest : public PlanejamentoTest {
protected:
    // Adds the PPA module's law row, typed "NV" with law "123", spanning the given years.
    void ppa(Cell anoini, Cell anofim) {
        linhas("PPA_CADASTRO", {"MODULO", "TIPO_LANC", "ANOINI", "ANOFIM", "LEI"},
               {{"PPA", "NV", anoini, anofim, "123"}});
    }
    // Writes the entity and, unless comDotacao is false, an allocation with FICHA empresa*100 and
    // EXTRA "N". Without that allocation the ORGAO file leaves the entity out.
    void entidade(int empresa, const char* nome, int tipo, int codaudesp, Cell cpf, bool comDotacao = true) {
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "CODAUDESP", "CPF_AUTORID"},
               {{empresa, nome, tipo, codaudesp, cpf}});
        if (comDotacao) linhas("DESDIS", {"FICHA", "EMPRESA", "EXTRA"}, {{empresa * 100, empresa, "N"}});
    }
};

TEST_F(IdentificacaoDoPlanejamentoTest, IdeNamesTheMunicipalityTheBudgetYearAndThePlansYears) {
    ppa(2018, 2021);
    // An LDO row with other years: IDE must take its years from the PPA row only.
    linhas("PPA_CADASTRO", {"MODULO", "TIPO_LANC", "ANOINI", "ANOFIM"}, {{"LDO", "NV", 2030, 2031}});
    // Width 32 = 2 + 4 + 4 + 4 + 4 + 8 + 6. The plan years come from the PPA row, 2018 to 2021,
    // not from the LDO row.
    EXPECT_THAT(gera(&IDE_LOA, "IDE.TXT", 32), ElementsAre("40" "0987" "2018" "2018" "2021" + hojeDDMMAAAA() + "000001"));
    EXPECT_TRUE(log().empty());
}

TEST_F(IdentificacaoDoPlanejamentoTest, IdeWithoutThePlansLawLogsL0001AndWritesZeroYears) {
    EXPECT_THAT(gera(&IDE_LOA, "IDE.TXT", 32), ElementsAre("40" "0987" "2018" "0000" "0000" + hojeDDMMAAAA() + "000001"));
    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "L.0001");
    EXPECT_EQ(e.descricao, "Ano Inicial do PPA não informado");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.arquivo, "IDE.TXT");
    EXPECT_EQ(e.problema, "Lei do PPA não Cadastrada");
    EXPECT_EQ(e.solucao, "Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe");
    EXPECT_EQ(e.linha, 1);
}

// Every entity with allocations, whatever the chosen one; the CPF keeps its digits only.
TEST_F(IdentificacaoDoPlanejamentoTest, OrgaoListsEveryEntityWithAllocations) {
    entidade(1, "PREFEITURA", 1, 1, "274.815.930-60");
    entidade(2, "FUNDO MUNICIPAL DO FUNDEB", 1, 3, "17481296359");
    entidade(3, "CÂMARA", 2, 2, "   ");
    // Entity 4 has no allocation, so only three records 10 are written.
    entidade(4, "CONSÓRCIO", 9, 4, "85269074176", false);

    const auto linhas = gera(&ORGAO_LOA, "ORGAO.TXT", 23);
    ASSERT_EQ(linhas.size(), 4u);
    std::vector<std::string> registros;
    // The counter sits after byte 17 and is checked by position. The record bodies are matched in
    // any order, so the entities' order is left open.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(linhas[i].substr(17), "00000" + std::to_string(i + 1));
        registros.push_back(linhas[i].substr(0, 17));
    }
    EXPECT_THAT(registros, UnorderedElementsAre("10" "01" "27481593060" "01", "10" "03" "17481296359" "03",
                                                "10" "02" "00000000000" "02"));
    EXPECT_EQ(linhas[3], "99" + std::string(15, ' ') + "000004");

    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "L.0002");
    EXPECT_EQ(e.descricao, "CPF do Gestor Inválido");
    EXPECT_EQ(e.problema, "CPF do Gestor não informado");
    EXPECT_EQ(e.solucao,
              "Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - Cadastro de Entidades\" e informe");
    // The error points at entity 3's record, whose CPF of blanks became eleven zeros.
    EXPECT_TRUE(linhas.at(static_cast<std::size_t>(e.linha) - 1).starts_with("10" "02" "00000000000"));
}

// A unit with allocations and no action of the plan is typed by its own type; the units of the
// plan's actions by their organ's type.
TEST_F(IdentificacaoDoPlanejamentoTest, UocTypesUnitsByTheirOwnTypeOrByTheirOrgansWhenThePlanHasThem) {
    entidade(1, "PREFEITURA", 1, 1, "1", false);
    entidade(2, "FUNDO MUNICIPAL DE SAÚDE", 4, 4, "1", false);
    linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP", "CODTCE"},
           {{"01", "02", "001", "U1", "GABINETE", 1, 7},
            {"01", "03", "001", "U2", "EDUCAÇÃO", 2, 4},
            {"01", "05", "001", "U3", "SAÚDE", 3, 1},
            {"01", "06", "001", "U4", "OBRAS", 5, 1}});
    linhas("DESDIS", {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "EXTRA"},
           {{1, 1, "01", "02", "001", "N"},
            {2, 1, "01", "02", "001", "N"},
            {3, 1, "01", "03", "001", "N"},
            {4, 1, "01", "06", "001", "S"}});  // carried over only: not a unit of the budget
    // U2 has two actions of entity 1 and still gives one record. U3 has no allocation, but its
    // action of entity 2 brings it in.
    linhas("PPA_ACOES", {"CODACAO", "PODER", "ORGAO", "UNIDADE", "EMPRESA"},
           {{"2001", "01", "03", "001", 1}, {"2002", "01", "03", "001", 1}, {"2001", "01", "05", "001", 2}});

    const auto linhas = gera(&UOC_LOA, "UOC18.txt", 64);
    ASSERT_EQ(linhas.size(), 4u);
    std::vector<std::string> registros;
    // utf8Substr counts characters, not bytes, so names such as "EDUCAÇÃO" keep their 50-character
    // field: 2 + 4 + 50 + 2 = 58.
    for (std::size_t i = 0; i < 3; ++i) registros.emplace_back(utf8Substr(linhas[i], 0, 58));
    const auto unidade = [](const std::string& codigos, const std::string& nome, const std::string& tipo) {
        return "10" + codigos + nome + std::string(50 - utf8Length(nome), ' ') + tipo;
    };
    // GABINETE has no plan action, so it takes its own CODTCE 7. EDUCAÇÃO takes the type of entity
    // 1, "01". SAÚDE takes the type of entity 2, "04", with codes "04" and "03". OBRAS is absent
    // because its only allocation is EXTRA "S".
    EXPECT_THAT(registros, UnorderedElementsAre(unidade("0101", "GABINETE", "07"), unidade("0102", "EDUCAÇÃO", "01"),
                                                unidade("0403", "SAÚDE", "04")));
    EXPECT_EQ(linhas[3], "99" + std::string(56, ' ') + "000004");
}

// The planning ISI is the monthly record's supplier block, without the portal and its
// indicators, followed by the line number.
TEST_F(IdentificacaoDoPlanejamentoTest, IsiIsTheMonthlySupplierBlock) {
    entidade(1, "PREFEITURA", 1, 1, "1");
    // Planning width 534 = 528 + 6. The monthly width is 638, and its generator also gets month 3.
    const auto planejamento = gera(&ISI_LOA, "ISI18.txt", 534);
    const auto mensal = gera(&ISI, "ISI0318.txt", 638, 3);
    ASSERT_EQ(planejamento.size(), 2u);
    ASSERT_EQ(mensal.size(), 2u);
    // The first 528 characters of the monthly record, counted in UTF-8 characters, are followed by
    // the planning line counter.
    EXPECT_EQ(planejamento[0], std::string(utf8Substr(mensal[0], 0, 528)) + "000001");
    EXPECT_TRUE(planejamento[0].starts_with("10"));
    EXPECT_EQ(planejamento[1], "99" + std::string(526, ' ') + "000002");
}

}  // namespace
}  // namespace lurpa::exporter::test
