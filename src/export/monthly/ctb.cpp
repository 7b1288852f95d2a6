// CTB: the month's movement of every bank and cash account of the entity — opening balance,
// inflows, outflows and closing balance per account (record 10) and per account and source of
// funds (record 11) — and the balances at the start of the year and at the end of the month
// by kind of account per organ and unit (record 90) and per source of funds (record 91).
//
// The opening balances of the year are movements dated the first of January: they count in
// every balance but never as an inflow or outflow. Movements of payment discounts ("DESCON"
// documents, "RECEITA DESC" entries) are left out of every balance but the start-of-year ones.

#include <string>
#include <vector>

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/engine/encoder.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Positions 3 to 28 of records 10 and 11.
constexpr auto kChaveDaConta = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Banco", Tipo::N, 3},
    {"Agência", Tipo::N, 4},
    {"Conta Corrente", Tipo::N, 12},
    {"Dígito da Conta", Tipo::S, 1},
    {"Tipo de Conta", Tipo::N, 2},
});
constexpr auto kMovimento = std::to_array<Campo>({
    {"Saldo Inicial", Tipo::V, 13},
    {"Valor das Entradas", Tipo::V, 13},
    {"Valor das Saídas", Tipo::V, 13},
});
// Records 90 and 91 share their six balances.
constexpr auto kSaldosDaUnidade = std::to_array<Campo>({
    {"Saldo do Exercício Anterior em Caixa", Tipo::V, 13},
    {"Saldo do Exercício Anterior em Bancos", Tipo::V, 13},
    {"Saldo do Exercício Anterior em Aplicações", Tipo::V, 13},
    {"Saldo para o Mês Seguinte em Caixa", Tipo::V, 13},
    {"Saldo para o Mês Seguinte em Bancos", Tipo::V, 13},
    {"Saldo para o Mês Seguinte em Aplicações", Tipo::V, 13},
});
constexpr auto kFonte = std::to_array<Campo>({{"Fonte de Recursos", Tipo::N, 6}});
constexpr auto kOrgaoEUnidade = std::to_array<Campo>({{"Código do Órgão", Tipo::N, 2}, {"Código da Unidade", Tipo::N, 2}});

constexpr auto kCampos10 = junta(kChaveDaConta, kMovimento,
                                 std::to_array<Campo>({{"Saldo Final", Tipo::V, 13}, brancos(10)}));
constexpr auto kCampos11 = junta(kChaveDaConta, kFonte, kMovimento, std::to_array<Campo>({{"Saldo Final", Tipo::V, 17}}));
constexpr auto kCampos90 = junta(kOrgaoEUnidade, kSaldosDaUnidade, std::to_array<Campo>({brancos(6)}));
constexpr auto kCampos91 = junta(kOrgaoEUnidade, kFonte, kSaldosDaUnidade);
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro90{"90", kCampos90};
constexpr Registro kRegistro91{"91", kCampos91};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro90, kRegistro91};

using db::Sql;

struct Periodo {
    std::int64_t mes;          // 1-12
    db::Date fimDoMes;         // an account closed on or before it is no longer open
    db::Date primeiroDeJaneiro;
};

// Which rows a balance of records 10 and 11 sums: an account (record 10, open accounts only)
// or an account and source of funds (record 11, closed accounts too).
enum class Nivel { Conta, Fonte };

const CamposBancarios& contaDoDetalhe() {  // the outer row: detail a, account b
    static const CamposBancarios campos = camposBancarios("a", "b", DadosBancariosAusentes::ZeroEMenosUm);
    return campos;
}

const CamposBancarios& contaDoMovimento() {  // a movement's detail y, account w
    static const CamposBancarios campos = camposBancarios("y", "w", DadosBancariosAusentes::ZeroEMenosUm);
    return campos;
}

const char* const kSemDescontos =
    "and coalesce(z.cheqn, '-1') not like '%DESCON%' "
    "and upper(coalesce(z.nome, 'A')) not like '%RECEITA DESC%' ";

