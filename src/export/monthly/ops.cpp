// OPS: the payment orders paid in the month. For each order, commitment and payment date a
// header (record 10), the liquidations it settles (11), the bank documents that carried the
// money (12) and the same documents by source of funds (13), and the retentions withheld from
// the payment (14). Orders of extra-budgetary commitments are one order each (commitment
// -19999), with zero classification and no liquidation. The file logs nothing.

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/pagamento.h"

namespace lurpa::exporter {

namespace {

// The commitment standing for every extra-budgetary commitment of an order.
constexpr std::string_view kEmpenhoExtraOrcamentario = "-19999";
// The kind of payment order of an extra-budgetary one.
constexpr std::string_view kTipoOPExtraOrcamentaria = "9";

// Positions 61 to 99 of records 12 and 13: the bank account and the document's number.
constexpr auto kContaEDocumento = junta(kContaBancaria, std::to_array<Campo>({{"Número do Documento", Tipo::N, 15}}));

// Writes the monthly OPS file. Six queries run once up front: the orders (records 10), the
// liquidations they settle (11), their bank documents plainly (12) and by source (13), the
// retentions (14), and each document number's month total. DetailIndex objects group the details
// by order and commitment. The loop over orders then writes each order's record 10, its records
// 11, each record 12 followed by that document's records 13, and finally its records 14. Every
// query gives extra-budgetary orders the commitment -19999, which is what lets their documents and
// retentions find them.
constexpr auto kCampos10 = junta(kChaveDoPagamento, std::to_array<Campo>({
                                                        {"Tipo da Ordem de Pagamento", Tipo::N, 1},
                                                        {"Data de Inscrição", Tipo::S, 8},
                                                        {"Data de Emissão", Tipo::DSBarra, 8},
                                                        {"Valor da Ordem de Pagamento", Tipo::V, 13},
                                                        {"Nome do Credor", Tipo::S, 50},
                                                        {"Tipo de Credor", Tipo::N, 1},
                                                        {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                        {"Histórico", Tipo::S, 200},
                                                        {"CPF do Responsável pelo Pagamento", Tipo::N, 11},
                                                        {"Nome do Responsável pelo Pagamento", Tipo::S, 50},
                                                        {"Número da Extra-Orçamentária", Tipo::N, 6},
                                                    }));
constexpr auto kCampos11 = junta(kChaveDoPagamento, std::to_array<Campo>({
                                                        {"Número da Liquidação", Tipo::N, 6},
                                                        {"Data da Liquidação", Tipo::DSBarra, 8},
                                                        {"Valor da Liquidação", Tipo::V, 13},
                                                        {"Valor Vinculado à Ordem de Pagamento", Tipo::V, 13},
                                                        brancos(322),
                                                    }));
constexpr auto kCampos12 = junta(junta(kChaveDoPagamento, kContaEDocumento),
                                 std::to_array<Campo>({
                                     {"Tipo do Documento", Tipo::N, 2},
                                     {"Valor do Documento", Tipo::V, 13},
                                     {"Data de Emissão", Tipo::DSBarra, 8},
                                     {"Valor Associado", Tipo::V, 13},
                                     brancos(287),
                                 }));
constexpr auto kCampos13 = junta(junta(kChaveDoPagamento, kContaEDocumento),
                                 std::to_array<Campo>({
                                     {"Fonte de Recursos", Tipo::N, 6},
                                     {"Valor Associado", Tipo::V, 13},
                                     brancos(304),
                                 }));
constexpr auto kCampos14 = junta(kChaveDoPagamento, std::to_array<Campo>({
                                                        {"Tipo de Lançamento", Tipo::N, 2},
                                                        {"Número da Extra-Orçamentária", Tipo::N, 6},
                                                        {"Descrição da Extra-Orçamentária", Tipo::S, 50},
                                                        {"Valor", Tipo::V, 13},
                                                        brancos(291),
                                                    }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
constexpr Registro kRegistro14{"14", kCampos14};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13, kRegistro14};
// These asserts pin the key's width: chaveDoPagamento fills positions up to 60 and
// kContaEDocumento fills 61 to 99. The fields after them therefore start at 100 in records 12 and
// 13, and at 61 in record 14, whose key OPS builds by hand.
static_assert(kRegistro12.posicao("Tipo do Documento") == 100);
static_assert(kRegistro13.posicao("Fonte de Recursos") == 100);
static_assert(kRegistro14.posicao("Tipo de Lançamento") == 61);

bool extraOrcamentaria(OrigemDoEmpenho origem) { return origem == OrigemDoEmpenho::ExtraOrcamentaria; }

// The first columns of every payment query: order, entity, commitment (the stand-in of an
// extra-budgetary one), the classification, the allocation of 2001 and the commitment number.
std::string chave(OrigemDoEmpenho origem, std::string_view empresa, std::string_view pkemp, std::string_view nempg) {
    // For an extra-budgetary origin, the commitment column is the literal -19999 and NroEmpenho is
    // 0, whatever pkemp and nempg are passed; other origins use the passed column names. For
    // example, chave(ExtraOrcamentaria, "a.empresa", "a.pkemp", "a.nempg") gives a.ordpg,
    // a.empresa as empresa, -19999 as pkemp, the classification, 0 as NroEmpenho. The result ends
    // in a comma and a space so the caller can append its next column.
    const bool extra = extraOrcamentaria(origem);
    return "a.ordpg, " + std::string(empresa) + " as empresa, " +
           (extra ? std::string(kEmpenhoExtraOrcamentario) : std::string(pkemp)) + " as pkemp, " +
           origemDoPagamento(origem).classificacao + ", cast(null as varchar(21)) as DotOrigP2001, " +
           (extra ? std::string("0") : std::string(nempg)) + " as NroEmpenho, ";
}

// Drops every group whose sum, rounded to two decimals, is zero or negative; a group summing to
// 0.004 becomes 0.00 and is left out. The trailing space lets the next union all or order by be
// appended directly.
constexpr std::string_view kPositivo = "having cast(sum(a.valor) as numeric(14,2)) > 0 ";

// Records 10: the orders of the month by commitment and payment date.
db::Sql ordens(const RunContext& ctx) {
    db::Sql sql;
    for (const OrigemDoEmpenho origem : kOrigensDoPagamento) {
        const bool extra = extraOrcamentaria(origem);
        // Each origin adds one select. The first sees sql empty and gets no union all before it.
        if (!sql.text().empty()) sql += "union all ";
        // DtInscricao is the payment line's date for extra-budgetary orders and the commitment's
        // date (b.datae) otherwise. NrExtraOrcamentaria is the order's sequence for
        // extra-budgetary orders and 999999 for all others. vlOp is the total of the payment lines
        // in each group.
        sql += "select " + chave(origem, "a.empresa", "a.pkemp", "a.nempg") + "a.ordpgseq as NroOP, " + tipoOP(origem) +
               " as TipoOP, cast(" + (extra ? "a.dtlan" : "b.datae") +
               " as date) as DtInscricao, a.dtlan as DtEmissao, f.produ, " + colunasDoCredor("g") + ", cast(" +
               (extra ? "a.ordpgseq" : "999999") + " as integer) as NrExtraOrcamentaria, sum(a.valor) as vlOp " +
               juncoesDoPagamento(origem) + pagamentosDoMes(ctx, origem) + agrupaAte(21) + std::string(kPositivo);
    }
    // The order by follows the last select, so it sorts the whole union by column position. Adding
    // or moving a column in chave or in the select list shifts what these positions point to.
    return sql + "order by 12, 13, 16, 1";
}

// Records 11: the liquidations each order settles (none for extra-budgetary orders).
db::Sql liquidacoes(const RunContext& ctx) {
    db::Sql sql;
    for (const OrigemDoEmpenho origem : kOrigensDoPagamento) {
        // Extra-budgetary orders settle no liquidation, so their origin adds no select here and
        // OPS never looks up records 11 for them.
        if (extraOrcamentaria(origem)) continue;
        if (!sql.text().empty()) sql += "union all ";
        // The payment line's sub-commitment leads through dessub.numliq to its liquidation in
        // viewliq. For carried-over commitments, the liquidation's original value is taken when
        // present, vadem otherwise. vlVinculoadoOP is the part of the order's payment lines tied
        // to that liquidation.
        sql += "select " + chave(origem, "a.empresa", "a.pkemp", "a.nempg") +
               "a.ordpgseq as NrOP, i.numsub as NrLiquidacao, i.datae as DtLiquidacao, " +
               (origem == OrigemDoEmpenho::RestosAPagar ? "coalesce(i.vaoriginal,i.vadem)" : "i.vadem") +
               " as vlLiquidacao, sum(a.valor) as vlVinculoadoOP " + juncoesDoPagamento(origem) +
               "inner join dessub h on h.pkemp = a.pkemp and h.numsub = a.numsub "
               "inner join viewliq i on i.pkemp = h.pkemp and i.numsub = h.numliq" +
               pagamentosDoMes(ctx, origem) + agrupaAte(16) + std::string(kPositivo);
    }
    return sql + "order by 12, 14";
}

// Records 12 (porFonte false) or 13 (true): the bank documents of the payment lines, less the
// discounts ("DESCON"), and of the orders settled by discounts alone, whose documents have
// no value.
db::Sql documentos(const RunContext& ctx, bool porFonte) {
    const std::string fonte = porFonte ? ", h.fongrupo, h.foncodigo, h.vingrupo" : "";
    // porFonte adds three source columns, so the grouping grows by three, from 22 columns to 25.
    const int colunas = porFonte ? 25 : 22;
    db::Sql sql;
    for (const OrigemDoEmpenho origem : kOrigensDoPagamento) {
        const Origem o = origemDoPagamento(origem);
        if (!sql.text().empty()) sql += "union all ";
        // Payment lines whose document number contains DESCON are left out. A null cheqn makes not
        // like yield null, so those lines drop out as well, and so does any group whose sum is not
        // positive.
        sql += "select " + chave(origem, "a.empresa", "a.pkemp", "a.nempg") + "a.ordpgseq as NrOP, " +
               colunasDoDocumento("f") + ", a.dtlan as dtEmissao" + fonte +
               ", sum(a.valor) as vlDocumento, sum(a.valor) as vlAssociado " + juncoesDoPagamento(origem) +
               juncoesDoDocumento(false) + pagamentosDoMes(ctx, origem) + "and a.cheqn not like '%DESCON%' " +
               agrupaAte(colunas) + std::string(kPositivo);
        // This second select finds orders settled by discounts alone: order value zero, discount
        // above zero, and each document line valued zero. It has no having clause, since kPositivo
        // would drop these zero sums. Here cheqn is coalesced to '0' so that a null number is
        // kept. Extra-budgetary orders take their entity from the order, the others from the
        // allocation. The parameters bind in placeholder order: entity, then month.
        sql += "union all select " +
               chave(origem, extraOrcamentaria(origem) ? "op.empresa" : "c.empresa", "b.pkemp", "b.nempg") +
               "op.ordpgseq as NrOP, " + colunasDoDocumento("f") + ", cast(a.dtlan as date) as dtEmissao" + fonte +
               ", sum(a.valor) as vlDocumento, sum(a.valor) as vlAssociado "
               "from cheqord a inner join ordpag op on op.ordpg = a.ordpg "
               "inner join subord su on su.ordpg = op.ordpg "
               "inner join dessub de on de.pkemp = su.pkemp and de.numsub = su.numsub "
               "inner join despes b on b.pkemp = de.pkemp inner join desdis c on c.ficha = b.ficha "
               "inner join tabempresa d on d.empresa = c.empresa" +
               o.juncaoDaUnidade + "inner join ordpag f on f.ordpg = a.ordpg inner join desfor g on g.codif = f.codif" +
               juncoesDoDocumento(true) +
               db::Sql("where " + o.condicao +
                           " and coalesce(a.cheqn,'0') not like '%DESCON%' and c.empresa in (?) "
                           "and extract(month from op.dtpag) = ? and op.comp = 'S' "
                           "and cast(de.vadem as numeric(14,2)) > 0 and cast(a.valor as numeric(14,2)) = 0 "
                           "and cast(op.valor as numeric(14,2)) = 0 and cast(op.desco as numeric(14,2)) > 0 ",
                       {ctx.entidade, std::int64_t{ctx.mes}}) +
               agrupaAte(colunas);
    }
    // porFonte also sorts by the three source columns, so records 13 come out in source order.
    return sql + (porFonte ? "order by 12, 13, 20, 22, 23, 24, 25" : "order by 12, 13, 20, 22");
}

// The month's total of every document over all payments of the entity.
db::Sql totaisDosDocumentos(const RunContext& ctx) {
    // Sums every rateio_pagamento line of a document number in the month for the entity, across
    // all orders. Record 12 can then show the document's full value while vlAssociado holds only
    // this order's part. Lines with a negative value or no number are left out. Here the month
    // binds before the entity, following the placeholders.
    return db::Sql("select a.cheqn as NrDocumento, sum(a.valor) as VlrDocumento from rateio_pagamento a "
                   "inner join ordpag i on i.ordpg = a.ordpg inner join despes d on d.pkemp = a.pkemp "
                   "inner join desdis e on e.ficha = d.ficha "
                   "where a.valor >= 0 and a.cheqn is not null and extract(month from a.dtlan) = ? "
                   "and a.empresa in (?) group by 1",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

// Records 14: the retentions (revenue entries of extra-budgetary accounts) withheld from the
// payments of the month. The retentions of extra-budgetary commitments carry the stand-in
// commitment, as their order's records 10 do, so that they hang under that order.
db::Sql retencoes(const RunContext& ctx) {
    // Accounts with k.extra 'S' whose balco does not start with 3211 count as extra-budgetary; a
    // null balco is coalesced to 999 and so passes. For them, the commitment becomes -19999 and
    // the extra-budgetary number 0.
    const std::string extra = "k.extra = 'S' and coalesce(k.balco,'999') not like '3211%'";
    // Classification codes are cut from j.cfpro_ant and j.catec_ant when present, and otherwise
    // come from k's and j's own columns. Only positive receipts count, and rows sort so that each
    // order's retentions stay together.
    return db::Sql(
        "select i.ordpg, b.empresa, case when " + extra + " then " + std::string(kEmpenhoExtraOrcamentario) +
            " else a.pkemp end as pkemp, a.numsub, "
            "coalesce(substring(j.cfpro_ant from 8 for 4),k.programa) CodPrograma, m.codaudesp as CodOrgao, "
            "n.codaudesp as CodUnidade, coalesce(substring(j.cfpro_ant from 1 for 2),k.funcao) CodFuncao, "
            "coalesce(substring(j.cfpro_ant from 4 for 3),k.subfuncao) CodSubFuncao, "
            "coalesce(substring(j.cfpro_ant from 13 for 4),k.projativ) nroProjativ, "
            "coalesce(substring(j.catec_ant from 1 for 1)|| substring(j.catec_ant from 3 for 1)|| "
            "substring(j.catec_ant from 5 for 2)|| substring(j.catec_ant from 8 for 2)|| "
            "substring(j.catec_ant from 11 for 2), j.categoria||j.grupo||j.modalidade||j.elemento||j.desdobro) "
            "ElementoDespesa, cast(null as varchar(21)) DotOrigP2001, j.nempg as NroEmpenho, i.ordpgseq as NroOP, " +
            tipoLancamento("c") + " as TipoLancamento, case when " + extra +
            " then 0 else a.nlanc end as nrExtraOrcamentaria, c.descricao as desExtraOrc, sum(a.varec) as Valor "
            "from receit a inner join recdis b on b.ficha = a.ficha "
            "inner join extra c on c.extra = b.ficha_extra and c.empresa = b.empresa "
            "inner join subord h on h.pkemp = a.pkemp and h.numsub = a.numsub "
            "inner join ordpag i on i.ordpg = h.ordpg inner join despes j on j.pkemp = a.pkemp "
            "inner join desdis k on k.ficha = j.ficha inner join tabempresa m on m.empresa = k.empresa "
            "inner join tabunidade n on n.codlo = coalesce(j.codlo_ant, k.codlo) "
            "where a.varec > 0 and b.empresa in (?) and extract(month from a.dtlan) = ? " +
            agrupaAte(17) + "order by 13, 14, 16",
        {ctx.entidade, std::int64_t{ctx.mes}});
}

// Record 10's DtInscricao: the date as DDMMYYYY, zeros for an extra-budgetary order.
std::string dataDeInscricao(const db::Row& ordem) {
    const std::string digitos = Peganumero(ordem["DtInscricao"].asString());
    // A null date, or one from which Peganumero returns nothing, is written as 00000000, as is any
    // extra-budgetary order's date.
    if (ordem["TipoOP"].asString() == kTipoOPExtraOrcamentaria || digitos.empty()) return "00000000";
    return digitos;
}

Valores contaEDocumento(const db::Row& r) {
    // The seven values follow kContaEDocumento's field order. banco through NrDocumento are also
    // part of the key fontesDoDocumento looks records 13 up by.
    return {r["codUnidadeFinanceiro"], r["banco"], r["agencia"], r["conta"], r["dvconta"], r["tipoconta"],
            r["NrDocumento"]};
}

}  // namespace

constexpr LayoutArquivo kLayoutOPS{"OPS", Entrega::Mensal, 428, kRegistros};
// The layout's consistency is checked at compile time, so a layout failing consistente() does not
// build.
static_assert(kLayoutOPS.consistente());

void OPS(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutOPS, g.ctx.nomeMensal("OPS"));
    // Every query runs once; the loop below only reads these data sets through the indexes.
    const db::DataSet mestres = g.db.SQL(ordens(g.ctx));
    const db::DataSet liquidadas = g.db.Consulta(liquidacoes(g.ctx));
    const db::DataSet docs = g.db.Consulta(documentos(g.ctx, false));
    const db::DataSet docsPorFonte = g.db.Consulta(documentos(g.ctx, true));
    const db::DataSet retidas = g.db.Consulta(retencoes(g.ctx));
    const db::DataSet totais = g.db.Consulta(totaisDosDocumentos(g.ctx));
    // The signing person for payments is read once and written into every record 10.
    const Responsavel responsavel = responsavelQueAssina(g, Assinatura::Pagamento);

    // Order number plus commitment is the key shared by the orders and all their details. Because
    // every extra-budgetary select writes -19999 as the commitment, such an order's documents and
    // retentions match it.
    const std::vector<std::string> porOrdem = {"ORDPG", "pkemp"};
    const db::DetailIndex liquidacoesDaOrdem(liquidadas, porOrdem);
    const db::DetailIndex documentosDaOrdem(docs, porOrdem);
    const db::DetailIndex fontesDoDocumento(
        docsPorFonte, {"ORDPG", "pkemp", "banco", "agencia", "conta", "dvconta", "tipoconta", "NrDocumento"});
    const db::DetailIndex retencoesDaOrdem(retidas, porOrdem);
    // Totals are keyed by document number alone, matching totaisDosDocumentos, which groups only
    // by cheqn.
    const db::DetailIndex totalDoDocumento(totais, {"NrDocumento"});

    for (const db::Row m : mestres) {
        // Decided per order from the query's TipoOP: the value 9 marks an extra-budgetary order.
        const bool extra = m["TipoOP"].asString() == kTipoOPExtraOrcamentaria;
        // The values must follow kCampos10's field order after the key; the extra-budgetary number
        // is 999999 for budget orders.
        g.arq.grava(kRegistro10, chaveDoPagamento(m) + Valores{m["TipoOP"], dataDeInscricao(m), m["DtEmissao"],
                                                               m["vlOp"], m["NomeCredor"], tipoCredor(m["TipoCredor"]),
                                                               m["CPFCNPJ"], m["produ"], responsavel.cpf,
                                                               responsavel.nome, m["NrExtraOrcamentaria"]});
        // Extra-budgetary orders have no liquidation query rows, and records 11 are skipped for
        // them.
        if (!extra) {
            for (const db::Row& l : liquidacoesDaOrdem.of(m)) {
                g.arq.grava(kRegistro11, chaveDoPagamento(l, "NrOP") + Valores{l["NrLiquidacao"], l["DtLiquidacao"],
                                                                               l["vlLiquidacao"], l["vlVinculoadoOP"]});
            }
        }
        for (const db::Row& d : documentosDaOrdem.of(m)) {
            const std::vector<db::Row>& total = totalDoDocumento.of(d);
            // The document's value is the month total for its number, or 0 when totais has no row
            // for that number. The associated value is what this order paid with it.
            g.arq.grava(kRegistro12, chaveDoPagamento(d, "NrOP") + contaEDocumento(d) +
                                         Valores{d["TipoDocumento"], total.empty() ? Valor("0") : total[0]["VlrDocumento"],
                                                 d["dtEmissao"], d["vlAssociado"]});
            for (const db::Row& f : fontesDoDocumento.of(d)) {
                g.arq.grava(kRegistro13, chaveDoPagamento(f, "NrOP") + contaEDocumento(f) +
                                             Valores{fonteDeRecursos(f), f["vlAssociado"]});
            }
        }
        for (const db::Row& r : retencoesDaOrdem.of(m)) {
            // Record 14's key is assembled by hand: classification, an empty field, the commitment
            // number and the order number. The retention row still carries j.nempg, so an
            // extra-budgetary order writes 0 here to match the 0 its record 10 got through chave.
            g.arq.grava(kRegistro14, classificacaoDoEmpenho(r) + Valores{"", extra ? Valor("0") : r["NroEmpenho"],
                                                                         r["NroOP"], r["TipoLancamento"],
                                                                         r["nrExtraOrcamentaria"], r["desExtraOrc"],
                                                                         r["Valor"]});
        }
    }
    // Closes the file only after every order and all of its details have been written.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
