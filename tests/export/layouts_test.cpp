// The record layouts against the court's tables: where some fields of every record start.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "export/generator_table.h"

namespace lurpa::exporter {
namespace {

// IDE, ORGAO, UOC, ISI and REC name a monthly file and a planning file each.
const LayoutArquivo& layout(std::string_view codigo, Entrega entrega) {
    // Both the code and the delivery kind must match, and the first match is returned. When none
    // fits, invalid_argument carries the code, so the failing case names the missing layout.
    for (const LayoutArquivo* l : todosOsLayouts()) {
        if (l->codigo == codigo && l->entrega == entrega) return *l;
    }
    throw std::invalid_argument("sem layout: " + std::string(codigo));
}

// One table check: in the layout of `arquivo` for `entrega`, field `campo` of record `registro`
// starts at `posicao`. `entrega` defaults to Mensal, so monthly cases leave it out.
struct Posicao {
    const char* arquivo;
    const char* registro;
    const char* campo;
    int posicao;
    Entrega entrega = Entrega::Mensal;
};

class LayoutPositionTest : public ::testing::TestWithParam<Posicao> {};

// A null record means the layout lacks that record code. The ASSERT ends the case before `posicao`
// is called through the null pointer.
TEST_P(LayoutPositionTest, FieldStartsWhereTheCourtsTableSays) {
    const Posicao& p = GetParam();
    const Registro* r = layout(p.arquivo, p.entrega).registro(p.registro);
    ASSERT_NE(r, nullptr) << p.arquivo << " " << p.registro;
    EXPECT_EQ(r->posicao(p.campo), p.posicao) << p.arquivo << " " << p.registro << " " << p.campo;
}

// The cases span monthly, planning and payroll layouts. Field names are given as the layouts spell
// them, either titles such as "Saldo Final" or short names such as "vlMinAlienBens".
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutPositionTest,
    ::testing::Values(Posicao{"IDE", "10", "Data de Geração", 15}, Posicao{"ORGAO", "10", "CNPJ do Órgão", 84},
                      Posicao{"ORGAO", "10", "E-mail", 308}, Posicao{"ISI", "10", "Nome do Software", 469},
                      Posicao{"ISI", "10", "Link do Portal da Transparência", 530},
                      Posicao{"UOC", "10", "Número de Consolidação", 57}, Posicao{"UOC", "11", "Telefone", 235},
                      Posicao{"UOC", "11", "E-mail", 245}, Posicao{"UOC", "12", "CRC", 84},
                      Posicao{"UOC", "12", "Escolaridade", 383}, Posicao{"UOC", "13", "E-mail", 194},
                      Posicao{"UOC", "14", "Número da OAB", 84}, Posicao{"UOC", "14", "E-mail", 300},
                      Posicao{"REC", "10", "Valor Previsto Atualizado", 116},
                      Posicao{"REC", "11", "Valor Arrecadado", 38}, Posicao{"REC", "12", "Fonte de Recursos", 38},
                      Posicao{"ARE", "10", "Justificativa", 29}, Posicao{"ARE", "12", "Valor Anulado", 44},
                      Posicao{"CTB", "10", "Saldo Final", 68}, Posicao{"CTB", "11", "Saldo Final", 74},
                      Posicao{"CTB", "91", "Fonte de Recursos", 7}, Posicao{"TRB", "10", "Valor Transferido", 35},
                      Posicao{"TRB", "11", "Valor Transferido", 59}, Posicao{"TFR", "11", "Valor Transferido", 41},
                      Posicao{"DFR", "10", "Descrição do Detalhamento", 8},
                      Posicao{"IDE", "40", "Data de Geração", 19, Entrega::Planejamento},
                      Posicao{"ORGAO", "10", "Tipo do Órgão", 16, Entrega::Planejamento},
                      Posicao{"UOC", "10", "Tipo da Unidade", 57, Entrega::Planejamento},
                      Posicao{"ISI", "10", "Versão do Software", 519, Entrega::Planejamento},
                      Posicao{"LPP", "10", "Data da Lei", 9, Entrega::Planejamento},
                      Posicao{"LPP", "21", "Data de Publicação", 305, Entrega::Planejamento},
                      Posicao{"PRO", "10", "Valor do Ano 1", 358, Entrega::Planejamento},
                      Posicao{"PRO", "10", "Indicador do Programa", 418, Entrega::Planejamento},
                      Posicao{"AMP", "10", "Descrição Detalhada da Ação", 21, Entrega::Planejamento},
                      Posicao{"AMP", "10", "Unidade de Medida", 481, Entrega::Planejamento},
                      Posicao{"AMP", "10", "Valor do Ano 4", 588, Entrega::Planejamento},
                      Posicao{"LDO", "20", "Dívida Consolidada Líquida", 63, Entrega::Planejamento},
                      Posicao{"LDO", "21", "Novembro e Dezembro", 78, Entrega::Planejamento},
                      Posicao{"LOC", "10", "Percentual de Operações de Crédito Internas", 29, Entrega::Planejamento},
                      Posicao{"LOC", "11", "Data de Publicação", 305, Entrega::Planejamento},
                      Posicao{"REC", "10", "Valor Previsto", 116, Entrega::Planejamento},
                      Posicao{"REC", "11", "Valor Previsto", 19, Entrega::Planejamento},
                      Posicao{"DSP", "10", "Valor Orçado", 26, Entrega::Planejamento},
                      Posicao{"DSP", "11", "Fonte de Recursos", 26, Entrega::Planejamento},
                      Posicao{"DSP", "11", "Valor Orçado", 29, Entrega::Planejamento},
                      Posicao{"COB", "10", "Nome do Fiscal da Obra", 258},
                      Posicao{"EMP", "10", "Modalidade de Licitação", 34},
                      Posicao{"EMP", "10", "Número do Processo Licitatório", 533},
                      Posicao{"EMP", "10", "Data do Empenho", 572},
                      Posicao{"EMP", "10", "CPF do Responsável pelo Empenho", 913},
                      Posicao{"EMP", "12", "Valor Empenhado", 44}, Posicao{"ANL", "10", "Especificação", 144},
                      Posicao{"ANL", "13", "Valor Anulado do Contrato", 72},
                      Posicao{"EOC", "12", "Valor Associado ao Contrato", 61},
                      Posicao{"LQD", "10", "Especificação", 152}, Posicao{"LQD", "12", "Chave de Acesso", 105},
                      Posicao{"LQD", "12", "Zeros", 280}, Posicao{"ALQ", "11", "Valor Anulado", 110},
                      Posicao{"ALQ", "13", "CEP do Município", 177}, Posicao{"CON", "10", "Objeto", 79},
                      Posicao{"CON", "10", "Número do Processo Licitatório", 897},
                      Posicao{"CON", "10", "Assunto", 932}, Posicao{"CON", "21", "Prazo", 44},
                      Posicao{"CON", "23", "Valor do Cancelamento", 65},
                      Posicao{"EFP", "10", "Valor Total do Empenho", 42, Entrega::Folha}, Posicao{"ABL", "10", "Objeto", 69},
                      Posicao{"ABL", "11", "vlMinAlienBens", 317}, Posicao{"ABL", "13", "vlRecurso", 50},
                      Posicao{"RPL", "20", "email", 310}, Posicao{"HBL", "10", "dtHabilitacao", 914},
                      Posicao{"JGL", "10", "unidade", 322}, Posicao{"HML", "30", "dtAdjudicacao", 46},
                      Posicao{"PRL", "10", "email", 253}, Posicao{"ARP", "10", "email", 592},
                      Posicao{"DSI", "14", "quantidade", 277}, Posicao{"DSI", "15", "nroCNDT", 254},
                      Posicao{"AOC", "10", "Saldo Atual", 33},
                      Posicao{"AOC", "11", "Ordem na Data", 34}, Posicao{"AOC", "11", "Valor da Alteração", 39},
                      Posicao{"AOC", "12", "Fonte de Recursos", 39}, Posicao{"AOC", "94", "Tipo de Crédito", 30},
                      Posicao{"DCL", "10", "Receita de Privatização", 20}, Posicao{"DIC", "10", "Saldo Anterior", 120},
                      Posicao{"DIC", "10", "Saldo Atual", 198}, Posicao{"PAR", "10", "Resultado", 41},
                      Posicao{"PCT", "12", "Descrição da Conta", 68}, Posicao{"PCT", "12", "Conta PCASP", 170},
                      Posicao{"LNC", "10", "Histórico", 37}, Posicao{"LNC", "11", "Chave do Arquivo", 68}),
    [](const auto& info) {
        // Each test is named from the file code, the record code and the position. REC "10" at 116
        // becomes "REC10_116" for the monthly case and "REC10_116_LOA" for the planning one, and
        // without that suffix the two names would clash.
        std::string nome = std::string(info.param.arquivo) + info.param.registro + "_" + std::to_string(info.param.posicao);
        if (info.param.entrega == Entrega::Planejamento) nome += "_LOA";
        return nome;
    });

// For each registered layout, consistente() must hold, the (kind, code) pair must not repeat and
// there must be at least one record. A set insert returns false in `.second` on a repeat.
TEST(Layouts, EveryFileIsConsistentAndListedOnce) {
    // Keying on the pair lets a code appear once per delivery kind, as IDE or REC do, without
    // being reported twice.
    std::set<std::pair<Entrega, std::string_view>> vistos;
    for (const LayoutArquivo* l : todosOsLayouts()) {
        EXPECT_TRUE(l->consistente()) << l->codigo;
        EXPECT_TRUE(vistos.insert({l->entrega, l->codigo}).second) << l->codigo << " twice";
        EXPECT_FALSE(l->registros.empty()) << l->codigo;
    }
}

}  // namespace
}  // namespace lurpa::exporter
