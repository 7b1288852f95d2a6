// CTB: the month's movement of every bank and cash account of the entity — opening balance,
// inflows, outflows and closing balance per account (record 10) and per account and source of
// funds (record 11) — and the balances at the start of the year and at the end of the month
// by kind of account per organ and unit (record 90) and per source of funds (record 91).
//
// The opening balances of the year are movements dated the first of January: they count in
// every balance but never as an inflow or outflow. Movements of payment discounts ("DESCON"
// documents, "RECEITA DESC" entries) are left out of every balance but the start-of-year ones.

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

// The movement's account has the outer row's five bank fields.
std::string mesmaContaBancaria() {
    const CamposBancarios& m = contaDoMovimento();
    const CamposBancarios& d = contaDoDetalhe();
    return "and " + m.banco + " = " + d.banco + " and " + m.agencia + " = " + d.agencia + " and " + m.conta + " = " +
           d.conta + " and " + m.dvconta + " = " + d.dvconta + " and " + m.tipoconta + " = " + d.tipoconta + " ";
}

// The sum of `valor` over the movements of the outer row's account (and source), with the
// value's own conditions.
Sql somaDaConta(std::string_view valor, Nivel nivel, const Periodo& p, const Sql& condicoes) {
    Sql s;
    s.add("coalesce((select sum(" + std::string(valor) + ") from ordcai z "
          "inner join descon_detalhe y on y.conta = z.conta and y.contad = z.contad "
          "inner join descon w on w.conta = y.conta "
          "inner join tabempresa cc on cc.empresa = w.empresa "
          "inner join tabunidade dd on dd.codlo = w.codlocc "
          "where coalesce(cc.codaudesp,0) = coalesce(c.codaudesp,0) "
          "and coalesce(dd.codaudesp,0) = coalesce(d.codaudesp,0) ");
    s.add(kSemDescontos).add(mesmaContaBancaria());
    if (nivel == Nivel::Fonte) s.add("and y.fongrupo = a.fongrupo and y.foncodigo = a.foncodigo and y.vingrupo = a.vingrupo ");
    s.add(condicoes);
    if (nivel == Nivel::Conta) s.add("and (w.data_encerra is null or w.data_encerra > ?) ", {p.fimDoMes});
    return s.add("),0)");
}

// In January the opening balance is what the account details declare; later, the movement
// balance of the months before.
Sql saldoInicial(Nivel nivel, const Periodo& p) {
    if (p.mes == 1) return Sql("sum(a.saldoinicial)");
    return somaDaConta("z.credi-z.debit", nivel, p, Sql().add("and extract(month from z.dtlan) <  ? ", {p.mes}));
}

// Movements of the month, the first of January excluded.
Sql noMes(std::string_view sinal, std::string_view coluna, const Periodo& p) {
    return Sql()
        .add("and cast(z." + std::string(coluna) + " as numeric(14,2)) " + std::string(sinal) + " 0 ")
        .add("and extract(month from z.dtlan) = ? and z.dtlan > ? ", {p.mes, p.primeiroDeJaneiro});
}

// Money in, and a negative debit counted as money in.
Sql entradas(Nivel nivel, const Periodo& p) {
    return somaDaConta("z.credi", nivel, p, noMes(">", "credi", p))
        .add(" + ")
        .add(somaDaConta("z.debit * -1", nivel, p, noMes("<", "debit", p)));
}

// Money out, and a negative credit counted as money out.
Sql saidas(Nivel nivel, const Periodo& p) {
    return somaDaConta("z.debit", nivel, p, noMes(">", "debit", p))
        .add(" + ")
        .add(somaDaConta("z.credi * -1", nivel, p, noMes("<", "credi", p)));
}

Sql saldoFinal(Nivel nivel, const Periodo& p) {
    return somaDaConta("z.credi - z.debit", nivel, p, Sql().add("and extract(month from z.dtlan) <= ? ", {p.mes}));
}

Sql saldosDaConta(Nivel nivel, const Periodo& p) {
    return Sql()
        .add(saldoInicial(nivel, p)).add(" as SaldoInicial, ")
        .add(entradas(nivel, p)).add(" as vlrEntrada, ")
        .add(saidas(nivel, p)).add(" as VlrSaida, ")
        .add(saldoFinal(nivel, p)).add(" as VlrSaldoFinal ");
}