// Every balance of the file is one grouped pass over the movements up to the month, by the
// keys of the rows it belongs to, joined to those rows. `linhas` is a select whose first
// columns are `chaves`; `movimentos` selects the same keys, then one column per name of
// `somas` (an account detail's movements summed, null where none counts). The pass also
// reads the rows' own keys, with no amounts, so that every row has its sums: the join is an
// inner one, which the engine hashes instead of summing again per row. A detail with a null
// key is left out: it matches no row. `saida` is the select list after the keys, over the row (l)
// and its sums (s); the rows come in the order of their keys.
Sql somasPorLinha(const std::vector<std::string>& chaves, const std::vector<std::string>& somas, const Sql& linhas,
                  const Sql& movimentos, const std::string& saida) {
    std::string lista, naoNulas, juncao, ordem, marcas, totais;
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        const std::string& k = chaves[i];
        const std::string sep = i == 0 ? "" : ", ";
        lista += sep + k;
        naoNulas += (i == 0 ? "" : " and ") + k + " is not null";
        juncao += (i == 0 ? "" : " and ") + ("s." + k + " is not distinct from l." + k);
        ordem += sep + std::to_string(i + 1);
    }
    std::string chavesDaLinha;
    for (const std::string& k : chaves) chavesDaLinha += "l." + k + ", ";
    for (const std::string& soma : somas) {
        marcas += ", cast(null as numeric(18,2)) as " + soma;
        totais += ", sum(" + soma + ") as " + soma;
    }
    return Sql("with linhas as (")
        .add(linhas)
        .add("), somas as (select " + lista + totais + " from (select " + lista + marcas + " from linhas union all "
             "select * from (")
        .add(movimentos)
        .add(") m where " + naoNulas + ") group by " + ordem + ") select " + chavesDaLinha + saida +
             " from linhas l inner join somas s on " + juncao + " order by " + ordem);
}

// Movements of the month, the first of January excluded.
Sql noMes(std::string_view sinal, std::string_view coluna, const Periodo& p) {
    return Sql("cast(z." + std::string(coluna) + " as numeric(14,2)) " + std::string(sinal) +
                   " 0 and extract(month from z.dtlan) = ? and z.dtlan > ?",
               {p.mes, p.primeiroDeJaneiro});
}

Sql somaQuando(const Sql& condicao, std::string_view valor, std::string_view nome) {
    return Sql("sum(case when ").add(condicao).add(" then " + std::string(valor) + " end) as " + std::string(nome));
}

// The movements up to the month, discounts left out, summed per account detail (z) in one pass
// as the balances of records 10 and 11 count them: the months before (Anterior), money in (a
// credit, or a negative debit), money out (a debit, or a negative credit) and up to the month
// (Final); then each detail with its account's keys. Record 10 counts only the accounts
// still open at the end of the month.
Sql movimentosDaConta(Nivel nivel, const Periodo& p) {
    const CamposBancarios& m = contaDoMovimento();
    Sql s("select coalesce(cc.codaudesp,0) as CodOrgao, coalesce(dd.codaudesp,0) as CodUnidade, ");
    if (nivel == Nivel::Fonte) s.add("y.fongrupo, y.foncodigo, y.vingrupo, ");
    s.add(m.colunas() + ", z.Anterior, z.EntradaCredito, z.EntradaDebito, z.SaidaDebito, z.SaidaCredito, z.Final "
                        "from (select z.conta, z.contad, ")
        .add(somaQuando(Sql("extract(month from z.dtlan) < ?", {p.mes}), "z.credi-z.debit", "Anterior")).add(", ")
        .add(somaQuando(noMes(">", "credi", p), "z.credi", "EntradaCredito")).add(", ")
        .add(somaQuando(noMes("<", "debit", p), "z.debit * -1", "EntradaDebito")).add(", ")
        .add(somaQuando(noMes(">", "debit", p), "z.debit", "SaidaDebito")).add(", ")
        .add(somaQuando(noMes("<", "credi", p), "z.credi * -1", "SaidaCredito")).add(", ")
        .add("sum(z.credi - z.debit) as Final from ordcai z where extract(month from z.dtlan) <= ? ", {p.mes})
        .add(kSemDescontos)
        .add("group by z.conta, z.contad) z "
             "inner join descon_detalhe y on y.conta = z.conta and y.contad = z.contad "
             "inner join descon w on w.conta = y.conta "
             "inner join tabempresa cc on cc.empresa = w.empresa "
             "inner join tabunidade dd on dd.codlo = w.codlocc ");
    if (nivel == Nivel::Conta) s.add("where (w.data_encerra is null or w.data_encerra > ?) ", {p.fimDoMes});
    return s;
}

