// The demo's cash and bank movements (ORDCAI), the transfers between accounts and between
// sources of funds (TRANSFERENCIA) and the source-of-funds detail codes (VINGRUPO), over the
// accounts of demo/bank_accounts.h. Beside those accounts this subject adds what the monthly
// bank files need to show: the opening balances of the year, kept on group-2 details
// (resources of earlier years) and entered as movements of the first of January; details of
// link codes 500 and up, one in use since January and one first moved in March; and an
// account closed at the end of February. What the demo collects and pays reaches the cash book
// at the end of the build (demo/cash_book.cpp): the movements here change no entity's balance
// but by its opening balances, for the transfers stay inside an entity and every everyday
// deposit is paid out again.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "demo/bank_accounts.h"
#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The account this subject adds: closed on the last day of February, emptied that day.
inline constexpr int kEncerrada = 20;
const ContaBancaria kContaEncerrada{kEncerrada, kPrefeitura, "01.02.001", "111110206", "001", "1234", "55443", "8"};

// Detail numbers this subject adds to the accounts.
inline constexpr int kAnteriores = 20;  // group 2: the resources of earlier years, the opening balance
inline constexpr int kOperacaoDeCredito = 21;
inline constexpr int kConvenio = 22;

// A detail this subject adds, its opening balance and the months its everyday movements run
// (none when primeiroMes is 0), their amounts drawn around `base`.
struct Detalhe {
    int conta;
    int contad;
    const char* fonGrupo;
    const char* fonCodigo;
    const char* vinGrupo;
    const char* saldoInicial;
    int primeiroMes;
    int base;
};

constexpr Detalhe kNovosDetalhes[] = {
    // conta          contad              fonte              opening     from  base
    {kCaixa,        kAnteriores,       "2", "00", "000", "1520.35",    0, 0},
    {kMovimento,    kAnteriores,       "2", "00", "000", "254300.12",  0, 0},
    {kMovimento,    kOperacaoDeCredito, "1", "00", "502", "0.00",      1, 120},  // a detail code in use since January
    {kMovimento,    kConvenio,         "1", "01", "501", "0.00",       3, 200},  // a detail code first moved in March
    {kFpm,          kAnteriores,       "2", "00", "000", "88000.00",   0, 0},
    {kAplicacao,    kAnteriores,       "2", "00", "000", "500000.00",  0, 0},
    {kPoupanca,     kAnteriores,       "2", "00", "000", "120000.00",  0, 0},
    {kContaFundeb,  kAnteriores,       "2", "18", "000", "45000.00",   0, 0},
    {kContaSaude,   kAnteriores,       "2", "02", "000", "30000.00",   0, 0},
    {kContaCamara,  kAnteriores,       "2", "00", "000", "10000.00",   0, 0},
    {kEncerrada,    1,                 "1", "00", "000", "0.00",       0, 0},
    {kEncerrada,    kAnteriores,       "2", "00", "000", "3200.00",    0, 0},
};

// The everyday movements of the details of demo/bank_accounts.h: from January, around `base`.
struct Movimentado {
    int conta;
    int contad;
    int base;
};

constexpr Movimentado kMovimentados[] = {
    {kCaixa, 1, 50},       {kMovimento, 1, 800},  {kMovimento, 2, 600},   {kFpm, 1, 1500},
    {kContaFundeb, 1, 900}, {kContaSaude, 1, 500}, {kContaCamara, 1, 300},
};

constexpr const char* kDetalhamentos[][2] = {
    {"000", "SEM DETALHAMENTO"},
    {"501", "CONVÊNIO ESTADUAL - TRANSPORTE ESCOLAR"},
    {"502", "OPERAÇÃO DE CRÉDITO - PAVIMENTAÇÃO URBANA"},
};

// A transfer between two account details.
struct Transferencia {
    int dia;
    int mes;
    int contaOrigem;
    int contadOrigem;
    int contaDestino;
    int contadDestino;
    const char* valor;
};

