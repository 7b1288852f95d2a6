// CVC: the vehicles and machines that drew fuel or lubricants in the month. One record 10 per
// vehicle with its kind and its readings at the start and the end of the month, each followed
// by its consumption by kind of expense, product, origin and the unit it serves (record 11);
// then the month's commitments for fuel and similar goods (record 20).

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "base/funcoes.h"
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

// Every cost centre that names an existing budget unit (a cost centre without unit stands for
// unit '00'), with the court's code of that unit.
const char* const kCentrosDeCusto =
    "select c.CODCCUSTO, c.EMPRESA, c.PLACA, min(u.CODAUDESP) as CODAUDESP "
    "from CENTROCUSTO c inner join TABUNIDADE u on u.PODER = c.PODER and u.ORGAO = c.ORGAO "
    "and u.UNIDADE = coalesce(c.UNIDADE, '00') "
    "group by c.CODCCUSTO, c.EMPRESA, c.PLACA";

// The month's fuel or lubricant requisition items of the entity (I) with their vehicle (V),
// each with what its records read: the product's kind and subkind (PP), the vehicle's asset
// (P), kind (T, VT) and organ (E, the item's entity), and the organ of the item's own cost
// centre (CI, EL). Only tables joined by their keys: the cost centres and the readings,
// which are grouped, are read once each by their own statement and matched here in memory.
db::Sql itensDosVeiculos(const RunContext& ctx) {
    return "select I.EMPRESA, I.CODCCUSTO, I.QUAN2, R.SAID, " + tipoDeProdutoCase("PP") + " as tipoGasto, " +
           subtipoDeProdutoCase("PP") +
           " as tpCombustivelLub, "
           "CASE WHEN R.ENTR = 'S' AND R.SAID = 'S' THEN '2' ELSE '1' END as origemCombustivel, "
           "coalesce(E.CODAUDESP, 0) as CODORGAO, V.SEQUENCIA as CODVEICULO, V.MODELO as DESCVEICULO, " +
           tipoDeVeiculoCase(false) + " as TPVEICULO, " + tipoDeVeiculoCase(true) +
           " as SUBTIPOVEICULO, V.MODELO, V.ANO, V.PLACA, V.CHASSI, V.CHASSI as NRSERIE, "
           "CASE TRIM(V.VINCULO) WHEN 'PRÓPRIO' THEN '01' WHEN 'CEDIDO' THEN '03' WHEN 'LOCADO' THEN '02' "
           "WHEN 'OUTROS VINCULOS' THEN '01' ELSE '01' END as SITUACAO, "
           "CASE WHEN V.HORIMETRO = 'S' THEN '02' ELSE '01' END as TPDESLOCAMENTO, V.KMINICIAL, V.KMATUAL, "
           "EL.CODAUDESP as orgaoLotacao "
           "from ICADREQ I inner join REQUI R on R.ID_REQUI = I.ID_REQUI "
           "inner join CADEST PP on PP.CADPRO = I.CADPRO "
           "inner join VEICULO V on V.PLACA = I.PLACA "
           "left join PT_CADPAT P on P.CODIGO_PAT = V.CODIGO_BEM_PAR "
           "left join TABEMPRESA E on E.EMPRESA = coalesce(I.EMPRESA, P.EMPRESA_PAT) "
           "left join CONPLA_TCE T on T.BALCO = P.CODIGO_CPL_PAT "
           "left join VEICULO_TIPO VT on VT.CODIGO_TIP = V.CODIGO_TIPO_VEI "
           "left join CENTROCUSTO CI on CI.CODCCUSTO = I.CODCCUSTO "
           "left join TABEMPRESA EL on EL.EMPRESA = CI.EMPRESA " +
           db::Sql("where extract(month from R.DTPAG) = ? and extract(year from R.DTPAG) = ? and I.EMPRESA in (?) AND ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade}) +
           combustivelOuLubrificante("PP");
}

// Per plate, the highest reading of its fuel or lubricant items paid in the month before
// (none in January) and in the month. Every plate of the month's items has its row.
db::Sql leituras(const RunContext& ctx) {
    return db::Sql("select z.PLACA, "
                   "max(case when extract(month from w.DTPAG) = ? then z.KM end) as kmAnterior, "
                   "max(case when extract(month from w.DTPAG) = ? then z.KM end) as kmDoMes "
                   "from ICADREQ z inner join REQUI w on w.ID_REQUI = z.ID_REQUI "
                   "inner join CADEST y on y.CADPRO = z.CADPRO "
                   "where extract(month from w.DTPAG) in (?, ?) and extract(year from w.DTPAG) = ? "
                   "and z.EMPRESA in (?) and ((y.TIPOPRO = 'C') or (y.TIPOPRO = 'L')) "
                   "group by z.PLACA",
                   {std::int64_t{ctx.mes - 1}, std::int64_t{ctx.mes}, std::int64_t{ctx.mes - 1},
                    std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade});
}

using Talvez = std::optional<std::int64_t>;

Talvez talvez(const db::Field& campo) { return campo.isNull() ? Talvez{} : Talvez{campo.asInt()}; }

// A plate as the database compares it: trailing blanks do not count.
std::string placa(const db::Field& campo) {
    std::string texto = campo.asString();
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

// The cost centres with a budget unit: by code, and the first (by code) of each plate and entity.
struct CentrosDeCusto {
    struct Centro {
        Talvez empresa;
        Talvez unidade;
    };
    std::unordered_map<std::int64_t, Centro> porCodigo;
    std::map<std::pair<std::string, std::int64_t>, std::int64_t> primeiroDaPlaca;

    explicit CentrosDeCusto(const db::DataSet& centros) {
        for (const db::Row c : centros) {
            const std::int64_t codigo = c["CODCCUSTO"].asInt();
            porCodigo[codigo] = {talvez(c["EMPRESA"]), talvez(c["CODAUDESP"])};
            if (c["PLACA"].isNull() || c["EMPRESA"].isNull()) continue;
            const auto [lugar, novo] = primeiroDaPlaca.try_emplace({placa(c["PLACA"]), c["EMPRESA"].asInt()}, codigo);
            if (!novo) lugar->second = std::min(lugar->second, codigo);
        }
    }

    // The item's own cost centre, null when it has none with a budget unit.
    const Centro* centroDoItem(const db::Row& item) const {
        if (item["CODCCUSTO"].isNull()) return nullptr;
        const auto centro = porCodigo.find(item["CODCCUSTO"].asInt());
        return centro == porCodigo.end() ? nullptr : &centro->second;
    }

    // The unit of an item's vehicle: its own cost centre's when that is of the item's entity
    // and comes before the first cost centre of the plate, else the plate's; 0 when none.
    std::int64_t unidadeDoVeiculo(const db::Row& item) const {
        const std::int64_t empresa = item["EMPRESA"].asInt();
        const Centro* proprio = centroDoItem(item);
        const auto daPlaca = primeiroDaPlaca.find({placa(item["PLACA"]), empresa});
        const bool semPlaca = daPlaca == primeiroDaPlaca.end();
        if (proprio && proprio->empresa == empresa &&
            (semPlaca || item["CODCCUSTO"].asInt() < daPlaca->second)) {
            return proprio->unidade.value_or(0);
        }
        return semPlaca ? 0 : porCodigo.at(daPlaca->second).unidade.value_or(0);
    }

    // The unit of the item's own cost centre.
    Talvez unidadeDoCentro(const db::Row& item) const {
        const Centro* centro = centroDoItem(item);
        return centro ? centro->unidade : Talvez{};
    }
};

// A vehicle as record 10 lists it: by vehicle, organ and unit.
using ChaveDoVeiculo = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
// What record 11 sums apart within a vehicle: kind of expense, product kind, origin, and the
// organ and unit of the item's cost centre (none first, as the database orders them).
using ChaveDoConsumo = std::tuple<std::string, std::optional<std::string>, std::string, Talvez, Talvez>;

struct Veiculo {
    db::Row item;  // its first item, for the vehicle's own columns
    std::map<ChaveDoConsumo, Decimal> consumo;
};

std::string texto(const Talvez& v) { return v ? std::to_string(*v) : std::string(); }

// The month's highest reading, or the one registered with the vehicle when the month has none.
Decimal lidaOuCadastrada(const db::Field& lida, const db::Field& cadastrada) {
    return lida.isNull() ? cadastrada.asDecimal() : lida.asDecimal();
}

constexpr std::string_view kLimiteDoHodometro = "999.999 km";

// A reading as a whole number. One over six digits is logged and written with its last six
// digits, so the record keeps its layout.
std::string leitura(Geracao& g, const Decimal& valor, const std::string& placa, const std::string& codigo,
                    const std::string& campo) {
    const std::string digitos = Peganumero(arredonda(0, valor).toShortest());
    if (digitos.size() > 6) {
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
    const db::DataSet itens = g.db.SQL(itensDosVeiculos(g.ctx));
    const CentrosDeCusto centros(g.db.Consulta(kCentrosDeCusto));
    const db::DataSet leiturasDoMes = g.db.Consulta(leituras(g.ctx));
    std::unordered_map<std::string, db::Row> leituraDaPlaca;
    for (const db::Row l : leiturasDoMes) leituraDaPlaca.try_emplace(placa(l["PLACA"]), l);
    const db::DataSet empenhos = g.db.Consulta(empenhosDeCombustivel(
        g.ctx, "A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS elementoDespesa, A.DESDOBRO AS subelementoDespesa"));

    // The vehicles and their consumption: what was issued to them, summed by kind of expense,
    // product kind, origin (bought and issued at once at the pump, or issued from the stock)
    // and the organ and unit of the item's cost centre.
    std::map<ChaveDoVeiculo, Veiculo> frota;
    for (const db::Row i : itens) {
        const ChaveDoVeiculo chave{i["CODVEICULO"].asInt(), i["CODORGAO"].asInt(), centros.unidadeDoVeiculo(i)};
        Veiculo& veiculo = frota.try_emplace(chave, Veiculo{i, {}}).first->second;
        if (i["SAID"].asString() != "S") continue;
        const db::Field subtipo = i["tpCombustivelLub"];
        const ChaveDoConsumo consumo{i["tipoGasto"].asString(),
                                     subtipo.isNull() ? std::nullopt : std::optional{subtipo.asString()},
                                     i["origemCombustivel"].asString(), talvez(i["orgaoLotacao"]),
                                     centros.unidadeDoCentro(i)};
        veiculo.consumo[consumo] += i["QUAN2"].asDecimal();
    }

    for (const auto& [chave, veiculo] : frota) {
        const auto& [codigo, orgao, unidade] = chave;
        const db::Row& v = veiculo.item;
        const auto lida = leituraDaPlaca.find(placa(v["PLACA"]));
        if (lida == leituraDaPlaca.end()) continue;
        const db::Row& l = lida->second;
        const std::string nomePlaca = v["PLACA"].asString();
        const std::string inicial =
            leitura(g, lidaOuCadastrada(l["kmAnterior"], v["KMINICIAL"]), nomePlaca, "L.CVC.0014", "KM Inicial");
        const std::string fim = leitura(g, lidaOuCadastrada(l["kmDoMes"], v["KMATUAL"]), nomePlaca, "L.CVC.0015", "KM Final");
        g.arq.grava(kRegistro10, {orgao, unidade, codigo, v["DESCVEICULO"], v["TPVEICULO"], v["SUBTIPOVEICULO"],
                                  v["MODELO"], v["ANO"], v["PLACA"], v["CHASSI"], v["NRSERIE"], v["SITUACAO"],
                                  v["TPDESLOCAMENTO"], inicial, fim, "0", "0", "0"});
        for (const auto& [c, quantidade] : veiculo.consumo) {
            const auto& [tipoGasto, subtipo, origem, orgaoLotacao, unidadeLotacao] = c;
            g.arq.grava(kRegistro11, {orgao, unidade, codigo, tipoGasto, subtipo.value_or(""), origem,
                                      texto(orgaoLotacao), texto(unidadeLotacao),
                                      Arredonda_ret_String(0, quantidade.toShortest())});
        }
    }
    for (const db::Row e : empenhos) {
        g.arq.grava(kRegistro20, blocoDaAcao(e) + Valores{e["elementoDespesa"], e["subelementoDespesa"],
                                                          e["nroEmpenho"], e["dtEmpenho"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
