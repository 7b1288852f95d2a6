// The record layouts against the court's tables: where some fields of every record start.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "export/generator_table.h"

namespace lurpa::exporter {
namespace {

const LayoutArquivo& layout(std::string_view codigo) {
    for (const LayoutArquivo* l : todosOsLayouts()) {
        if (l->codigo == codigo) return *l;
    }
    throw std::invalid_argument("sem layout: " + std::string(codigo));
}

struct Posicao {
    const char* arquivo;
    const char* registro;
    const char* campo;
    int posicao;
};

class LayoutPositionTest : public ::testing::TestWithParam<Posicao> {};

TEST_P(LayoutPositionTest, FieldStartsWhereTheCourtsTableSays) {
    const Posicao& p = GetParam();
    const Registro* r = layout(p.arquivo).registro(p.registro);
    ASSERT_NE(r, nullptr) << p.arquivo << " " << p.registro;
    EXPECT_EQ(r->posicao(p.campo), p.posicao) << p.arquivo << " " << p.registro << " " << p.campo;
}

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
                      Posicao{"DFR", "10", "Descrição do Detalhamento", 8}, Posicao{"AOC", "10", "Saldo Atual", 33},
                      Posicao{"AOC", "11", "Ordem na Data", 34}, Posicao{"AOC", "11", "Valor da Alteração", 39},
                      Posicao{"AOC", "12", "Fonte de Recursos", 39}, Posicao{"AOC", "94", "Tipo de Crédito", 30},
                      Posicao{"DCL", "10", "Receita de Privatização", 20}, Posicao{"DIC", "10", "Saldo Anterior", 120},
                      Posicao{"DIC", "10", "Saldo Atual", 198}, Posicao{"PAR", "10", "Resultado", 41},
                      Posicao{"PCT", "12", "Descrição da Conta", 68}, Posicao{"PCT", "12", "Conta PCASP", 170},
                      Posicao{"LNC", "10", "Histórico", 37}, Posicao{"LNC", "11", "Chave do Arquivo", 68}),
    [](const auto& info) {
        std::string nome = std::string(info.param.arquivo) + info.param.registro + "_" + std::to_string(info.param.posicao);
        return nome;
    });

TEST(Layouts, EveryFileIsConsistentAndListedOnce) {
    std::set<std::pair<Entrega, std::string_view>> vistos;
    for (const LayoutArquivo* l : todosOsLayouts()) {
        EXPECT_TRUE(l->consistente()) << l->codigo;
        EXPECT_TRUE(vistos.insert({l->entrega, l->codigo}).second) << l->codigo << " twice";
        EXPECT_FALSE(l->registros.empty()) << l->codigo;
    }
}

}  // namespace
}  // namespace lurpa::exporter