constexpr Transferencia kTransferencias[] = {
    {15, 1, kMovimento, kAnteriores, kAplicacao, kAnteriores, "100000.00"},  // applied in the investment
    {20, 1, kMovimento, kAnteriores, kMovimento, 1, "20000.00"},             // between sources of one account
    {28, 2, kEncerrada, kAnteriores, kMovimento, kAnteriores, "3200.00"},     // the closed account emptied
    {10, 3, kAplicacao, kAnteriores, kMovimento, kAnteriores, "30000.00"},   // redeemed
    {12, 3, kMovimento, 2, kMovimento, kConvenio, "1000.00"},                // between sources of one account
    {15, 3, kMovimento, 1, kCaixa, 1, "2000.00"},                            // one source to two accounts
    {15, 3, kMovimento, 1, kAplicacao, 1, "5000.00"},
};

const Unidade& unidade(const char* codlo) {
    for (const Unidade& u : kUnidades) {
        if (std::string_view(u.codlo) == codlo) return u;
    }
    throw std::logic_error(std::string("demo: no unit ") + codlo);
}

const char* balcoTce(int conta) {
    if (conta == kEncerrada) return kContaEncerrada.balcoTce;
    for (const ContaBancaria& c : kContas) {
        if (c.conta == conta) return c.balcoTce;
    }
    throw std::logic_error("demo: no account " + std::to_string(conta));
}

void addClosedAccount(DemoContext& ctx) {
    const ContaBancaria& c = kContaEncerrada;
    const Unidade& u = unidade(c.codlo);
    insertRows(ctx.tx, "DESCON",
               {"CONTA", "EMPRESA", "PODERCC", "ORGAOCC", "UNIDADECC", "CODLOCC", "BALCO", "BANCO", "AGENCIA_XML",
                "CONTA_XML", "DV_CONTA_XML", "DATA_ENCERRA"},
               {{c.conta, c.empresa, u.poder, u.orgao, u.unidade, c.codlo, c.balcoTce, c.banco, c.agencia, c.numero,
                 c.digito, date(kAno, 2, 28)}});
}

void addDetails(DemoContext& ctx) {
    std::vector<Row> detalhes;
    for (const Detalhe& d : kNovosDetalhes) {
        const char* balco = balcoTce(d.conta);
        detalhes.push_back({d.conta, d.contad, balco, contaDoPlanoProprio(balco), d.fonGrupo, d.fonCodigo, d.vinGrupo,
                            money(d.saldoInicial)});
    }
    insertRows(ctx.tx, "DESCON_DETALHE",
               {"CONTA", "CONTAD", "BALCO_TCE", "BALCO_TAVU", "FONGRUPO", "FONCODIGO", "VINGRUPO", "SALDOINICIAL"},
               detalhes);

    std::vector<Row> codigos;
    for (const auto& [codigo, nome] : kDetalhamentos) codigos.push_back({codigo, nome});
    insertRows(ctx.tx, "VINGRUPO", {"VINGRUPO", "VINGRUPONOME"}, codigos);
}

const std::vector<std::string_view> kColunasDoMovimento = {"CONTA", "CONTAD", "DTLAN", "CREDI",
                                                           "DEBIT", "CHEQN",  "NOME"};

void addOpeningBalances(DemoContext& ctx) {
    std::vector<Row> saldos;
    for (const Detalhe& d : kNovosDetalhes) {
        if (money(d.saldoInicial).isZero()) continue;
        saldos.push_back({d.conta, d.contad, date(kAno, 1, 1), money(d.saldoInicial), money("0"), "SALDO",
                          "SALDO DO EXERCÍCIO ANTERIOR"});
    }
    insertRows(ctx.tx, "ORDCAI", kColunasDoMovimento, saldos);
}

