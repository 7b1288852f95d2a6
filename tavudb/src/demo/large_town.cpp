// The demo at escala above 1 as a larger town. Besides what the other subjects grow themselves
// (budget actions, revenue lines and entries, January's journal, fuel issues of the fleet),
// every family of March's documents grows here with escala, escala - 1 times:
//   - the prefeitura's commitments of March (material, lessons, consultancy, payroll, an
//     annulment), their liquidations (one annulled) with their fiscal documents, and their
//     payment orders (cash, cheque with a retention, TED, an annulment), each copy on the
//     budget lines of another action of the same unit;
//   - the auction homologated in March with its items, bidders and proposals;
//   - the prefeitura's journal of March, six times its first six entries per copy;
//   - two vehicles, each drawing fuel ten times a month, with their cost centres and the
//     garage's monthly purchase of that fuel.
// Ids are allocated above the largest in use, so they never meet another subject's rows;
// escala 1 adds nothing.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "demo/municipality.h"
#include "db/sql.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The largest value of an integer column, 0 for an empty table. The names are the demo's own.
int maior(DemoContext& ctx, const std::string& tabela, const std::string& coluna) {
    const db::DataSet r = ctx.tx.query("select coalesce(max(" + coluna + "), 0) from " + tabela);
    return static_cast<int>(r[0][0].asInt());
}

// The rows of `tabela` that `condicao` selects, named by their integer primary key: a copy then
// reads them through the key instead of scanning again a table the copies make larger.
std::string porChave(DemoContext& ctx, const std::string& tabela, const std::string& chave,
                     const std::string& condicao) {
    std::string lista;
    for (const db::Row r : ctx.tx.query("select " + chave + " from " + tabela + " where " + condicao)) {
        lista += (lista.empty() ? "" : ", ") + std::to_string(r[0].asInt());
    }
    return lista.empty() ? "1 = 0" : chave + " in (" + lista + ")";
}

// The first multiple of `passo` above `valor`: the base of a range of copies.
int baseAcima(int valor, int passo) { return (valor / passo + 1) * passo; }

// The columns of a table in their order, without those the database numbers itself.
std::vector<std::string> colunas(DemoContext& ctx, const std::string& tabela) {
    std::vector<std::string> nomes;
    for (const db::Row c : ctx.tx.query("select trim(rdb$field_name) from rdb$relation_fields "
                                        "where rdb$relation_name = ? and rdb$identity_type is null "
                                        "order by rdb$field_position",
                                        {tabela})) {
        nomes.push_back(c[0].asString());
    }
    return nomes;
}

// Copies of some rows of a table: the rows `origem` selects (a condition on the table's own
// columns, its "?" given by `valoresDaOrigem`) inserted again, every column as it is except
// those of `trocas`, each given an expression of the row's columns and of one value of the
// copy (its "?"), e.g. {"PKEMP", "PKEMP + ?"}. Prepared once, run once per copy with the
// values of the trocas in their order.
using Trocas = std::vector<std::pair<std::string, std::string>>;

class Copia {
public:
    Copia(DemoContext& ctx, const std::string& tabela, const Trocas& trocas, const std::string& origem,
          db::Params valoresDaOrigem)
        : tabela_(tabela), insert_(prepara(ctx, insertSelect(ctx, tabela, trocas, origem))),
          origem_(std::move(valoresDaOrigem)) {}

    void faz(const db::Params& valores) {
        db::Params params;
        for (std::size_t troca : marcadores_) params.push_back(valores.at(troca));
        params.insert(params.end(), origem_.begin(), origem_.end());
        try {
            insert_.execute(params);
        } catch (const std::exception& e) {
            throw std::runtime_error("copying rows of " + tabela_ + ": " + e.what());
        }
    }

private:
    std::string insertSelect(DemoContext& ctx, const std::string& tabela, const Trocas& trocas,
                             const std::string& origem) {
        std::string nomes;
        std::string valores;
        std::size_t usadas = 0;
        for (const std::string& coluna : colunas(ctx, tabela)) {
            std::string valor = coluna;
            for (std::size_t t = 0; t < trocas.size(); ++t) {
                if (trocas[t].first != coluna) continue;
                valor = trocas[t].second;
                marcadores_.insert(marcadores_.end(), db::countMarkers(valor), t);
                ++usadas;
            }
            nomes += (nomes.empty() ? "" : ", ") + coluna;
            valores += (valores.empty() ? "" : ", ") + valor;
        }
        if (usadas != trocas.size()) throw std::logic_error("demo: a column to change is not in " + tabela);
        return "insert into " + tabela + " (" + nomes + ") select " + valores + " from " + tabela + " where " + origem;
    }

