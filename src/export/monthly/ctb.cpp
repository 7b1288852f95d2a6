// CTB: the month's movement of every bank and cash account of the entity — opening balance,
// inflows, outflows and closing balance per account (record 10) and per account and source of
// funds (record 11) — and the balances at the start of the year and at the end of the month
// by kind of account per organ and unit (record 90) and per source of funds (record 91).
//
// The opening balances of the year are movements dated the first of January: they count in
// every balance but never as an inflow or outflow. Movements of payment discounts ("DESCON"
// documents, "RECEITA DESC" entries) are left out of every balance but the start-of-year ones.

#include "base/funcoes.h"
#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 96;

// A piece of query text and the values of its "?", in order.
struct Sql {
    std::string texto;
    db::Params params;

    Sql& add(std::string_view t, std::initializer_list<db::Value> valores = {}) {
        texto += t;
        params.insert(params.end(), valores);
        return *this;
    }
    Sql& add(const Sql& outro) {
        texto += outro.texto;
        params.insert(params.end(), outro.params.begin(), outro.params.end());
        return *this;
    }
};

struct Periodo {
    std::string mes;           // "03"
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
    s.add("coalesce((select sum(").add(valor).add(") from ordcai z "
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
    if (p.mes == "01") return Sql{}.add("sum(a.saldoinicial)");
    return somaDaConta("z.credi-z.debit", nivel, p, Sql{}.add("and extract(month from z.dtlan) <  ? ", {p.mes}));
}

// Movements of the month, the first of January excluded.
Sql noMes(std::string_view sinal, std::string_view coluna, const Periodo& p) {
    return Sql{}
        .add("and cast(z.").add(coluna).add(" as numeric(14,2)) ").add(sinal).add(" 0 ")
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
    return somaDaConta("z.credi - z.debit", nivel, p, Sql{}.add("and extract(month from z.dtlan) <= ? ", {p.mes}));
}

Sql saldosDaConta(Nivel nivel, const Periodo& p) {
    return Sql{}
        .add(saldoInicial(nivel, p)).add(" as SaldoInicial, ")
        .add(entradas(nivel, p)).add(" as vlrEntrada, ")
        .add(saidas(nivel, p)).add(" as VlrSaida, ")
        .add(saldoFinal(nivel, p)).add(" as VlrSaldoFinal ");
}

// Leaves out a detail of link code 500 or more that has not moved up to the month.
Sql semDetalheNovoParado(std::string_view detalhe, const Periodo& p) {
    const std::string a(detalhe);
    return Sql{}.add("and not exists (select 1 from descon_detalhe y "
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
Sql porConta(const Periodo& p, const std::string& entidades) {
    const CamposBancarios& conta = contaDoDetalhe();
    return Sql{}
        .add("select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) as CodUnidade, ")
        .add(conta.colunas()).add(", ")
        .add(saldosDaConta(Nivel::Conta, p))
        .add(kDetalhesDasContas, {entidades})
        .add("and (b.data_encerra is null or b.data_encerra > ?) ", {p.fimDoMes})
        .add("group by coalesce(c.codaudesp,0), coalesce(d.codaudesp,0), ").add(conta.expressoes());
}

// Q11: every account, closed ones too, one row per organ, unit, source and bank account.
Sql porFonte(const Periodo& p, const std::string& entidades) {
    const CamposBancarios& conta = contaDoDetalhe();
    return Sql{}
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
    s.add(tipoDeConta);
    if (momento == Momento::InicioDoExercicio) {
        s.add("and z.dtlan = ? ", {p.primeiroDeJaneiro});
    } else {
        s.add("and extract(month from z.dtlan) <= ? ", {p.mes}).add(kSemDescontos);
    }
    return s.add("),0)");
}

Sql saldosDaUnidade(Nivel nivel, const Periodo& p) {
    using enum Momento;
    return Sql{}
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
Sql porUnidade(const Periodo& p, const std::string& entidades) {
    return Sql{}
        .add("select coalesce(b.codaudesp,0) as CodOrgao, coalesce(c.codaudesp,0) as CodUnidade, ")
        .add(saldosDaUnidade(Nivel::Conta, p))
        .add(kDetalhesDasUnidades, {entidades})
        .add("group by 1,2");
}

// Q91: one row per organ, unit and source of funds.
Sql porUnidadeEFonte(const Periodo& p, const std::string& entidades) {
    return Sql{}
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

void logErro(TDMArqs& arqs, const std::string& codigo, const std::string& descricao, const std::string& problema,
             const std::string& solucao) {
    arqs.Log(codigo, descricao, "E", arqs.Arq, problema, solucao, arqs.Seq);
}

void confereDadosBancarios(TDMArqs& arqs) {
    const db::DataSet contas = arqs.Consulta(kContasBancarias, {arqs.TodasEntidades});
    for (const db::Row r : contas) {
        const std::string conta = r["conta"].asString();
        if (emBranco(r["agencia_xml"].asString()))
            logErro(arqs, "M.CTB.0001", "Campo \"Agência\" Inválido",
                    "Campo \"Agência\" do NORVA não pode ser vazio para a Conta Bancária " + conta, kManutencaoInforme);
        if (emBranco(r["conta_xml"].asString()))
            logErro(arqs, "M.CTB.0002", "Campo \"Conta Corrente\" Inválido",
                    "Campo \"Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária " + conta,
                    kManutencaoInforme);
        if (emBranco(r["dv_conta_xml"].asString()))
            logErro(arqs, "M.CTB.0003", "Campo \"Digito da Conta Corrente\" Inválido",
                    "Campo \"Digito da Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária " + conta,
                    kManutencaoInforme);
        if (emBranco(r["codlocc"].asString()))
            logErro(arqs, "M.CTB.0004", "Campo \"Unidade Executora\" Inválido",
                    "Campo \"Unidade Executora\" da Conta Bancária " + conta + " não pode ser vazio",
                    kManutencaoInforme);
    }
}

// ---- the balance checks ----

// The account as the messages name it: number and digit as queried.
std::string contaEDigito(const db::Row& conta) {
    return conta["conta"].asString() + "-" + conta["dvconta"].asString();
}

void confereSaldosDaConta(TDMArqs& arqs, const db::Row& conta) {
    if (conta["SaldoInicial"].asDecimal().sign() < 0)
        logErro(arqs, "M.CTB.0005", "Campo \"Saldo Inicial\" Inválido",
                "Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária " + contaEDigito(conta),
                kManutencaoAjuste);
    if (conta["VlrSaldoFinal"].asDecimal().sign() < 0)
        logErro(arqs, "M.CTB.0006", "Campo \"Saldo Final\" Inválido",
                "Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária " + contaEDigito(conta),
                kManutencaoAjuste);
}

void confereSaldosDaFonte(TDMArqs& arqs, const std::string& mes, const db::Row& conta, const db::Row& fonte) {
    const std::string contaEFonte = contaEDigito(conta) + " fonte: " + fonte["fongrupo"].asString() + "." +
                                    fonte["foncodigo"].asString() + "." + fonte["vingrupo"].asString();
    const Decimal inicial = arredonda(2, fonte["SaldoInicial"].asDecimal());
    const Decimal final_ = arredonda(2, fonte["VlrSaldoFinal"].asDecimal());
    if (mes == "01" && !inicial.isZero() && fonte["fongrupo"].asString() != "2")
        logErro(arqs, "M.CTB.0007", "Campo \"Fonte de Recurso x Saldo Inicial\" Inválido",
                "Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária " + contaEFonte,
                kManutencaoInforme);
    if (inicial.sign() < 0)
        logErro(arqs, "M.CTB.0008", "Campo \"Saldo Inicial\" Inválido",
                "Saldo Inicial não pode ser negativo - Conta Bancária " + contaEFonte, kManutencaoInforme);
    if (final_.sign() < 0)
        logErro(arqs, "M.CTB.0009", "Campo \"Saldo Final\" Inválido",
                "Saldo Final não pode ser negativo - Conta Bancária " + contaEFonte, kManutencaoInforme);
}

// ---- the records ----

// A balance, rounded to cents, as a "V" field.
std::string quantia(TDMArqs& arqs, const db::Field& f, int tamanho) {
    return arqs.Ret("V", TDMArqs::Arredonda_ret_String(2, f.asString()), tamanho);
}

std::string sequencia(TDMArqs& arqs) { return arqs.Ret("N", std::to_string(arqs.Seq), 6); }

// Positions 3 to 28 of records 10 and 11.
std::string chaveDaConta(TDMArqs& arqs, const db::Row& r) {
    return arqs.Ret("N", r["CodOrgao"].asString(), 2)                       // 3 organ
           + arqs.Ret("N", r["CodUnidade"].asString(), 2)                   // 5 unit
           + arqs.Ret("N", r["banco"].asString(), 3)                        // 7 bank
           + arqs.Ret("N", r["agencia"].asString(), 4)                      // 10 agency
           + arqs.Ret("N", r["conta"].asString(), 12)                       // 14 account
           + arqs.Ret("S", digitoSemAusencia(r["dvconta"].asString()), 1)   // 26 check digit
           + arqs.Ret("N", r["tipoconta"].asString(), 2);                   // 27 account type
}

void registro10(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "10", 2)                 // 1 record type
                    + chaveDaConta(arqs, r)                // 3-28 account
                    + quantia(arqs, r["SaldoInicial"], 13)   // 29 opening balance
                    + quantia(arqs, r["vlrEntrada"], 13)     // 42 inflows
                    + quantia(arqs, r["VlrSaida"], 13)       // 55 outflows
                    + quantia(arqs, r["VlrSaldoFinal"], 13)  // 68 closing balance
                    + arqs.Ret("S", "", 10)                // 81 filler
                    + sequencia(arqs));                    // 91 sequence
}

void registro11(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "11", 2)                   // 1 record type
                    + chaveDaConta(arqs, r)                  // 3-28 account
                    + arqs.Ret("N", fonteDeRecursos(r), 6)   // 29 source of funds
                    + quantia(arqs, r["SaldoInicial"], 13)     // 35 opening balance
                    + quantia(arqs, r["vlrEntrada"], 13)       // 48 inflows
                    + quantia(arqs, r["VlrSaida"], 13)         // 61 outflows
                    + quantia(arqs, r["VlrSaldoFinal"], 17)    // 74 closing balance, 17 wide
                    + sequencia(arqs));                      // 91 sequence
}

// Records 90 and 91 share their six balances.
std::string saldosDaUnidade(TDMArqs& arqs, const db::Row& r) {
    return quantia(arqs, r["SaldoExercAntCaixa"], 13)        // start of the year: cash
           + quantia(arqs, r["SaldoExercAntBanco"], 13)      // bank accounts
           + quantia(arqs, r["SaldoExercAntAplicacao"], 13)  // investments
           + quantia(arqs, r["SaldoMesSegCaixa"], 13)        // end of the month: cash
           + quantia(arqs, r["SaldoMesSegBanco"], 13)        // bank accounts
           + quantia(arqs, r["SaldoMesSegAplicacao"], 13);   // investments
}

void registro90(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "90", 2)                      // 1 record type
                    + arqs.Ret("N", r["CodOrgao"].asString(), 2)    // 3 organ
                    + arqs.Ret("N", r["CodUnidade"].asString(), 2)  // 5 unit
                    + saldosDaUnidade(arqs, r)                      // 7-84 balances
                    + arqs.Ret("S", "", 6)                          // 85 filler
                    + sequencia(arqs));                             // 91 sequence
}

