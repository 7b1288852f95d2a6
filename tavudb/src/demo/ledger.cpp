// The demo's budget amendments (DESALD with the decrees and laws behind them), the program's
// debt and fiscal-responsibility registers, the projections of the budget guidelines law, the
// court's chart of accounts and March's detailed journal: what the monthly files AOC, DIC,
// DCL, PAR, PCT and LNC show.

#include <algorithm>
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// Creditors of the registers and the journal, numbered apart from the suppliers of commitments.
constexpr int kCaixaEconomica = 9001;
constexpr int kInss = 9002;
constexpr int kBancoExterior = 9003;

// A budget line of the demo's expense budget: the first action of a unit and an element.
int ficha(DemoContext& ctx, const char* codlo, const char* catec) {
    // The lowest line number wins where a unit has several actions with the same element, and
    // extra-budgetary lines (extra other than 'N') are never picked.
    const db::DataSet r = ctx.tx.query("select min(ficha) from desdis where codlo = ? and catec = ? and extra = 'N'",
                                       {std::string(codlo), std::string(catec)});
    return static_cast<int>(r[0][0].asInt());
}

// Inserts the rows whose key (their first value) the table does not hold yet: the planning
// laws, the approved budget, the chart and the creditors are shared with other subjects.
void insereNovas(DemoContext& ctx, const std::string& tabela, const std::vector<std::string_view>& colunas,
                 const std::vector<Row>& rows) {
    // Only the key column is read, once, before any insertion, so two rows with the same key in
    // rows are not checked against each other and both are inserted.
    const db::DataSet existentes = ctx.tx.query("select " + std::string(colunas.front()) + " from " + tabela);
    std::vector<Row> novas;
    for (const Row& row : rows) {
        bool existe = false;
        // The key is compared by value with each existing key; once a match is found, the || skips
        // the remaining comparisons.
        for (const db::Row e : existentes) existe = existe || e[0].value() == row.front().value();
        if (!existe) novas.push_back(row);
    }
    insertRows(ctx.tx, tabela, colunas, novas);
}

// Gives one past the highest line number. Callers that need two new lines take this once and add 1
// for the second (max 57 gives 58 and 59), because the rows are inserted only afterwards.
int proximaFicha(DemoContext& ctx) {
    return static_cast<int>(ctx.tx.query(std::string("select max(ficha) from desdis"))[0][0].asInt()) + 1;
}

// The court's chart: segments of 1, 1, 1, 1, 1, 2 and 2 digits. An account's level is that of
// its last non-zero segment; N1 to N7 are its code cut after each level.
struct Conta {
    const char* balco;
    const char* titulo;
    const char* tipo;  // 'S' summary, 'A' analytic
    // 'D' or 'C', the side of the account's balance, written to D_C.
    const char* natureza;
    const char* financeiro;  // 'F', 'P', 'X' (both) or null
};

