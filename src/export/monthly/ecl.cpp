// ECL: the stock of fuels and lubricants. One record 10 per organ, unit, product kind and
// subkind that moved in the year, with the month's opening quantity, purchases, consumption
// and closing quantity, carried forward month by month from January; then the month's
// commitments for fuel and similar goods (record 20). Cost centres whose unit does not
// exist are reported first.

#include <cstdint>
#include <vector>

#include "base/date.h"
#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/combustivel.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Tipo de Combustível/Lubrificante", Tipo::N, 2},
    {"Subtipo de Combustível/Lubrificante", Tipo::N, 2},
    {"Quantidade Inicial", Tipo::N, 10},
    {"Quantidade de Entrada por Compra", Tipo::N, 10},
    {"Quantidade de Entrada por Doação", Tipo::N, 10},
    {"Quantidade de Saída por Consumo", Tipo::N, 10},
    {"Quantidade de Saída por Doação", Tipo::N, 10},
    {"Quantidade Final", Tipo::N, 10},
});
constexpr auto kCampos20 = junta(kBlocoDaAcao, std::to_array<Campo>({
                                                   {"Elemento de Despesa", Tipo::N, 8},
                                                   {"Número do Empenho", Tipo::N, 6},
                                                   {"Data do Empenho", Tipo::DSBarra, 8},
                                                   brancos(29),
                                               }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro20{"20", kCampos20};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro20};
static_assert(kRegistro10.largura() == 76 && kRegistro20.largura() == 76);

// The columns that identify a stock line, in both queries.
const std::vector<std::string> kLinhaDeEstoque = {"codOrgao", "codUnidade", "tipoCombustivelLub",
                                                  "subTipoCombustivelLub"};

// The cost centres of the entity whose unit is missing or names no budget unit.
db::Sql centrosDeCustoInvalidos(const RunContext& ctx) {
    return db::Sql("select a.* from centrocusto a  "
                   "where ((a.unidade is null) or "
                   "      (not exists (select z.unidade from tabunidade z "
                   "       where z.poder = a.poder "
                   "       and z.orgao = a.orgao  "
                   "       and z.unidade = a.unidade))) "
                   "and a.empresa in (?) "
                   "order by a.codccusto",
                   {ctx.entidade});
}

// The stock's products of the entity, by stock line, from the stock system's balance between
// two days. Every line gets the same organ (the entity's) and unit (that of the first cost
// centre of a vehicle), as the court asks one stock per entity.
db::Sql porLinhaDeEstoque(const RunContext& ctx, const std::string& quantidades, Date inicio, Date fim) {
    return db::Sql("with unidadeGestora as (select "
                   "(select first 1 e.CODAUDESP from TABEMPRESA e where e.EMPRESA in (?) order by e.EMPRESA) "
                   "as codOrgao, "
                   "(select first 1 u.CODAUDESP from CENTROCUSTO c inner join TABUNIDADE u on u.PODER = c.PODER "
                   "and u.ORGAO = c.ORGAO and u.UNIDADE = coalesce(c.UNIDADE, '00') "
                   "where trim(c.PLACA) <> '' and c.EMPRESA in (?) order by c.CODCCUSTO, u.CODAUDESP) "
                   "as codUnidade from RDB$DATABASE) ",
                   {ctx.entidade, ctx.entidade}) +
           "select CAST('10' AS VARCHAR(2)) AS tipoRegistro, G.codOrgao, G.codUnidade, " + tipoDeProdutoCase("PP") +
           " as tipoCombustivelLub, " + subtipoDeProdutoCase("PP") + " as subTipoCombustivelLub" + quantidades +
           db::Sql(" from BALANCETE_COMPRAS(?, ?, ?, '___.___.___') B ", {ctx.entidade, inicio, fim}) +
           "inner join CADEST PP on PP.CADPRO = B.PRODUTO "
           "cross join unidadeGestora G "
           "where " + combustivelOuLubrificante("PP") +
           " group by 1, 2, 3, 4, 5 order by 1, 2, 3, 4, 5";
}

// Every stock line that moved in the year.
db::Sql linhasDoAno(const RunContext& ctx) {
    return porLinhaDeEstoque(ctx, "", Date{ctx.exercicio, 1, 1}, Date{ctx.exercicio, 12, 31});
}

// The stock system's balance of month `mes`, by stock line.
db::Sql saldosDoMes(const RunContext& ctx, int mes) {
    const Date inicio{ctx.exercicio, mes, 1};
    const Date fim{ctx.exercicio, mes, diasDoMes(ctx.exercicio, mes)};
    return porLinhaDeEstoque(ctx,
                             ", SUM(B.SALDO_ANTERIOR) AS qtdeInicial, "
                             "SUM(B.ENTRADA) AS qtdeEntradaCompra, "
                             "CAST(0 AS DOUBLE PRECISION) AS qtdeEntradaDoacao, "
                             "SUM(B.SAIDA) AS qtdeSaidaConsumo, "
                             "CAST(0 AS DOUBLE PRECISION) AS qtdeSaidaDoacao, "
                             "SUM(B.SALDO_ATUAL) AS qtdeFinal ",
                             inicio, fim);
}

// A stock line's quantities of the reference month.
struct Saldo {
    std::int64_t inicial = 0;
    std::int64_t entradas = 0;
    std::int64_t saidas = 0;
    std::int64_t fechamento = 0;
};

std::int64_t quantidade(const db::Row& r, const char* coluna) { return arredonda(0, r[coluna].asDecimal()).toInt64(); }

// The month's quantities of every stock line, carried forward from January: each month opens
// with the closing of the month before (January with the stock system's opening) and closes
// with opening + purchases - consumption. In December the closing is made to agree with the
// stock system's, the difference booked as purchase or consumption. A line that did not move
// in a month keeps its closing.
std::vector<Saldo> saldosAcumulados(Geracao& g, const db::DataSet& linhas) {
    std::vector<Saldo> saldos(linhas.size());
    for (int mes = 1; mes <= g.ctx.mes; ++mes) {
        const db::DataSet doMes = g.db.Consulta(saldosDoMes(g.ctx, mes));
        const db::DetailIndex saldoDaLinha(doMes, kLinhaDeEstoque);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const std::vector<db::Row>& movimento = saldoDaLinha.of(linhas[i]);
            Saldo& s = saldos[i];
            const bool movimentou = !movimento.empty();
            if (mes == 1) s.inicial = movimentou ? quantidade(movimento.front(), "qtdeInicial") : 0;
            else s.inicial = s.fechamento;
            s.entradas = movimentou ? quantidade(movimento.front(), "qtdeEntradaCompra") : 0;
            s.saidas = movimentou ? quantidade(movimento.front(), "qtdeSaidaConsumo") : 0;
            s.fechamento = s.inicial + s.entradas - s.saidas;
            if (mes == 12) {
                const std::int64_t doEstoque = movimentou ? quantidade(movimento.front(), "qtdeFinal") : 0;
                if (s.fechamento > doEstoque) s.saidas += s.fechamento - doEstoque;
                if (s.fechamento < doEstoque) s.entradas += doEstoque - s.fechamento;
                s.fechamento = s.inicial + s.entradas - s.saidas;
            }
        }
    }
    return saldos;
}

}  // namespace

