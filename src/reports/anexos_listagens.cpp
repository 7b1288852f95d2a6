// The listing statements: one query each, printed as a list with its total.

#include "reports/anexo.h"
#include "reports/anexo_moldura.h"
#include "reports/layer/memory_source.h"

namespace lurpa::reports {
namespace {

using moldura::Coluna;

// Fixed lines printed under what comes before them.
List textoFixo(const std::vector<std::string>& linhas, double largura) {
    // The one-row data set gives the list a row, so its header prints once. The lines sit 4 apart
    // starting at 3, and the band grows to fit them. Two lines give tops 3 and 7 and height 11.
    List l;
    l.flow = Flow::Below;
    l.data = db::DataSet({{"_"}});
    Band b;
    b.height = 4.0 * static_cast<double>(linhas.size()) + 3;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        b.cells.push_back(moldura::texto(linhas[i], 0, 3 + 4.0 * static_cast<double>(i), largura, 7, true));
    l.header = b;
    return l;
}

// Entity first, then month, matching the placeholders of anexo01. Queries whose placeholders run
// month first build their own list instead.
db::Params entidadeEMes(const ContextoAnexo& c) { return {c.entidade, std::int64_t{c.mes}}; }

}  // namespace

// Sums VAREC per revenue code for the entity in month c.mes, limited to code prefixes.
// c.novoEmentario picks the first prefixes. The chosen fragment opens the parenthesis that the
// shared tail closes, so both fragments must keep it open.
Report anexo01RendasLocais(db::Attachment& db, const ContextoAnexo& c) {
    const char* codigosNovos =
        "      (B.CODRE like '111%' or B.CODRE like '112%' or B.CODRE like '1130.00.1.1%' "
        "      OR B.CODRE LIKE '1138.01.1.1%' OR B.CODRE LIKE '1138.02.1.1%' OR B.CODRE LIKE '1138.03.1.1%' "
        "      OR B.CODRE LIKE '1138.04.1.1%' OR B.CODRE LIKE '1138.99.1.0%' OR B.CODRE LIKE '1332.01.2.1%' ";
    const char* codigosAntigos = "      (B.CODRE like '111%' or B.CODRE like '112%' or B.CODRE like '113%' ";
    const std::string sql =
        std::string("select B.CODRE CODIGO, C.NOMRE ESPECIFICACAO, sum(A.VAREC) as VALOR "
                    "from RECEIT A "
                    "inner join RECDIS B on B.FICHA = A.FICHA "
                    "inner join RECTAB C on C.CODRE = B.CODRE "
                    "where B.EXTRA = 'N' and "
                    "      B.EMPRESA = ? and "
                    "      extract(month from A.DTLAN) = ? and ") +
        (c.novoEmentario ? codigosNovos : codigosAntigos) +
        "      or B.CODRE like '122%' or B.CODRE like '131%' or B.CODRE like '133%' or B.CODRE like '139%' "
        "      or B.CODRE like '136%' or B.CODRE like '14%' or B.CODRE like '15%' or B.CODRE like '16%' "
        "      or B.CODRE like '19%' or B.CODRE like '22%') "
        "group by 1, 2";
    Report r = moldura::relatorio(c, "QUADRO RENDAS LOCAIS ", "Rendas Locais", Paper::A4, Orientation::Portrait);
    // The widths add to 194: 30 + 134 + 30.
    const std::vector<Coluna> colunas{
        {"Código", "CODIGO", 30},
        {"ESPECIFICAÇÕES", "ESPECIFICACAO", 134, Format::Text, 0, false, true},
        {"VALOR", "VALOR", 30, Format::Money, 0, true},
    };
    r.lists.push_back(moldura::lista(db.query(sql, entidadeEMes(c)), colunas, "TOTAL"));
    return r;
}

namespace {

// The columns of a payment, and of a personnel commitment (its payroll month instead of the
// payment's date).
const std::vector<Coluna> kPagamentos{
    {"CÓDIGO", "CODIGO", 14},
    {"DOT. ORCAMENTARIA ", "DOTORCAMENTARIO", 44},
    {"EMP. ", "NUMEROEMPENHO", 14},
    {"FORNECEDOR", "FORNECEDOR", 60, Format::Text, 0, false, true},
    {"DT. PAGTO", "DATAPAGAMENTO", 18},
    {"DT. EMP.", "DATAEMPENHO", 18},
    {"VALOR", "VALORPAGO", 26, Format::Money, 0, true},
};
const std::vector<Coluna> kPessoal{
    {"CÓDIGO", "CODIGO", 14},
    {"DOT. ORCAMENTARIA ", "DOTORCAMENTARIO", 44},
    {"EMP. ", "NUMEROEMPENHO", 14},
    {"FORNECEDOR", "FORNECEDOR", 60, Format::Text, 0, false, true},
    {"DT. EMP", "DATAEMPENHO", 18},
    {"REF.", "REFFOLHA", 18},
    {"VALOR", "VALOR", 26, Format::Money, 0, true},
};

}  // namespace

// Lists the month's payments from VIEWVAPAG for the entity. The dotação prefers the _ANT codes
// when present. Grouping by the first six columns merges lines of one commitment paid on the same
// date into one sum. Parameters bind as month, then entity.
Report anexo02ListagemPagamentos(db::Attachment& db, const ContextoAnexo& c) {
    const std::string sql =
        "SELECT A.FICHA CODIGO, COALESCE(C.cfpro_ant, B.CFPRO)||'.'||COALESCE(C.CATEC_ANT, C.CATEC) AS DOTORCAMENTARIO, "
        "A.NEMPG AS NUMEROEMPENHO, D.NOME AS FORNECEDOR, A.DTPAG AS DATAPAGAMENTO, C.DATAE AS DATAEMPENHO, "
        "SUM(A.VAPAG) AS VALORPAGO "
        "FROM VIEWVAPAG A "
        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP "
        "INNER JOIN DESFOR D ON D.CODIF = C.CODIF "
        "WHERE (B.EXTRA = 'N' or B.BALCO LIKE '3211%') AND EXTRACT(MONTH FROM A.DTPAG) = ? "
        "AND B.EMPRESA = ? "
        "GROUP BY 1,2,3,4,5,6 ";
    Report r = moldura::relatorio(c, "LISTAGEM ANALÍTICA DE PAGAMENTOS", "Listagem de Pagamentos", Paper::A4,
                                  Orientation::Portrait);
    r.lists.push_back(moldura::lista(db.query(sql, {std::int64_t{c.mes}, c.entidade}),
                                     kPagamentos, "TOTAL"));
    return r;
}

// Lists the month's positive personnel commitments: category 3.1, or linked to a payroll control.
// When REFFOLHA is null, it becomes the commitment's zero-padded month, a slash and its year;
// month 3 gives "03/" plus the year. The GROUP BY repeats the same expressions so the sums group
// on what is printed.
Report anexo05AnaliticoPessoal(db::Attachment& db, const ContextoAnexo& c) {
    const std::string sql =
        "select C.FICHA CODIGO, coalesce(C.CFPRO_ANT, B.CFPRO) || '.' || coalesce(C.CATEC_ANT, C.CATEC) as DOTORCAMENTARIO, "
        "       C.NEMPG as NUMEROEMPENHO, D.NOME as FORNECEDOR, C.DATAE as DATAEMPENHO, "
        "       coalesce(C.REFFOLHA, right('00' || extract(month from C.DATAE), 2) || '/' || extract(year from C.DATAE)) REFFOLHA, "
        "       sum(C.VADEM) as VALOR "
        "from DESPES C "
        "inner join DESDIS B on B.FICHA = C.FICHA "
        "inner join DESFOR D on D.CODIF = C.CODIF "
        "where (B.EXTRA = 'N' or B.BALCO like '3211%') and "
        "      extract(month from C.DATAE) = ? and "
        "      (coalesce(C.CATEC_ANT, C.CATEC) like '3.1%' or C.FOLHA_CTRL_ID is not null) and "
        "      c.vadem > 0 and "
        "      B.EMPRESA = ? "
        "group by C.FICHA, coalesce(C.CFPRO_ANT, B.CFPRO), coalesce(C.CATEC_ANT, C.CATEC), "
        "         C.NEMPG, D.NOME, C.DATAE, coalesce(C.REFFOLHA, right('00' || extract(month from C.DATAE), 2) || '/' || extract(year from C.DATAE)) ";
    Report r = moldura::relatorio(c, "LISTAGEM ANALÍTICA DE PESSOAL", "Analítico de Pagamento (Pessoal)", Paper::A4,
                                  Orientation::Portrait);
    r.lists.push_back(moldura::lista(db.query(sql, {std::int64_t{c.mes}, c.entidade}),
                                     kPessoal, "TOTAL"));
    // The declaration is a separate list flowing below the listing, so it prints after the total.
    r.lists.push_back(textoFixo(
        {"DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA RELACIONADAS FORAM EMPENHADAS NESTE MÊS. "},
        bodyWidth(r)));
    return r;
}

// The amount liquidated in the month counts the commitment's own liquidations plus those of its
// 'DA' annulments (negative, linked through PKEMPA). Each splice carries two month placeholders.
Report anexo09RelacaoEmpenhos(db::Attachment& db, const ContextoAnexo& c) {
    const std::string liquidadoNoMes =
        "(coalesce((select sum(z.vadem) from viewliq z "
        "          where z.pkemp = b.pkemp "
        "          and EXTRACT(MONTH FROM z.datae) = ?),0) + "
        "coalesce((select sum(z.vadem) from viewliq z "
        "          inner join despes y on y.pkemp = z.pkemp "
        "          where y.pkempa = b.pkemp "
        "          and y.vadem < 0 and y.tpem = 'DA' "
        "          and EXTRACT(MONTH FROM z.datae) = ?),0))";
    // NPROCESSADA is the commitment plus its reinforcements in the month, minus what was
    // liquidated. Reinforcements are excluded as rows by reforco is null, and only values above
    // zero at two decimals are kept.
    const std::string sql =
        "select b.PKEMP, b.ficha CODIGO, b.nempg NUMEROEMPENHO, b.datae DATAEMPENHO, d.nome FORNECEDOR, "
        "SUBSTRING(COALESCE(b.cfpro_ant, c.cfpro) FROM 1 FOR 16) || '.' || "
        "SUBSTRING(COALESCE(b.catec_ant, c.catec) FROM 1 FOR 9) AS DOTORCAMENTARIO, "
        "c.fongrupo || c.foncodigo AS FONTE, " +
        liquidadoNoMes +
        " as PROCESSADA, "
        "((sum(b.vadem) + "
        "coalesce((select sum(z.vadem) from despes z "
        " where z.pkempa = b.pkemp and z.reforco = 'S' "
        " and EXTRACT(MONTH FROM z.datae) = ?),0)) - " +
        liquidadoNoMes +
        ") as NPROCESSADA "
        "from despes b "
        "inner join desdis c on c.ficha = b.ficha "
        "INNER JOIN DESFOR d ON d.CODIF = b.CODIF "
        "where c.extra = 'N' "
        "and EXTRACT(MONTH FROM b.datae) = ? "
        "and c.empresa = ? "
        "and cast(b.vadem as numeric(14,2)) > 0 and b.reforco is null "
        "group by b.pkemp, b.ficha, b.nempg, b.datae, COALESCE(b.cfpro_ant, c.cfpro), COALESCE(b.catec_ant, c.catec), "
        "c.fongrupo, c.foncodigo, d.nome ";
    const std::int64_t mes = c.mes;
    // Six month values bind before the entity: four from the two liquidadoNoMes splices, one for
    // reinforcements and one for the month filter.
    const db::DataSet linhas = db.query(sql, {mes, mes, mes, mes, mes, mes, c.entidade});
    Report r = moldura::relatorio(c, "RELAÇÃO ANALÍTICA DE EMPENHOS ", "Relação de Empenhos", Paper::A4,
                                  Orientation::Portrait);
    const std::vector<Coluna> colunas{
        {"FICHA", "CODIGO", 12, Format::Digits, 4},
        {"EMP. ", "NUMEROEMPENHO", 16, Format::Digits, 7},
        {"DATA", "DATAEMPENHO", 16},
        {"FORNECEDOR", "FORNECEDOR", 50, Format::Text, 0, false, true},
        {"DOT. ORCAMENTARIA ", "DOTORCAMENTARIO", 46},
        {"FONTE", "FONTE", 12},
        {"PROCESSADAS", "PROCESSADA", 21, Format::Money, 0, true},
        {"N.PROCESSADAS", "NPROCESSADA", 21, Format::Money, 0, true},
    };
    // The query has no ORDER BY, so the rows pass through sortedBy on CODIGO before listing.
    r.lists.push_back(moldura::lista(sortedBy(linhas, {"CODIGO"}), colunas, "TOTAL.:"));
    r.lists.push_back(textoFixo({"CERTIFICAMOS PARA OS DEVIDOS FINS QUE OS EMPENHOS SUPRA DESCRITOS, FORAM DEVIDAMENTE EMITIDOS",
                                 "E OS COMPROVANTES ENCONTRAM-SE ARQUIVADOS SOB A GUARDA DESTE CONTROLE INTERNO. "},
                                bodyWidth(r)));
    return r;
}

// Lists extra-budget accounts of the entity whose revenue or expense in the month is non-zero,
// ordered by description. Each subquery string holds one month placeholder and appears twice, in
// the select and in the filter. Parameters therefore bind as month, month, entity, month, month.
Report anexo11ReceitaDespesaExtra(db::Attachment& db, const ContextoAnexo& c) {
    const std::string despesa =
        "cast(coalesce((select sum(z.valor) from rateio_pagamento z "
        "inner join despes y on y.pkemp = z.pkemp "
        "inner join desdis x on x.ficha = y.ficha "
        "where x.ficha_extra = a.extra "
        "and x.empresa = a.empresa "
        "and extract(month from z.dtlan) = ?),0) as numeric(14,2))";
    const std::string receita =
        "cast(coalesce((select sum(z.varec) from receit z "
        "inner join recdis x on x.ficha = z.ficha "
        "where x.ficha_extra = a.extra "
        "and x.empresa = a.empresa "
        "and extract(month from z.dtlan) = ?),0) as numeric(14,2))";
    const std::string sql = "select a.extra, a.descricao, " + despesa + " as valordespesa, " + receita +
                            " as valorreceita "
                            "from extra a "
                            "where a.balco not like '3211%' "
                            "and a.empresa = ? "
                            "and ((" + despesa + " <> 0) or (" + receita + " <> 0)) "
                            "order by 2 ";
    const std::int64_t mes = c.mes;
    Report r = moldura::relatorio(c, "RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA",
                                  "Relação Receita e Despesas Extras", Paper::A4, Orientation::Portrait, false);
    // Receita is printed before Despesa although the query selects despesa first. Columns bind by
    // field name, not position.
    const std::vector<Coluna> colunas{
        {"Ficha Extra", "EXTRA", 20},
        {"Descrição", "DESCRICAO", 114, Format::Text, 0, false, true},
        {"Receita", "VALORRECEITA", 30, Format::Money, 0, true},
        {"Despesa", "VALORDESPESA", 30, Format::Money, 0, true},
    };
    r.lists.push_back(moldura::lista(db.query(sql, {mes, mes, c.entidade, mes, mes}), colunas, "Total Geral:"));
    return r;
}

}  // namespace lurpa::reports