// Each account the March journal posts to is an analytic ('A') account of this list. insereNovas
// keeps this order and skips codes the table already holds.
constexpr Conta kPlano[] = {
    {"100000000", "ATIVO", "S", "D", nullptr},
    {"110000000", "ATIVO CIRCULANTE", "S", "D", nullptr},
    {"111000000", "CAIXA E EQUIVALENTES DE CAIXA", "S", "D", nullptr},
    {"111100000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL", "S", "D", nullptr},
    {"111110000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL - CONSOLIDAÇÃO", "S", "D", nullptr},
    {"111110100", "CAIXA", "A", "D", "F"},
    {"111110200", "CONTA ÚNICA", "S", "D", nullptr},
    {"111110201", "BANCOS CONTA MOVIMENTO - DEMAIS CONTAS", "A", "D", "F"},
    {"111111900", "APLICAÇÕES FINANCEIRAS", "S", "D", nullptr},
    {"111111901", "APLICAÇÕES FINANCEIRAS DE\r\nLIQUIDEZ IMEDIATA", "A", "D", "X"},
    {"200000000", "PASSIVO E PATRIMÔNIO LÍQUIDO", "S", "C", nullptr},
    {"210000000", "PASSIVO CIRCULANTE", "S", "C", nullptr},
    {"213110100", "FORNECEDORES E CONTAS A PAGAR NACIONAIS A CURTO PRAZO", "A", "C", "P"},
    {"218810100", "CONSIGNAÇÕES - RPGS", "A", "C", "F"},
    {"600000000", "CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO", "S", "D", nullptr},
    {"620000000", "EXECUÇÃO DO ORÇAMENTO", "S", "D", nullptr},
    {"621000000", "EXECUÇÃO DA RECEITA", "S", "D", nullptr},
    {"621100000", "RECEITA A REALIZAR", "A", "D", nullptr},
    {"621200000", "RECEITA REALIZADA", "A", "C", nullptr},
    {"622000000", "EXECUÇÃO DA DESPESA", "S", "D", nullptr},
    {"622110000", "CRÉDITO DISPONÍVEL", "A", "C", nullptr},
    {"622130000", "CRÉDITO UTILIZADO", "S", "C", nullptr},
    {"622130100", "CRÉDITO EMPENHADO A LIQUIDAR", "A", "C", nullptr},
    {"622130300", "CRÉDITO EMPENHADO LIQUIDADO A PAGAR", "A", "C", nullptr},
    {"622130400", "CRÉDITO EMPENHADO LIQUIDADO PAGO", "A", "C", nullptr},
};

// Builds the row in the column order of CONPLA_TCE: code, title, N1 to N7, then type, nature and
// financial marker.
Row contaDoPlano(const Conta& c) {
    // The position just past each segment, for segment widths 1, 1, 1, 1, 1, 2 and 2.
    constexpr int kFimDoNivel[] = {1, 2, 3, 4, 5, 7, 9};
    const std::string codigo = c.balco;
    Row row{c.balco, c.titulo};
    int nivel = 0;
    // A segment spans [inicio, fim). find_first_not_of returns npos when only zeros follow, and a
    // non-zero digit found past fim belongs to a later segment; only a hit before fim counts. The
    // last level with a hit is kept, so "218810100" (2, 1, 8, 8, 1, 01, 00) is level 6 and
    // "622130000" is level 5.
    for (int k = 0; k < 7; ++k) {
        const int inicio = k == 0 ? 0 : kFimDoNivel[k - 1];
        if (codigo.find_first_not_of('0', static_cast<std::size_t>(inicio)) <
            static_cast<std::size_t>(kFimDoNivel[k])) {
            nivel = k + 1;
        }
    }
    for (int k = 0; k < 7; ++k) {
        if (k < nivel) {
            const auto fim = static_cast<std::size_t>(kFimDoNivel[k]);
            // The prefix through this level, padded back to nine digits: for "111110201", N6 is
            // "111110200" and N7 is the code itself.
            row.emplace_back(codigo.substr(0, fim) + std::string(9 - fim, '0'));
        } else {
            // Levels deeper than the account's own stay null, so an all-zero code would leave N1
            // to N7 all null.
            row.emplace_back(nullptr);
        }
    }
    row.insert(row.end(), {c.tipo, c.natureza, c.financeiro});
    return row;
}

// A movement of March's journal, with the court's detailing of its entry.
struct Movimento {
    // Lines sharing seq form one entry. They must be adjacent in the table, since the numbering
    // loop only notices changes of seq.
    int seq;
    int dia;
    // Copied unchanged to IE.
    int ie;
    const char* evento;
    // Written to CHAVE, HISTO and HISTOTCE. For event type "15" CHAVE takes the transfer number
    // instead.
    const char* chave;
    // Numbers the debit–credit pairs within one entry.
    int grupo;
    // The court's event type. It decides which detail columns a line fills; null fills none.
    const char* evtce;
    const char* balco;
    // Decimal text, with null read as zero. Each line of kMovimentos sets exactly one of debito
    // and credito.
    const char* debito;
    const char* credito;
    const char* historico;
};

}  // namespace

