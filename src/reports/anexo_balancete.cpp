// Statement 08, the financial trial balance: receipts beside disbursements, budgetary and
// extra-budgetary, for the month and from the start of the year, with the cash balances
// brought forward and carried to the next month. Built line by line into two lists, levelled
// with blank lines so that each section starts at the same height on both sides.

#include <string>

#include "base/messenger.h"
#include "base/money.h"
#include "reports/anexo.h"
#include "reports/anexo_moldura.h"
#include "reports/layer/band_stream.h"

namespace lurpa::reports {
namespace {

// The values of GRUPO2, the subsection of every line.
constexpr const char* kOrcamentaria = "ORÇAMENTÁRIA";
constexpr const char* kExtra = "EXTRA-ORÇAMENTÁRIA";
// A marker for "no header here": the group header bands hide themselves when their field is empty
// or holds this value.
constexpr const char* kSemTitulo = "->";

// One side of the statement: GRUPO (section), GRUPO2 (subsection), GRUPO3 (block), CODIGO,
// NOME, ANTERIOR (before the month), TOTAL (up to the end of the month), MES.
class Lado {
public:
    // A dataset with the eight named columns and no rows; the lines are appended in print order.
    Lado() : linhas_({{"GRUPO"}, {"GRUPO2"}, {"GRUPO3"}, {"CODIGO"}, {"NOME"}, {"ANTERIOR"}, {"TOTAL"}, {"MES"}}) {}

