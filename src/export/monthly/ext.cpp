// EXT and AEX: the month's extra-budgetary movements and the annulments of extra-budgetary
// payments. EXT reports the amounts received into and paid out of the extra-budgetary
// accounts (deposits, retentions, consignments held for third parties) and the transfers
// between the municipality's entities; AEX the payments annulled. Each movement is one record
// 10 classified by the court's type, subtype and subtype detail, followed by its bank account
// (record 11) and its source of funds (record 12). A receipt retained from a commitment's
// payment is written with its record 10 only.

#include "base/funcoes.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Positions 3 to 21 of every record of both files.
constexpr auto kChave = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Categoria", Tipo::N, 1},
    {"Tipo de Lançamento", Tipo::N, 2},
    {"SubTipo", Tipo::N, 3},
    {"Desdobramento do SubTipo", Tipo::N, 3},
    {"Número da Extra-Orçamentária", Tipo::N, 6},
});
constexpr auto kFonte = std::to_array<Campo>({{"Fonte de Recursos", Tipo::N, 6}});
constexpr auto kValor = std::to_array<Campo>({{"Valor", Tipo::V, 13}});
constexpr auto kDataDaAnulacao = std::to_array<Campo>({{"Data da Anulação", Tipo::DSBarra, 8}});

constexpr auto kExt10 = junta(kChave, std::to_array<Campo>({{"Descrição da Extra-Orçamentária", Tipo::S, 50}}), kValor);
constexpr auto kExt11 = junta(kChave, kContaBancaria, kValor, std::to_array<Campo>({brancos(26)}));
constexpr auto kExt12 = junta(kChave, kContaBancaria, kFonte, kValor, std::to_array<Campo>({brancos(20)}));
constexpr Registro kRegistroExt10{"10", kExt10};
constexpr Registro kRegistroExt11{"11", kExt11};
constexpr Registro kRegistroExt12{"12", kExt12};
static_assert(kRegistroExt10.largura() == 90 && kRegistroExt11.largura() == 90 && kRegistroExt12.largura() == 90);
constexpr Registro kRegistrosExt[] = {kRegistroExt10, kRegistroExt11, kRegistroExt12};

constexpr auto kAex10 = junta(kChave, kDataDaAnulacao, kValor, std::to_array<Campo>({brancos(30)}));
constexpr auto kAex11 = junta(kChave, kDataDaAnulacao, kContaBancaria, kValor, std::to_array<Campo>({brancos(6)}));
constexpr auto kAex12 = junta(kChave, kDataDaAnulacao, kContaBancaria, kFonte, kValor);
constexpr Registro kRegistroAex10{"10", kAex10};
constexpr Registro kRegistroAex11{"11", kAex11};
constexpr Registro kRegistroAex12{"12", kAex12};
static_assert(kRegistroAex10.largura() == 78 && kRegistroAex11.largura() == 78 && kRegistroAex12.largura() == 78);
constexpr Registro kRegistrosAex[] = {kRegistroAex10, kRegistroAex11, kRegistroAex12};

// ---- Queries -------------------------------------------------------------------------------

// Every movement (a) reaches its extra-budgetary account (c) through its line (b), and the
// bank account that moved it through the account's detail (g); e is the line's entity, f the
// extra-budgetary account's unit, h the bank account and i the bank account's unit.
constexpr char kJuncoes[] =
    " inner join extra c on c.extra = b.ficha_extra and c.empresa = b.empresa "
    "inner join tabempresa e on e.empresa = b.empresa "
    "left join tabunidade f on f.codlo = c.codlo_ex "
    "inner join descon_detalhe g on g.conta = a.conta and g.contad = a.contad "
    "inner join descon h on h.conta = g.conta "
    "left join tabunidade i on i.codlo = h.codlocc ";
constexpr char kRecebimentos[] = " from receit a inner join recdis b on b.ficha = a.ficha ";
constexpr char kPagamentos[] =
    " from rateio_pagamento a inner join despes dd on dd.pkemp = a.pkemp inner join desdis b on b.ficha = dd.ficha ";

// The transfer between entities (j) of a movement, by the movement's column `coluna`, with its
// destination (k) and origin (l) entities.
std::string transferencia(std::string_view coluna) {
    return " inner join transfentidade j on j.transfentidade = " + std::string(coluna) +
           " inner join tabempresa k on k.empresa = j.entidadedestino "
           "inner join tabempresa l on l.empresa = j.entidadeorigem ";
}

// The court's subtype and its detail of a transfer between entities by the destination
// entity's type; any other type gives "9" and the destination entity in two digits, detail "000".
struct SubtipoDaTransferencia {
    int tipoDoDestino;
    std::string_view subtipo;
    std::string_view desdobramento;
};
constexpr SubtipoDaTransferencia kSubtiposDaTransferencia[] = {
    {2, "001", "001"},
    {4, "002", "000"},
    {12, "003", "002"},
};

