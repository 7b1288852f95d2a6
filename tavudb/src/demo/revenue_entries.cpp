#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "demo/bank_accounts.h"
#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// Revenue lines the revenue files need beside the budget's: the income of the investments
// (received in the accounts the court calls banks 888 and 777), a revenue reduction and a tax
// refund deducted from the IPTU under the court's code 91110.00.0.0. All the prefeitura's.
struct LinhaExtra {
    const char* codre;
    const char* nome;
    const char* previsto;
    const char* deduzDe;  // a deduction: the revenue code it deducts from
    const char* codTce;
};

constexpr LinhaExtra kLinhasExtras[] = {
    {"1321.00.1.1.00", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS - PRINCIPAL", "180000.00", nullptr, nullptr},
    {"9112.50.0.1.00", "RESTITUIÇÃO DE IPTU", "-12000.00", nullptr, nullptr},
    {"9511.12.5.0.00", "DEDUÇÃO - RESTITUIÇÕES DE IMPOSTOS", "-24000.00", "1112.50.0.1.00", "91110.00.0.0"},
};

// A larger town collects more kinds of revenue: each step of escala adds three lines of
// "other current revenue", each under its own revenue code.
constexpr int kOutrasPorEscala = 3;
constexpr const char* kPrevistoDeOutra = "60000.00";

std::string outraReceita(int i) {
    char code[32];
    std::snprintf(code, sizeof code, "19%02d.%02d.0.1.00", 1 + i / 100, i % 100);
    return code;
}

std::int64_t fichaDe(db::Transaction& tx, const std::string& codre) {
    const db::DataSet found = tx.query("SELECT FICHA FROM RECDIS WHERE CODRE = ?", {codre});
    if (found.empty()) throw std::logic_error("demo: no revenue line of " + codre);
    return found[0]["FICHA"].asInt();
}

void addExtraLines(DemoContext& ctx) {
    std::int64_t ficha = ctx.tx.query("SELECT MAX(FICHA) AS F FROM RECDIS")[0]["F"].asInt();
    const Unidade& u = unidadeDa(kPrefeitura);
    std::vector<Row> codes;
    std::vector<Row> lines;
    std::vector<Row> deductions;
    auto addLine = [&](const std::string& codre, const std::string& nome, const char* previsto) {
        codes.push_back({codre, codre, nome});
        lines.push_back({static_cast<int>(++ficha), kPrefeitura, codre, u.poder, u.orgao, u.unidade, u.codlo, "N",
                         money(previsto), u.fonGrupo, u.fonCodigo, "000"});
    };
    for (const LinhaExtra& l : kLinhasExtras) {
        addLine(l.codre, l.nome, l.previsto);
        if (l.deduzDe) {
            // The budgeted deduction carries the line's sign: negative, as its forecast.
            deductions.push_back({l.deduzDe, static_cast<int>(fichaDe(ctx.tx, l.deduzDe)), l.codre, l.codTce,
                                  money(l.previsto)});
        }
    }
    for (int i = 0; i < kOutrasPorEscala * (ctx.escala - 1); ++i) {
        addLine(outraReceita(i), "OUTRAS RECEITAS CORRENTES - ITEM " + std::to_string(i + 1), kPrevistoDeOutra);
    }
    insertRows(ctx.tx, "RECTAB", {"CODRE", "CODRE_ORIGEM", "NOMRE"}, codes);
    insertRows(ctx.tx, "RECDIS",
               {"FICHA", "EMPRESA", "CODRE", "PODERREC", "ORGAOREC", "UNIDADEREC", "CODLOREC", "EXTRA", "TOTOR",
                "FONGRUPO", "FONCODIGO", "VINCODIGO"},
               lines);
    insertRows(ctx.tx, "RECORC_DEDUCOES", {"CODRE", "FICHA", "CODRE_REF", "COD_TCE", "VALOR"}, deductions);
}

// A budgetary revenue line as the entries see it.
struct Linha {
    int ficha;
    int empresa;
    std::string codre;
    std::int64_t previstoCentavos;
    int fichaDeduzida;  // a deduction line: the line it deducts from; 0 otherwise
};

Cell fichaOuNula(int ficha) {
    if (ficha == 0) return nullptr;
    return ficha;
}

bool ehReducaoOuDeducao(std::string_view codre) { return codre.starts_with("9"); }

std::vector<Linha> linhasOrcamentarias(db::Transaction& tx) {
    std::map<std::string, int> deduzidas;  // deduction code -> the line it deducts from
    for (const db::Row r : tx.query("SELECT CODRE_REF, FICHA FROM RECORC_DEDUCOES")) {
        deduzidas.emplace(r["CODRE_REF"].asString(), static_cast<int>(r["FICHA"].asInt()));
    }
    std::vector<Linha> linhas;
    for (const db::Row r : tx.query("SELECT FICHA, EMPRESA, CODRE, TOTOR FROM RECDIS WHERE EXTRA = 'N' ORDER BY FICHA")) {
        const std::string codre = r["CODRE"].asString();
        const auto deduzida = deduzidas.find(codre);
        linhas.push_back({static_cast<int>(r["FICHA"].asInt()), static_cast<int>(r["EMPRESA"].asInt()), codre,
                          static_cast<std::int64_t>(r["TOTOR"].asDecimal().rescaled(2).units()),
                          deduzida == deduzidas.end() ? 0 : deduzida->second});
    }
    return linhas;
}

struct Destino {
    int conta;
    int contad;
};

// Where a line's money goes: the investments' income to the investments, transfers (and what
// is deducted from them) to the transfers' account, the prefeitura's own revenue to its main
// account — both details — and to the cash in hand; the funds' revenue to their own accounts.
std::vector<Destino> destinosDa(const Linha& linha) {
    std::vector<Destino> destinos;
    if (linha.empresa == kPrefeitura) {
        std::string_view natureza = linha.codre;
        natureza.remove_prefix(natureza.starts_with("95") ? 2 : natureza.starts_with("9") ? 1 : 0);
        if (natureza.starts_with("13")) return {{kAplicacao, 1}, {kPoupanca, 1}};
        if (natureza.starts_with("17")) return {{kFpm, 1}};
        return {{kMovimento, 1}, {kMovimento, 2}, {kCaixa, 1}};
    }
    for (const ContaBancaria& c : kContas) {
        if (c.empresa != linha.empresa) continue;
        for (const DetalheDeConta& d : kDetalhesDeConta) {
            if (d.conta == c.conta) destinos.push_back({d.conta, d.contad});
        }
    }
    return destinos;
}

// A deterministic spread of amounts around their mean: 85% to 115%.
std::int64_t variacao(int ficha, int mes, int k) {
    const std::uint64_t h = static_cast<std::uint64_t>(ficha) * 7919u + static_cast<std::uint64_t>(mes) * 104729u +
                            static_cast<std::uint64_t>(k) * 1299709u;
    return 85 + static_cast<std::int64_t>(h % 31);
}

// A line is collected at most this many times a month (a daily batch of each bank and the
// cash desk): past escala 100 a larger town has more revenue lines, not busier ones, and its
// entries grow with escala as everything else does.
constexpr int kCobrancasPorMes = 100;

// The year's entries of every budgetary line: escala + 1 collections a month (at most
// kCobrancasPorMes + 1), each into one of the line's accounts in turn (the turn moves on every
// month; January and March both reach the cash in hand), and in odd months one annulment of a tenth of a collection. A
// collection of ordinary revenue is positive; of a reduction or a deduction, negative (it
// takes money back); an annulment has the opposite sign.
//
// Past escala 100 the year's entries are more than six digits can number: they are numbered
// from a million, as a capital's system numbers them, and the numbers below stay for the
// extra-budgetary records (retentions, consignments) whose number the court reads in six digits.
constexpr int kEscalaDeNumerosLongos = 100;
constexpr int kPrimeiroNumeroLongo = 1'000'000;

class Entradas {
public:
    explicit Entradas(DemoContext& ctx)
        : longos_(ctx.escala > kEscalaDeNumerosLongos),
          insert_(ctx.tx, "RECEIT", colunas(longos_)) {}

    void add(Row row) {
        if (longos_) row.emplace_back(proximo_++);
        insert_.add(row);
    }

private:
    static std::vector<std::string_view> colunas(bool longos) {
        std::vector<std::string_view> c = {"FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "FICHADEDUZ"};
        if (longos) c.push_back("NLANC");
        return c;
    }

    bool longos_;
    int proximo_ = kPrimeiroNumeroLongo;
    Inserter insert_;
};

void addEntries(DemoContext& ctx) {
    const int porMes = std::min(ctx.escala, kCobrancasPorMes) + 1;
    Entradas entries(ctx);
    for (const Linha& linha : linhasOrcamentarias(ctx.tx)) {
        const std::vector<Destino> destinos = destinosDa(linha);
        if (destinos.empty()) continue;
        const std::int64_t sinal = ehReducaoOuDeducao(linha.codre) ? -1 : 1;
        const std::int64_t media = std::max<std::int64_t>(1, std::abs(linha.previstoCentavos) / 12 / porMes);
        for (int mes = 1; mes <= 12; ++mes) {
            for (int k = 0; k < porMes; ++k) {
                const Destino& d = destinos[static_cast<std::size_t>(k + mes + 1) % destinos.size()];
                const std::int64_t valor = sinal * media * variacao(linha.ficha, mes, k) / 100;
                entries.add({linha.ficha, date(kAno, mes, 1 + (k * 7 + linha.ficha * 3) % 28), d.conta, d.contad,
                             Decimal::fromUnits(valor, 2), fichaOuNula(linha.fichaDeduzida)});
            }
            if (mes % 2 == 1) {
                const Destino& d = destinos.front();
                entries.add({linha.ficha, date(kAno, mes, 28), d.conta, d.contad,
                             Decimal::fromUnits(-sinal * std::max<std::int64_t>(1, media / 10), 2),
                             fichaOuNula(linha.fichaDeduzida)});
            }
        }
    }
}

// February's forecast update: every line's forecast grows by 5%.
void addForecastChanges(DemoContext& ctx) {
    std::vector<Row> changes;
    for (const Linha& linha : linhasOrcamentarias(ctx.tx)) {
        changes.push_back({linha.ficha, date(kAno, 2, 15), Decimal::fromUnits(linha.previstoCentavos / 20, 2),
                           fichaOuNula(linha.fichaDeduzida)});
    }
    insertRows(ctx.tx, "RECALP", {"FICHA", "DTLAN", "VALOR", "FICHA_DEDUZ"}, changes);
}

}  // namespace

void addBankAccounts(DemoContext& ctx) {
    std::vector<Row> accounts;
    for (const ContaBancaria& c : kContas) {
        const Unidade& u = unidadeDa(c.empresa);
        auto orNull = [](const char* text) { return text ? Cell(text) : Cell(nullptr); };
        accounts.push_back({c.conta, c.empresa, u.poder, u.orgao, u.unidade, c.codlo, c.balcoTce, orNull(c.banco),
                            orNull(c.agencia), orNull(c.numero), orNull(c.digito)});
    }
    insertRows(ctx.tx, "DESCON",
               {"CONTA", "EMPRESA", "PODERCC", "ORGAOCC", "UNIDADECC", "CODLOCC", "BALCO", "BANCO", "AGENCIA_XML",
                "CONTA_XML", "DV_CONTA_XML"},
               accounts);
    std::vector<Row> details;
    for (const DetalheDeConta& d : kDetalhesDeConta) {
        for (const ContaBancaria& c : kContas) {
            if (c.conta == d.conta) {
                details.push_back({d.conta, d.contad, c.balcoTce, contaDoPlanoProprio(c.balcoTce), d.fonGrupo,
                                   d.fonCodigo, d.vinGrupo});
            }
        }
    }
    insertRows(ctx.tx, "DESCON_DETALHE",
               {"CONTA", "CONTAD", "BALCO_TCE", "BALCO_TAVU", "FONGRUPO", "FONCODIGO", "VINGRUPO"}, details);
}

void addRevenueEntries(DemoContext& ctx) {
    addExtraLines(ctx);
    addForecastChanges(ctx);
    addEntries(ctx);
}

}  // namespace lurpa::tavudb::demo