    // Incluir_Linha: MES is what the month added.
    void inclui(const std::string& grupo, const std::string& grupo2, const Decimal& atual, const Decimal& anterior,
                const std::string& nome, const std::string& codigo, const std::string& grupo3) {
        // The arguments come as atual and then anterior, while the columns are ANTERIOR and then
        // TOTAL. MES is their difference: anterior 1000.00 and atual 1500.00 give MES 500.00.
        linhas_.addRow({grupo, grupo2, grupo3, codigo, maiusculas(nome), anterior, atual, atual - anterior});
    }
    // A line whose amounts print blank.
    void titulo(const std::string& grupo2, const std::string& nome, const std::string& grupo3) {
        // The null amounts print blank because each list's detail cells are set to blankWhenNull.
        linhas_.addRow({std::string(kSemTitulo), grupo2, grupo3, std::string(), maiusculas(nome), db::Null{},
                        db::Null{}, db::Null{}});
    }
    void branco(const std::string& grupo2, const std::string& grupo3 = {}) {
        // A line with no name and no amounts, used to level the two sides. When it is given a
        // grupo3, it also makes that block's header print.
        linhas_.addRow({std::string(kSemTitulo), grupo2, grupo3, std::string(), std::string(), db::Null{}, db::Null{},
                        db::Null{}});
    }
    void saldo(const std::string& grupo, const Decimal& anterior, const Decimal& total, const Decimal& mes,
               const std::string& nome, const std::string& codigo) {
        // The caller gives all three amounts; nothing is derived. The "->" in GRUPO2 and GRUPO3
        // keeps those headers hidden, so only GRUPO titles the balances.
        linhas_.addRow({grupo, std::string(kSemTitulo), std::string(kSemTitulo), codigo, maiusculas(nome), anterior,
                        total, mes});
    }
    std::size_t size() const { return linhas_.size(); }
    const db::DataSet& linhas() const { return linhas_; }

private:
    static std::string maiusculas(std::string s) {
        // The names come from the database in upper case already; ASCII letters are raised here.
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        return s;
    }
    db::DataSet linhas_;
};

// Adds blank lines to the shorter side until both have as many lines, the receipts counting
// `extra` lines more.
void nivela(Lado& receitas, Lado& despesas, std::size_t extra, const std::string& grupo2) {
    while (receitas.size() + extra < despesas.size()) receitas.branco(grupo2);
    while (despesas.size() < receitas.size() + extra) despesas.branco(grupo2);
}

// The first and last day of the month, passed as query parameters.
struct Periodo {
    db::Value ini, fim;
};

}  // namespace

Report anexo08Balancete(db::Attachment& db, const ContextoAnexo& c) {
    const Periodo p{c.inicioDoMes(), c.fimDoMes()};
    const db::Value entidade = c.entidade;

    // The entity's name by its number; the client's entity when none is chosen.
    const db::DataSet nomes = db.query("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?", {entidade});
    // An entity that is not found gives an empty name, which leaves the FUNDEB test below false.
    const std::string nomeDaEntidade = nomes.empty() ? std::string() : nomes[0]["NOME"].asString();
    const db::DataSet cliente = db.query("SELECT CLNT1 FROM CADCLI");
    // Used only in the first line of the title band.
    const std::string nomeDoCliente = cliente.empty() ? std::string() : cliente[0]["CLNT1"].asString();

    // Revenue groups in use without their title row.
    const db::DataSet semTitulo = db.query(
        "SELECT DISTINCT SUBSTRING(R.CODRE FROM 1 FOR 2) AS GRUPO FROM RECDIS R "
        "WHERE R.EXTRA = 'N' AND R.CODRE IS NOT NULL AND NOT EXISTS (SELECT 1 FROM RECTAB T "
        "WHERE T.CODRE = SUBSTRING(R.CODRE FROM 1 FOR 2) || ?) ORDER BY 1",
        {std::string(c.novoEmentario ? "00.00.0.0.00" : "00.00.00.00")});
    // The message only informs; the statement is built anyway.
    if (!semTitulo.empty()) {
        std::string mensagem =
            "Foram encontradas receitas que o título não foi encontrado na tabela da receita! Isso poderá causar "
            "problemas no relatório!SOLUÇÃO: Entre nos cadastros auxíliares - tabela da receita e cadastre os "
            "seguintes Títulos de receita: ";
        // The missing groups are listed one to a line in the message.
        for (const db::Row r : semTitulo) mensagem += "\r" + r["GRUPO"].asString();
        uniMENSAGEM(mensagem, MsgKind::Information);
    }

    // Lines are appended to each side in the order they print, so the order of the steps below is
    // the layout of the statement.
    Lado receitas, despesas;

    // Budgetary receipts by the second level of the revenue code.
    const struct {
        const char* bloco;
        const char* condicao;
    } kBlocos[] = {
        {"RECEITAS CORRENTES", "A.N2 STARTING WITH '1'"},
        {"RECEITAS DE CAPITAL", "A.N2 STARTING WITH '2'"},
        {"RECEITAS INTRA-ORÇAMENTÁRIAS", "(A.N2 STARTING WITH '7' OR A.N2 STARTING WITH '8')"},
        {"DEDUÇÕES", "A.N2 STARTING WITH '9'"},
    };
    for (const auto& b : kBlocos) {
        const db::DataSet linhas = db.query(
            std::string("SELECT SUBSTRING(A.N2 FROM 1 FOR 2) AS CODIGO, A.NOME2 AS NOME, SUM(A.ANTERIOR) AS ANTERIOR, "
                        "SUM(A.ATUAL) AS ATUAL FROM RECEITA_NIVEL(?, ?) A "
                        "INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA "
                        "WHERE ") + b.condicao + " AND RECDIS.EMPRESA = ? GROUP BY 1, 2 ORDER BY 1",
            {p.ini, p.fim, entidade});
        for (const db::Row r : linhas) {
            // Lines where both amounts are zero are left out.
            if (r["ANTERIOR"].asDecimal() == Decimal() && r["ATUAL"].asDecimal() == Decimal()) continue;
            receitas.inclui(kSemTitulo, kOrcamentaria, r["ATUAL"].asDecimal(), r["ANTERIOR"].asDecimal(),
                            r["NOME"].asString(), r["CODIGO"].asString(), b.bloco);
        }
    }

    // Budgetary disbursements: the commitments by government function.
    const std::string empenhado =
        "COALESCE((SELECT SUM(E.VADEM) FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
        "WHERE D.EXTRA = 'N' AND D.EMPRESA = ? AND E.DATAE %s ?%s),0)";
    // The first %s takes the date comparison and the second the extra filter; find always takes
    // the first %s left, so the order of the two replacements matters. Each result carries two
    // placeholders, the entity and a date.
    auto somaEmpenhada = [&](const char* comparacao, const char* porFuncao) {
        std::string s = empenhado;
        s.replace(s.find("%s"), 2, comparacao);
        s.replace(s.find("%s"), 2, porFuncao);
        return s;
    };
    const db::DataSet funcoes = db.query(
        "SELECT F.FUNCAO, F.NOME, " + somaEmpenhada("<", " AND D.FUNCAO = F.FUNCAO") + " AS ANTERIOR, " +
            somaEmpenhada("<=", " AND D.FUNCAO = F.FUNCAO") +
            " AS ATUAL FROM TABFUNCAO F "
            "WHERE EXISTS (SELECT 1 FROM DESDIS D WHERE D.FUNCAO = F.FUNCAO AND D.EMPRESA = ?) ORDER BY F.FUNCAO",
        {entidade, p.ini, entidade, p.fim, entidade});
    for (const db::Row r : funcoes) {
        const Decimal anterior = r["ANTERIOR"].asDecimal(), atual = r["ATUAL"].asDecimal();
        // A function is shown only when one of its amounts is above zero.
        if (!(anterior > Decimal()) && !(atual > Decimal())) continue;
        despesas.inclui(kSemTitulo, kOrcamentaria, atual, anterior, r["NOME"].asString(), r["FUNCAO"].asString(), "");
    }
    // The blank line is added only when the query found no function at all.
    if (funcoes.empty()) despesas.branco(kOrcamentaria);

    const bool fundeb = nomeDaEntidade.find("FUNDEB") != std::string::npos;
    // The receipts count as 3 lines more for a FUNDEB entity, 1 otherwise. With 5 receipt lines
    // and 4 disbursement lines and extra 1, the disbursements get 2 blank lines and end with 6.
    nivela(receitas, despesas, fundeb ? 3 : 1, kOrcamentaria);

    // Extra-budgetary receipts.
    const db::DataSet empenhos =
        db.query("SELECT " + somaEmpenhada("<", "") + " AS ANTERIOR, " + somaEmpenhada("<=", "") + " AS ATUAL FROM RDB$DATABASE",
                 {entidade, p.ini, entidade, p.fim});
    receitas.inclui(kSemTitulo, kExtra, empenhos[0]["ATUAL"].asDecimal(), empenhos[0]["ANTERIOR"].asDecimal(),
                    " DESPESA A PAGAR-CONTRAPARTIDA", "", "DIVIDA FLUTUANTE");
    receitas.branco(kExtra, "DIVIDA FLUTUANTE");

    // Per extra-budgetary account of a kind: what it received (or paid) before the month and
    // up to its end; accounts without movement up to the end of the month left out.
    auto porConta = [&](Lado& lado, bool recebido, const std::string& condicao, const char* bloco) {
        const std::string movimento =
            recebido ? "SELECT SUM(Y.VAREC) FROM RECEIT Y INNER JOIN RECDIS X ON X.FICHA = Y.FICHA "
                       "WHERE X.EXTRA = 'S' AND X.FICHA_EXTRA = A.EXTRA AND X.EMPRESA = A.EMPRESA AND Y.DTLAN "
                     : "SELECT SUM(Y.VALOR) FROM RATEIO_PAGAMENTO Y INNER JOIN DESPES W ON W.PKEMP = Y.PKEMP "
                       "INNER JOIN DESDIS X ON X.FICHA = W.FICHA "
                       "WHERE X.EXTRA = 'S' AND X.FICHA_EXTRA = A.EXTRA AND X.EMPRESA = A.EMPRESA AND Y.DTLAN ";
        const db::DataSet contas = db.query(
            "SELECT A.EXTRA, A.DESCRICAO, COALESCE((" + movimento + "< ?),0) AS ANTERIOR, COALESCE((" + movimento +
                "<= ?),0) AS ATUAL FROM EXTRA A WHERE A.EMPRESA = ? AND " + condicao + " ORDER BY A.EXTRA",
            {p.ini, p.fim, entidade});
        for (const db::Row r : contas) {
            if (r["ATUAL"].asDecimal() == Decimal() && r["ANTERIOR"].asDecimal() == Decimal()) continue;
            lado.inclui(kSemTitulo, kExtra, r["ATUAL"].asDecimal(), r["ANTERIOR"].asDecimal(),
                        r["DESCRICAO"].asString(), r["EXTRA"].asString(), bloco);
        }
    };
    // Financial transfers: received (or paid) transfers plus the reversal of the other
    // direction's negative amounts.
    auto transferencias = [&](Lado& lado, bool recebidas) {
        const std::string recebido =
            "SELECT SUM(%s) FROM RECEIT Y INNER JOIN RECDIS X ON X.FICHA = Y.FICHA "
            "WHERE X.EXTRA = 'S' AND X.FICHA_EXTRA = A.EXTRA AND X.EMPRESA = A.EMPRESA AND Y.VAREC %s 0 AND Y.DTLAN ";
        const std::string pago =
            "SELECT SUM(%s) FROM RATEIO_PAGAMENTO Y INNER JOIN DESPES W ON W.PKEMP = Y.PKEMP "
            "INNER JOIN DESDIS X ON X.FICHA = W.FICHA "
            "WHERE X.EXTRA = 'S' AND X.FICHA_EXTRA = A.EXTRA AND X.EMPRESA = A.EMPRESA AND Y.VALOR %s 0 AND Y.DTLAN ";
        // Fills the value expression first and the sign second.
        auto preenche = [](std::string s, const char* valor, const char* sinal) {
            s.replace(s.find("%s"), 2, valor);
            s.replace(s.find("%s"), 2, sinal);
            return s;
        };
        const std::string positivo = recebidas ? preenche(recebido, "Y.VAREC", ">") : preenche(pago, "Y.VALOR", ">");
        // On the receipts side, an account that received 100 and has a payment of -30 gives 100 +
        // 30 = 130; the disbursements side mirrors this.
        const std::string estorno = recebidas ? preenche(pago, "-Y.VALOR", "<") : preenche(recebido, "-Y.VAREC", "<");
        const db::DataSet contas = db.query(
            "SELECT A.EXTRA, A.DESCRICAO, "
            "COALESCE((" + positivo + "< ?),0) + COALESCE((" + estorno + "< ?),0) AS ANTERIOR, "
            "COALESCE((" + positivo + "<= ?),0) + COALESCE((" + estorno + "<= ?),0) AS ATUAL "
            "FROM EXTRA A WHERE A.EMPRESA = ? AND A.BALCO STARTING WITH '3237' ORDER BY A.EXTRA",
            {p.ini, p.ini, p.fim, p.fim, entidade});
        std::size_t incluidas = 0;
        for (const db::Row r : contas) {
            if (r["ATUAL"].asDecimal() == Decimal() && r["ANTERIOR"].asDecimal() == Decimal()) continue;
            lado.inclui(kSemTitulo, kExtra, r["ATUAL"].asDecimal(), r["ANTERIOR"].asDecimal(),
                        r["DESCRICAO"].asString(), r["EXTRA"].asString(), "TRANSFERÊNCIAS FINANCEIRAS");
            ++incluidas;
        }
        // The blank line carries the block name, so the "TRANSFERÊNCIAS FINANCEIRAS" header still
        // prints when no account has movement.
        if (incluidas == 0) lado.branco(kExtra, "TRANSFERÊNCIAS FINANCEIRAS");
    };

    // Deposit accounts whose BALCO_TCE starts with 2, without the 3237 accounts, which are counted
    // under the transfers.
    porConta(receitas, true, "A.BALCO_TCE STARTING WITH '2' AND A.BALCO NOT STARTING WITH '3237'",
             "DEPÓSITOS E CONSIGNAÇÕES");
    // The title line has grupo3 "ATIVO REALIZÁVEL", so it prints inside that block, ahead of its
    // accounts.
    receitas.titulo(kExtra, "APLICAÇÃO FINANCEIRAS", "ATIVO REALIZÁVEL");
    porConta(receitas, true, "A.BALCO_TCE STARTING WITH '1' AND A.BALCO NOT STARTING WITH '3237'", "ATIVO REALIZÁVEL");
    transferencias(receitas, true);

    // Extra-budgetary disbursements.
    const std::string pagoAte =
        "COALESCE((SELECT SUM(V.VAPAG) FROM VIEWVAPAG V INNER JOIN DESDIS D ON D.FICHA = V.FICHA "
        "WHERE D.EMPRESA = ? AND %s AND V.DTPAG %s ?),0)";
    // As with somaEmpenhada: the first %s takes the ficha condition and the second the date
    // comparison.
    auto pago = [&](const char* condicao, const char* comparacao) {
        std::string s = pagoAte;
        s.replace(s.find("%s"), 2, condicao);
        s.replace(s.find("%s"), 2, comparacao);
        return s;
    };
    const char* orcamentarias = "D.EXTRA = 'N'";
    // Extra-budgetary fichas whose BALCO starts with 3211.
    const char* restos = "D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'";
    const db::DataSet pagamentos = db.query(
        "SELECT " + pago(orcamentarias, "<") + " AS A1, " + pago(orcamentarias, "<=") + " AS T1, " +
            pago(restos, "<") + " AS A2, " + pago(restos, "<=") + " AS T2 FROM RDB$DATABASE",
        {entidade, p.ini, entidade, p.fim, entidade, p.ini, entidade, p.fim});
    despesas.inclui(kSemTitulo, kExtra, pagamentos[0]["T1"].asDecimal(), pagamentos[0]["A1"].asDecimal(),
                    " DESPESA A PAGAR - PAGAMENTO", "", "DIVIDA FLUTUANTE");
    despesas.inclui(kSemTitulo, kExtra, pagamentos[0]["T2"].asDecimal(), pagamentos[0]["A2"].asDecimal(),
                    " RESTOS A PAGAR - PAGAMENTO", "", "DIVIDA FLUTUANTE");
    // The disbursements also leave out the 3211 accounts, which are already counted as restos a
    // pagar payments. The receipts side excludes only 3237.
    porConta(despesas, false,
             "A.BALCO_TCE STARTING WITH '2' AND A.BALCO NOT STARTING WITH '3211' AND A.BALCO NOT STARTING WITH '3237'",
             "DEPÓSITOS E CONSIGNAÇÕES");
    despesas.titulo(kExtra, "APLICAÇÃO FINANCEIRAS", "ATIVO REALIZÁVEL");
    porConta(despesas, false,
             "A.BALCO_TCE STARTING WITH '1' AND A.BALCO NOT STARTING WITH '3211' AND A.BALCO NOT STARTING WITH '3237'",
             "ATIVO REALIZÁVEL");
    transferencias(despesas, false);

    // Levels the extra-budgetary section the same way, so that the balances below start at the
    // same height on both sides.
    nivela(receitas, despesas, fundeb ? 3 : 1, kExtra);

    // Cash balances of the bank accounts of each cash account of the chart.
    const std::string movimentoDeCaixa =
        "COALESCE((SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O INNER JOIN DESCON_DETALHE T "
        "ON T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD INNER JOIN DESCON K ON K.CONTA = T.CONTA "
        "WHERE K.EMPRESA = ? AND T.BALCO_TAVU STARTING WITH SUBSTRING(P.BALCO FROM 1 FOR 4) AND O.DTLAN %s ?),0)";
    auto caixa = [&](const char* comparacao) {
        std::string s = movimentoDeCaixa;
        s.replace(s.find("%s"), 2, comparacao);
        return s;
    };
    const db::DataSet saldos = db.query(
        "SELECT P.BALCO, P.TITCO, " + caixa("<") + " AS ANTES, " + caixa("<=") + " AS ATE_FIM, "
            "COALESCE((SELECT SUM(T.SALDOINICIAL) FROM DESCON_DETALHE T INNER JOIN DESCON K ON K.CONTA = T.CONTA "
            "WHERE K.EMPRESA = ? AND T.BALCO_TAVU STARTING WITH SUBSTRING(P.BALCO FROM 1 FOR 4)),0) AS INICIAL "
            "FROM CONPLA P WHERE (P.BALCO LIKE '311%' OR P.BALCO LIKE '312%') AND P.BALCO LIKE '%00' "
            "AND P.BALCO NOT LIKE '%000' ORDER BY P.BALCO",
        {entidade, p.ini, entidade, p.fim, entidade});
    auto nulo = [](const Decimal& a, const Decimal& b, const Decimal& m) {
        // Each amount is compared at two decimal places, so any remainder beyond that does not
        // make a line show.
        return a.rescaled(2) == Decimal() && b.rescaled(2) == Decimal() && m.rescaled(2) == Decimal();
    };
    for (const db::Row r : saldos) {
        const std::string conta = r["BALCO"].asString();
        // Accounts whose code contains 3112 or 3114 print even when all their amounts are zero.
        const bool sempre = conta.find("3112") != std::string::npos || conta.find("3114") != std::string::npos;
        const Decimal inicial = r["INICIAL"].asDecimal();
        // Brought forward: the balance before the first day of the month, in every month, so that
        // the first day's movements count once, in the month's receipts and payments.
        const Decimal antes = r["ANTES"].asDecimal(), fim = r["ATE_FIM"].asDecimal();
        if (sempre || !nulo(inicial, inicial, antes))
            receitas.saldo("SALDO DO EXERCÍCIO ANTERIOR", inicial, inicial, antes, r["TITCO"].asString(), conta);
        if (sempre || !nulo(antes, fim, fim))
            despesas.saldo("SALDOS PARA O MÊS SEGUINTE", antes, fim, fim, r["TITCO"].asString(), conta);
    }

    // The two further figures, under the totals.
    const db::DataSet figuras = db.query(
        "SELECT COALESCE((SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O INNER JOIN DESCON K ON K.CONTA = O.CONTA "
        "WHERE K.EMPRESA = ? AND O.DTLAN <= ?),0) AS SALDO_FINANCEIRO, "
        "COALESCE((SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(?) A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP "
        "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EMPRESA = ? AND D.EXTRA = 'S' "
        "AND D.BALCO STARTING WITH '3211'),0) AS SALDO_APAGAR FROM RDB$DATABASE",
        {entidade, p.fim, p.fim, entidade});

    ContextoAnexo comNome = c;
    // The page frame shows the entity's name from TABEMPRESA instead of the text of the choice; c
    // itself is left as it is.
    comNome.ppEntidade = nomeDaEntidade;
    Report r = moldura::relatorio(comNome, "BALANCETE FINANCEIRO", "Balancete Financeiro", Paper::Letter,
                                  Orientation::Portrait);
    const double largura = bodyWidth(r);
    // Two equal halves with a gap of 4: a body width of 190 gives halves of 93, and the
    // disbursements start at 97.
    const double metade = (largura - 4) / 2;
    Band titulo;
    titulo.height = 11;
    // The top line spans the whole width; the two side titles sit at height 5, each centred over
    // its half.
    titulo.cells.push_back(moldura::texto(nomeDoCliente + " - " + moldura::kCabecalhoEstado, 0, 0, largura, 8, true));
    titulo.cells.push_back(moldura::texto("RECEITAS", 0, 5, metade, 9, true, Align::Center));
    titulo.cells.push_back(moldura::texto("DESPESAS", metade + 4, 5, metade, 9, true, Align::Center));
    r.titleBand = titulo;

    auto lista = [&](const Lado& lado, const char* tituloDaLista, double left) {
        const std::vector<moldura::Coluna> colunas{
            {tituloDaLista, "NOME", metade - 44, Format::Text, 0, false, true},
            {"PERÍODO", "MES", 22, Format::Money, 0, true},
            {"ACUMULADO", "TOTAL", 22, Format::Money, 0, true},
        };
        List l;
        l.data = lado.linhas();
        l.left = left;
        l.width = metade;
        l.header = moldura::cabecalhoDasColunas(colunas);
        l.detail = moldura::linhaDasColunas(colunas, false);
        // Without this, the null amounts of title and blank lines would not print blank.
        for (Cell& cell : l.detail->cells) cell.blankWhenNull = true;
        auto cabecalho = [](const char* campo) {
            Band b;
            b.height = 4.5;
            Cell cell = moldura::texto({}, 0.5, 0.5, 90, 7, true);
            cell.content = Content::Field;
            cell.field = campo;
            b.cells.push_back(cell);
            // The field name is copied into the lambda as a std::string. The header shows only
            // when the field holds a real title, not an empty string or "->".
            b.visible = [campo = std::string(campo)](const db::Row& row) {
                const std::string t = row[campo].asString();
                return !t.empty() && t != kSemTitulo;
            };
            return b;
        };
        // The groups nest as GRUPO, then GRUPO2, then GRUPO3. GRUPO closes with "TOTAL", GRUPO2
        // with "SOMA", and GRUPO3 has no footer.
        l.groups.push_back({"GRUPO", cabecalho("GRUPO"), moldura::totalDasColunas(colunas, "TOTAL")});
        l.groups.push_back({"GRUPO2", cabecalho("GRUPO2"), moldura::totalDasColunas(colunas, "SOMA", false)});
        l.groups.push_back({"GRUPO3", cabecalho("GRUPO3"), std::nullopt});
        l.summary = moldura::totalDasColunas(colunas, "TOTAL GERAL");
        return l;
    };
    r.lists.push_back(lista(receitas, "RECEITA", 0));
    // The disbursements start past the first half and the gap, at the same height as the receipts.
    r.lists.push_back(lista(despesas, "DESPESA", metade + 4));

    Band f;
    f.height = 10;
    f.cells.push_back(moldura::texto("SALDO FINANCEIRO:", 0, 1, 40, 7, true));
    // The figure is formatted into fixed text once, here, rather than read from the list's data.
    Cell saldoFinanceiro = moldura::texto(formatMoney(figuras[0]["SALDO_FINANCEIRO"].asDecimal()), 40, 1, 30, 7);
    saldoFinanceiro.align = Align::Right;
    f.cells.push_back(saldoFinanceiro);
    f.cells.push_back(moldura::texto("RESTOS A PAGAR:", 0, 5, 40, 7, true));
    Cell restosAPagar = moldura::texto(formatMoney(figuras[0]["SALDO_APAGAR"].asDecimal()), 40, 5, 30, 7);
    restosAPagar.align = Align::Right;
    f.cells.push_back(restosAPagar);
    List figurasFinais;
    figurasFinais.flow = Flow::Below;
    // A dataset with the single column "_", built as the sides' own datasets are. The list exists
    // to carry the header band f with the two figures.
    figurasFinais.data = db::DataSet({{"_"}});
    figurasFinais.header = f;
    r.lists.push_back(std::move(figurasFinais));
    return r;
}

}  // namespace lurpa::reports