const std::vector<std::string> kSomasDaConta{"Anterior",    "EntradaCredito", "EntradaDebito",
                                             "SaidaDebito", "SaidaCredito",   "Final"};

std::vector<std::string> chavesDaConta(Nivel nivel) {
    if (nivel == Nivel::Fonte)
        return {"CodOrgao", "CodUnidade", "fongrupo", "foncodigo", "vingrupo",
                "banco",    "agencia",    "conta",    "dvconta",   "tipoconta"};
    return {"CodOrgao", "CodUnidade", "banco", "agencia", "conta", "dvconta", "tipoconta"};
}

// In January the opening balance is what the account details declare; later, the movement
// balance of the months before.
std::string saldosDaConta(const Periodo& p) {
    return std::string(p.mes == 1 ? "l.SaldoDeJaneiro" : "coalesce(s.Anterior,0)") +
           " as SaldoInicial, "
           "coalesce(s.EntradaCredito,0) + coalesce(s.EntradaDebito,0) as vlrEntrada, "
           "coalesce(s.SaidaDebito,0) + coalesce(s.SaidaCredito,0) as VlrSaida, "
           "coalesce(s.Final,0) as VlrSaldoFinal";
}

// Leaves out a detail of link code 500 or more that has not moved up to the month. The code is
// compared as a number only where it is one: a code that is not stays, and its record 11
// reports it (fonteDeRecursos) instead of the database ending the run on it.
Sql semDetalheNovoParado(std::string_view detalhe, const Periodo& p) {
    const std::string a(detalhe);
    return Sql().add("and not exists (select 1 from descon_detalhe y "
                     "where y.conta = " + a + ".conta and y.contad = " + a + ".contad "
                     "and case when trim(y.vingrupo) similar to '[0-9]+' "
                     "then cast(trim(y.vingrupo) as integer) end >= 500 "
                     "and not exists (select 1 from ordcai z "
                     "where z.conta = y.conta and z.contad = y.contad "
                     "and extract(month from z.dtlan) <= ? "
                     "and cast(z.debit+z.credi as numeric(14,2)) <> 0)) ",
                     {p.mes});
}

const char* const kDetalhesDasContas =
    "from descon_detalhe a "
    "inner join descon b on b.conta = a.conta "
    "inner join tabempresa c on c.empresa = b.empresa "
    "inner join tabunidade d on d.codlo = b.codlocc "
    "where b.empresa in (?) ";

// Q10: the open accounts, one row per organ, unit and bank account.
Sql porConta(const Periodo& p, std::int64_t entidades) {
    const CamposBancarios& conta = contaDoDetalhe();
    const Sql linhas = Sql()
        .add("select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) as CodUnidade, ")
        .add(conta.colunas()).add(", sum(a.saldoinicial) as SaldoDeJaneiro ")
        .add(kDetalhesDasContas, {entidades})
        .add("and (b.data_encerra is null or b.data_encerra > ?) ", {p.fimDoMes})
        .add("group by coalesce(c.codaudesp,0), coalesce(d.codaudesp,0), ").add(conta.expressoes());
    return somasPorLinha(chavesDaConta(Nivel::Conta), kSomasDaConta, linhas, movimentosDaConta(Nivel::Conta, p),
                         saldosDaConta(p));
}