std::string classificacaoDaTransferencia() {
    std::string subtipo = "case k.tipo";
    std::string desdobramento = "case k.tipo";
    for (const SubtipoDaTransferencia& s : kSubtiposDaTransferencia) {
        const std::string quando = " when " + std::to_string(s.tipoDoDestino) + " then '";
        subtipo += quando + std::string(s.subtipo) + "'";
        desdobramento += quando + std::string(s.desdobramento) + "'";
    }
    return "'04' as TipoLancamento, " + subtipo + " else '9'||right('00'||j.entidadedestino,2) end as Subtipo, " +
           desdobramento + " else '000' end as DesdobraSubTipo";
}

constexpr char kClassificacaoDaConta[] =
    "c.tipo_tce as TipoLancamento, c.subtipo_tce as SubTipo, c.seq_tce as DesdobraSubTipo";

// The select list of one part, positions 1 to 18 before the value (19): desconto,
// CodOrgao, CodUnidade (3), Categoria, the classification (5 to 7), nrExtraOrcamentaria,
// desExtraOrc, the bank account (10 to 15) and the source of funds (16 to 18).
std::string colunas(std::string_view desconto, std::string_view categoria, std::string_view classificacao,
                    std::string_view numero) {
    return "select cast(" + std::string(desconto) + " as varchar(1)) as Desconto, e.codaudesp as CodOrgao, "
           "f.codaudesp as CodUnidade, " + std::string(categoria) + " as Categoria, " + std::string(classificacao) +
           ", " + std::string(numero) + " as nrExtraOrcamentaria, c.descricao as desExtraOrc, "
           "i.codaudesp as codUnidadeFinanceiro, " + camposBancarios("g", "h").colunas() +
           ", g.fongrupo, g.foncodigo, g.vingrupo";
}

