// The demo's fleet and its fuel: vehicles and machines of several kinds (VEICULO,
// VEICULO_TIPO), the cost centres of the purchasing system (CENTROCUSTO), the fuel,
// lubricant and office products of the stock (CADEST) and the year's requisitions (REQUI,
// ICADREQ): the opening stock at the end of the previous year, a purchase at the start of
// every month, the issues to each vehicle with its odometer (or hour meter) reading and,
// for the school bus, diesel bought and put straight into the tank at the pump.

#include <algorithm>
#include <string>
#include <vector>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// Products of the stock.
inline constexpr const char* kGasolina = "001.001.001";
inline constexpr const char* kDiesel = "001.001.002";
inline constexpr const char* kEtanol = "001.001.003";
inline constexpr const char* kOleo = "001.002.001";
inline constexpr const char* kGraxa = "001.002.002";
inline constexpr const char* kPapel = "002.001.001";

// Cost centres that no vehicle owns: the garage's stock of each entity that keeps one.
inline constexpr int kGaragem = 1;
inline constexpr int kAlmoxarifadoDaSaude = 7;

// A vehicle, the cost centre that owns it (0: none, its fuel is booked to the garage), the
// months it draws fuel in (every month, or only the even ones), what it draws at every issue
// and its readings: the registered ones and how far it goes between two issues.
struct Veiculo {
    int sequencia;
    int empresa;
    const char* modelo;
    int ano;
    const char* placa;
    const char* chassi;
    const char* vinculo;
    const char* horimetro;
    int tipo;
    int centroDeCusto;
    bool soMesesPares;
    const char* produto;
    int litros;
    int kmInicial;
    int porAbastecimento;
};

constexpr Veiculo kVeiculos[] = {
    {1, kPrefeitura, "FIAT STRADA WORKING 1.4 FLEX", 2015, "NKA1B23", "9BD57814UFB012345", "PRÓPRIO", "N", 2, 4,
     false, kGasolina, 45, 48210, 410},
    {2, kPrefeitura, "MERCEDES-BENZ OF 1519 ÔNIBUS ESCOLAR", 2012, "NGT4C56", "9BM384069CB765432", "CEDIDO", "N", 3, 2,
     false, kDiesel, 180, 182300, 760},
    {3, kPrefeitura, "CATERPILLAR 120K MOTONIVELADORA", 2014, "MAQ0003", "CAT0120KJSZN00321", "LOCADO", "S", 5, 3,
     false, kDiesel, 160, 3120, 32},
    {4, kPrefeitura, "VOLKSWAGEN 24.280 CAMINHÃO BASCULANTE", 2017, "OGB7D89", "9536E8240HR554433", "PRÓPRIO", "N", 4,
     6, false, kDiesel, 210, 35600, 690},
    {5, kSaude, "RENAULT MASTER AMBULÂNCIA L3H2", 2016, "NKZ2E34", "93YMAF4CEGJ112233", "PRÓPRIO", "N", 6, 5, false,
     kGasolina, 70, 70100, 1180},
    {6, kPrefeitura, "HONDA CG 160 CARGO", 2019, "PQR5F67", "9C2KC2200KR998877", "OUTROS VINCULOS", "N", 7, 0, true,
     kGasolina, 12, 1500, 260},
};

// The issues of a month per vehicle grow with the demo's size, two at escala 1, up to twenty:
// a vehicle's readings then stay within the court's six digits all year (a larger town has
// more vehicles, not busier ones).
int abastecimentosPorMes(const DemoContext& ctx) { return std::min(2 * ctx.escala, 20); }

// The year's requisitions and their items, numbered as they are added.
struct Requisicoes {
    std::vector<Row> requi;
    std::vector<Row> itens;

    int nova(db::Date dia, const char* entrada, const char* saida) {
        const int id = static_cast<int>(requi.size()) + 1;
        requi.push_back({id, dia, entrada, saida});
        return id;
    }
    void item(int id, const char* produto, int empresa, int quantidade, Cell placa, int centroDeCusto, Cell km) {
        itens.push_back({id, produto, empresa, Decimal(quantidade), placa, centroDeCusto, km});
    }
};

// What the garage of an entity issues in a month, per product, to buy it back at the start
// of the month with a margin.
struct Consumo {
    int gasolina = 0;
    int diesel = 0;
    int oleo = 0;
};

Consumo consumoDoMes(const DemoContext& ctx, int empresa, int mes) {
    Consumo c;
    const int vezes = abastecimentosPorMes(ctx);
    for (const Veiculo& v : kVeiculos) {
        if (v.empresa != empresa || (v.soMesesPares && mes % 2 != 0)) continue;
        (std::string(v.produto) == kGasolina ? c.gasolina : c.diesel) += v.litros * vezes;
        if (v.sequencia == 4) c.oleo += 8;  // the truck's oil is topped up once a month
    }
    return c;
}

// A vehicle's reading at its n-th issue of the year (from 1).
int leitura(const Veiculo& v, int n) { return v.kmInicial + v.porAbastecimento * n; }

}  // namespace