// Q11: every account, closed ones too, one row per organ, unit, source and bank account.
Sql porFonte(const Periodo& p, std::int64_t entidades) {
    const CamposBancarios& conta = contaDoDetalhe();
    const Sql linhas = Sql()
        .add("select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) as CodUnidade, "
             "a.fongrupo, a.foncodigo, a.vingrupo, ")
        .add(conta.colunas()).add(", sum(a.saldoinicial) as SaldoDeJaneiro ")
        .add(kDetalhesDasContas, {entidades})
        .add(semDetalheNovoParado("a", p))
        .add("group by coalesce(c.codaudesp,0), coalesce(d.codaudesp,0), a.fongrupo, a.foncodigo, a.vingrupo, ")
        .add(conta.expressoes());
    return somasPorLinha(chavesDaConta(Nivel::Fonte), kSomasDaConta, linhas, movimentosDaConta(Nivel::Fonte, p),
                         saldosDaConta(p));
}

// The three kinds of account of records 90 and 91, by the detail's court balance account.
struct TipoDeConta {
    const char* nome;
    const char* condicao;
};
constexpr TipoDeConta kTiposDeConta[] = {
    {"Caixa", "w.balco_tce like '1111101%'"},
    {"Banco", "w.balco_tce not like '1111101%' and w.balco_tce not like '114%' and w.balco_tce not like '1111150%'"},
    {"Aplicacao", "(w.balco_tce like '114%' or w.balco_tce like '1111150%')"},
};

// The movements summed per account detail (z) in one pass as the balances of records 90 and
// 91 count them: at the start of the year every movement of the first of January, discounts
// included (Janeiro); at the end of the month every movement up to it but discounts
// (AteOMes); then each detail with its organ and unit, its amounts under its kind of account.
Sql movimentosDaUnidade(Nivel nivel, const Periodo& p) {
    Sql s("select coalesce(bb.codaudesp,0) as CodOrgao, coalesce(cc.codaudesp,0) as CodUnidade");
    if (nivel == Nivel::Fonte) s.add(", w.fongrupo, w.foncodigo, w.vingrupo");
    for (const TipoDeConta& t : kTiposDeConta)
        s.add(", case when " + std::string(t.condicao) + " then z.Janeiro end as SaldoExercAnt" + t.nome);
    for (const TipoDeConta& t : kTiposDeConta)
        s.add(", case when " + std::string(t.condicao) + " then z.AteOMes end as SaldoMesSeg" + t.nome);
    return s.add(" from (select z.conta, z.contad, ")
        .add(somaQuando(Sql("z.dtlan = ?", {p.primeiroDeJaneiro}), "z.credi-z.debit", "Janeiro")).add(", ")
        .add(somaQuando(Sql("extract(month from z.dtlan) <= ? " + std::string(kSemDescontos), {p.mes}),
                        "z.credi-z.debit", "AteOMes"))
        .add(" from ordcai z where extract(month from z.dtlan) <= ? group by z.conta, z.contad) z "
             "inner join descon_detalhe w on w.conta = z.conta and w.contad = z.contad "
             "inner join descon y on y.conta = w.conta "
             "inner join tabempresa bb on bb.empresa = y.empresa "
             "left join tabunidade cc on cc.codlo = y.codlocc",
             {p.mes});
}

const std::vector<std::string> kSomasDaUnidade{"SaldoExercAntCaixa", "SaldoExercAntBanco", "SaldoExercAntAplicacao",
                                               "SaldoMesSegCaixa",   "SaldoMesSegBanco",   "SaldoMesSegAplicacao"};

std::string saldosDaUnidade() {
    std::string lista;
    for (const std::string& soma : kSomasDaUnidade) {
        lista += (lista.empty() ? "coalesce(s." : ", coalesce(s.") + soma + ",0) as " + soma;
    }
    return lista;
}

const char* const kDetalhesDasUnidades =
    "from descon_detalhe dt "
    "inner join descon a on a.conta = dt.conta "
    "inner join tabempresa b on b.empresa = a.empresa "
    "left join tabunidade c on c.codlo = a.codlocc "
    "where a.empresa in (?) ";

// Q90: one row per organ and unit.
Sql porUnidade(const Periodo& p, std::int64_t entidades) {
    const Sql linhas = Sql()
        .add("select coalesce(b.codaudesp,0) as CodOrgao, coalesce(c.codaudesp,0) as CodUnidade ")
        .add(kDetalhesDasUnidades, {entidades})
        .add("group by 1,2");
    return somasPorLinha({"CodOrgao", "CodUnidade"}, kSomasDaUnidade, linhas, movimentosDaUnidade(Nivel::Conta, p),
                         saldosDaUnidade());
}