void registro91(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "91", 2)                      // 1 record type
                    + arqs.Ret("N", r["CodOrgao"].asString(), 2)    // 3 organ
                    + arqs.Ret("N", r["CodUnidade"].asString(), 2)  // 5 unit
                    + arqs.Ret("N", fonteDeRecursos(r), 6)          // 7 source of funds
                    + saldosDaUnidade(arqs, r)                      // 13-90 balances
                    + sequencia(arqs));                             // 91 sequence
}

}  // namespace

void CTB(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("CTB", mes, arqs.Exerc));
    const Periodo p{mes, fimDoMes(mes, arqs.Exerc), inicioDoMes("01", arqs.Exerc)};
    const Sql q10 = porConta(p, arqs.TodasEntidades);
    const Sql q11 = porFonte(p, arqs.TodasEntidades);
    const Sql q90 = porUnidade(p, arqs.TodasEntidades);
    const Sql q91 = porUnidadeEFonte(p, arqs.TodasEntidades);
    const db::DataSet contas = arqs.SQL(q10.texto, q10.params);
    const db::DataSet fontes = arqs.Consulta(q11.texto, q11.params);
    const db::DataSet unidades = arqs.Consulta(q90.texto, q90.params);
    const db::DataSet fontesDasUnidades = arqs.Consulta(q91.texto, q91.params);

    confereDadosBancarios(arqs);

    for (const db::Row conta : contas) {
        confereSaldosDaConta(arqs, conta);
        registro10(arqs, conta);
        // A closed account's details appear under the open account that shares its bank fields.
        const auto fontesDaConta = filtra(fontes, conta,
                                          {{"CodOrgao", "CodOrgao"}, {"CodUnidade", "CodUnidade"}, {"banco", "banco"},
                                           {"agencia", "agencia"}, {"conta", "conta"}, {"dvconta", "dvconta"},
                                           {"tipoconta", "tipoconta"}});
        for (const db::Row fonte : fontesDaConta) {
            confereSaldosDaFonte(arqs, mes, conta, fonte);
            registro11(arqs, fonte);
        }
    }
    for (const db::Row unidade : unidades) {
        registro90(arqs, unidade);
        for (const db::Row fonte : filtra(fontesDasUnidades, unidade, {{"CodOrgao", "CodOrgao"}, {"CodUnidade", "CodUnidade"}}))
            registro91(arqs, fonte);
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
