// The comparison statements: budget against execution, expense by budget line (06) and revenue
// by level (07), with their sums at every level of the groups.

#include "reports/anexo.h"
#include "reports/anexo_moldura.h"

namespace lurpa::reports {
namespace {

using moldura::Coluna;

// Builds a cell that takes its text from the named column instead of fixed text. It starts from
// moldura::texto with empty text at 0.5 and size 7, then switches content to Field. format and
// digits go to band_stream's formatting: Digits with 4 prints ficha 7 as "0007".
Cell campo(std::string field, double left, double width, bool bold = false, Format format = Format::Text,
           int digits = 0) {
    Cell c = moldura::texto({}, left, 0.5, width, 7, bold);
    c.content = Content::Field;
    c.field = std::move(field);
    c.format = format;
    c.digits = digits;
    return c;
}

// A group's header: its number and name, indented by level.
Band cabecalhoDeNivel(const std::string& numero, const std::string& nome, double recuo, double largura) {
    // numero and nome are column names, not values, so the cells print the first row of each run
    // of the group. The number cell is 22 wide at recuo, and the name fills the rest. With largura
    // 277 and recuo 4, the name starts at 26 and is 251 wide.
    Band b;
    b.height = 4.5;
    b.cells.push_back(campo(numero, recuo, 22, true));
    b.cells.push_back(campo(nome, recuo + 22, largura - recuo - 22, true));
    return b;
}

// A footer: the label and the group's name, then the sums of the money columns.
Band rodapeComSomas(const std::vector<Coluna>& colunas, const std::string& rotulo, const std::string& nome,
                    double larguraDoRotulo) {
    // Relies on totalDasColunas putting the label in cells[0]. The label is cut to width 14. The
    // group's name cell is inserted right after it, from 15 up to larguraDoRotulo, so it sits over
    // the text columns and leaves the sums where totalDasColunas placed them. With larguraDoRotulo
    // 114, the name cell is 99 wide.
    Band b = moldura::totalDasColunas(colunas, rotulo);
    b.cells[0].width = 14;
    b.cells.insert(b.cells.begin() + 1, campo(nome, 15, larguraDoRotulo - 15, true));
    return b;
}

// Makes one Money column per (title, field) pair, all with the same width, in the order given.
std::vector<Coluna> colunasDeValores(const std::vector<std::pair<const char*, const char*>>& valores, double largura) {
    std::vector<Coluna> out;
    for (const auto& [titulo, campo] : valores) out.push_back({titulo, campo, largura, Format::Money, 0, true});
    return out;
}

}  // namespace

// Reads one row per budget line (DESDIS) of the entity, with the amount budgeted and its changes
// up to month c.mes. SUPL_TRANSP sums positive DESALD movements only when CREDITO is 'OR' or DOTAC
// > 0, and CRED_ESPECIAL does the same for 'ES'/'EX'. REDUCOES is the negated sum of negative
// movements. TOTAL is DOTAC plus every movement, and SALDO is TOTAL minus ACUMULADO. For example,
// DOTAC 1000 with movements +200 and -50 gives TOTAL 1150; with 300 spent, SALDO is 850.
Report anexo06ComparativoDespesa(db::Attachment& db, const ContextoAnexo& c) {
    // Closes each DESALD subquery's COALESCE with a month bound. Every splice adds one
    // placeholder, so the parameter count grows with each use.
    const std::string ate = " AND EXTRACT(MONTH FROM Z.DTLAN) <= ?),0) ";
    // ORDER BY 23 is CODIGO by its position in the select list. CODIGO joins CATEC with the raw
    // VINGRUPO, not the '999'→'000' mapped one.
    const std::string sql =
        "SELECT A.EMPRESA, B.NOME NOMEEMPRESA, A.PODER, C.NOME AS NOMEPODER, A.ORGAO, D.NOME AS NOMEORGAO, "
        "A.UNIDADE, E.NOME AS NOMEUNIDADE, A.FUNCAO, F.NOME AS NOMEFUNCAO, A.SUBFUNCAO, G.NOME AS NOMESUBFUNCAO, "
        "A.PROGRAMA, H.NOME AS NOMEPROGRAMA, A.PROJATIV, I.NOME AS NOMEPROJATIV, A.FICHA, "
        "A.CATEGORIA||'.'||A.GRUPO||'.'||A.MODALIDADE||'.'||A.ELEMENTO AS CATEC, J.NOME AS NOMECATEC, "
        "A.FONGRUPO, A.FONCODIGO, CASE WHEN A.VINGRUPO = '999' THEN '000' ELSE A.VINGRUPO END VINGRUPO, "
        "  A.CATEC || ' ' || A.VINGRUPO AS CODIGO, "
        "  COALESCE(A.DOTAC,0) AS ORCADO, "
        "  CASE WHEN (A.CREDITO = 'OR' or A.DOTAC > 0) THEN COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z "
        "  WHERE Z.valor > 0 AND Z.FICHA = A.FICHA" + ate + "ELSE 0 END SUPL_TRANSP, "
        "CASE WHEN (A.CREDITO IN ('ES', 'EX')) THEN COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z "
        "  WHERE Z.valor > 0 AND Z.FICHA = A.FICHA" + ate + "ELSE 0 END CRED_ESPECIAL, "
        "COALESCE((SELECT SUM(Z.VALOR * -1) FROM DESALD Z "
        "  WHERE Z.valor < 0 AND Z.FICHA = A.FICHA" + ate + "AS REDUCOES, "
        "COALESCE(A.DOTAC,0) + "
        "COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z WHERE Z.FICHA = A.FICHA" + ate + "AS TOTAL, "
        "COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.FICHA = A.FICHA "
        "AND EXTRACT(MONTH FROM Z.DATAE) = ?),0) AS MES, "
        "COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.FICHA = A.FICHA "
        "AND EXTRACT(MONTH FROM Z.DATAE) <= ?),0) AS ACUMULADO, "
        "(COALESCE(A.DOTAC,0) + "
        "COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z WHERE Z.FICHA = A.FICHA" + ate + ") - "
        "(COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.FICHA = A.FICHA "
        "AND EXTRACT(MONTH FROM Z.DATAE) <= ?),0)) AS SALDO "
        "FROM DESDIS A "
        "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
        "INNER JOIN TABPODER C ON C.PODER = A.PODER "
        "INNER JOIN TABORGAO D ON D.PODER = A.PODER AND D.ORGAO = A.ORGAO "
        "INNER JOIN TABUNIDADE E ON E.PODER = A.PODER AND E.ORGAO = A.ORGAO AND E.UNIDADE = A.UNIDADE "
        "INNER JOIN TABFUNCAO F ON F.FUNCAO = A.FUNCAO "
        "INNER JOIN TABSUBFUNCAO G ON G.SUBFUNCAO = A.SUBFUNCAO "
        "INNER JOIN TABPROGRAMA H ON H.PROGRAMA = A.PROGRAMA "
        "INNER JOIN TABPROJATIV I ON I.PROJATIV = A.PROJATIV "
        "INNER JOIN TABELEMENTO J ON J.ELEMENTO = A.ELEMENTO "
        "WHERE A.EXTRA = 'N' "
        "AND A.EMPRESA = ? "
        // The groups of the printout need the rows in their order.
        "ORDER BY A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PROJATIV, 23, A.FICHA";
    // Eight month placeholders come before the entity one: five from ate, plus MES, ACUMULADO and
    // SALDO's spending. The list must keep that order and count.
    const std::int64_t mes = c.mes;
    const db::DataSet linhas = db.query(sql, {mes, mes, mes, mes, mes, mes, mes, mes, c.entidade});

    Report r = moldura::relatorio(c, "COMPARATIVO DA DESPESA ORÇADA COM REALIZADA", "Comparativo Despesa", Paper::A4,
                                  Orientation::Landscape);
    const double largura = bodyWidth(r);
    // larguraDoTitulo is measured before the value columns are appended, so it covers only the
    // text columns: 32 + 70 + 12 = 114. The eight value columns then add 160.
    std::vector<Coluna> colunas{{"CODIGO", "CODIGO", 32}, {"DESCRIÇÃO", "NOMECATEC", 70}, {"FICHA", "FICHA", 12, Format::Digits, 4}};
    const double larguraDoTitulo = moldura::largura(colunas);
    for (Coluna& v : colunasDeValores({{"ORÇADO", "ORCADO"},
                                       {"SUPL/TRANSP", "SUPL_TRANSP"},
                                       {"CRÉD.ESPEC.", "CRED_ESPECIAL"},
                                       {"REDUÇÕES", "REDUCOES"},
                                       {"TOTAL", "TOTAL"},
                                       {"NO MÊS", "MES"},
                                       {"ACUMULADO", "ACUMULADO"},
                                       {"SALDO", "SALDO"}},
                                      20))
        colunas.push_back(v);

    // Groups nest in push order and split the rows into runs of adjacent equal values. This is why
    // the SQL sorts by the same keys. PODER and ORGAO print nothing, but they still end a UNIDADE
    // run when they change, even if the unit number repeats.
    List l;
    l.data = linhas;
    l.header = moldura::cabecalhoDasColunas(colunas);
    l.groups.push_back({"EMPRESA", cabecalhoDeNivel("EMPRESA", "NOMEEMPRESA", 0, largura), std::nullopt});
    l.groups.push_back({"PODER", std::nullopt, std::nullopt});
    l.groups.push_back({"ORGAO", std::nullopt, std::nullopt});
    l.groups.push_back({"UNIDADE", cabecalhoDeNivel("UNIDADE", "NOMEUNIDADE", 2, largura),
                        rodapeComSomas(colunas, "TOTAL -", "NOMEUNIDADE", larguraDoTitulo)});
    l.groups.push_back({"FUNCAO", cabecalhoDeNivel("FUNCAO", "NOMEFUNCAO", 4, largura), std::nullopt});
    l.groups.push_back({"SUBFUNCAO", cabecalhoDeNivel("SUBFUNCAO", "NOMESUBFUNCAO", 6, largura), std::nullopt});
    l.groups.push_back({"PROGRAMA", cabecalhoDeNivel("PROGRAMA", "NOMEPROGRAMA", 8, largura), std::nullopt});
    l.groups.push_back({"PROJATIV", cabecalhoDeNivel("PROJATIV", "NOMEPROJATIV", 10, largura),
                        rodapeComSomas(colunas, "SOMA -", "NOMEPROJATIV", larguraDoTitulo)});
    // The row of a code: its columns summed over the code's rows; the rows themselves are not
    // printed.
    Band codigo = moldura::linhaDasColunas(colunas, true);
    // The summed row is made plain, unlike the bold group totals. The three text cells go in
    // front, each 0.5 to the right of its column start and 1 narrower. They show the first row of
    // the code's run, which is the lowest FICHA in the query's order.
    for (Cell& cell : codigo.cells) cell.font.bold = false;
    codigo.cells.insert(codigo.cells.begin(), {campo("CODIGO", 0.5, 31), campo("NOMECATEC", 32.5, 69),
                                               campo("FICHA", 102.5, 11, false, Format::Digits, 4)});
    // CODIGO is the innermost group and l.detail is left unset. The detail step in band_stream
    // therefore adds nothing, and each code prints as this one summed band.
    l.groups.push_back({"CODIGO", codigo, std::nullopt});
    // The summary band spans every row of the list, so it holds the grand totals.
    l.summary = moldura::totalDasColunas(colunas, "TOTAL GERAL");
    r.lists.push_back(std::move(l));
    return r;
}

// Reads revenue by level from RECEITA_NIVEL for the month's first and last day. Only fichas above
// 0 of the entity are kept, and FONTE is built from RECDIS. The three parameters bind in the order
// start, end, entity.
Report anexo07ComparativoReceita(db::Attachment& db, const ContextoAnexo& c) {
    const std::string sql =
        "select A.*, R.EMPRESA, R.FONGRUPO || R.FONCODIGO || '.' || R.VINCODIGO AS FONTE "
        "from RECEITA_NIVEL(?, ?) A "
        "inner join RECDIS R on R.FICHA = A.FICHA "
        "where R.FICHA > 0 and "
        "      R.CODRE like '%' and "
        "      R.EMPRESA = ? "
        "order by A.N1, A.N2, A.N3, A.N4, A.N5, A.N7";
    const db::DataSet linhas = db.query(sql, {c.inicioDoMes(), c.fimDoMes(), c.entidade});

    Report r = moldura::relatorio(c, "COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA", "Comparativo Receita",
                                  Paper::A4, Orientation::Landscape);
    // The text columns come to 34 + 86 + 20 = 140, which is larguraDoTitulo. The six value columns
    // add 132.
    std::vector<Coluna> colunas{{"CODIGO", "N7", 34}, {"ESPECIFICAÇÃO", "NOME7", 86}, {"FONTE", "FONTE", 20}};
    const double larguraDoTitulo = moldura::largura(colunas);
    for (Coluna& v : colunasDeValores({{"ORÇADO", "ORCADA_INICIAL"},
                                       {"ATUALIZADO", "ORCADA_ATUAL"},
                                       {"NO MÊS", "MES"},
                                       {"ACUMULADA", "ATUAL"},
                                       {"PARA MAIS", "DIF_MAIS"},
                                       {"PARA MENOS", "DIF_MENOS"}},
                                      22))
        colunas.push_back(v);

    // A level's header: its code, the source and its name.
    auto nivel = [&](int n) {
        Band b;
        b.height = 4.5;
        b.cells.push_back(campo("N" + std::to_string(n), 0.5, 33, true));
        b.cells.push_back(campo("NOME" + std::to_string(n), 34.5, 85, true));
        b.cells.push_back(campo("FONTE", 120.5, 19, true));
        return b;
    };
    auto total = [&](int n) {
        return rodapeComSomas(colunas, "TOTAL -", "NOME" + std::to_string(n), larguraDoTitulo);
    };
    List l;
    l.data = linhas;
    l.header = moldura::cabecalhoDasColunas(colunas);
    // N1 to N3 print a header and a "TOTAL -" footer with their name. N4 prints nothing but still
    // splits runs. N5 has only a header. N7 is the summed row per code.
    l.groups.push_back({"N1", nivel(1), total(1)});
    l.groups.push_back({"N2", nivel(2), total(2)});
    l.groups.push_back({"N3", nivel(3), total(3)});
    l.groups.push_back({"N4", std::nullopt, std::nullopt});
    l.groups.push_back({"N5", nivel(5), std::nullopt});
    // Built like the code row of anexo06: plain font, with the N7 code, its name and the source of
    // the run's first row placed in front of the sums.
    Band codigo = moldura::linhaDasColunas(colunas, true);
    for (Cell& cell : codigo.cells) cell.font.bold = false;
    codigo.cells.insert(codigo.cells.begin(),
                        {campo("N7", 0.5, 33), campo("NOME7", 34.5, 85), campo("FONTE", 120.5, 19)});
    l.groups.push_back({"N7", codigo, std::nullopt});
    l.summary = moldura::totalDasColunas(colunas, "TOTAL GERAL DA RECEITA ");
    r.lists.push_back(std::move(l));
    return r;
}

}  // namespace lurpa::reports