// Q91: one row per organ, unit and source of funds.
Sql porUnidadeEFonte(const Periodo& p, std::int64_t entidades) {
    const Sql linhas = Sql()
        .add("select coalesce(b.codaudesp,0) as CodOrgao, coalesce(c.codaudesp,0) as CodUnidade, "
             "dt.fongrupo,dt.foncodigo, dt.vingrupo ")
        .add(kDetalhesDasUnidades, {entidades})
        .add(semDetalheNovoParado("dt", p))
        .add("group by 1,2,3,4,5 ");
    return somasPorLinha({"CodOrgao", "CodUnidade", "fongrupo", "foncodigo", "vingrupo"}, kSomasDaUnidade, linhas,
                         movimentosDaUnidade(Nivel::Fonte, p), saldosDaUnidade());
}

// ---- the court's bank data of every account ----

const char* const kContasBancarias =
    "select a.conta, a.agencia_xml, a.conta_xml, a.dv_conta_xml, a.codlocc from descon a "
    "where a.empresa in (?) and a.balco not like '3111%'";

const char* const kManutencaoInforme = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e informe";
const char* const kManutencaoAjuste =
    "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste";

bool emBranco(std::string_view s) {
    for (const unsigned char ch : s) {
        if (ch > ' ') return false;
    }
    return true;
}

void logErro(Geracao& g, const std::string& codigo, const std::string& descricao, const std::string& problema,
             const std::string& solucao) {
    g.loga(codigo, descricao, "E", problema, solucao);
}

void confereDadosBancarios(Geracao& g) {
    const db::DataSet contas = g.db.Consulta(Sql(kContasBancarias, {g.ctx.entidade}));
    for (const db::Row r : contas) {
        const std::string conta = r["conta"].asString();
        if (emBranco(r["agencia_xml"].asString()))
            logErro(g, "M.CTB.0001", "Campo \"Agência\" Inválido",
                    "Campo \"Agência\" do NORVA não pode ser vazio para a Conta Bancária " + conta, kManutencaoInforme);
        if (emBranco(r["conta_xml"].asString()))
            logErro(g, "M.CTB.0002", "Campo \"Conta Corrente\" Inválido",
                    "Campo \"Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária " + conta,
                    kManutencaoInforme);
        if (emBranco(r["dv_conta_xml"].asString()))
            logErro(g, "M.CTB.0003", "Campo \"Digito da Conta Corrente\" Inválido",
                    "Campo \"Digito da Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária " + conta,
                    kManutencaoInforme);
        if (emBranco(r["codlocc"].asString()))
            logErro(g, "M.CTB.0004", "Campo \"Unidade Executora\" Inválido",
                    "Campo \"Unidade Executora\" da Conta Bancária " + conta + " não pode ser vazio",
                    kManutencaoInforme);
    }
}

// ---- the balance checks ----

// The account as the messages name it: number and digit as queried.
std::string contaEDigito(const db::Row& conta) {
    return conta["conta"].asString() + "-" + conta["dvconta"].asString();
}

void confereSaldosDaConta(Geracao& g, const db::Row& conta) {
    if (conta["SaldoInicial"].asDecimal().sign() < 0)
        logErro(g, "M.CTB.0005", "Campo \"Saldo Inicial\" Inválido",
                "Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária " + contaEDigito(conta),
                kManutencaoAjuste);
    if (conta["VlrSaldoFinal"].asDecimal().sign() < 0)
        logErro(g, "M.CTB.0006", "Campo \"Saldo Final\" Inválido",
                "Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária " + contaEDigito(conta),
                kManutencaoAjuste);
}

