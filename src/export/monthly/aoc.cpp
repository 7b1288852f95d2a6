// AOC: the month's amendments of the expense budget. For each action (programme, organ, unit,
// function, subfunction, project or activity) amended in the month, its balance before and
// after the month (record 10), then each amendment by expense element (11) and by source of
// funds (12) with the balances before and after it; at the end the laws and decrees that
// authorised them (90 to 94). Only an entity of type 1 (the prefeitura) sends the file, and
// it covers every entity of the municipality.

#include <string>

#include "db/detail_index.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kAcao = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código da Função", Tipo::N, 2},
    {"Código da Subfunção", Tipo::N, 3},
    {"Número do Projeto/Atividade", Tipo::N, 4},
});
// Positions 20 to 38 of records 11 and 12.
constexpr auto kAlteracao = std::to_array<Campo>({
    {"Elemento de Despesa", Tipo::N, 6},
    {"Data da Alteração", Tipo::DSBarra, 8},
    {"Ordem na Data", Tipo::N, 3},
    {"Tipo de Alteração", Tipo::N, 2},
});
constexpr auto kCampos10 = junta(kAcao, std::to_array<Campo>({
                                            {"Saldo Anterior", Tipo::V, 13},
                                            {"Saldo Atual", Tipo::V, 13},
                                            brancos(35),
                                        }));
constexpr auto kCampos11 = junta(kAcao, kAlteracao,
                                 std::to_array<Campo>({
                                     {"Valor da Alteração", Tipo::V, 13},
                                     {"Saldo Anterior", Tipo::V, 13},
                                     {"Saldo Atual", Tipo::V, 13},
                                     brancos(3),
                                 }));
constexpr auto kCampos12 = junta(kAcao, kAlteracao,
                                 std::to_array<Campo>({
                                     {"Fonte de Recursos", Tipo::N, 3},
                                     {"Valor da Alteração", Tipo::V, 13},
                                     {"Saldo Anterior", Tipo::V, 13},
                                     {"Saldo Atual", Tipo::V, 13},
                                 }));
