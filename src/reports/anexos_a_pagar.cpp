// The payables statements: what the entity still owes of this year's commitments (03) and of
// the commitments carried over from earlier years (10). Each reads several queries and joins
// them in memory before printing.

#include <map>
#include <tuple>

#include "reports/anexo.h"
#include "reports/anexo_moldura.h"
#include "reports/layer/memory_source.h"

namespace lurpa::reports {
namespace {

using moldura::Coluna;

// The absolute value, used so that balances print without sign.
Decimal positivo(const Decimal& d) { return d < Decimal() ? -d : d; }

// A money column summed in the totals; the empty default group leaves it without a group caption.
Coluna dinheiro(const char* titulo, const char* campo, double largura, const char* grupo = "") {
    return {titulo, campo, largura, Format::Money, 0, true, false, grupo};
}

// A commitment as the statement 03's queries name it: budget line, number and date.
using ChaveEmpenho = std::tuple<std::int64_t, std::int64_t, Date>;

// A null date keys as a default Date, so undated rows with the same budget line and number still
// match one another.
ChaveEmpenho chaveDe(const db::Row& r, const char* ficha, const char* emp, const char* data) {
    const db::Field d = r[data];
    return {r[ficha].asInt(), r[emp].asInt(), d.isNull() ? Date{} : d.asDate()};
}

// The value of column of the last row read for each key (as a filtered data set leaves it).
std::map<ChaveEmpenho, Decimal> ultimoPorEmpenho(const db::DataSet& rows, const char* coluna) {
    std::map<ChaveEmpenho, Decimal> out;
    for (const db::Row r : rows) out[chaveDe(r, "FICHA", "EMP", "DATA")] = r[coluna].asDecimal();
    return out;
}

// A commitment missing from the map counts as zero.
Decimal valorDe(const std::map<ChaveEmpenho, Decimal>& m, const ChaveEmpenho& k) {
    const auto it = m.find(k);
    return it == m.end() ? Decimal() : it->second;
}

}  // namespace

Report anexo03DespesaAPagar(db::Attachment& db, const ContextoAnexo& c) {
    const db::Value ini = c.inicioDoMes(), fim = c.fimDoMes(), entidade = c.entidade;
    // Liquidated up to the month's end: the commitment's own liquidations plus those of its
    // negative 'DA' commitments pointing at it through pkempa; it takes fim twice.
    const std::string liquidado =
        "(coalesce((select sum(z.vadem) from viewliq z "
        "          where z.pkemp = b.pkemp "
        "          and z.datae <= ?),0) + "
        "coalesce((select sum(z.vadem) from viewliq z "
        "          inner join despes y on y.pkemp = z.pkemp "
        "          where y.pkempa = b.pkemp "
        "          and y.vadem < 0 and y.tpem = 'DA' "
        "          and z.datae <= ?),0))";
    // The commitment's amount plus its reinforcements (reforco 'S') dated up to the month's end;
    // it takes fim once.
    const std::string comReforcos =
        "(sum(b.vadem) + "
        "coalesce((select sum(z.vadem) from despes z "
        "          where z.pkempa = b.pkemp and z.reforco = 'S' "
        "          and z.datae <= ?),0))";
    // Its parameters are seven fim and the entity: comReforcos and liquidado each appear twice (1
    // + 2 + 1 + 2), then the date bound. Reinforcements themselves and non-positive commitments
    // are left out, being counted in their parent's tot.
    const db::DataSet empenhos = db.query(
        "select b.pkemp, b.ficha, b.nempg as emp, b.datae as data, d.nome, "
        "SUBSTRING(c.cfpro FROM 1 FOR 2) || '.' || b.catec || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, " +
            comReforcos + " tot, " + liquidado + " as proc, (" + comReforcos + " - " + liquidado +
            ") as nproc "
            "from despes b "
            "inner join desdis c on c.ficha = b.ficha "
            "INNER JOIN DESFOR d ON d.CODIF = b.CODIF "
            "where c.extra = 'N' "
            "and b.datae <= ? "
            "and c.empresa = ? "
            "and cast(b.vadem as numeric(14,2)) > 0 and b.reforco is null "
            "group by b.pkemp, b.ficha, b.nempg, b.datae, c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo, d.nome "
            "order by 3",
        {fim, fim, fim, fim, fim, fim, fim, entidade});
    // Commitments dated in the month; a reinforcement takes its parent's date, so its amount keys
    // with the parent in saldoMes.
    const db::DataSet inscritos = db.query(
        "select b.ficha, b.nempg AS EMP, "
        "case when coalesce(b.reforco,'N') = 'S' then e.datae else b.datae end AS DATA, "
        "SUBSTRING(c.cfpro FROM 1 FOR 2) || '.' || b.catec || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, "
        "d.nome, sum(b.vadem) as valorinsc "
        "from despes b "
        "inner join desdis c on c.ficha = b.ficha "
        "INNER JOIN DESFOR d ON d.CODIF = b.CODIF "
        "left join despes e on e.pkemp = b.pkempa "
        "where c.extra = 'N' and b.datae >= ? and b.datae <= ? "
        "and c.empresa = ? "
        "and cast(b.vadem as numeric(14,2)) > 0 "
        "group by b.ficha, b.nempg, "
        "case when coalesce(b.reforco,'N') = 'S' then e.datae else b.datae end, "
        "c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo, d.nome",
        {ini, fim, entidade});
    // P rows are the month's payments; A rows are the month's negative commitments, keyed by the
    // parent's budget line and date and turned positive by the * -1.
    const db::DataSet baixas = db.query(
        "select CAST('P' AS VARCHAR(1)) TP, a.ficha, b.nempg AS EMP, b.datae AS DATA, "
        "SUBSTRING(c.cfpro FROM 1 FOR 11) || '.' || SUBSTRING(b.catec FROM 1 FOR 9) || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, "
        "sum(a.vapag) as pagomes "
        "from viewvapag a inner join despes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha "
        "where c.extra = 'N' and a.dtpag >= ? and a.dtpag <= ? "
        "and c.empresa = ? "
        "group by a.ficha, b.nempg, b.datae, c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo "
        "UNION "
        "select CAST('A' AS VARCHAR(1)) TP, d.ficha, b.nempg AS EMP, d.datae AS DATA, "
        "SUBSTRING(c.cfpro FROM 1 FOR 11) || '.' || SUBSTRING(b.catec FROM 1 FOR 9) || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, "
        "sum(b.vadem * -1) as pagomes "
        "from despes b inner join desdis c on c.ficha = b.ficha left join despes d on d.pkemp = b.pkempa "
        "where c.extra = 'N' and b.datae >= ? AND b.datae <= ? "
        "and c.empresa = ? "
        "and b.vadem < 0 "
        "group by d.ficha, b.nempg, d.datae, c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo ",
        {ini, fim, entidade, ini, fim, entidade});
    // The same two parts as baixas, summed up to the month's end without a lower bound.
    const db::DataSet acumulados = db.query(
        "select a.ficha, b.nempg AS EMP, b.datae AS DATA, "
        "SUBSTRING(c.cfpro FROM 1 FOR 11) || '.' || SUBSTRING(b.catec FROM 1 FOR 9) || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, "
        "sum(a.vapag) as acumes "
        "from viewvapag a inner join despes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha "
        "where c.extra = 'N' and a.dtpag <= ? "
        "and c.empresa = ? "
        "group by a.ficha, b.nempg, b.datae, c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo "
        "UNION "
        "select d.ficha, b.nempg AS EMP, d.datae AS DATA, "
        "SUBSTRING(c.cfpro FROM 1 FOR 12) || '.' || SUBSTRING(b.catec FROM 1 FOR 9) || ' / ' || c.fongrupo||c.foncodigo || '.' || b.vingrupo AS DOTACAO, "
        "sum(b.vadem * -1) as acumes "
        "from despes b inner join desdis c on c.ficha = b.ficha left join despes d on d.pkemp = b.pkempa "
        "where c.extra = 'N' and b.datae <= ? "
        "and c.empresa = ? "
        "and b.vadem < 0 "
        "group by d.ficha, b.nempg, d.datae, c.cfpro, b.catec, c.fongrupo, c.foncodigo, b.vingrupo ",
        {fim, entidade, fim, entidade});

    const auto saldoMes = ultimoPorEmpenho(inscritos, "VALORINSC");
    const auto baixaMes = ultimoPorEmpenho(baixas, "PAGOMES");
    const auto acumulado = ultimoPorEmpenho(acumulados, "ACUMES");
    std::map<ChaveEmpenho, Decimal> anulado;  // every annulment of the month, summed
    for (const db::Row r : baixas)
        if (r["TP"].asString() == "A") anulado[chaveDe(r, "FICHA", "EMP", "DATA")] += r["PAGOMES"].asDecimal();

    db::DataSet temp({{"FICHA"}, {"EMP"}, {"DOTACAO"}, {"DATA"}, {"NOME"}, {"PROCESSADO"}, {"NPROCESSADO"},
                      {"TOTAL"}, {"SALDOMES"}, {"BAIXAMES"}, {"ACUMULADOMES"}, {"SALDOATUALP"}, {"SALDOATUALNP"}});
    for (const db::Row r : empenhos) {
        const ChaveEmpenho k = chaveDe(r, "FICHA", "EMP", "DATA");
        const Decimal processado = r["PROC"].asDecimal(), total = r["TOT"].asDecimal();
        const Decimal baixa = valorDe(baixaMes, k), acumes = valorDe(acumulado, k);
        // Example: total 1000, processed 600, paid to date 400, annulled this month 100 give
        // saldoP |600 − 400| = 200 and saldoNP |1000 − 600| − 100 = 300.
        const Decimal saldoP = positivo(processado - acumes);
        const Decimal saldoNP = positivo(total - processado) - valorDe(anulado, k);
        // A commitment with no balance left and no payment in the month is not listed.
        if (saldoP <= Decimal() && saldoNP <= Decimal() && baixa <= Decimal()) continue;
        temp.addRow({r["FICHA"].value(), r["EMP"].value(), r["DOTACAO"].value(), r["DATA"].value(), r["NOME"].value(),
                     processado, r["NPROC"].asDecimal(), total, valorDe(saldoMes, k), baixa, acumes, saldoP, saldoNP});
    }

    Report rel = moldura::relatorio(c, "RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA", "Despesa a Pagar",
                                    Paper::A4, Orientation::Landscape);
    const std::vector<Coluna> colunas{
        {"EMP", "EMP", 12},
        {"FICHA", "FICHA", 12},
        {"DATA", "DATA", 16},
        {"DOTAÇÃO", "DOTACAO", 52, Format::Text, 0, false, true},
        {"CREDOR", "NOME", 49, Format::Text, 0, false, true},
        dinheiro("NO MÊS ", "SALDOMES", 17),
        dinheiro("PROCESSADO", "PROCESSADO", 17, "TOTAL INSCRITO "),
        dinheiro("NÃO PROCES.", "NPROCESSADO", 17, "TOTAL INSCRITO "),
        dinheiro("TOTAL", "TOTAL", 17, "TOTAL INSCRITO "),
        dinheiro("BAIXA MÊS", "BAIXAMES", 17),
        dinheiro("ACUM.", "ACUMULADOMES", 17),
        dinheiro("PROCESSADO", "SALDOATUALP", 17, "SALDO ATUAL"),
        dinheiro("NÃO PROCES.", "SALDOATUALNP", 17, "SALDO ATUAL"),
    };
    // Rows print in order of the creditor's name.
    rel.lists.push_back(moldura::lista(sortedBy(temp, {"NOME"}), colunas, "TOTAL"));
    return rel;
}

Report anexo10RestosAPagar(db::Attachment& db, const ContextoAnexo& c) {
    // inicioDoAno and fim are the dates CALCULA_APAGAR is run at: the year's start for commitments
    // of earlier years and the month's end for this year's.
    const db::Value inicioDoAno = Date{c.ano, 1, 1}, fim = c.fimDoMes(), entidade = c.entidade,
                    ano = std::int64_t{c.ano};
    const std::string colunas =
        "select A.FICHA, A.PKEMP, A.NEMPG, DESPES.DATAE DATA, DESFOR.CODIF || ' - ' || DESFOR.NOME as NOME, "
        "DESFOR.NOME as ordem, "
        "substring(coalesce(DESPES.CFPRO_ANT, DESDIS.CFPRO) from 1 for 16) || '.' || "
        "substring(coalesce(DESPES.CATEC_ANT, DESDIS.CATEC) from 1 for 12) || ' / ' || "
        "coalesce(DESPES.FRG, DESDIS.FONGRUPO) || coalesce(DESPES.FRC, DESDIS.FONCODIGO) || '.' || DESPES.VINCODIGO as DOTACAO, "
        "A.PROCESSADO, A.NPROCESSADO ";
    const std::string juncoes =
        "inner join DESPES on DESPES.PKEMP = A.PKEMP "
        "inner join DESFOR on DESFOR.CODIF = DESPES.CODIF "
        "inner join DESDIS on DESDIS.FICHA = DESPES.FICHA "
        "where DESDIS.BALCO like '3211%' and "
        "      DESDIS.EXTRA = 'S' and "
        "      DESDIS.EMPRESA = ? AND ";
    // Parameters in order: the year's start, entity and year for the first part, then the month's
    // end, entity and year for the second; order by 6 sorts on ORDEM, the creditor's name.
    const db::DataSet dados = db.query(colunas + "from CALCULA_APAGAR(?) A " + juncoes +
                                           " extract(year from DESPES.DATAE) < ? "
                                           "union all " +
                                           colunas + "from CALCULA_APAGAR(?) A " + juncoes +
                                           " extract(year from DESPES.DATAE) = ? "
                                           "order by 6 ",
                                       {inicioDoAno, entidade, ano, fim, entidade, ano});

    const std::string restos =
        "INNER JOIN DESPES ON DESPES.PKEMP=A.PKEMP "
        "INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
        "WHERE DESDIS.BALCO LIKE '3211%' ";
    // Per commitment, payments and annulled amounts up to the month's end.
    const db::DataSet pago = db.query(
        "SELECT A.PKEMP, SUM(coalesce(A.VAPAG,0)) VAPAG, SUM(coalesce(A.VADEMANULA,0)) ANULA "
        "FROM CALCULA_SITUACAO_COM_ANULACAO(?) A " + restos + "AND DESDIS.EXTRA='S' AND DESDIS.EMPRESA= ? GROUP BY A.PKEMP ",
        {fim, entidade});
    // Payments of carried-over commitments liquidated in this year (rproc 'N') or before
    // ('S'), on the commitment itself or through its sub-commitments.
    auto pagos = [&](bool porSubempenho, bool desteAno) {
        // By sub-commitment, the liquidation is reached through DESSUB; otherwise only commitments
        // with SUBEM = 0 are read, so a commitment with sub-commitments is counted by the other
        // branch alone. The year boundary is built as '01.01.' joined to CADCLI.MEXER, and rproc
        // is 'N' for this year and 'S' for earlier.
        const std::string sub = porSubempenho
                                    ? "INNER JOIN DESSUB ON DESSUB.PKEMP = A.PKEMP AND DESSUB.NUMSUB = A.NUMSUB "
                                      "INNER JOIN VIEWLIQ ON VIEWLIQ.PKEMP = DESSUB.PKEMP AND VIEWLIQ.NUMSUB = DESSUB.NUMLIQ "
                                    : "INNER JOIN VIEWLIQ ON VIEWLIQ.PKEMP = DESPES.PKEMP ";
        return db.query(
            "SELECT A.PKEMP, SUM(A.VALOR) VAPAG FROM RATEIO_PAGAMENTO A "
            "INNER JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
            "INNER JOIN DESCON ON DESCON.CONTA=A.CONTA " +
                sub +
                "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                "WHERE A.DTLAN <= ? AND DESDIS.EXTRA='S' " +
                (porSubempenho ? "" : "AND DESPES.SUBEM = 0 ") + "AND VIEWLIQ.DATAE " + (desteAno ? ">=" : "<") +
                " '01.01.'||(SELECT MEXER FROM CADCLI) AND DESDIS.BALCO LIKE '3211%' "
                "AND DESDIS.EMPRESA= ? AND DESDIS.rproc = ? GROUP BY A.PKEMP",
            {fim, entidade, std::string(desteAno ? "N" : "S")});
    };
    // A PKEMP read twice keeps the value read last.
    auto porEmpenho = [](const db::DataSet& rows, const char* coluna) {
        std::map<std::int64_t, Decimal> m;
        for (const db::Row r : rows) m[r["PKEMP"].asInt()] = r[coluna].asDecimal();
        return m;
    };
    const auto anuladoTotal = porEmpenho(pago, "ANULA"), baixaP = porEmpenho(pago, "VAPAG");
    // Four queries: own and sub-commitment payments, each liquidated in this year (NP) or before
    // (P).
    const auto empPagoNP = porEmpenho(pagos(false, true), "VAPAG"), subPagoNP = porEmpenho(pagos(true, true), "VAPAG");
    const auto empPagoP = porEmpenho(pagos(false, false), "VAPAG"), subPagoP = porEmpenho(pagos(true, false), "VAPAG");
    auto de = [](const std::map<std::int64_t, Decimal>& m, std::int64_t k) {
        const auto it = m.find(k);
        return it == m.end() ? Decimal() : it->second;
    };

    db::DataSet calc({{"PKEMP"}, {"NEMPG"}, {"DATA"}, {"DOTACAO"}, {"NOME"}, {"ORDEM"}, {"INSCRITO"}, {"PROCESSADO"},
                      {"NPROCESSADO"}, {"PAGOP"}, {"PAGONP"}, {"ANULADO"}, {"SALDO"}});
    for (const db::Row r : dados) {
        const std::int64_t pk = r["PKEMP"].asInt();
        const Decimal processado = r["PROCESSADO"].asDecimal(), nprocessado = r["NPROCESSADO"].asDecimal();
        const Decimal anula = de(anuladoTotal, pk);
        Decimal pagoP = de(subPagoP, pk) + de(empPagoP, pk);
        Decimal pagoNP = de(subPagoNP, pk) + de(empPagoNP, pk);
        // Payment beyond a part moves to the other: processed 100, not processed 50, pagoP 130 and
        // pagoNP 0 become pagoP 100 and pagoNP 30. With both parts zero the payments stay as read.
        if (processado != Decimal() || nprocessado != Decimal()) {
            if (pagoP > processado) {
                pagoNP += pagoP - processado;
                pagoP = processado;
            }
            if (pagoNP > nprocessado) {
                pagoP += pagoNP - nprocessado;
                pagoNP = nprocessado;
            }
        }
        // Example: 100 + 50 − 80 paid − |−20| annulled gives a balance of 50.
        const Decimal saldo = positivo(nprocessado + processado - de(baixaP, pk) - positivo(anula));
        calc.addRow({pk, r["NEMPG"].value(), r["DATA"].value(), r["DOTACAO"].value(), r["NOME"].value(),
                     r["ORDEM"].value(), nprocessado + processado, processado, nprocessado, pagoP, pagoNP, anula, saldo});
    }

    Report rel = moldura::relatorio(c, "RELAÇÃO DE RESTOS A PAGAR", "Relação de Restos a Pagar", Paper::A4,
                                    Orientation::Landscape);
    // PAGOP prints under PERÍODO and PAGONP under ACUMULADO, both grouped under TOTAL BAIXADO.
    const std::vector<Coluna> cols{
        {"EMP", "PKEMP", 12, Format::Digits, 4},
        {"PROCES.", "NEMPG", 14},
        {"DATA", "DATA", 16},
        {"DOTAÇÃO/FONTE", "DOTACAO", 58, Format::Text, 0, false, true},
        {"CREDOR", "NOME", 49, Format::Text, 0, false, true},
        dinheiro("INSCRITO", "INSCRITO", 16, "TOTAL INSCRITO "),
        dinheiro("PROCES.", "PROCESSADO", 16, "TOTAL INSCRITO "),
        dinheiro("N.PROCES.", "NPROCESSADO", 16, "TOTAL INSCRITO "),
        dinheiro("PERÍODO", "PAGOP", 16, "TOTAL BAIXADO"),
        dinheiro("ACUMULADO", "PAGONP", 16, "TOTAL BAIXADO"),
        dinheiro("CANCELADO", "ANULADO", 16),
        dinheiro("SALDO ATUAL", "SALDO", 16),
    };
    rel.lists.push_back(moldura::lista(calc, cols, "TOTAL"));  // by the creditor's name, as read
    return rel;
}

}  // namespace lurpa::reports