    db::Statement prepara(DemoContext& ctx, const std::string& sql) {
        try {
            return ctx.tx.prepare(sql);
        } catch (const std::exception& e) {
            throw std::runtime_error("copying rows of " + tabela_ + ": " + e.what());
        }
    }

    std::string tabela_;
    std::vector<std::size_t> marcadores_;  // per "?" of the select list, the troca whose value it takes
    db::Statement insert_;
    db::Params origem_;
};

// March's documents of the prefeitura that every copy repeats (demo/commitments.cpp and
// demo/payment_orders.cpp): commitments 1 (with its annulment 5), 2, 4 and 6, and the orders
// paying 1, 2 and 4 and annulling part of 2's. The works (3) stay single: their line is one.
constexpr const char* kEmpenhos = "PKEMP in (1, 2, 4, 5, 6)";
constexpr const char* kOrdens = "ORDPG in (501, 502, 504, 507)";

// A copy's document number: the original's digits and the copy's number, so that no two
// copies pay with the same cheque or transfer. The retained part keeps its mark.
constexpr const char* kDocumentoDaCopia = "case when CHEQN = 'DESCON' then CHEQN else CHEQN || cast(? as varchar(10)) end";

void addMarchDocuments(DemoContext& ctx) {
    const int acoes = 4;  // budget lines per action of a unit (demo/expense_budget.cpp)
    const int baseEmpenho = baseAcima(maior(ctx, "despes", "pkemp"), 100);
    const int baseNumero = baseAcima(maior(ctx, "despes", "nempg"), 100);
    const int baseOrdem = baseAcima(maior(ctx, "ordpag", "ordpg"), 100);
    const int baseSequencia =
        baseAcima(std::max(maior(ctx, "ordpag", "ordpgseq"), maior(ctx, "rateio_pagamento", "ordpgseq")), 100);
    Copia despes(ctx, "DESPES",
                 {{"PKEMP", "PKEMP + ?"}, {"PKEMPA", "PKEMPA + ?"}, {"NEMPG", "NEMPG + ?"}, {"FICHA", "FICHA + ?"}},
                 kEmpenhos, {});
    Copia desliq(ctx, "DESLIQ", {{"PKEMP", "PKEMP + ?"}}, kEmpenhos, {});
    Copia nota(ctx, "NOTA",
               {{"PKEMP", "PKEMP + ?"},
                {"NOTA", "NOTA || cast(? as varchar(10))"},
                {"NFE_CHAVE_ACESSO", "substring(NFE_CHAVE_ACESSO from 1 for 40) || cast(? as varchar(10))"}},
               kEmpenhos, {});
    Copia docfiscal(ctx, "DESLIQ_DOCFISCAL", {{"PKEMP", "PKEMP + ?"}, {"NUMDOC", "NUMDOC || cast(? as varchar(10))"}}, kEmpenhos, {});
    Copia dessub(ctx, "DESSUB", {{"PKEMP", "PKEMP + ?"}}, kEmpenhos, {});
    Copia ordpag(ctx, "ORDPAG", {{"ORDPG", "ORDPG + ?"}, {"ORDPGSEQ", "ORDPGSEQ + ?"}}, kOrdens, {});
    Copia subord(ctx, "SUBORD", {{"ORDPG", "ORDPG + ?"}, {"PKEMP", "PKEMP + ?"}}, kOrdens, {});
    Copia cheqord(ctx, "CHEQORD", {{"ORDPG", "ORDPG + ?"}, {"CHEQN", kDocumentoDaCopia}}, kOrdens, {});
    Copia rateio(ctx, "RATEIO_PAGAMENTO",
                 {{"ORDPG", "ORDPG + ?"},
                  {"ORDPGSEQ", "ORDPGSEQ + ?"},
                  {"PKEMP", "PKEMP + ?"},
                  {"NEMPG", "NEMPG + ?"},
                  {"CHEQN", kDocumentoDaCopia}},
                 porChave(ctx, "RATEIO_PAGAMENTO", "CODIGO", kOrdens), {});
    Copia retencoes(ctx, "RECEIT", {{"PKEMP", "PKEMP + ?"}}, porChave(ctx, "RECEIT", "NLANC", "PKEMP = 2"), {});

    for (int copia = 1; copia < ctx.escala; ++copia) {
        const int empenho = baseEmpenho + 10 * copia;
        const int numero = baseNumero + 10 * copia;
        const int ordem = baseOrdem + 20 * copia;
        const int sequencia = baseSequencia + 20 * copia;
        char sufixo[16];
        std::snprintf(sufixo, sizeof sufixo, "%04d", copia);
        const std::string documento = sufixo;
        const db::Value e{std::int64_t{empenho}};
        const db::Value o{std::int64_t{ordem}};
        const db::Value d{documento};
        despes.faz({e, e, std::int64_t{numero}, std::int64_t{acoes * copia}});
        desliq.faz({e});
        nota.faz({e, d, d});
        docfiscal.faz({e, d});
        dessub.faz({e});
        ordpag.faz({o, std::int64_t{sequencia}});
        subord.faz({o, e});
        cheqord.faz({o, d});
        rateio.faz({o, std::int64_t{sequencia}, e, std::int64_t{numero}, d});
        retencoes.faz({e});
    }
}