// Fills modality, credit type and link group where lines lack them (catec "3.3.90.39.00" gives
// modality "90"), then copies the approved budget to desorc. Only then does it add the two March
// lines, so they stay out of the approved budget. The laws, decrees and plan amendment follow, and
// finally the DESALD movements whose DECRETO values 1 to 4 point at the decrees inserted here.
void addBudgetAmendments(DemoContext& ctx) {
    // The classification parts the amendment files read, from the element of each line.
    ctx.tx.execute(
        std::string("update desdis set modalidade = substring(catec from 5 for 2) where modalidade is null"));
    // Only lines without a credit type become 'OR'. The special line below sets 'ES' itself.
    ctx.tx.execute(std::string("update desdis set credito = 'OR' where credito is null"));
    ctx.tx.execute(std::string("update desdis set vingrupo = '000' where vingrupo is null"));
    // The approved budget, when no other subject laid it down.
    ctx.tx.execute(
        std::string("insert into desorc (ficha, empresa, poder, orgao, unidade, funcao, subfuncao, programa, projativ, "
                    "categoria, grupo, modalidade, fongrupo, foncodigo, dotac) select ficha, empresa, poder, orgao, "
                    "unidade, funcao, subfuncao, programa, projativ, categoria, grupo, modalidade, fongrupo, "
                    "foncodigo, dotac from desdis d where d.extra = 'N' "
                    "and not exists (select 1 from desorc o where o.ficha = d.ficha)"));

    // Two lines opened in March in the mayor's office: a special credit and an ordinary line
    // of a new modality, both without allocation.
    const Unidade& gabinete = kUnidades[0];
    // Used only for the reallocation under decree 4.
    const Unidade& administracao = kUnidades[1];
    const int especial = proximaFicha(ctx);
    const int novaModalidade = especial + 1;
    // For the mayor's office this is "04.122.0001.2001".
    const std::string cfpro =
        std::string(gabinete.funcao) + "." + gabinete.subfuncao + "." + gabinete.programa + ".2001";
    // Both lines start with zero allocation, so their credit comes only from DESALD. The special
    // line uses modality 90 and credit 'ES', the other modality 91 and 'OR'.
    insertRows(ctx.tx, "DESDIS",
               {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "EXTRA", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
                "PROJATIV", "CFPRO", "CATEC", "CATEGORIA", "GRUPO", "MODALIDADE", "FONGRUPO", "FONCODIGO", "VINGRUPO",
                "DOTAC", "CREDITO"},
               {
                   {especial, gabinete.empresa, gabinete.poder, gabinete.orgao, gabinete.unidade, gabinete.codlo, "N",
                    gabinete.funcao, gabinete.subfuncao, gabinete.programa, "2001", cfpro, "4.4.90.51.00", "4", "4",
                    "90", "1", "00", "000", money("0.00"), "ES"},
                   {novaModalidade, gabinete.empresa, gabinete.poder, gabinete.orgao, gabinete.unidade, gabinete.codlo,
                    "N", gabinete.funcao, gabinete.subfuncao, gabinete.programa, "2001", cfpro, "3.3.91.39.00", "3",
                    "3", "91", "1", "00", "000", money("0.00"), "OR"},
               });

    // The budget-law parameters are added only when no other subject has written them.
    if (ctx.tx.query(std::string("select count(*) from paramorc"))[0][0].asInt() == 0) {
        insertRows(ctx.tx, "PARAMORC", {"LEI", "DTLEI", "PERCE"}, {{"1234", date(2017, 12, 15), money("20.00")}});
    }
    insertRows(ctx.tx, "AUTORCAM", {"LEI", "DTLEI", "AUTPERC", "LEI_REMANEJAMENTO"},
               {
                   {1234, date(2017, 12, 15), money("20.0000"), "N"},  // the budget law
                   {1250, date(kAno, 2, 20), money("10.0000"), "N"},   // more supplementary credit
                   {1300, date(kAno, 2, 1), money("0.0000"), "N"},     // a special credit
                   {1301, date(2017, 12, 15), money("5.0000"), "S"},   // reallocations
               });
    // DECRETO is the key DESALD refers to and DECRETONUM the decree's own number. DTLAN is the
    // date of the first movements each decree carries.
    insertRows(ctx.tx, "CADDECRETO", {"DECRETO", "DECRETONUM", "LEI", "DTLEI", "DTLAN"},
               {
                   {1, 5, "1234", date(2017, 12, 15), date(kAno, 2, 5)},
                   {2, 12, "1250", date(kAno, 2, 20), date(kAno, 3, 6)},
                   {3, 13, "1300", date(kAno, 2, 1), date(kAno, 3, 6)},
                   {4, 14, "1301", date(2017, 12, 15), date(kAno, 3, 20)},
               });
    // A plan amendment by law 1305 from March 1, tied to decree 3 of this year.
    insertRows(ctx.tx, "PPA_CADASTRO", {"MODULO", "TIPO_LANC", "LEI", "DTLEI", "DTINIALT", "DECRETO", "EXERCDECRETO"},
               {{"ALT", "AL", "1305", date(kAno, 2, 28), date(kAno, 3, 1), 3, std::to_string(kAno)}});

    // Each of these lines must already exist in desdis for the unit, as ficha reads the result of
    // the min query.
    const int salarios = ficha(ctx, gabinete.codlo, "3.1.90.11.00");
    const int consumo = ficha(ctx, gabinete.codlo, "3.3.90.30.00");
    const int servicos = ficha(ctx, gabinete.codlo, "3.3.90.39.00");
    const int equipamentos = ficha(ctx, gabinete.codlo, "4.4.90.52.00");
    // Decree 1 moves 10,000 from salaries to consumption (net zero). Decree 2 adds 15,000 and
    // 2,000 and cancels 5,000 (net 12,000). Decree 3 opens the special credit with 20,000 and then
    // 1,000 more. Decree 4 moves 3,000 between the administration department's lines.
    insertRows(ctx.tx, "DESALD", {"FICHA", "DTLAN", "VALOR", "IE", "DECRETO"},
               {
                   {consumo, date(kAno, 2, 5), money("10000.00"), 1, 1},
                   {salarios, date(kAno, 2, 5), money("-10000.00"), 1, 1},
                   {servicos, date(kAno, 3, 6), money("15000.00"), 1, 2},
                   {equipamentos, date(kAno, 3, 6), money("-5000.00"), 1, 2},
                   {especial, date(kAno, 3, 6), money("20000.00"), 3, 3},
                   {novaModalidade, date(kAno, 3, 6), money("2000.00"), 1, 2},
                   {especial, date(kAno, 3, 12), money("1000.00"), 3, 3},
                   {ficha(ctx, administracao.codlo, "3.1.90.11.00"), date(kAno, 3, 20), money("3000.00"), 8, 4},
                   {ficha(ctx, administracao.codlo, "3.3.90.30.00"), date(kAno, 3, 20), money("-3000.00"), 9, 4},
               });
}