void addFleet(DemoContext& ctx) {
    insertRows(ctx.tx, "VEICULO_TIPO", {"CODIGO_TIP", "DESCRICAO_TIP"},
               {{1, "Veículo de passeio"},
                {2, "Utilitário"},
                {3, "Ônibus"},
                {4, "Caminhão basculante"},
                {5, "Motoniveladora"},
                {6, "Van ambulância"},
                {7, "Motocicleta"}});

    std::vector<Row> veiculos;
    for (const Veiculo& v : kVeiculos) {
        const int ultimo = 12 * abastecimentosPorMes(ctx);
        veiculos.push_back({v.sequencia, v.modelo, v.ano, v.placa, v.chassi, v.vinculo, v.horimetro,
                            Decimal(v.kmInicial), Decimal(leitura(v, ultimo)), v.tipo});
    }
    insertRows(ctx.tx, "VEICULO",
               {"SEQUENCIA", "MODELO", "ANO", "PLACA", "CHASSI", "VINCULO", "HORIMETRO", "KMINICIAL", "KMATUAL",
                "CODIGO_TIPO_VEI"},
               veiculos);

    insertRows(ctx.tx, "CENTROCUSTO", {"CODCCUSTO", "EMPRESA", "DESCR", "PODER", "ORGAO", "UNIDADE", "PLACA"},
               {
                   {kGaragem, kPrefeitura, "GARAGEM MUNICIPAL", "01", "03", "001", nullptr},
                   {2, kPrefeitura, "TRANSPORTE ESCOLAR", "01", "04", "001", "NGT4C56"},
                   {3, kPrefeitura, "OBRAS E ESTRADAS - MOTONIVELADORA", "01", "03", "001", "MAQ0003"},
                   {4, kPrefeitura, "GABINETE - UTILITÁRIO", "01", "02", "001", "NKA1B23"},
                   {5, kSaude, "SAÚDE - AMBULÂNCIA", "01", "05", "001", "NKZ2E34"},
                   {6, kPrefeitura, "OBRAS E ESTRADAS - CAMINHÃO", "01", "03", "001", "OGB7D89"},
                   {kAlmoxarifadoDaSaude, kSaude, "SAÚDE - ALMOXARIFADO", "01", "05", "001", nullptr},
               });

    insertRows(ctx.tx, "CADEST", {"CADPRO", "DISC1", "TIPOPRO", "TIPOCOMB"},
               {{kGasolina, "GASOLINA COMUM", "C", "G"},
                {kDiesel, "ÓLEO DIESEL S10", "C", "D"},
                {kEtanol, "ETANOL HIDRATADO", "C", "A"},
                {kOleo, "ÓLEO LUBRIFICANTE 15W40", "L", nullptr},
                {kGraxa, "GRAXA AUTOMOTIVA", "L", nullptr},
                {kPapel, "PAPEL A4 - RESMA", nullptr, nullptr}});

    Requisicoes r;
    // The stock the year opens with.
    const int abertura = r.nova(date(kAno - 1, 12, 31), "S", "N");
    r.item(abertura, kGasolina, kPrefeitura, 300, nullptr, kGaragem, nullptr);
    r.item(abertura, kDiesel, kPrefeitura, 1200, nullptr, kGaragem, nullptr);
    r.item(abertura, kOleo, kPrefeitura, 20, nullptr, kGaragem, nullptr);
    r.item(abertura, kGraxa, kPrefeitura, 5, nullptr, kGaragem, nullptr);

    const int vezes = abastecimentosPorMes(ctx);
    for (int mes = 1; mes <= 12; ++mes) {
        // The month's purchases, with a margin over what the month will issue.
        const Consumo prefeitura = consumoDoMes(ctx, kPrefeitura, mes);
        const int compra = r.nova(date(kAno, mes, 1), "S", "N");
        r.item(compra, kGasolina, kPrefeitura, prefeitura.gasolina + 50, nullptr, kGaragem, nullptr);
        r.item(compra, kDiesel, kPrefeitura, prefeitura.diesel + 100, nullptr, kGaragem, nullptr);
        r.item(compra, kOleo, kPrefeitura, prefeitura.oleo, nullptr, kGaragem, nullptr);
        r.item(compra, kPapel, kPrefeitura, 40, nullptr, kGaragem, nullptr);
        if (mes == 2) r.item(compra, kEtanol, kPrefeitura, 200, nullptr, kGaragem, nullptr);
        if (mes == 6) r.item(compra, kGraxa, kPrefeitura, 10, nullptr, kGaragem, nullptr);
        const Consumo saude = consumoDoMes(ctx, kSaude, mes);
        const int compraDaSaude = r.nova(date(kAno, mes, 1), "S", "N");
        r.item(compraDaSaude, kGasolina, kSaude, saude.gasolina + 20, nullptr, kAlmoxarifadoDaSaude, nullptr);

        // The issues, spread over the month, each with the vehicle's reading.
        for (const Veiculo& v : kVeiculos) {
            if (v.soMesesPares && mes % 2 != 0) continue;
            const int centro = v.centroDeCusto == 0 ? kGaragem : v.centroDeCusto;
            for (int k = 0; k < vezes; ++k) {
                const int dia = 3 + k * 24 / vezes;
                const int saida = r.nova(date(kAno, mes, dia), "N", "S");
                const int km = leitura(v, (mes - 1) * vezes + k + 1);
                r.item(saida, v.produto, v.empresa, v.litros, v.placa, centro, km);
                if (v.sequencia == 4 && k == 0) r.item(saida, kOleo, v.empresa, 8, v.placa, centro, km);
                if (v.sequencia == 4 && k == 0 && mes % 3 == 0) r.item(saida, kGraxa, v.empresa, 1, v.placa, centro, km);
            }
        }
        // The school bus fills up at the pump once a month, on a trip, without a reading.
        const int bomba = r.nova(date(kAno, mes, 15), "S", "S");
        r.item(bomba, kDiesel, kPrefeitura, 90, "NGT4C56", 2, nullptr);
    }
    insertRows(ctx.tx, "REQUI", {"ID_REQUI", "DTPAG", "ENTR", "SAID"}, r.requi);
    insertRows(ctx.tx, "ICADREQ", {"ID_REQUI", "CADPRO", "EMPRESA", "QUAN2", "PLACA", "CODCCUSTO", "KM"}, r.itens);
}

}  // namespace lurpa::tavudb::demo