constexpr auto kCamposLei = std::to_array<Campo>({
    {"Número da Lei", Tipo::N, 6},
    {"Data da Lei", Tipo::DSBarra, 8},
    {"Valor", Tipo::V, 13},
    brancos(51),
});
// The law of special credits fills its last 51 positions with zeros.
constexpr auto kCampos91 = std::to_array<Campo>({
    {"Número da Lei", Tipo::N, 6},
    {"Data da Lei", Tipo::DSBarra, 8},
    {"Valor", Tipo::V, 13},
    {"Zeros", Tipo::N, 51},
});
constexpr auto kCampos93 = std::to_array<Campo>({
    {"Número da Lei de Alteração do PPA", Tipo::N, 6},
    {"Data da Lei de Alteração do PPA", Tipo::DSBarra, 8},
    brancos(64),
});
constexpr auto kCampos94 = std::to_array<Campo>({
    {"Número do Decreto", Tipo::N, 6},
    {"Data do Decreto", Tipo::DSBarra, 8},
    {"Valor", Tipo::V, 13},
    {"Tipo de Crédito", Tipo::N, 1},
    brancos(50),
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro90{"90", kCamposLei};
constexpr Registro kRegistro91{"91", kCampos91};
constexpr Registro kRegistro92{"92", kCamposLei};
constexpr Registro kRegistro93{"93", kCampos93};
constexpr Registro kRegistro94{"94", kCampos94};
static_assert(kRegistro10.largura() == 86 && kRegistro11.largura() == 86 && kRegistro12.largura() == 86);
static_assert(kRegistro90.largura() == 86 && kRegistro91.largura() == 86 && kRegistro93.largura() == 86 &&
              kRegistro94.largura() == 86);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro90,
                                   kRegistro91, kRegistro92, kRegistro93, kRegistro94};

// The entity (`entidade`) and unit (`unidade`) of a budget line (`linha`), joined after it.
std::string entidadeEUnidade(const char* linha, const char* entidade, const char* unidade) {
    const std::string l(linha), e(entidade), u(unidade);
    return "inner join tabempresa " + e + " on " + e + ".empresa = " + l + ".empresa inner join tabunidade " + u +
           " on " + u + ".codlo = " + l + ".codlo ";
}
// A budget line with its entity and unit.
std::string linhaOrcamentaria(const char* linha, const char* entidade, const char* unidade) {
    return "desdis " + std::string(linha) + " " + entidadeEUnidade(linha, entidade, unidade);
}
// An amendment (z) with its budget line (y), the line's entity (x) and unit (w).
constexpr const char* kAlteracaoNaLinha = "desald z inner join desdis y on y.ficha = z.ficha ";

// The classification of a budget line, by the court's organ and unit codes: the action, then
// for the balances of an amendment its element and, by source, its source of funds.
enum class Nivel { Acao, Elemento, Fonte };

std::vector<std::string> classificacao(Nivel nivel, const char* linha, const char* entidade, const char* unidade) {
    const std::string l(linha);
    std::vector<std::string> c = {l + ".programa", std::string(entidade) + ".codaudesp",
                                  std::string(unidade) + ".codaudesp", l + ".funcao", l + ".subfuncao",
                                  l + ".projativ"};
    if (nivel != Nivel::Acao) {
        for (const char* coluna : {".categoria", ".grupo", ".modalidade"}) c.push_back(l + coluna);
    }
    if (nivel == Nivel::Fonte) {
        for (const char* coluna : {".fongrupo", ".foncodigo", ".vingrupo"}) c.push_back(l + coluna);
    }
    return c;
}

// The classification's columns named k1, k2, ... for a derived table.
std::string colunasDaChave(const std::vector<std::string>& c) {
    std::string s;
    for (std::size_t i = 0; i < c.size(); ++i) s += (i ? ", " : "") + c[i] + " as k" + std::to_string(i + 1);
    return s;
}
std::string posicoes(std::size_t n) {
    std::string s;
    for (std::size_t i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + std::to_string(i);
    return s;
}
// The derived table `tabela`'s key equals the classification `c`.
std::string mesmaChave(const std::string& tabela, const std::vector<std::string>& c) {
    std::string s;
    for (std::size_t i = 0; i < c.size(); ++i) {
        s += (i ? " and " : "") + tabela + ".k" + std::to_string(i + 1) + " = " + c[i];
    }
    return s;
}

// Record 10: the actions amended in the month, with the allocation of their budget lines
// plus their amendments before the month and up to it.
db::Sql acoes(const RunContext& ctx) {
    const auto chaveAlteracao = classificacao(Nivel::Acao, "y", "x", "w");
    const std::int64_t mes = ctx.mes;
    return "select a.programa as CodPrograma, b.codaudesp as CodOrgao, c.codaudesp as CodUnidade, "
           "a.funcao as CodFuncao, a.subfuncao as CodSubFuncao, a.projativ as NroProjativ, "
           "sum(coalesce(a.dotac, 0)) + max(m.antes) as VlSaldoAnt, "
           "sum(coalesce(a.dotac, 0)) + max(m.ate) as VlSaldoAtual from " +
           linhaOrcamentaria("a", "b", "c") +
           db::Sql(
               "inner join (select " + colunasDaChave(chaveAlteracao) +
                   ", sum(case when extract(month from z.dtlan) < ? then coalesce(z.valor, 0) else 0 end) as antes, "
                   "sum(case when extract(month from z.dtlan) <= ? then coalesce(z.valor, 0) else 0 end) as ate, "
                   "sum(case when extract(month from z.dtlan) = ? then 1 else 0 end) as no_mes "
                   "from " +
                   kAlteracaoNaLinha + entidadeEUnidade("y", "x", "w") + "where y.extra = 'N' group by " +
                   posicoes(chaveAlteracao.size()) + ") m on " +
                   mesmaChave("m", classificacao(Nivel::Acao, "a", "b", "c")) + " ",
               {mes, mes, mes}) +
           "where a.extra = 'N' and m.no_mes > 0 group by 1,2,3,4,5,6 order by 1,2,3,4,5,6";
}

// The amendment types of a credit (ie 1 to 4): on a line with an allocation or an ordinary
// credit; on a special-credit line already amended before the month; on one amended for the
// first time.
struct TipoDeCredito {
    int ie;
    const char* regular;
    const char* especialNovo;
};
constexpr TipoDeCredito kTiposDeCredito[] = {{3, "1", "5"}, {2, "2", "6"}, {1, "3", "7"}, {4, "4", "8"}};

std::string tipoAlteracao() {
    const std::string regular = "((b.dotac <> 0) or (b.dotac = 0 and b.credito = 'OR'))";
    const std::string especial = "(b.dotac = 0 and b.credito = 'ES')";
    std::string s = "case";
    for (const TipoDeCredito& t : kTiposDeCredito) {
        s += " when " + regular + " and a.valor > 0 and a.ie = " + std::to_string(t.ie) + " then '" + t.regular + "'";
    }
    for (const TipoDeCredito& t : kTiposDeCredito) {
        s += " when " + especial + " and a.valor > 0 and a.ie = " + std::to_string(t.ie) +
             " then case when coalesce(p.qtd, 0) > 0 then '" + t.regular + "' else '" + t.especialNovo + "' end";
    }
    return s + " when a.ie in (1,2,3,4) and a.valor < 0 then '9'"
               " when b.dotac = 0 and b.credito = 'EX' then '11'"
               " when a.ie in (8,9) and a.valor > 0 then '13'"
               " when a.ie in (8,9) and a.valor < 0 then '14' end";
}

constexpr const char* kColunasDaAlteracao =
    "b.programa as CodPrograma, c.codaudesp as CodOrgao, d.codAudesp as CodUnidade, b.funcao as CodFuncao, "
    "b.subfuncao as CodSubfuncao, b.projativ as nroProjativ, "
    "b.categoria||b.grupo||b.modalidade||'00' as ElementoDespesa, ";

// Records 11 (by element) and 12 (by source): every amendment of the month with the balance of
// its element (or element and source) before and after it, in the order of the amendments.
db::Sql alteracoes(const RunContext& ctx, Nivel nivel) {
    const std::vector<std::string> chaveDaLinha = classificacao(nivel, "y", "x", "w");
    const std::vector<std::string> chaveDaAlteracao = classificacao(nivel, "b", "c", "d");
    const std::int64_t mes = ctx.mes;
    const std::string juncoes =
        "from desald a inner join desdis b on b.ficha = a.ficha " + entidadeEUnidade("b", "c", "d");
    // The allocation of every line of the classification.
    const std::string dotacoes = "left join (select " + colunasDaChave(chaveDaLinha) + ", sum(y.dotac) as dotac from " +
                                 linhaOrcamentaria("y", "x", "w") + "group by " +
                                 posicoes(chaveDaLinha.size()) + ") t on " + mesmaChave("t", chaveDaAlteracao) + " ";
    // The amendments of those lines numbered before each amendment of the month, and up to it.
    std::string mesmaLinha;
    for (std::size_t i = 1; i <= chaveDaLinha.size(); ++i) {
        mesmaLinha += " and z.k" + std::to_string(i) + " = m.k" + std::to_string(i);
    }
    const db::Sql saldos(
        "left join (select m.nlanc, sum(case when z.nlanc < m.nlanc then coalesce(z.valor, 0) else 0 end) as antes, "
        "sum(coalesce(z.valor, 0)) as ate from (select a.nlanc, " +
            colunasDaChave(chaveDaAlteracao) + " " + juncoes +
            "where b.extra = 'N' and extract(month from a.dtlan) = ?) m "
            "inner join (select z.nlanc, z.valor, " +
            colunasDaChave(chaveDaLinha) + " from " + kAlteracaoNaLinha + entidadeEUnidade("y", "x", "w") +
            ") z on z.nlanc <= m.nlanc" + mesmaLinha + " group by m.nlanc) s on s.nlanc = a.nlanc ",
        {mes});
    // How many amendments the line had before the month.
    const db::Sql anteriores("left join (select z.ficha, count(*) as qtd from desald z "
                             "where extract(month from z.dtlan) < ? group by z.ficha) p on p.ficha = a.ficha ",
                             {mes});
    return std::string("select ") + kColunasDaAlteracao + (nivel == Nivel::Fonte ? "b.fongrupo, b.foncodigo, " : "") +
           "a.dtlan as DtAlteracao, a.nlanc as NroAlteracao, " + tipoAlteracao() +
           " as TipoAlteracao, coalesce(t.dotac, 0) + coalesce(s.antes, 0) as VLSALDOANT, "
           "case when a.valor < 0 then a.valor * -1 else a.valor end as VlrAlteracao, "
           "coalesce(t.dotac, 0) + coalesce(s.ate, 0) as VLSALDOATUAL " +
           juncoes + dotacoes + saldos + anteriores +
           db::Sql("where b.extra = 'N' and extract(month from a.dtlan) = ? order by a.dtlan, a.nlanc", {mes});
}

// The amendments that open an element and source on a zero-allocation ordinary line: no line
// of that classification has an allocation, and no other decree amended one of its
// zero-allocation lines before or on the same day.
db::Sql aberturas(const RunContext& ctx) {
    const std::string mesmaClassificacao =
        "x.codaudesp = c.codaudesp and w.codaudesp = d.codaudesp and z.programa = b.programa "
        "and z.funcao = b.funcao and z.subfuncao = b.subfuncao and z.projativ = b.projativ "
        "and z.categoria = b.categoria and z.grupo = b.grupo and z.modalidade = b.modalidade "
        "and z.fongrupo = b.fongrupo and z.foncodigo = b.foncodigo ";
    return std::string("select ") + kColunasDaAlteracao +
           "b.fongrupo, b.foncodigo, a.dtlan as DtAlteracao, a.nlanc as NroAlteracao, '16' as TipoAlteracao, "
           "0 AS VLSALDOANT, 0 as VlrAlteracao, 0 as VLSALDOATUAL "
           "from desald a inner join desdis b on b.ficha = a.ficha " + entidadeEUnidade("b", "c", "d") +
           db::Sql("where b.extra = 'N' and b.dotac = 0 and b.credito not in ('ES', 'EX') "
                   "and extract(month from a.dtlan) = ? ",
                   {std::int64_t{ctx.mes}}) +
           "and not exists (select 1 from " + linhaOrcamentaria("z", "x", "w") + "where " + mesmaClassificacao +
           "and z.dotac <> 0) "
           "and not exists (select 1 from desald v inner join desdis z on z.ficha = v.ficha " +
           entidadeEUnidade("z", "x", "w") + "where " + mesmaClassificacao +
           "and z.dotac = 0 and v.decreto <> a.decreto and v.dtlan <= a.dtlan) "
           "order by a.dtlan, a.nlanc";
}

// A decree with an amendment of the month that satisfies `condicao` (over the amendment z and
// its line y).
db::Sql decretoDoMes(const RunContext& ctx, const std::string& condicao) {
    return db::Sql("exists (select 1 from desald z inner join desdis y on y.ficha = z.ficha "
                   "where z.decreto = c.decreto and extract(month from z.dtlan) = ? " +
                       condicao + ") ",
                   {std::int64_t{ctx.mes}});
}

// The share of the total budget a law authorises.
constexpr const char* kValorAutorizado =
    "case when coalesce(d.autperc,0) = 0 then 0 else cast((((select sum(z.dotac) from desorc z) * d.autperc)/100) "
    "as numeric(14,2)) end as valor ";

// Record 90: the laws authorising the supplementary credits of the month's decrees.
db::Sql leisSuplementares(const RunContext& ctx) {
    return std::string("select distinct c.lei, d.dtlei, ") + kValorAutorizado +
           "from caddecreto c inner join autorcam d on  CAST(d.lei AS VARCHAR(20)) = CAST(C.LEI AS VARCHAR(20))  "
           "where c.lei <> (select z.lei from paramorc z) and " +
           decretoDoMes(ctx, "and (y.dotac <> 0 OR y.credito = 'OR') and z.ie in (1,2,3,4)") + "order by 1, 2";
}

// Record 91: the laws of the special credits, with what their decrees opened.
db::Sql leisEspeciais(const RunContext& ctx) {
    return "select distinct c.lei, c.dtlei, coalesce(s.valor, 0) as valor from caddecreto c "
           "left join (select z.decreto, sum(z.valor) as valor from desald z inner join desdis y on y.ficha = z.ficha "
           "where z.valor > 0 and y.dotac = 0 and y.credito = 'ES' group by z.decreto) s on s.decreto = c.decreto "
           "where c.lei <> (select z.lei from paramorc z) and " +
           decretoDoMes(ctx, "and y.dotac = 0 and y.credito = 'ES' and z.ie in (1,2,3,4)") + "order by 1, 2, 3";
}

// Record 92: the law of reallocations, when a decree of the month reallocates.
db::Sql leiDeRemanejamento(const RunContext& ctx) {
    return std::string("select distinct d.lei as NroLei, d.dtlei as DtLei, ") + kValorAutorizado +
           "from autorcam d where d.lei_remanejamento = 'S' and exists (select 1 from caddecreto c where " +
           decretoDoMes(ctx, "and z.ie in (8,9)") + ") order by 1";
}

// Record 93: the laws changing the multi-year plan that the month's decrees belong to.
db::Sql leisDoPpa(const RunContext& ctx) {
    return "select distinct a.Lei as nroLeiAltPPA, A.dtlei AS DtLeiAltPPA from ppa_cadastro a "
           "inner join caddecreto c on c.decreto = a.decreto where a.exercdecreto = (select cadcli.mexer from cadcli) "
           "and " +
           decretoDoMes(ctx, "") + "order by 1, 2";
}

// Record 94: the decrees of the month's credits, with the kind of credit they opened and
// their total.
db::Sql decretos(const RunContext& ctx) {
    const std::string credito = "z.ie in (1,2,3,4) and y.extra = 'N' and ";
    return "select c.decretonum decreto, c.dtlan, case when t.regular > 0 then '1' when t.especial > 0 then '2' "
           "when t.extraordinario > 0 then '3' end as tipo_credito, coalesce(t.valor, 0) as valor "
           "from caddecreto c left join (select z.decreto, "
           "sum(case when " + credito + "((y.dotac <> 0) or (y.dotac = 0 and y.credito = 'OR')) then 1 else 0 end) "
           "as regular, "
           "sum(case when " + credito + "y.dotac = 0 and y.credito = 'ES' then 1 else 0 end) as especial, "
           "sum(case when " + credito + "y.dotac = 0 and y.credito = 'EX' then 1 else 0 end) as extraordinario, "
           "sum(case when z.ie in (1,2,3,4) and z.valor > 0 then z.valor else 0 end) as valor "
           "from desald z inner join desdis y on y.ficha = z.ficha group by z.decreto) t on t.decreto = c.decreto "
           "where " +
           decretoDoMes(ctx, "and z.ie in (1,2,3,4)") + "order by c.dtlan, c.decretonum";
}

// The decree's number followed by the last two digits of its year: 12 of 2018 is 1218.
std::string numeroDoDecreto(const db::Row& r) {
    const std::string data = r["dtlan"].asString();  // dd/mm/yyyy
    return r["decreto"].asString() + (data.size() == 10 ? data.substr(8, 2) : std::string());
}

Valores acao(const db::Row& r) {
    return {r["CodPrograma"], r["CodOrgao"], r["CodUnidade"], r["CodFuncao"], r["CodSubfuncao"], r["nroProjativ"]};
}

// The element, the date, the order within the date and the type of an amendment.
Valores alteracao(const db::Row& r, const std::string& data, int ordem) {
    return {r["ElementoDespesa"], data, ordem, r["TipoAlteracao"]};
}

bool entidadeDaPrefeitura(Geracao& g) {
    const db::DataSet tipo =
        g.db.Consulta(db::Sql("select tipo from tabempresa where empresa in (?) ", {g.ctx.entidade}));
    return !tipo.empty() && tipo[0]["tipo"].asString() == "1";
}

}  // namespace

constexpr LayoutArquivo kLayoutAOC{"AOC", Entrega::Mensal, 86, kRegistros};
static_assert(kLayoutAOC.consistente());

void AOC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutAOC, g.ctx.nomeMensal("AOC"));
    if (entidadeDaPrefeitura(g)) {
        const db::DataSet acoesDoMes = g.db.SQL(acoes(g.ctx));
        const db::DataSet porElemento = g.db.Consulta(alteracoes(g.ctx, Nivel::Elemento));
        const db::DataSet porFonte = g.db.Consulta(alteracoes(g.ctx, Nivel::Fonte));
        const db::DataSet abertas = g.db.Consulta(aberturas(g.ctx));
        const db::DetailIndex alteracoesDaAcao(
            porElemento, {"CodPrograma", "CodOrgao", "CodUnidade", "CodFuncao", "CodSubfuncao", "nroProjativ"});
        const db::DetailIndex fontesDaAlteracao(porFonte, {"NroAlteracao"});
        const db::DetailIndex aberturaDaAlteracao(abertas, {"NroAlteracao"});

        // The order of an amendment among those of its date counts across the whole file: the
        // amendments are visited by action, each action's by date.
        std::string ultimaData;
        int ordem = 0;
        for (const db::Row a : acoesDoMes) {
            g.arq.grava(kRegistro10, acao(a) + Valores{a["VlSaldoAnt"], a["VlSaldoAtual"]});
            for (const db::Row& e : alteracoesDaAcao.of(a)) {
                const std::string data = e["DtAlteracao"].asString();
                ordem = data == ultimaData ? ordem + 1 : 1;
                ultimaData = data;
                for (const db::Row& d : aberturaDaAlteracao.of(e)) {
                    const Valores zeros{d["VlrAlteracao"], d["VLSALDOANT"], d["VLSALDOATUAL"]};
                    g.arq.grava(kRegistro11, acao(d) + alteracao(d, data, ordem) + zeros);
                    g.arq.grava(kRegistro12, acao(d) + alteracao(d, data, ordem) +
                                                 Valores{d["fongrupo"].asString() + d["foncodigo"].asString()} + zeros);
                }
                g.arq.grava(kRegistro11, acao(e) + alteracao(e, data, ordem) +
                                             Valores{e["VlrAlteracao"], e["VLSALDOANT"], e["VLSALDOATUAL"]});
                for (const db::Row& f : fontesDaAlteracao.of(e)) {
                    g.arq.grava(kRegistro12, acao(f) + alteracao(f, data, ordem) +
                                                 Valores{f["fongrupo"].asString() + f["foncodigo"].asString(),
                                                         f["VlrAlteracao"], f["VLSALDOANT"], f["VLSALDOATUAL"]});
                }
            }
        }

        for (const db::Row r : g.db.Consulta(leisSuplementares(g.ctx))) {
            g.arq.grava(kRegistro90, {r["lei"], r["dtlei"], r["valor"]});
        }
        for (const db::Row r : g.db.Consulta(leisEspeciais(g.ctx))) {
            g.arq.grava(kRegistro91, {r["lei"], r["dtlei"], r["valor"], ""});
        }
        for (const db::Row r : g.db.Consulta(leiDeRemanejamento(g.ctx))) {
            g.arq.grava(kRegistro92, {r["NroLei"], r["DtLei"], r["valor"]});
        }
        for (const db::Row r : g.db.Consulta(leisDoPpa(g.ctx))) {
            g.arq.grava(kRegistro93, {r["nroLeiAltPPA"], r["DtLeiAltPPA"]});
        }
        for (const db::Row r : g.db.Consulta(decretos(g.ctx))) {
            g.arq.grava(kRegistro94, {numeroDoDecreto(r), r["dtlan"], r["valor"], r["tipo_credito"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