// Creditors and budget projections go through insereNovas because other subjects share them. The
// debts, their monthly details and the consolidated-debt rows are inserted as they are.
void addRegisters(DemoContext& ctx) {
    // The foreign creditor has no INSMF and carries ESTRANGEIRO 'S' with a document of its own.
    insereNovas(ctx, "DESFOR", {"CODIF", "NOME", "CODTIP", "INSMF", "ESTRANGEIRO", "ESTRANGEIRO_DOC"},
               {
                   {kCaixaEconomica, "CAIXA ECONÔMICA FEDERAL", "01", "00.360.305/0001-04", "N", nullptr},
                   {kInss, "INSTITUTO NACIONAL DO SEGURO SOCIAL", "01", "29.979.036/0001-40", "N", nullptr},
                   {kBancoExterior, "BANCO INTERAMERICANO DE DESENVOLVIMENTO", "01", nullptr, "S", "4420019"},
               });
    // The database numbers the debts 1, 2, 3, ... in the order they are inserted.
    const Unidade& gabinete = kUnidades[0];
    // The first unit of the health entity, the health fund.
    const Unidade& saude = unidadeDa(kSaude);
    // CODDIC is passed as 0 and left to the database. The details below point at codes 1, 2 and 4,
    // so these must be the table's first four debts.
    insertRows(ctx.tx, "NORVA_DIC",
               {"CODDIC", "DESCRICAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "TPLANCAMENTO", "LEI", "DTLEI", "CODIF",
                "VLCONTRATO", "VLSALDOANT"},
               {
                   {0, "PARCELAMENTO DE CONTRIBUIÇÕES PREVIDENCIÁRIAS", kPrefeitura, gabinete.poder, gabinete.orgao,
                    gabinete.unidade, "07", 1150, date(2017, 5, 10), kInss, money("480000.00"), money("360000.00")},
                   {0, "FINANCIAMENTO DE PAVIMENTAÇÃO URBANA", kPrefeitura, gabinete.poder, gabinete.orgao,
                    gabinete.unidade, "04", 1210, date(2016, 8, 20), kBancoExterior, money("2000000.00"),
                    money("1750000.00")},
                   {0, "FINANCIAMENTO DE SANEAMENTO", kPrefeitura, gabinete.poder, gabinete.orgao, gabinete.unidade,
                    "03", 980, date(2015, 3, 2), kCaixaEconomica, money("300000.00"), money("120000.00")},
                   {0, "PARCELAMENTO DO FGTS", kSaude, saude.poder, saude.orgao, saude.unidade, "09", 1188,
                    date(2017, 9, 1), kCaixaEconomica, money("60000.00"), money("42000.00")},
               });
    // Debt 1 has 10,000 in each of January to March plus a second kind in March. Debt 3 has no
    // detail.
    insertRows(ctx.tx, "NORVA_DIC_DETALHE", {"CODDIC", "MESREF", "TPDETALHE", "VLRDETALHE"},
               {
                   {1, "01", "01", money("10000.00")},
                   {1, "02", "01", money("10000.00")},
                   {1, "03", "01", money("10000.00")},
                   {1, "03", "04", money("1523.45")},
                   {2, "02", "03", money("5000.00")},
                   {2, "03", "01", money("25000.00")},
                   {2, "03", "02", money("1200.00")},
                   {4, "03", "01", money("1750.00")},
               });
    // The prefeitura has January and March, and the health fund only March, all zero.
    insertRows(ctx.tx, "NORVA_DCL",
               {"EMPRESA", "PODER", "ORGAO", "UNIDADE", "MESREF", "VLCONCGARANTIA", "VLRECPRIVAT", "VLINCCONTRIB",
                "VLINCCONCINST", "VLINSCRPNINCCONTR", "VLINSCRPNINCINST"},
               {
                   {kPrefeitura, gabinete.poder, gabinete.orgao, gabinete.unidade, "01", money("0.00"), money("0.00"),
                    money("1250.00"), money("0.00"), money("0.00"), money("0.00")},
                   {kPrefeitura, gabinete.poder, gabinete.orgao, gabinete.unidade, "03", money("150000.00"),
                    money("0.00"), money("3400.50"), money("1200.00"), money("800.00"), money("0.00")},
                   {kSaude, saude.poder, saude.orgao, saude.unidade, "03", money("0.00"), money("0.00"), money("0.00"),
                    money("0.00"), money("0.00"), money("0.00")},
               });
    // Keyed by EXER, so a year another subject already projected keeps its figures.
    insereNovas(ctx, "LDO_PROJECAO", {"EXER", "REPRE", "DEPRE", "RSPRE"},
               {
                   {kAno, money("98500000.00"), money("97200000.00"), money("1300000.00")},
                   {kAno + 1, money("103400000.00"), money("101900000.00"), money("1500000.00")},
                   {kAno + 2, money("108600000.00"), money("107000000.00"), money("1600000.00")},
               });
}

