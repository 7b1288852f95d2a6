// Statement 04, the monthly disbursement schedule: for every month of the year the budgeted
// and the realised revenue by group, the deductions and the expense by category and group,
// each side printed as three sets of four months.

#include <array>

#include "reports/anexo.h"
#include "reports/anexo_moldura.h"
#include "reports/layer/memory_source.h"

namespace lurpa::reports {
namespace {

using moldura::Coluna;

// The entries of kMeses are in calendar order, and colunasDosMeses and colunasDaDespesa take each
// month's number as its index plus one, so the order of the table is the month numbering the
// queries filter on.
struct Mes {
    const char* sufixo;      // of the columns ORC_JAN and REA_JAN
    const char* nome;        // the caption over the month's two columns
    const char* previsao;    // the revenue forecast's column of the month (PREREC)
    const char* cronograma;  // the expense schedule's column of the month (CRODES)
};

constexpr std::array<Mes, 12> kMeses{{
    {"JAN", "JANEIRO", "PJANEIRO", "VJANEIRO"},    {"FEV", "FEVEREIRO", "PFEVEREIRO", "VFEVEREIRO"},
    {"MAR", "MARÇO", "PMARCO", "VMARCO"},          {"ABR", "ABRIL", "PABRIL", "VABRIL"},
    {"MAI", "MAIO", "PMAIO", "VMAIO"},             {"JUN", "JUNHO", "PJUNHO", "VJUNHO"},
    {"JUL", "JULHO", "PJULHO", "VJULHO"},          {"AGO", "AGOSTO", "PAGOSTO", "VAGOSTO"},
    {"SET", "SETEMBRO", "PSETEMBRO", "VSETEMBRO"}, {"OUT", "OUTUBRO", "POUTUBRO", "VOUTUBRO"},
    {"NOV", "NOVEMBRO", "PNOVEMBRO", "VNOVEMBRO"}, {"DEZ", "DEZEMBRO", "PDEZEMBRO", "VDEZEMBRO"},
}};

// The 24 month columns of one query: per month its budgeted and its realised amount, the
// realised counted only up to the reference month. orcado and realizado hold one "%s" for
// the month's forecast column and one "?" for the month, and realizado a second "?" for the
// reference month.
db::Sql colunasDosMeses(const std::string& orcado, const std::string& realizado, int mesDeReferencia) {
    // Each month adds two fragments: the budgeted one with no parameters and the realised one
    // carrying the month and the reference month, so the parameters follow the "?" marks in column
    // order.
    db::Sql sql;
    for (std::size_t i = 0; i < kMeses.size(); ++i) {
        const Mes& m = kMeses[i];
        const std::int64_t mes = static_cast<std::int64_t>(i) + 1;
        std::string o = orcado;
        // Only the first "%s" is replaced; orcado must hold one, or find returns npos and replace
        // throws std::out_of_range.
        o.replace(o.find("%s"), 2, m.previsao);
        sql += db::Sql(o + " AS ORC_" + m.sufixo + ", ");
        // The last month ends with a space instead of a comma, so the FROM the caller appends
        // follows the column list directly; index 11 gives month 12 and "REA_DEZ ".
        sql += db::Sql(realizado + " AS REA_" + m.sufixo + (i + 1 < kMeses.size() ? ", " : " "),
                       {mes, std::int64_t{mesDeReferencia}});
    }
    return sql;
}

// Per month, the budgeted expense is the month's CRODES column summed over the row's category,
// group and entity, and the realised is the VADEM of liquidations dated in that month. The
// parameters fill the three "?" as month, reference month, month, so CAST(? AS INTEGER) >= ?
// zeroes months after the reference: with reference 3, May tests 3 >= 5, the sum is empty and
// COALESCE gives 0.
db::Sql colunasDaDespesa(int mesDeReferencia) {
    db::Sql sql;
    for (std::size_t i = 0; i < kMeses.size(); ++i) {
        const Mes& m = kMeses[i];
        const std::int64_t mes = static_cast<std::int64_t>(i) + 1;
        sql += db::Sql(std::string("COALESCE((SELECT SUM(Z.") + m.cronograma +
                       ") FROM CRODES Z WHERE Z.CATEGORIA = A.CATEGORIA AND Z.GRUPO = A.GRUPO "
                       "AND Z.EMPRESA = A.EMPRESA),0) AS ORC_" + m.sufixo + ", ");
        sql += db::Sql("COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L "
                       "INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                       "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
                       "WHERE D.CATEGORIA = A.CATEGORIA AND D.GRUPO = A.GRUPO AND D.EMPRESA = A.EMPRESA "
                       "AND EXTRACT(MONTH FROM L.DATAE) = ? AND CAST(? AS INTEGER) >= ?),0) AS REA_" +
                           std::string(m.sufixo) + (i + 1 < kMeses.size() ? ", " : " "),
                       {mes, std::int64_t{mesDeReferencia}, mes});
    }
    return sql;
}

// The subgroup title B is found by the code's first two digits and the group title C by its first
// digit, each padded to a full code in the mask novoEmentario selects; a code starting "11" in the
// older mask looks up "1100.00.00.00" and "1000.00.00.00".
db::Sql titulosDaReceita(bool novoEmentario) {
    return novoEmentario ? db::Sql(" LEFT JOIN RECTAB B ON B.CODRE = SUBSTRING(A.CODRE FROM 1 FOR 2)||'00.00.0.0.00' "
                                   "LEFT JOIN RECTAB C ON C.CODRE = SUBSTRING(A.CODRE FROM 1 FOR 1)||'000.00.0.0.00' ")
                         : db::Sql(" LEFT JOIN RECTAB B ON B.CODRE = SUBSTRING(A.CODRE FROM 1 FOR 2)||'00.00.00.00' "
                                   "LEFT JOIN RECTAB C ON C.CODRE = SUBSTRING(A.CODRE FROM 1 FOR 1)||'000.00.00.00' ");
}

// Both sides are filled into this set: TP, NOMEGRUPO, then ORC and REA per month in calendar
// order, the same order titulo and copia append their values in.
db::DataSet vazia() {
    std::vector<db::Column> colunas{{"TP"}, {"NOMEGRUPO"}};
    for (const Mes& m : kMeses) {
        colunas.push_back({std::string("ORC_") + m.sufixo});
        colunas.push_back({std::string("REA_") + m.sufixo});
    }
    return db::DataSet(std::move(colunas));
}

// A heading row whose month columns are zero Decimals, so it adds nothing to the totals; its TP
// places it when the side is sorted by TP.
void titulo(db::DataSet& lista, std::int64_t tp, const char* nome) {
    std::vector<db::Value> linha{tp, std::string(nome)};
    linha.resize(lista.columns().size(), Decimal());
    lista.addRow(std::move(linha));
}

// TP is read as an integer so query rows sort numerically among the headings: revenue "11" becomes
// 11, after the heading 10 and before 20. The subgroup name goes into NOMEGRUPO, the column the
// list prints.
void copia(db::DataSet& lista, const db::DataSet& linhas) {
    for (const db::Row r : linhas) {
        std::vector<db::Value> linha{r["TP"].asInt(), r["NOMESUBGRUPO"].value()};
        for (const Mes& m : kMeses) {
            linha.push_back(r[std::string("ORC_") + m.sufixo].asDecimal());
            linha.push_back(r[std::string("REA_") + m.sufixo].asDecimal());
        }
        lista.addRow(std::move(linha));
    }
}

// One side as three sets of four months, each from a new page, the titles repeated.
void imprimeLado(Report& r, const db::DataSet& lista) {
    // Set 0 takes months 0 to 3 (JAN to ABR), set 1 MAI to AGO and set 2 SET to DEZ, each beside
    // the title column.
    for (std::size_t conjunto = 0; conjunto < 3; ++conjunto) {
        std::vector<Coluna> colunas{{"TÍTULOS", "NOMEGRUPO", 77, Format::Text, 0, false, true}};
        for (std::size_t i = conjunto * 4; i < conjunto * 4 + 4; ++i) {
            const Mes& m = kMeses[i];
            // Both columns of a month carry its name as their group, so cabecalhoDasColunas prints
            // the name once over ORÇADA and REALIZADA.
            colunas.emplace_back("ORÇADA", std::string("ORC_") + m.sufixo, 25, Format::Money, 0, true, false, m.nome);
            colunas.emplace_back("REALIZADA", std::string("REA_") + m.sufixo, 25, Format::Money, 0, true, false, m.nome);
        }
        List l = moldura::lista(lista, colunas, "TOTAL:");
        l.flow = Flow::NewPage;
        r.lists.push_back(std::move(l));
    }
}

}  // namespace

Report anexo04Cronograma(db::Attachment& db, const ContextoAnexo& c) {
    // Budgeted revenue: the month's forecast column over every forecast code sharing the row's
    // first two digits and distributed to the entity in RECDIS.
    const std::string orcadoReceita =
        "COALESCE((SELECT SUM(Z.%s) FROM PREREC Z WHERE SUBSTRING(Z.CODRE FROM 1 FOR 2) = SUBSTRING(A.CODRE FROM 1 FOR 2) "
        "AND EXISTS(SELECT X.CODRE FROM RECDIS X WHERE X.empresa = A.EMPRESA AND X.CODRE = Z.CODRE) ),0)";
    // Realised revenue: VAREC of the entity's non-extra distributions with the same two-digit
    // prefix, dated in the month and counted only while the month does not pass the reference
    // month.
    const std::string realizadoReceita =
        "COALESCE((SELECT SUM(Y.VAREC) FROM RECEIT Y INNER JOIN RECDIS X ON X.FICHA = Y.FICHA "
        "WHERE X.EMPRESA = A.EMPRESA AND X.EXTRA = 'N' "
        "AND SUBSTRING(X.CODRE FROM 1 FOR 2) = SUBSTRING(A.CODRE FROM 1 FOR 2) "
        "AND EXTRACT(MONTH FROM Y.DTLAN) = ? AND CAST(? AS INTEGER) >= EXTRACT(MONTH FROM Y.DTLAN)),0)";
    const db::Sql receita = db::Sql("SELECT SUBSTRING(A.CODRE FROM 1 FOR 2) AS TP, C.NOMRE NOMEGRUPO, B.NOMRE NOMESUBGRUPO, ") +
                            colunasDosMeses(orcadoReceita, realizadoReceita, c.mes) + "FROM RECDIS A" +
                            titulosDaReceita(c.novoEmentario) +
                            db::Sql("WHERE A.EXTRA = 'N' AND A.CODRE NOT LIKE '95%' AND A.EMPRESA = ? ", {c.entidade}) +
                            "GROUP BY C.NOMRE, B.NOMRE, SUBSTRING(A.CODRE FROM 1 FOR 2), A.EMPRESA ";
    // The budgeted deduction sums the forecast of codes beginning 917 alike for every row,
    // provided the entity has some distribution whose code begins 95.
    const std::string orcadoDeducao =
        "COALESCE((SELECT SUM(Z.%s) FROM PREREC Z WHERE SUBSTRING(Z.CODRE FROM 1 FOR 3) IN ('917') "
        "AND EXISTS(SELECT X.CODRE FROM RECDIS X WHERE X.EMPRESA = A.EMPRESA AND X.CODRE LIKE '95%') ),0)";
    const std::string realizadoDeducao =
        "COALESCE((SELECT SUM(Y.VAREC) FROM RECEIT Y INNER JOIN RECDIS X ON X.FICHA = Y.FICHA "
        "WHERE X.EMPRESA = A.EMPRESA AND X.EXTRA = 'N' AND SUBSTRING(X.CODRE FROM 1 FOR 2) LIKE '95%' "
        "AND EXTRACT(MONTH FROM Y.DTLAN) = ? AND CAST(? AS INTEGER) >= EXTRACT(MONTH FROM Y.DTLAN)),0)";
    const db::Sql deducoes = db::Sql("SELECT SUBSTRING(A.CODRE FROM 1 FOR 2) AS TP, C.NOMRE NOMEGRUPO, B.NOMRE NOMESUBGRUPO, ") +
                             colunasDosMeses(orcadoDeducao, realizadoDeducao, c.mes) + "FROM RECDIS A" +
                             titulosDaReceita(c.novoEmentario) +
                             db::Sql("WHERE A.EXTRA = 'N' AND A.CODRE LIKE '95%' AND A.EMPRESA = ? ", {c.entidade}) +
                             "GROUP BY C.NOMRE, B.NOMRE, SUBSTRING(A.CODRE FROM 1 FOR 2), A.EMPRESA ";
    // TP joins category and group; NOMEGRUPO is the category's name and NOMESUBGRUPO the group's,
    // the one copia prints.
    const db::Sql despesa = db::Sql("SELECT A.CATEGORIA||A.GRUPO AS TP, B.nome AS NOMEGRUPO, C.NOME AS NOMESUBGRUPO, ") +
                            colunasDaDespesa(c.mes) +
                            "FROM DESDIS A "
                            "INNER JOIN TABCATEGORIA B ON B.CATEGORIA = A.CATEGORIA "
                            "INNER JOIN TABGRUPO C ON C.GRUPO = A.GRUPO "
                            "WHERE A.EXTRA= 'N' " +
                            db::Sql("AND A.EMPRESA = ? ", {c.entidade}) +
                            "GROUP BY B.NOME, C.NOME, A.EMPRESA, A.GRUPO, A.CATEGORIA ";

    db::DataSet receitas = vazia();
    titulo(receitas, 1, "RECEITA ORCAMENTÁRIA");
    titulo(receitas, 10, "RECEITAS CORRENTE");
    titulo(receitas, 20, "RECEITAS DE CAPITAL");
    // The parameters follow the order the fragments were appended in: the month parameters, then
    // the entity.
    copia(receitas, db.query(receita.text(), receita.params()));
    titulo(receitas, 90, "DEDUÇÕES");
    copia(receitas, db.query(deducoes.text(), deducoes.params()));
    db::DataSet despesas = vazia();
    titulo(despesas, 1, "DESPESA ORCAMENTÁRIA");
    titulo(despesas, 10, "DESPESA CORRENTE");
    titulo(despesas, 20, "DESPESAS DE CAPITAL");
    copia(despesas, db.query(despesa.text(), despesa.params()));

    // Revenue prints first and expense after it, each side as three lists, each sorted by TP so
    // every heading precedes the rows numbered after it.
    Report r = moldura::relatorio(c, "CRONOGRAMA MENSAL DE DESEMBOLSO ", "Cronograma Mensal", Paper::A4,
                                  Orientation::Landscape);
    imprimeLado(r, sortedBy(receitas, {"TP"}));
    imprimeLado(r, sortedBy(despesas, {"TP"}));
    return r;
}

}  // namespace lurpa::reports