// The everyday movements of one detail, generated inside the database so that a large year
// inserts quickly: per month from PRIMEIRO_MES to December, PARES deposits each followed by a
// payment of the same amount, money that only passes through: the balance never falls below
// zero and moves only with what the demo collects and pays. Days run from the 2nd to the 27th;
// amounts are BASE plus up to 900 reais drawn from the row's position.
const char* const kMovimentosDoDetalhe =
    "EXECUTE BLOCK (CONTA INTEGER = ?, CONTAD INTEGER = ?, ANO INTEGER = ?, PRIMEIRO_MES INTEGER = ?, "
    "               PARES INTEGER = ?, BASE INTEGER = ?) "
    "AS "
    "DECLARE M INTEGER; DECLARE I INTEGER; DECLARE DIA DATE; DECLARE VALOR NUMERIC(15,2); "
    "BEGIN "
    "  M = PRIMEIRO_MES; "
    "  WHILE (M <= 12) DO BEGIN "
    "    I = 0; "
    "    WHILE (I < PARES) DO BEGIN "
    "      DIA = CAST(ANO || '-' || M || '-' || (2 + MOD(I, 26)) AS DATE); "
    "      VALOR = BASE + MOD(I * 7919 + M * 104729 + CONTA * 31 + CONTAD * 7, 90000) / 100.00; "
    "      INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQN, NOME) "
    "        VALUES (:CONTA, :CONTAD, :DIA, :VALOR, 0, 'DEP ' || (:M * 100000 + :I), 'DEPÓSITO'); "
    "      INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQN, NOME) "
    "        VALUES (:CONTA, :CONTAD, :DIA, 0, :VALOR, 'CH ' || (:M * 100000 + :I), 'PAGAMENTO'); "
    "      I = I + 1; "
    "    END "
    "    M = M + 1; "
    "  END "
    "END";

// Ten pairs a month per detail at escala 1; escala 100 gives a large town's year, some
// 200 000 movements.
void addEverydayMovements(DemoContext& ctx) {
    const std::int64_t paresPorMes = 10 * static_cast<std::int64_t>(ctx.escala);
    auto gera = [&](int conta, int contad, int primeiroMes, int base) {
        ctx.tx.execute(kMovimentosDoDetalhe, {std::int64_t{conta}, std::int64_t{contad}, std::int64_t{kAno},
                                              std::int64_t{primeiroMes}, paresPorMes, std::int64_t{base}});
    };
    for (const Movimentado& m : kMovimentados) gera(m.conta, m.contad, 1, m.base);
    for (const Detalhe& d : kNovosDetalhes) {
        if (d.primeiroMes != 0) gera(d.conta, d.contad, d.primeiroMes, d.base);
    }
}

// Each transfer and the two movements it makes: out of the origin, into the destination.
void addTransfers(DemoContext& ctx) {
    std::vector<Row> transferencias;
    std::vector<Row> movimentos;
    int numero = 0;
    for (const Transferencia& t : kTransferencias) {
        const db::Date dia = date(kAno, t.mes, t.dia);
        const std::string documento = "TRANSF " + std::to_string(++numero);
        transferencias.push_back({t.contaOrigem, t.contadOrigem, t.contaDestino, t.contadDestino, dia, money(t.valor)});
        movimentos.push_back({t.contaOrigem, t.contadOrigem, dia, money("0"), money(t.valor), documento,
                              "TRANSFERÊNCIA ENTRE CONTAS"});
        movimentos.push_back({t.contaDestino, t.contadDestino, dia, money(t.valor), money("0"), documento,
                              "TRANSFERÊNCIA ENTRE CONTAS"});
    }
    insertRows(ctx.tx, "TRANSFERENCIA",
               {"CONTAORIGEM", "CONTADORIGEM", "CONTADESTINO", "CONTADDESTINO", "DTLAN", "VALOR"}, transferencias);
    insertRows(ctx.tx, "ORDCAI", kColunasDoMovimento, movimentos);
}

}  // namespace

void addCashMovements(DemoContext& ctx) {
    addClosedAccount(ctx);
    addDetails(ctx);
    addOpeningBalances(ctx);
    addEverydayMovements(ctx);
    addTransfers(ctx);
}

}  // namespace lurpa::tavudb::demo