void confereSaldosDaFonte(Geracao& g, const db::Row& conta, const db::Row& fonte) {
    const std::string contaEFonte = contaEDigito(conta) + " fonte: " + fonte["fongrupo"].asString() + "." +
                                    fonte["foncodigo"].asString() + "." + fonte["vingrupo"].asString();
    const Decimal inicial = arredonda(2, fonte["SaldoInicial"].asDecimal());
    const Decimal final_ = arredonda(2, fonte["VlrSaldoFinal"].asDecimal());
    if (g.ctx.mes == 1 && !inicial.isZero() && fonte["fongrupo"].asString() != "2")
        logErro(g, "M.CTB.0007", "Campo \"Fonte de Recurso x Saldo Inicial\" Inválido",
                "Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária " + contaEFonte,
                kManutencaoInforme);
    if (inicial.sign() < 0)
        logErro(g, "M.CTB.0008", "Campo \"Saldo Inicial\" Inválido",
                "Saldo Inicial não pode ser negativo - Conta Bancária " + contaEFonte, kManutencaoInforme);
    if (final_.sign() < 0)
        logErro(g, "M.CTB.0009", "Campo \"Saldo Final\" Inválido",
                "Saldo Final não pode ser negativo - Conta Bancária " + contaEFonte, kManutencaoInforme);
}

// ---- the records ----

// A balance, rounded to cents.
std::string quantia(const db::Field& f) { return Arredonda_ret_String(2, f.asString()); }

Valores chaveDaConta(const db::Row& r) {
    return {r["CodOrgao"], r["CodUnidade"], r["banco"], r["agencia"], r["conta"],
            digitoSemAusencia(r["dvconta"].asString()), r["tipoconta"]};
}

Valores movimento(const db::Row& r) {
    return {quantia(r["SaldoInicial"]), quantia(r["vlrEntrada"]), quantia(r["VlrSaida"])};
}

Valores saldosDaUnidade(const db::Row& r) {
    return {quantia(r["SaldoExercAntCaixa"]), quantia(r["SaldoExercAntBanco"]), quantia(r["SaldoExercAntAplicacao"]),
            quantia(r["SaldoMesSegCaixa"]),   quantia(r["SaldoMesSegBanco"]),   quantia(r["SaldoMesSegAplicacao"])};
}

}  // namespace

constexpr LayoutArquivo kLayoutCTB{"CTB", Entrega::Mensal, 96, kRegistros};
static_assert(kLayoutCTB.consistente());

void CTB(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutCTB, g.ctx.nomeMensal("CTB"));
    const Periodo p{g.ctx.mes, g.ctx.fimDoMes(), Date{g.ctx.exercicio, 1, 1}};
    const db::DataSet contas = g.db.SQL(porConta(p, g.ctx.entidade));
    const db::DataSet fontes = g.db.Consulta(porFonte(p, g.ctx.entidade));
    const db::DataSet unidades = g.db.Consulta(porUnidade(p, g.ctx.entidade));
    const db::DataSet fontesDasUnidades = g.db.Consulta(porUnidadeEFonte(p, g.ctx.entidade));
    // A closed account's details appear under the open account that shares its bank fields.
    const db::DetailIndex fontesDaConta(fontes,
                                        {"CodOrgao", "CodUnidade", "banco", "agencia", "conta", "dvconta", "tipoconta"});
    const db::DetailIndex fontesDaUnidade(fontesDasUnidades, {"CodOrgao", "CodUnidade"});

    confereDadosBancarios(g);

    for (const db::Row conta : contas) {
        confereSaldosDaConta(g, conta);
        g.arq.grava(kRegistro10, chaveDaConta(conta) + movimento(conta) + Valores{quantia(conta["VlrSaldoFinal"])});
        for (const db::Row& fonte : fontesDaConta.of(conta)) {
            confereSaldosDaFonte(g, conta, fonte);
            g.arq.grava(kRegistro11, chaveDaConta(fonte) + Valores{fonteDeRecursos(fonte)} + movimento(fonte) +
                                         Valores{quantia(fonte["VlrSaldoFinal"])});
        }
    }
    for (const db::Row unidade : unidades) {
        g.arq.grava(kRegistro90, Valores{unidade["CodOrgao"], unidade["CodUnidade"]} + saldosDaUnidade(unidade));
        for (const db::Row& fonte : fontesDaUnidade.of(unidade))
            g.arq.grava(kRegistro91,
                        Valores{fonte["CodOrgao"], fonte["CodUnidade"], fonteDeRecursos(fonte)} + saldosDaUnidade(fonte));
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