db::Sql doMes(const RunContext& ctx) {
    return db::Sql("where b.extra = 'S' and extract(month from a.dtlan) = ? and c.empresa in (?) ",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

// The month's movements, in four parts: receipts, payments (the splits of one payment order,
// account and source summed), transfers between entities received and paid. Ordered by unit
// and subtype detail, then by the other columns so that equal keys keep one order.
db::Sql movimentos(const RunContext& ctx) {
    const db::Sql recebimentos =
        colunas("case when a.pkemp is not null then 'S' else 'N' end", "'0'", kClassificacaoDaConta, "a.nlanc") +
        ", a.varec as Valor" + kRecebimentos + "inner join descon d on d.conta = a.conta" + kJuncoes + doMes(ctx) +
        "and b.balco not like '3237%' and a.varec > 0 ";
    const db::Sql pagamentos = colunas("'N'", "'1'", kClassificacaoDaConta, "a.ordpgseq") + ", sum(a.valor) as Valor" +
                               kPagamentos + kJuncoes + doMes(ctx) +
                               "and b.balco not like '3237%' and b.balco not like '3211%' and a.valor > 0 "
                               "group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18 ";
    const db::Sql recebidas = colunas("'N'", "case when a.varec > 0 then '0' else '1' end",
                                      classificacaoDaTransferencia(), "a.nlanc") +
                              ", abs(a.varec) as Valor" + kRecebimentos + kJuncoes +
                              transferencia("a.transfentidade") + doMes(ctx) + "and b.balco like '3237%' ";
    const db::Sql pagas = colunas("'N'", "case when a.valor > 0 then '1' else '0' end",
                                  classificacaoDaTransferencia(), "a.ordpgseq") +
                          ", abs(a.valor) as Valor" + kPagamentos + kJuncoes + transferencia("dd.transfentidade") +
                          doMes(ctx) + "and b.balco like '3237%' ";
    return recebimentos + "union all " + pagamentos + "union all " + recebidas + "union all " + pagas +
           "order by 3,7,2,4,5,6,8,10,11,12,13,14,15,16,17,18,19,1";
}

// The month's annulments of extra-budgetary payments, ordered as EXT's movements. An annulment without its own number
// takes the number of the liquidation entry that annulled the liquidation it paid (the first,
// when there are several), else the payment's own.
db::Sql anulacoes(const RunContext& ctx) {
    return "select e.codaudesp as CodOrgao, f.codaudesp as CodUnidade, '0' as Categoria, " +
           std::string(kClassificacaoDaConta) +
           ", coalesce(a.nlanc_anula,k.nlanc,a.nlanc) as nrExtraOrcamentaria, cast(a.dtlan as date) dtAnula, "
           "i.codaudesp as codUnidadeFinanceiro, " +
           camposBancarios("g", "h").colunas() + ", g.fongrupo, g.foncodigo, g.vingrupo, a.valor * -1 as Valor" +
           kPagamentos + kJuncoes +
           "left join dessub j on j.pkemp = a.pkemp and j.numsub = a.numsub "
           "left join (select pkemp, numsuba, min(nlanc) as nlanc from dessub "
           "group by pkemp, numsuba) k on k.pkemp = j.pkemp and k.numsuba = j.numsub " +
           doMes(ctx) + "and b.balco not like '3237%' and b.balco not like '3211%' and a.valor < 0 " +
           "order by 2,6,1,4,5,7,8,9,10,11,12,13,14,15,16,17,18";
}

// ---- Records -------------------------------------------------------------------------------

Valores chave(const db::Row& r) {
    return {r["CodOrgao"],      r["CodUnidade"],      r["Categoria"], r["TipoLancamento"],
            r["SubTipo"],       r["DesdobraSubTipo"], r["nrExtraOrcamentaria"]};
}

Valores contaBancaria(const db::Row& r) {
    return {r["codUnidadeFinanceiro"], r["banco"], r["agencia"], r["conta"], r["dvconta"], r["tipoconta"]};
}

// The extra-budgetary accounts of the entity without a unit (those of carried-over
// commitments need none).
void confereUnidades(Geracao& g) {
    const db::DataSet semUnidade = g.db.Consulta(
        db::Sql("select * from extra where empresa = ? and codlo_ex is null and balco not like '3211%' order by extra",
                {g.ctx.entidade}));
    for (const db::Row r : semUnidade) {
        g.loga("M.EXT.0001", "Campo Código da Unidade Inválido", "E",
               "Campo \"Código da Unidade\" não pode ser vazio",
               "Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe para a "
               "Ficha Extra " + r["extra"].asString());
    }
}

// The court's classification of a movement, kept by the configuration.
void confereClassificacao(Geracao& g, const db::Row& r) {
    struct Exigido {
        const char* coluna;
        const char* codigo;
        const char* descricao;
        const char* problema;
    };
    static constexpr Exigido kExigidos[] = {
        {"TipoLancamento", "M.EXT.0002", "Campo Tipo de Lançamento Inválido",
         "Campo \"Tipo de Lançamento\" não pode ser vazio"},
        {"SubTipo", "M.EXT.0003", "Campo SubTipo Inválido", "Campo \"SubTipo\" não pode ser vazio"},
        {"DesdobraSubTipo", "M.EXT.0004", "Campo Desdobro do SubTipo Inválido",
         "Campo \"Desdobro do SubTipo\" não pode ser vazio"},
    };
    for (const Exigido& c : kExigidos) {
        if (!Empty(r[c.coluna].asString())) continue;
        g.loga(c.codigo, c.descricao, "E", c.problema,
               "Entre no Módulo Gerador TXT > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    }
}

}  // namespace

constexpr LayoutArquivo kLayoutEXT{"EXT", Entrega::Mensal, 90, kRegistrosExt};
static_assert(kLayoutEXT.consistente());
constexpr LayoutArquivo kLayoutAEX{"AEX", Entrega::Mensal, 78, kRegistrosAex};
static_assert(kLayoutAEX.consistente());

void EXT(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutEXT, g.ctx.nomeMensal("EXT"));
    confereUnidades(g);
    const db::DataSet linhas = g.db.SQL(movimentos(g.ctx));
    for (const db::Row r : linhas) {
        confereClassificacao(g, r);
        g.arq.grava(kRegistroExt10, chave(r) + Valores{r["desExtraOrc"], r["Valor"]});
        // A receipt retained from a commitment's payment has no bank movement of its own.
        if (r["Desconto"].asString() == "S") continue;
        g.arq.grava(kRegistroExt11, chave(r) + contaBancaria(r) + Valores{r["Valor"]});
        g.arq.grava(kRegistroExt12, chave(r) + contaBancaria(r) + Valores{fonteDeRecursos(r), r["Valor"]});
    }
    g.arq.Fechar_Arquivo();
}

void AEX(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutAEX, g.ctx.nomeMensal("AEX"));
    const db::DataSet linhas = g.db.SQL(anulacoes(g.ctx));
    for (const db::Row r : linhas) {
        const Valores chaveEData = chave(r) + Valores{r["dtAnula"]};
        g.arq.grava(kRegistroAex10, chaveEData + Valores{r["Valor"]});
        g.arq.grava(kRegistroAex11, chaveEData + contaBancaria(r) + Valores{r["Valor"]});
        g.arq.grava(kRegistroAex12, chaveEData + contaBancaria(r) + Valores{fonteDeRecursos(r), r["Valor"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
