// CVC: the vehicles and machines that drew fuel or lubricants in the month. One record 10 per
// vehicle with its kind and its readings at the start and the end of the month, each followed
// by its consumption by kind of expense, product, origin and the unit it serves (record 11);
// then the month's commitments for fuel and similar goods (record 20).

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/engine/encoder.h"
#include "export/monthly/combustivel.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código do Veículo", Tipo::N, 10},
    {"Descrição do Veículo", Tipo::S, 100},
    {"Tipo do Veículo", Tipo::N, 2},
    {"Subtipo do Veículo", Tipo::N, 2},
    {"Modelo", Tipo::S, 50},
    {"Ano", Tipo::N, 4},
    {"Placa", Tipo::S, 8},
    {"Chassi", Tipo::S, 30},
    {"Número de Série", Tipo::S, 20},
    {"Situação", Tipo::N, 2},
    {"Tipo de Deslocamento", Tipo::N, 2},
    {"Quantidade Inicial", Tipo::N, 6},
    {"Quantidade Final", Tipo::N, 6},
    {"Troca de Hodômetro/Horímetro", Tipo::N, 1},
    {"Quantidade do Hodômetro/Horímetro Anterior", Tipo::N, 6},
    {"Atestado de Controle", Tipo::N, 1},
});
constexpr auto kCampos11 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código do Veículo", Tipo::N, 10},
    {"Tipo de Gasto", Tipo::N, 2},
    {"Tipo de Combustível/Lubrificante", Tipo::N, 2},
    {"Origem do Combustível", Tipo::N, 1},
    {"Órgão de Lotação", Tipo::N, 2},
    {"Unidade de Lotação", Tipo::N, 2},
    {"Quantidade Utilizada", Tipo::N, 5},
    brancos(226),
});
constexpr auto kCampos20 = junta(kBlocoDaAcao, std::to_array<Campo>({
                                                   {"Elemento de Despesa", Tipo::N, 6},
                                                   {"Subelemento de Despesa", Tipo::N, 2},
                                                   {"Número do Empenho", Tipo::N, 6},
                                                   {"Data do Empenho", Tipo::DSBarra, 8},
                                                   brancos(215),
                                               }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro20{"20", kCampos20};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro20};
static_assert(kRegistro10.largura() == 262 && kRegistro11.largura() == 262 && kRegistro20.largura() == 262);

// The kind and subkind of a vehicle, first match wins: the title of its asset's account in
// the court's chart, then the description of its type.
struct TipoDeVeiculo {
    bool pelaConta;            // upper-case title of the asset's account, else lower-case type
    std::string_view padrao;   // LIKE pattern
    std::string_view tipo;
    std::string_view subtipo;
};
constexpr TipoDeVeiculo kTiposDeVeiculo[] = {
    {true, "%AERONAVES%", "01", "01"},
    {true, "%EMBARCAÇÕES%", "02", "01"},
    {true, "%VEÍCULOS%", "03", "01"},
    {true, "%TRAÇÃO MECÂNICA%", "04", "01"},
    {false, "%aeronaves%", "01", "01"},
    {false, "%embarcações%", "02", "01"},
    {false, "%veículo de passeio%", "03", "01"},
    {false, "%utilitário%", "03", "02"},
    {false, "%camionete%", "03", "02"},
    {false, "%ônibus%", "03", "03"},
    {false, "%caminhão%", "03", "04"},
    {false, "%motocicleta%", "03", "05"},
    {false, "%van%", "03", "06"},
    {false, "%trator de esteira%", "04", "01"},
    {false, "%trator de pneu%", "04", "02"},
    {false, "%motoniveladora%", "04", "03"},
    {false, "%pá-carregadeira%", "04", "04"},
    {false, "%retro escavadeira%", "04", "05"},
    {false, "%mini-carregadeira%", "04", "06"},
    {false, "%escavadeira%", "04", "07"},
    {false, "%empilhadeira%", "04", "08"},
    {false, "%compactador de mão%", "99", "06"},
    {false, "%compactador%", "04", "09"},
    {false, "%máquina de corte de asfalto%", "04", "10"},
    {false, "%corte de asfalto%", "04", "10"},
    {false, "%gerador%", "99", "01"},
    {false, "%motobomba%", "99", "02"},
    {false, "%roçadeira%", "99", "03"},
    {false, "%motossera%", "99", "04"},
    {false, "%pulverizador%", "99", "05"},
    {false, "%oficina%", "99", "07"},
    {false, "%motor de popa%", "99", "08"},
};

// One CASE over the kind table giving the kind (`subtipo` false) or the subkind; a vehicle
// that matches no row is a car ("03", "01").
std::string tipoDeVeiculoCase(bool subtipo) {
    std::string sql = "CASE";
    for (const TipoDeVeiculo& t : kTiposDeVeiculo) {
        sql += t.pelaConta ? " WHEN UPPER(TRIM(T.TITCO)) LIKE '" : " WHEN LOWER(TRIM(VT.DESCRICAO_TIP)) LIKE '";
        sql += std::string(t.padrao) + "' THEN '" + std::string(subtipo ? t.subtipo : t.tipo) + "'";
    }
    return sql + (subtipo ? " ELSE '01' END" : " ELSE '03' END");
}

// The court's unit of every cost centre that names an existing budget unit (a cost centre
// without unit stands for unit '00'), and the first such cost centre of each plate and
// entity. A requisition item is served by the first, by number, of its vehicle's cost
// centres and its own cost centre, in the item's entity.
db::Sql centrosDeCusto() {
    return "unidadeDoCentro as ("
           "select c.CODCCUSTO, c.EMPRESA, c.PLACA, min(u.CODAUDESP) as CODAUDESP "
           "from CENTROCUSTO c inner join TABUNIDADE u on u.PODER = c.PODER and u.ORGAO = c.ORGAO "
           "and u.UNIDADE = coalesce(c.UNIDADE, '00') "
           "group by c.CODCCUSTO, c.EMPRESA, c.PLACA), "
           "centroDaPlaca as ("
           "select PLACA, EMPRESA, min(CODCCUSTO) as CODCCUSTO from unidadeDoCentro "
           "where PLACA is not null group by PLACA, EMPRESA) ";
}

// The month's fuel or lubricant requisition items of the entity (I), with their product's
// kind and subkind and their requisition's entry and issue flags.
db::Sql itensDoMes(const RunContext& ctx) {
    return "itens as (select I.ID_REQUI, I.CADPRO, I.EMPRESA, I.PLACA, I.CODCCUSTO, I.QUAN2, R.ENTR, R.SAID, " +
           tipoDeProdutoCase("PP") + " as tipoGasto, " + subtipoDeProdutoCase("PP") +
           " as tpCombustivelLub "
           "from ICADREQ I inner join REQUI R on R.ID_REQUI = I.ID_REQUI "
           "inner join CADEST PP on PP.CADPRO = I.CADPRO " +
           db::Sql("where extract(month from R.DTPAG) = ? and extract(year from R.DTPAG) = ? and I.EMPRESA in (?) AND ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade}) +
           combustivelOuLubrificante("PP") + ") ";
}

// Per item, its own cost centre with that centre's entity and unit, and the first cost
// centre of its plate in its entity with that one's unit; null where there is none. Each is
// found by an inner join of its own and the three gathered per item, so every set is read
// once: an outer join to a grouped set would read the set again for every item.
const char* const kCentrosDoItem =
    "centrosDoItem as (select ID_REQUI, CADPRO, max(centroDoItem) as centroDoItem, "
    "max(empresaDoCentro) as empresaDoCentro, max(unidadeDoCentro) as unidadeDoCentro, "
    "max(centroDaPlaca) as centroDaPlaca, max(unidadeDaPlaca) as unidadeDaPlaca from ("
    "select I.ID_REQUI, I.CADPRO, cast(null as integer) as centroDoItem, cast(null as integer) as empresaDoCentro, "
    "cast(null as integer) as unidadeDoCentro, cast(null as integer) as centroDaPlaca, "
    "cast(null as integer) as unidadeDaPlaca from itens I "
    "union all select I.ID_REQUI, I.CADPRO, UI.CODCCUSTO, UI.EMPRESA, UI.CODAUDESP, null, null "
    "from itens I inner join unidadeDoCentro UI on UI.CODCCUSTO = I.CODCCUSTO "
    "union all select I.ID_REQUI, I.CADPRO, null, null, null, FP.CODCCUSTO, UP.CODAUDESP "
    "from itens I inner join centroDaPlaca FP on FP.PLACA = I.PLACA and FP.EMPRESA = I.EMPRESA "
    "inner join unidadeDoCentro UP on UP.CODCCUSTO = FP.CODCCUSTO"
    ") group by ID_REQUI, CADPRO) ";

// The month's items (I) with their cost centres (C) and their vehicle (V), and the joins
// every record of the vehicle reads: its asset (P), the item's entity (E).
const char* const kItensDosVeiculos =
    "from itens I "
    "inner join centrosDoItem C on C.ID_REQUI = I.ID_REQUI and C.CADPRO = I.CADPRO "
    "inner join VEICULO V on V.PLACA = I.PLACA ";
const char* const kBemEEntidade =
    "left join PT_CADPAT P on P.CODIGO_PAT = V.CODIGO_BEM_PAR "
    "left join TABEMPRESA E on E.EMPRESA = coalesce(I.EMPRESA, P.EMPRESA_PAT) ";

// The unit of the item's vehicle, 0 (written "00") when none; the organ likewise, so a
// vehicle without codes still finds its consumption.
const char* const kUnidadeDoVeiculo =
    "coalesce(CASE WHEN C.empresaDoCentro = I.EMPRESA "
    "AND (C.centroDaPlaca IS NULL OR C.centroDoItem < C.centroDaPlaca) "
    "THEN C.unidadeDoCentro ELSE C.unidadeDaPlaca END, 0)";

// The opening of both statements: the cost centres, the month's items and their centres.
db::Sql itensComCentros(const RunContext& ctx) {
    return "with " + centrosDeCusto() + ", " + itensDoMes(ctx) + ", " + kCentrosDoItem;
}

// Per plate, the highest reading of its fuel or lubricant items paid in the month before
// (none in January) and in the month. Every plate of the month's items has its row.
db::Sql leituras(const RunContext& ctx) {
    return db::Sql("leituras as ("
                   "select z.PLACA, "
                   "max(case when extract(month from w.DTPAG) = ? then z.KM end) as kmAnterior, "
                   "max(case when extract(month from w.DTPAG) = ? then z.KM end) as kmDoMes "
                   "from ICADREQ z inner join REQUI w on w.ID_REQUI = z.ID_REQUI "
                   "inner join CADEST y on y.CADPRO = z.CADPRO "
                   "where extract(month from w.DTPAG) in (?, ?) and extract(year from w.DTPAG) = ? "
                   "and z.EMPRESA in (?) and ((y.TIPOPRO = 'C') or (y.TIPOPRO = 'L')) "
                   "group by z.PLACA) ",
                   {std::int64_t{ctx.mes - 1}, std::int64_t{ctx.mes}, std::int64_t{ctx.mes - 1},
                    std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade});
}

db::Sql veiculos(const RunContext& ctx) {
    return itensComCentros(ctx) + ", " + leituras(ctx) +
           "select DISTINCT '10' as TIPOREGISTRO, coalesce(E.CODAUDESP, 0) as CODORGAO, " + kUnidadeDoVeiculo +
           " as CODUNIDADE, V.SEQUENCIA as CODVEICULO, V.MODELO as DESCVEICULO, " + tipoDeVeiculoCase(false) +
           " as TPVEICULO, " + tipoDeVeiculoCase(true) +
           " as SUBTIPOVEICULO, V.MODELO, V.ANO, V.PLACA, V.CHASSI, V.CHASSI as NRSERIE, "
           "CASE TRIM(V.VINCULO) WHEN 'PRÓPRIO' THEN '01' WHEN 'CEDIDO' THEN '03' WHEN 'LOCADO' THEN '02' "
           "WHEN 'OUTROS VINCULOS' THEN '01' ELSE '01' END as SITUACAO, "
           "CASE WHEN V.HORIMETRO = 'S' THEN '02' ELSE '01' END as TPDESLOCAMENTO, "
           "coalesce(L.kmAnterior, V.KMINICIAL) as QTDEINICIAL, coalesce(L.kmDoMes, V.KMATUAL) as QTDEFINAL " +
           kItensDosVeiculos + "inner join leituras L on L.PLACA = V.PLACA " + kBemEEntidade +
           "left join CONPLA_TCE T on T.BALCO = P.CODIGO_CPL_PAT "
           "left join VEICULO_TIPO VT on VT.CODIGO_TIP = V.CODIGO_TIPO_VEI "
           "order by V.SEQUENCIA, 2, 3";
}

// The vehicles' consumption of the month: what was issued to them, summed by organ, unit,
// vehicle, kind of expense, product kind, origin (bought and issued at once at the pump, or
// issued from the stock) and the organ and unit of the item's cost centre.
db::Sql consumo(const RunContext& ctx) {
    return itensComCentros(ctx) +
           "select tipoRegistro, codOrgao, codUnidade, codVeiculo, tipoGasto, tpCombustivelLub, "
           "origemCombustivel, orgaoLotacao, unidadeLotacao, coalesce(sum(QUAN2), 0) as qtdeUtilizada from ("
           "select '11' as tipoRegistro, coalesce(E.CODAUDESP, 0) as codOrgao, " +
           kUnidadeDoVeiculo + " as codUnidade, V.SEQUENCIA as codVeiculo, I.tipoGasto, I.tpCombustivelLub, "
           "CASE WHEN I.ENTR = 'S' AND I.SAID = 'S' THEN '2' ELSE '1' END as origemCombustivel, "
           "EL.CODAUDESP as orgaoLotacao, C.unidadeDoCentro as unidadeLotacao, I.QUAN2 " +
           kItensDosVeiculos + kBemEEntidade +
           "left join CENTROCUSTO CI on CI.CODCCUSTO = I.CODCCUSTO "
           "left join TABEMPRESA EL on EL.EMPRESA = CI.EMPRESA "
           "where I.SAID = 'S') "
           "group by 1, 2, 3, 4, 5, 6, 7, 8, 9 order by 1, 2, 3, 4, 5, 6, 7, 8, 9";
}

constexpr std::string_view kLimiteDoHodometro = "999.999 km";

// A reading as a whole number. One over six digits is logged and written with its last six
// digits, so the record keeps its layout.
std::string leitura(Geracao& g, const db::Row& veiculo, const char* coluna, const std::string& codigo,
                    const std::string& campo) {
    const std::string digitos = Peganumero(arredonda(0, veiculo[coluna].asDecimal()).toShortest());
    if (digitos.size() > 6) {
        const std::string placa = veiculo["PLACA"].asString();
        g.loga(codigo, "Estouro de Kilometragem", "E",
               "Campo \"" + campo + "\" excedeu o limite maximo de \"" + std::string(kLimiteDoHodometro) + "\"",
               "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: " + placa +
                   " e adeque o campo \"" + campo + "\" para menos de \"" + std::string(kLimiteDoHodometro) +
                   "\" depois vá para o menu Relatórios > Frota > Inconsistência de Kilometragem e localize a placa " +
                   placa + " e altere no campo KM da tabela todos os que estão acima do limite.");
    }
    return StrZero(digitos, 6);
}

}  // namespace

constexpr LayoutArquivo kLayoutCVC{"CVC", Entrega::Mensal, 262, kRegistros};
static_assert(kLayoutCVC.consistente());

void CVC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutCVC, g.ctx.nomeMensal("CVC"));
    const db::DataSet frota = g.db.SQL(veiculos(g.ctx));
    const db::DataSet consumos = g.db.Consulta(consumo(g.ctx));
    const db::DataSet empenhos = g.db.Consulta(empenhosDeCombustivel(
        g.ctx, "A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS elementoDespesa, A.DESDOBRO AS subelementoDespesa"));
    const db::DetailIndex consumoDoVeiculo(consumos, {"codOrgao", "codUnidade", "codVeiculo"});

    for (const db::Row v : frota) {
        const std::string inicial = leitura(g, v, "QTDEINICIAL", "L.CVC.0014", "KM Inicial");
        const std::string fim = leitura(g, v, "QTDEFINAL", "L.CVC.0015", "KM Final");
        g.arq.grava(kRegistro10, {v["CODORGAO"], v["CODUNIDADE"], v["CODVEICULO"], v["DESCVEICULO"], v["TPVEICULO"],
                                  v["SUBTIPOVEICULO"], v["MODELO"], v["ANO"], v["PLACA"], v["CHASSI"], v["NRSERIE"],
                                  v["SITUACAO"], v["TPDESLOCAMENTO"], inicial, fim, "0", "0", "0"});
        for (const db::Row& c : consumoDoVeiculo.of(v)) {
            g.arq.grava(kRegistro11, {c["codOrgao"], c["codUnidade"], c["codVeiculo"], c["tipoGasto"],
                                      c["tpCombustivelLub"], c["origemCombustivel"], c["orgaoLotacao"],
                                      c["unidadeLotacao"], Arredonda_ret_String(0, c["qtdeUtilizada"].asString())});
        }
    }
    for (const db::Row e : empenhos) {
        g.arq.grava(kRegistro20, blocoDaAcao(e) + Valores{e["elementoDespesa"], e["subelementoDespesa"],
                                                          e["nroEmpenho"], e["dtEmpenho"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