// The auction homologated in March (demo/procurement.cpp: process 101, two items, two
// bidders, two sessions, its publications, certificates, appeal, proposals, phases, commission
// and opinions), repeated once per copy as a process of its own under a new number.
constexpr int kPregao = 101;
constexpr const char* kTabelasDoProcesso[] = {
    "CADLICITACAO", "CADPROLIC",       "CADLIC_SESSAO", "CADPRO_STATUS", "CADPROLIC_DETALHE",
    "PUBLICLIC",    "PROLICS",         "DESFORCRC_LIC", "RECURSO_INTERPOSICAO_LIC",
    "CADPRO_PROPOSTA", "CADPRO_FINAL", "RESPFASELIC",   "LICITCOMISS",   "PARECERLIC",
};

void addProcurementProcesses(DemoContext& ctx) {
    const int baseProcesso = baseAcima(maior(ctx, "cadlicitacao", "numlic"), 100);
    const int baseNumero = maior(ctx, "cadlic", "cast(numero as integer)");
    const db::Params pregao{std::int64_t{kPregao}};
    std::vector<Copia> tabelas;
    for (const char* tabela : kTabelasDoProcesso) {
        tabelas.emplace_back(ctx, tabela, Trocas{{"NUMLIC", "NUMLIC + ?"}}, "NUMLIC = ?", pregao);
    }
    Copia cadlic(ctx, "CADLIC",
                 {{"NUMLIC", "NUMLIC + ?"},
                  {"NUMERO", "cast(NUMERO as integer) + cast(? as integer)"},
                  {"PROCLIC", "cast(cast(NUMERO as integer) + cast(? as integer) as varchar(10)) || '/' || "
                              "cast(ANO as varchar(4))"}},
                 "NUMLIC = ?", pregao);
    for (int copia = 1; copia < ctx.escala; ++copia) {
        const std::int64_t processo = baseProcesso + copia - kPregao;
        const std::int64_t numero = baseNumero + copia - 12;  // the auction's number is 12
        cadlic.faz({processo, numero, numero});
        for (Copia& t : tabelas) t.faz({processo});
    }
}

// The prefeitura's journal of March (demo/ledger.cpp): its first six entries (a revenue, a
// commitment, its liquidation, its payment with the retention, a redemption, an adjustment),
// sixteen lines, repeated six times per copy under new entry and control numbers.
constexpr int kLancamentosPorCopia = 6;

void addJournalOfMarch(DemoContext& ctx) {
    const db::DataSet marco = ctx.tx.query(
        "select min(sequencia), max(seq_sagres) from condia_tce where ug = ? and extract(month from datae) = 3",
        {kPrefeitura});
    const int primeira = static_cast<int>(marco[0][0].asInt());
    const int baseSequencia = baseAcima(maior(ctx, "condia_tce", "sequencia"), 10);
    const int baseControle = baseAcima(static_cast<int>(marco[0][1].asInt()), 10);
    Copia diario(ctx, "CONDIA_TCE", {{"SEQUENCIA", "SEQUENCIA + ?"}, {"SEQ_SAGRES", "SEQ_SAGRES + ?"}},
                 "UG = ? and SEQUENCIA between ? and ?", {kPrefeitura, primeira, primeira + 5});
    for (int n = 1; n <= kLancamentosPorCopia * (ctx.escala - 1); ++n) {
        diario.faz({std::int64_t{baseSequencia + 10 * n}, std::int64_t{baseControle + 10 * n}});
    }
}

// Two vehicles per copy, a car on petrol and a truck on diesel, each with a cost centre of
// its own in the public works' unit, drawing fuel ten times a month with its reading; the
// garage buys the month's fuel of them all on the first day of the month.
struct VeiculoNovo {
    const char* modelo;
    int tipo;              // VEICULO_TIPO of demo/fleet.cpp
    const char* tipocomb;  // the fuel's TIPOCOMB
    int litros;
    int porAbastecimento;  // km between two issues
};
constexpr VeiculoNovo kVeiculosNovos[] = {
    {"VOLKSWAGEN GOL 1.0 FLEX", 1, "G", 40, 250},
    {"FORD CARGO 1719 CAMINHÃO", 4, "D", 150, 300},
};
constexpr int kAbastecimentos = 10;
constexpr int kKmInicial = 20000;