constexpr LayoutArquivo kLayoutECL{"ECL", Entrega::Mensal, 76, kRegistros};
static_assert(kLayoutECL.consistente());

void ECL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutECL, g.ctx.nomeMensal("ECL"));
    const db::DataSet invalidos = g.db.Consulta(centrosDeCustoInvalidos(g.ctx));
    for (std::size_t i = 0; i < invalidos.size(); ++i) {
        g.loga("L.ECL.0001", "Unidade do Centro de Custo Inválida", "E",
               "Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido",
               "Entre no Módulo Compras, Clique no menu 05. Cadastros > 05.05 Cadastro de Centro de Custo e informe.");
    }
    const db::DataSet linhas = g.db.SQL(linhasDoAno(g.ctx));
    const db::DataSet empenhos = g.db.Consulta(empenhosDeCombustivel(
        g.ctx, "(SELECT Z.numero FROM PEGA_NUMERO (COALESCE(A.CATEC_ANT2, "
               "A.categoria||A.grupo||A.modalidade||A.elemento||A.desdobro)) Z) AS elementoDespesa"));
    const std::vector<Saldo> saldos = saldosAcumulados(g, linhas);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const db::Row l = linhas[i];
        const Saldo& s = saldos[i];
        g.arq.grava(kRegistro10, {l["codOrgao"], l["codUnidade"], l["tipoCombustivelLub"], l["subTipoCombustivelLub"],
                                  s.inicial, s.entradas, 0, s.saidas, 0, s.fechamento});
    }
    // Without any fuel or lubricant in the stock, the file holds no commitment either.
    if (linhas.empty()) {
        g.arq.Fechar_Arquivo();
        return;
    }
    for (const db::Row e : empenhos) {
        g.arq.grava(kRegistro20, blocoDaAcao(e) + Valores{e["elementoDespesa"], e["nroEmpenho"], e["dtEmpenho"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