// Leaves out a detail of link code 500 or more that has not moved up to the month.
Sql semDetalheNovoParado(std::string_view detalhe, const Periodo& p) {
    const std::string a(detalhe);
    return Sql().add("and not exists (select 1 from descon_detalhe y "
                     "where y.conta = " + a + ".conta and y.contad = " + a + ".contad "
                     "and y.vingrupo >= 500 "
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
    return Sql()
        .add("select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) as CodUnidade, ")
        .add(conta.colunas()).add(", ")
        .add(saldosDaConta(Nivel::Conta, p))
        .add(kDetalhesDasContas, {entidades})
        .add("and (b.data_encerra is null or b.data_encerra > ?) ", {p.fimDoMes})
        .add("group by coalesce(c.codaudesp,0), coalesce(d.codaudesp,0), ").add(conta.expressoes());
}

// Q11: every account, closed ones too, one row per organ, unit, source and bank account.
Sql porFonte(const Periodo& p, std::int64_t entidades) {
    const CamposBancarios& conta = contaDoDetalhe();
    return Sql()
        .add("select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) as CodUnidade, "
             "a.fongrupo, a.foncodigo, a.vingrupo, ")
        .add(conta.colunas()).add(", ")
        .add(saldosDaConta(Nivel::Fonte, p))
        .add(kDetalhesDasContas, {entidades})
        .add(semDetalheNovoParado("a", p))
        .add("group by coalesce(c.codaudesp,0), coalesce(d.codaudesp,0), a.fongrupo, a.foncodigo, a.vingrupo, ")
        .add(conta.expressoes());
}

// The three kinds of account of records 90 and 91, by the detail's court balance account.
const char* const kCaixa = "and w.balco_tce like '1111101%' ";
const char* const kBanco =
    "and w.balco_tce not like '1111101%' "
    "and w.balco_tce not like '114%' "
    "and w.balco_tce not like '1111150%' ";
const char* const kAplicacao = "and (w.balco_tce like '114%' or w.balco_tce like '1111150%') ";

enum class Momento { InicioDoExercicio, FimDoMes };

// A balance of one kind of account of the outer row's organ and unit (and source). The
// start-of-year balance counts every movement of the first of January, discounts included.
Sql saldoDaUnidade(std::string_view tipoDeConta, Momento momento, Nivel nivel, const Periodo& p) {
    Sql s;
    s.add("coalesce((select sum(z.credi-z.debit) from ordcai z "
          "inner join descon_detalhe w on w.conta = z.conta and w.contad = z.contad "
          "inner join descon y on y.conta = w.conta "
          "inner join tabempresa bb on bb.empresa = y.empresa "
          "left join tabunidade cc on cc.codlo = y.codlocc "
          "where coalesce(bb.codaudesp,0) = coalesce(b.codaudesp,0) "
          "and coalesce(cc.codaudesp,0) = coalesce(c.codaudesp,0) ");
    if (nivel == Nivel::Fonte)
        s.add("and w.fongrupo = dt.fongrupo and w.foncodigo = dt.foncodigo and w.vingrupo = dt.vingrupo ");
    s.add(std::string(tipoDeConta));
    if (momento == Momento::InicioDoExercicio) {
        s.add("and z.dtlan = ? ", {p.primeiroDeJaneiro});
    } else {
        s.add("and extract(month from z.dtlan) <= ? ", {p.mes}).add(kSemDescontos);
    }
    return s.add("),0)");
}

Sql saldosDaUnidade(Nivel nivel, const Periodo& p) {
    using enum Momento;
    return Sql()
        .add(saldoDaUnidade(kCaixa, InicioDoExercicio, nivel, p)).add(" as SaldoExercAntCaixa, ")
        .add(saldoDaUnidade(kBanco, InicioDoExercicio, nivel, p)).add(" as SaldoExercAntBanco, ")
        .add(saldoDaUnidade(kAplicacao, InicioDoExercicio, nivel, p)).add(" as SaldoExercAntAplicacao, ")
        .add(saldoDaUnidade(kCaixa, FimDoMes, nivel, p)).add(" as SaldoMesSegCaixa, ")
        .add(saldoDaUnidade(kBanco, FimDoMes, nivel, p)).add(" as SaldoMesSegBanco, ")
        .add(saldoDaUnidade(kAplicacao, FimDoMes, nivel, p)).add(" as SaldoMesSegAplicacao ");
}

const char* const kDetalhesDasUnidades =
    "from descon_detalhe dt "
    "inner join descon a on a.conta = dt.conta "
    "inner join tabempresa b on b.empresa = a.empresa "
    "left join tabunidade c on c.codlo = a.codlocc "
    "where a.empresa in (?) ";

// Q90: one row per organ and unit.
Sql porUnidade(const Periodo& p, std::int64_t entidades) {
    return Sql()
        .add("select coalesce(b.codaudesp,0) as CodOrgao, coalesce(c.codaudesp,0) as CodUnidade, ")
        .add(saldosDaUnidade(Nivel::Conta, p))
        .add(kDetalhesDasUnidades, {entidades})
        .add("group by 1,2");
}

// Q91: one row per organ, unit and source of funds.
Sql porUnidadeEFonte(const Periodo& p, std::int64_t entidades) {
    return Sql()
        .add("select coalesce(b.codaudesp,0) as CodOrgao, coalesce(c.codaudesp,0) as CodUnidade, "
             "dt.fongrupo,dt.foncodigo, dt.vingrupo, ")
        .add(saldosDaUnidade(Nivel::Fonte, p))
        .add(kDetalhesDasUnidades, {entidades})
        .add(semDetalheNovoParado("dt", p))
        .add("group by 1,2,3,4,5 ");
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