std::string produtoDe(DemoContext& ctx, const char* tipocomb) {
    return ctx.tx.query("select min(cadpro) from cadest where tipocomb = ?", {std::string(tipocomb)})[0][0].asString();
}

void addVehicles(DemoContext& ctx) {
    const int garagem = static_cast<int>(
        ctx.tx.query("select min(codccusto) from centrocusto where placa is null and empresa = ?", {kPrefeitura})[0][0]
            .asInt());
    const int baseVeiculo = maior(ctx, "veiculo", "sequencia");
    const int baseCentro = maior(ctx, "centrocusto", "codccusto");
    std::vector<std::string> produtos;
    for (const VeiculoNovo& v : kVeiculosNovos) produtos.push_back(produtoDe(ctx, v.tipocomb));

    struct Placa {
        std::string placa;
        int centro;
    };
    std::vector<Placa> placas;
    Inserter veiculo(ctx.tx, "VEICULO",
                     {"SEQUENCIA", "MODELO", "ANO", "PLACA", "CHASSI", "VINCULO", "HORIMETRO", "KMINICIAL", "KMATUAL",
                      "CODIGO_TIPO_VEI"});
    Inserter centro(ctx.tx, "CENTROCUSTO", {"CODCCUSTO", "EMPRESA", "DESCR", "PODER", "ORGAO", "UNIDADE", "PLACA"});
    const int novos = static_cast<int>(std::size(kVeiculosNovos)) * (ctx.escala - 1);
    for (int n = 1; n <= novos; ++n) {
        const VeiculoNovo& v = kVeiculosNovos[(n - 1) % std::size(kVeiculosNovos)];
        char placa[16];
        std::snprintf(placa, sizeof placa, "QR%c%04d", 'A' + n / 10000, n % 10000);
        char chassi[24];
        std::snprintf(chassi, sizeof chassi, "9BWFROTA%09d", n);
        const int ultima = kKmInicial + v.porAbastecimento * 12 * kAbastecimentos;
        veiculo.add({baseVeiculo + n, v.modelo, 2016 + n % 3, placa, chassi, "PRÓPRIO", "N", Decimal(kKmInicial),
                     Decimal(ultima), v.tipo});
        centro.add({baseCentro + n, kPrefeitura, "FROTA - " + std::string(placa), "01", "03", "001", placa});
        placas.push_back({placa, baseCentro + n});
    }

    int requisicao = maior(ctx, "requi", "id_requi");
    Inserter requi(ctx.tx, "REQUI", {"ID_REQUI", "DTPAG", "ENTR", "SAID"});
    Inserter item(ctx.tx, "ICADREQ", {"ID_REQUI", "CADPRO", "EMPRESA", "QUAN2", "PLACA", "CODCCUSTO", "KM"});
    for (int mes = 1; mes <= 12; ++mes) {
        requi.add({++requisicao, date(kAno, mes, 1), "S", "N"});
        for (std::size_t k = 0; k < std::size(kVeiculosNovos); ++k) {
            const int litros = kVeiculosNovos[k].litros * kAbastecimentos * (ctx.escala - 1);
            item.add({requisicao, produtos[k], kPrefeitura, Decimal(litros), nullptr, garagem, nullptr});
        }
        for (int vez = 0; vez < kAbastecimentos; ++vez) {
            const db::Date dia = date(kAno, mes, 3 + vez * 24 / kAbastecimentos);
            for (std::size_t n = 0; n < placas.size(); ++n) {
                const VeiculoNovo& v = kVeiculosNovos[n % std::size(kVeiculosNovos)];
                const int km = kKmInicial + v.porAbastecimento * ((mes - 1) * kAbastecimentos + vez + 1);
                requi.add({++requisicao, dia, "N", "S"});
                item.add({requisicao, produtos[n % std::size(kVeiculosNovos)], kPrefeitura, Decimal(v.litros),
                          placas[n].placa, placas[n].centro, km});
            }
        }
    }
}

}  // namespace

void addLargeTown(DemoContext& ctx) {
    if (ctx.escala == 1) return;
    addMarchDocuments(ctx);
    addProcurementProcesses(ctx);
    addJournalOfMarch(ctx);
    addVehicles(ctx);
}

}  // namespace lurpa::tavudb::demo