// Writes the chart, numbers the transfers, adds the retention account and then the journal. The
// journal needs the transfer number and the new line, so it comes last.
void addCourtLedger(DemoContext& ctx) {
    std::vector<Row> plano;
    for (const Conta& c : kPlano) plano.push_back(contaDoPlano(c));
    insereNovas(ctx, "CONPLA_TCE",
               {"BALCO", "TITCO", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "TIPO", "D_C", "IDENTIFICADOR_SUP_FINAN"},
               plano);

    // The journal links a transfer between accounts by its number.
    ctx.tx.execute(std::string("update transferencia set ntransf = codigo"));
    // Read after the numbering above. The lowest transfer number of March 10 becomes the CHAVE of
    // that day's redemption lines.
    const std::string resgate = ctx.tx
                                    .query("select min(ntransf) from transferencia where dtlan = ?",
                                           {date(kAno, 3, 10)})[0][0]
                                    .asString();

    // The extra-budgetary account of the social-security retentions, through its line.
    const int linhaExtra = proximaFicha(ctx);
    // FICHA_EXTRA 1 matches EXTRA 1 below. The account is the one that receives the retention
    // credit in the journal.
    insertRows(ctx.tx, "DESDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {{linhaExtra, kPrefeitura, "S", "218810100", 1}});
    insertRows(ctx.tx, "EXTRA",
               {"EMPRESA", "EXTRA", "CODIF", "BALCO", "DESCRICAO", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"},
               {{kPrefeitura, 1, kInss, "218810100", "INSS RETIDO DE TERCEIROS", "01", "001", "000"}});

    // March in the prefeitura: a revenue, a commitment, its liquidation and payment (with the
    // retention), a redemption of an investment, an entry without detail and the year's first
    // closing entry, numbered in the order the sequence adjustment gives them.
    constexpr Movimento kMovimentos[] = {
        {1, 5, 1, "101", "RC1", 1, "01", "621100000", "4850.00", nullptr, "ARRECADAÇÃO DE IPTU"},
        {1, 5, 1, "101", "RC1", 1, "01", "621200000", nullptr, "4850.00", "ARRECADAÇÃO DE IPTU"},
        {2, 6, 1, "201", "EM15", 1, "04", "622110000", "12300.00", nullptr, "EMPENHO 15 - MATERIAL DE EXPEDIENTE"},
        {2, 6, 1, "201", "EM15", 1, "04", "622130100", nullptr, "12300.00", "EMPENHO 15 - MATERIAL DE EXPEDIENTE"},
        {3, 8, 1, "301", "LQ15", 1, "06", "622130100", "12300.00", nullptr, "LIQUIDAÇÃO DO EMPENHO 15"},
        {3, 8, 1, "301", "LQ15", 1, "06", "622130300", nullptr, "12300.00", "LIQUIDAÇÃO DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 1, "10", "622130300", "12300.00", nullptr, "PAGAMENTO DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 1, "10", "622130400", nullptr, "12300.00", "PAGAMENTO DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 2, "14", "213110100", "11070.00", nullptr, "PAGAMENTO DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 2, "14", "111110201", nullptr, "11070.00", "PAGAMENTO DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 3, "08", "213110100", "1230.00", nullptr, "RETENÇÃO DE INSS DO EMPENHO 15"},
        {4, 12, 1, "401", "OP7", 3, "08", "218810100", nullptr, "1230.00", "RETENÇÃO DE INSS DO EMPENHO 15"},
        {5, 10, 2, "501", nullptr, 1, "15", "111110201", "30000.00", nullptr, "RESGATE DE APLICAÇÃO"},
        {5, 10, 2, "501", nullptr, 1, "15", "111111901", nullptr, "30000.00", "RESGATE DE APLICAÇÃO"},
        {6, 20, 2, "901", "AJ1", 1, nullptr, "111110100", "35.10", nullptr, "AJUSTE DE CAIXA"},
        {6, 20, 2, "901", "AJ1", 1, nullptr, "111110201", nullptr, "35.10", "AJUSTE DE CAIXA"},
        {7, 31, 30, "990", "EN1", 1, nullptr, "621200000", "4850.00", nullptr, "ENCERRAMENTO DA RECEITA"},
        {7, 31, 30, "990", "EN1", 1, nullptr, "621100000", nullptr, "4850.00", "ENCERRAMENTO DA RECEITA"},
    };
    const Unidade& gabinete = kUnidades[0];
    std::vector<Row> rows;
    // Numbered from 1001 on, or above January's entries where a large demo has more.
    const int primeira = std::max(
        1000, static_cast<int>(
                  ctx.tx.query("select coalesce(max(sequencia), 0) from condia_tce where ug = ?", {kPrefeitura})[0][0]
                      .asInt()));
    int sequencia = 0;
    int item = 0;
    int ultimo = 0;
    for (const Movimento& m : kMovimentos) {
        // Seven distinct seq values give seven entries, and item restarts at 1 in each.
        if (m.seq != ultimo) {
            ++sequencia;
            item = 0;
            ultimo = m.seq;
        }
        // A null type becomes "", so every comparison below fails and the line carries no detail.
        const std::string evtce = m.evtce ? m.evtce : "";
        // Commitment, liquidation and payment lines carry the budget classification of commitment
        // 15.
        const bool acao = evtce == "04" || evtce == "06" || evtce == "10";
        const db::Date dia = date(kAno, 3, m.dia);
        const Cell semValor = nullptr;
        // The cell order follows the column list of the insert below. Revenue lines get a revenue
        // code, liquidation lines dates and liquidation number 1, and retention lines the
        // retention line. Retention and payment lines share payment order 7, and bank-movement
        // lines get bank data. The payment entry splits 12,300 into 11,070 paid and 1,230
        // retained.
        rows.push_back({
            kPrefeitura, primeira + sequencia, ++item, dia, m.seq, m.ie, m.evento,
            evtce == "15" ? Cell(resgate) : Cell(m.chave), m.balco, money(m.debito ? m.debito : "0"),
            money(m.credito ? m.credito : "0"), m.historico, m.grupo, m.evtce, m.chave, m.chave,
            gabinete.codaudesp,
            evtce == "01" ? Cell("11120101") : semValor,
            acao ? Cell(gabinete.programa) : semValor, acao ? Cell(gabinete.funcao) : semValor,
            acao ? Cell(gabinete.subfuncao) : semValor, acao ? Cell("2001") : semValor,
            acao ? Cell("33903000") : semValor, acao ? Cell(15) : semValor,
            evtce == "06" ? Cell(dia) : semValor, evtce == "06" ? Cell(1) : semValor,
            evtce == "06" ? Cell(dia) : semValor,
            evtce == "08" ? Cell("1") : semValor, evtce == "08" || evtce == "10" ? Cell(7) : semValor,
            evtce == "08" ? Cell(linhaExtra) : semValor,
            evtce == "14" ? Cell("001") : semValor, evtce == "14" ? Cell("1234") : semValor,
            evtce == "14" ? Cell("12345") : semValor, evtce == "14" ? Cell("X") : semValor,
            evtce == "14" ? Cell("01") : semValor,
        });
    }
    // All journal rows go in with one call, after every entry has been numbered.
    insertRows(ctx.tx, "CONDIA_TCE",
               {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE", "BALCO", "DEBIT", "CREDI",
                "DISCRI", "GRUPO", "EVTCE", "HISTO", "HISTOTCE", "UO", "CODRE", "CDPROGRAMA", "CDFUNCAO", "CDSUBFUNCAO",
                "CDPROJATIV", "CDCATEC", "NDOC", "DTREF", "NUMLIQ", "DATA_XML", "NDOC_TIPO", "ORDPGSEQ", "FICHA_DES",
                "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO"},
               rows);
}

}  // namespace lurpa::tavudb::demo
