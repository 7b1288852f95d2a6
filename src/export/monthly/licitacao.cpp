/*
 * Builds the SQL text and row values shared by the monthly bidding files. homologadosNoMes makes
 * the condition that each query builder places after WHERE. To make that condition and the key
 * columns resolve, the builders join CADLIC as LI, CADLICITACAO as LA, TABEMPRESA as T and the
 * unit join of unidadeDoProcesso. The key and certificate column lists name their results, and
 * chaveDoProcesso, certidoes and the DetailIndex helpers read rows back by those same names.
 * escopoDeItens and escopoDasPropostas unite a global, a lot and an item part, whose conditions
 * exclude one another, and sort the union by the caller's order.
 */
#include "export/monthly/licitacao.h"

#include <cstdint>

#include "base/funcoes.h"
#include "export/monthly/common.h"

namespace lurpa::exporter::licitacao {

// Each index groups detail rows by the named columns, so the detail query must select them under
// these exact names. porItem and porProposta rely on the nroLote and nroItem aliases that the part
// column builders give.
db::DetailIndex porProcesso(const db::DataSet& detalhe) { return {detalhe, {"NUMLIC"}}; }
db::DetailIndex porLicitante(const db::DataSet& detalhe) { return {detalhe, {"NUMLIC", "CODIF"}}; }
db::DetailIndex porItem(const db::DataSet& detalhe) { return {detalhe, {"NUMLIC", "nroLote", "nroItem"}}; }
db::DetailIndex porProposta(const db::DataSet& detalhe) { return {detalhe, {"NUMLIC", "CODIF", "nroLote", "nroItem"}}; }

// modalidades and depoisDoComp are inserted as they stand. Each must therefore be a condition
// ending in a space, because 'AND' follows it directly. The three placeholders take ctx.mes,
// ctx.exercicio and ctx.entidade in that order, and they test the month and year of LI.DTHOM and
// the entity T.EMPRESA. The result ends in a space so that 'ORDER BY' can follow.
db::Sql homologadosNoMes(const RunContext& ctx, std::string_view modalidades, std::string_view depoisDoComp) {
    return db::Sql(std::string(modalidades) + "AND LI.COMP = '3' " + std::string(depoisDoComp) +
                       "AND (EXTRACT(MONTH FROM LI.DTHOM) = ?) "
                       "AND (EXTRACT(YEAR FROM LI.DTHOM) = ?) "
                       "AND T.EMPRESA IN (?) ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade});
}

// Joins 'expression AS name' pairs with ', ', and an empty list gives an empty string. For
// example, {LI.ANO, exercicioLicitacao} and {LI.NUMERO, nroProcessoLicitatorio} give 'LI.ANO AS
// exercicioLicitacao, LI.NUMERO AS nroProcessoLicitatorio'.
std::string lista(const Colunas& colunas) {
    std::string texto;
    for (const Coluna& c : colunas) {
        if (!texto.empty()) texto += ", ";
        texto += c.expressao + " AS " + c.nome;
    }
    return texto;
}

// Returns only the names. An outer query uses these to refer to columns an inner query aliased
// with lista, as classificacaoOrcamentaria does in its GROUP BY and ORDER BY.
std::string nomes(const Colunas& colunas) {
    std::string texto;
    for (const Coluna& c : colunas) {
        if (!texto.empty()) texto += ", ";
        texto += c.nome;
    }
    return texto;
}

// The NOT EXISTS repeats the first branch's join conditions. A process with a matching item
// therefore falls only in the first branch, and one without such an item falls only in the second.
// The text refers to LI, so LI must be joined before it, and it begins and ends with a space.
std::string unidadeDoProcesso() {
    // The unit of the process's lowest item whose cost centre belongs to a unit, and a null unit
    // for a process without one. Every process has its row, so the join is an inner one: the
    // engine reads the numbered items once, where a left join to them numbered them all again
    // for every row of the file.
    return " INNER JOIN (SELECT U.NUMLIC, U.CODAUDESP FROM ("
           "SELECT IL.NUMLIC, TU.CODAUDESP, "
           "ROW_NUMBER() OVER (PARTITION BY IL.NUMLIC ORDER BY IL.ITEM, TU.CODLO) AS ORDEM "
           "FROM TABUNIDADE TU "
           "INNER JOIN CENTROCUSTO CC ON CC.PODER = TU.PODER AND CC.ORGAO = TU.ORGAO "
           "AND (COALESCE(CC.UNIDADE, '00') = TU.UNIDADE) "
           "INNER JOIN CADPROLIC IL ON IL.CODCCUSTO = CC.CODCCUSTO) U "
           "WHERE U.ORDEM = 1 "
           "UNION ALL SELECT SL.NUMLIC, CAST(NULL AS INTEGER) FROM CADLIC SL WHERE NOT EXISTS ("
           "SELECT 1 FROM CADPROLIC IL INNER JOIN CENTROCUSTO CC ON CC.CODCCUSTO = IL.CODCCUSTO "
           "INNER JOIN TABUNIDADE TU ON TU.PODER = CC.PODER AND TU.ORGAO = CC.ORGAO "
           "AND TU.UNIDADE = COALESCE(CC.UNIDADE, '00') WHERE IL.NUMLIC = SL.NUMLIC)) UP ON UP.NUMLIC = LI.NUMLIC ";
}

// The list is built once, on the first call. Callers put lista of it into their SELECT, and
// chaveDoProcesso reads the same four names back from the rows.
const Colunas& colunasDaChave() {
    static const Colunas chave = {
        {std::string(kCodOrgao), "codOrgao"},
        {std::string(kCodUnidade), "codUnidade"},
        {"LI.ANO", "exercicioLicitacao"},
        {"LI.NUMERO", "nroProcessoLicitatorio"},
    };
    return chave;
}

// Of nroProcessoLicitatorio, only the numero part that separaProcesso splits off goes into the
// key. The other three values pass through as read.
Valores chaveDoProcesso(const db::Row& r) {
    return {r["codOrgao"], r["codUnidade"], r["exercicioLicitacao"],
            separaProcesso(r["nroProcessoLicitatorio"].asString()).numero};
}

// colunas is appended right after the key list, so it must be empty or start with ', ', as JGL's
// ', LI.DTREAL AS dtJulgamento' does. The result has one row per CADLICITACAO process, in NUMLIC
// order.
db::Sql processosDoMes(const db::Sql& selecao, std::string_view colunas) {
    return "SELECT LA.NUMLIC, " + lista(colunasDaChave()) + std::string(colunas) +
           " FROM CADLICITACAO LA INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() + "WHERE " + selecao + "ORDER BY LA.NUMLIC ";
}

// Picks the lowest CODPUBL per process, counting only EDITAL = 'S' rows when soEdital is set, then
// joins that publication as PUB. Both joins are left joins, so a process without publications
// keeps null PUB columns. LI must be joined before this text.
std::string primeiraPublicacao(bool soEdital) {
    return std::string(" LEFT JOIN (SELECT PB.NUMLIC, MIN(PB.CODPUBL) AS CODPUBL FROM PUBLICLIC PB ") +
           (soEdital ? "WHERE PB.EDITAL = 'S' " : "") +
           "GROUP BY PB.NUMLIC) PP ON PP.NUMLIC = LI.NUMLIC "
           "LEFT JOIN PUBLICLIC PUB ON PUB.NUMLIC = PP.NUMLIC AND PUB.CODPUBL = PP.CODPUBL ";
}

// Passes the lot's text to StrZero with width 4, the width of every nroLote field in these files.
std::string nroLote(const db::Field& lote) { return StrZero(lote.asString(), 4); }

namespace {

struct Modalidade {
    std::string_view modlic;
    std::string_view codigo;
};

// The invitation, price-taking and competition codes exist in two generations of the
// purchasing module; both map to the same court code.
constexpr Modalidade kModalidades[] = {
    {"CCO2", "1"}, {"TOM3", "2"}, {"CON4", "3"}, {"CCO5", "1"}, {"TOM6", "2"}, {"CON7", "3"},
    {"PP01", "5"}, {"PE01", "6"}, {"LEIL", "7"}, {"CS01", "4"},
};

}  // namespace

// A linear search in which the first equal modlic wins. For example, 'TOM6' and 'TOM3' both give
// '2', while an unlisted code gives '0'.
std::string codModalidadeLicita(std::string_view modlic) {
    for (const Modalidade& m : kModalidades) {
        if (m.modlic == modlic) return std::string(m.codigo);
    }
    return "0";
}

// CODTIP is trimmed first. '01' maps to type '2' and '02' to type '1', and both use INSMF as the
// number. Any other code, including null, gives type '3' and ESTRANGEIRO_DOC. f is the table
// alias, and sufixo is appended to both names, so ('S', 'Socio') yields tipoDocumentoSocio and
// nroDocumentoSocio.
Colunas documentoDoFornecedor(std::string_view f, std::string_view sufixo) {
    const std::string a(f);
    return {
        {"CASE TRIM(" + a + ".CODTIP) WHEN '01' THEN '2' WHEN '02' THEN '1' ELSE '3' END",
         "tipoDocumento" + std::string(sufixo)},
        {"CASE WHEN TRIM(" + a + ".CODTIP) IN ('01', '02') THEN " + a + ".INSMF ELSE " + a + ".ESTRANGEIRO_DOC END",
         "nroDocumento" + std::string(sufixo)},
    };
}

// tipoResponsabilidade is the NUMERO that PEGA_NUMERO returns for the first two characters of
// NOME_FASE, with '0' prefixed. An empty digit string thus casts to 0, and '3' becomes '03', which
// casts to 3. Only people whose DESFOR row has CODTIP '02' are joined. Rows come in NUMLIC, then
// FL.ID order.
db::Sql responsaveisDasFases(const Colunas& chave, const db::Sql& selecao) {
    return "SELECT LA.NUMLIC, " + lista(chave) +
           ", CAST(('0' || (SELECT TRIM(X.NUMERO) FROM PEGA_NUMERO(SUBSTRING(FL.NOME_FASE FROM 1 FOR 2)) X)) "
           "AS INTEGER) AS tipoResponsabilidade, "
           "F.INSMF, F.NOMEFOR, F.CARGO, F.ENDER, F.BAIRRO, F.CEPCI, F.UF, F.CEP, F.TELEF, F.EMAIL "
           "FROM RESPFASELIC FL INNER JOIN CADLICITACAO LA ON LA.NUMLIC = FL.NUMLIC "
           "INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN DESFOR F ON F.CODIF = FL.CODIF AND F.CODTIP = '02' "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() + "WHERE " + selecao + "ORDER BY LA.NUMLIC, FL.ID ";
}

namespace {

// alias forms the join aliases C and W followed by it, padrao is the LIKE pattern tested on
// DESCCERTIDAO, and nome is the suffix of the output column names.
struct Certidao {
    std::string_view alias;
    std::string_view padrao;
    std::string_view nome;
};

// The order of this array fixes the order of the certificate columns and values. The CNDT row is
// found by the word NEGATIVA in the certificate's description.
constexpr Certidao kCertidoes[] = {
    {"INSS", "%INSS%", "INSS"},
    {"FGTS", "%FGTS%", "FGTS"},
    {"CNDT", "%NEGATIVA%", "CNDT"},
};

}  // namespace

// Adds one pair of left joins per kind, so a bidder without that certificate keeps nulls in its
// columns. The ON clauses read FL.NUMLIC, FL.SESSAO and FL.CODIF, so FL must already be joined.
// For INSS the aliases are CINSS and WINSS, the names HBL tests for its habilitado column.
std::string juncaoDasCertidoes() {
    std::string texto;
    for (const Certidao& c : kCertidoes) {
        const std::string k(c.alias);
        // The lowest code of the kind among the certificates of the bidder's session, then
        // that certificate.
        texto += " LEFT JOIN (SELECT X.NUMLIC, X.SESSAO, X.CODIF, MIN(W.CODCRC) AS CODCRC FROM DESFORCRC W "
                 "INNER JOIN DESFORCRC_LIC X ON X.CODCRC = W.CODCRC WHERE (W.DESCCERTIDAO LIKE '" +
                 std::string(c.padrao) + "') GROUP BY X.NUMLIC, X.SESSAO, X.CODIF) C" + k + " ON C" + k +
                 ".NUMLIC = FL.NUMLIC AND C" + k + ".SESSAO = FL.SESSAO AND C" + k + ".CODIF = FL.CODIF " +
                 "LEFT JOIN DESFORCRC W" + k + " ON W" + k + ".CODCRC = C" + k + ".CODCRC";
    }
    return texto + " ";
}

// The list is built once: three columns per kind, in kCertidoes order, nine in all. For example,
// WINSS.DOCNUMCRC AS nroCertidaoINSS comes first, then its emission and validity dates.
const Colunas& colunasDasCertidoes() {
    static const Colunas colunas = [] {
        Colunas c;
        for (const Certidao& k : kCertidoes) {
            const std::string w = "W" + std::string(k.alias);
            const std::string nome(k.nome);
            c.push_back({w + ".DOCNUMCRC", "nroCertidao" + nome});
            c.push_back({w + ".DATAEMICRC", "dtEmissao" + nome});
            c.push_back({w + ".DATAFIM", "dtValidade" + nome});
        }
        return c;
    }();
    return colunas;
}

// Reads the nine values back by name, in the order colunasDasCertidoes lists them.
Valores certidoes(const db::Row& r) {
    Valores v;
    for (const Coluna& c : colunasDasCertidoes()) v.emplace_back(r[c.nome]);
    return v;
}

namespace {

// The three conditions exclude one another. Global and lot differ on whether the status row's
// LOTELIC is empty, and item requires DISCR7 without GLOBAL. A status row that has GLOBAL together
// with an item, or lacks both GLOBAL and an item, matches no part and is left out.
constexpr std::string_view kCondicaoGlobal =
    "(COALESCE(LI.DISCR7, '') LIKE '%GLOBAL%') AND (COALESCE(S.ITEM, -1) = -1)  AND (COALESCE(S.LOTELIC, '') = '')";
constexpr std::string_view kCondicaoLote =
    "(COALESCE(LI.DISCR7, '') LIKE '%GLOBAL%') AND (COALESCE(S.ITEM, -1) = -1)  AND (COALESCE(S.LOTELIC, '') <> '')";
constexpr std::string_view kCondicaoItem =
    "(COALESCE(LI.DISCR7, '') NOT LIKE '%GLOBAL%') AND (COALESCE(S.ITEM, -1) <> -1)";

}  // namespace

// Each part's join text extends the ON clause of the status join. GLOBAL adds nothing, pairing
// every item of the process with the status row, while LOTE matches the lot and ITEM the item.
// GLOBAL totals VAMED1 over the process and defaults the lot to '1', and LOTE totals VAMED1 over
// the lot. ITEM takes the item's own VAMED1 and QUAN1 and its unit code, defaulting to '01'.
const ParteDoEscopo kPartesDoEscopo[3] = {
    {"GLOBAL", "", kCondicaoGlobal, "COALESCE(I.LOTELIC, '1')", "COALESCE(LO.DESCR, 'Proposta para todos os itens')",
     "TP.VALOR", "1", "'01'",
     " LEFT JOIN (SELECT X.NUMLIC, SUM(X.VAMED1) AS VALOR FROM CADPROLIC X GROUP BY X.NUMLIC) TP "
     "ON TP.NUMLIC = I.NUMLIC"},
    {"LOTE", " AND S.LOTELIC = I.LOTELIC", kCondicaoLote, "I.LOTELIC", "LO.DESCR", "TL.VALOR", "1", "'01'",
     " LEFT JOIN (SELECT X.NUMLIC, X.LOTELIC, SUM(X.VAMED1) AS VALOR FROM CADPROLIC X GROUP BY X.NUMLIC, X.LOTELIC) TL "
     "ON TL.NUMLIC = I.NUMLIC AND TL.LOTELIC = I.LOTELIC"},
    {"ITEM", " AND S.ITEM = I.ITEM", kCondicaoItem, "COALESCE(I.LOTELIC, S.ITEMP)",
     "COALESCE(LO.DESCR, TRIM(COALESCE(P.DISC1, '') || ' ' || COALESCE(P.UNID1, '')))", "I.VAMED1", "I.QUAN1",
     "COALESCE(M.TCEMT_COD, '01')", ""},
};

namespace {

// Wraps the union so that ORDER BY applies across all its parts. ordem must therefore use the
// union's output column names, not table aliases.
db::Sql ordenada(const db::Sql& uniao, std::string_view ordem) {
    return "SELECT * FROM (" + uniao + ") U ORDER BY " + std::string(ordem);
}

}  // namespace

db::Sql escopoDeItens(const std::function<std::string(const ParteDoEscopo&)>& colunas, const db::Sql& selecao,
                      std::string_view ordem, std::string_view juncaoExtra) {
    db::Sql uniao;
    for (const ParteDoEscopo& p : kPartesDoEscopo) {
        if (!uniao.text().empty()) uniao += " UNION ";
        uniao += "SELECT DISTINCT CAST('" + std::string(p.tipo) +
                 "' AS VARCHAR(6)) AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC" + colunas(p) +
                 " FROM CADPROLIC I"
                 " INNER JOIN CADLIC LI ON LI.NUMLIC = I.NUMLIC"
                 " INNER JOIN CADLICITACAO LA ON LA.NUMLIC = LI.NUMLIC"
                 " INNER JOIN " + std::string(kUltimaSessao) + " SS ON SS.NUMLIC = I.NUMLIC"
                 " INNER JOIN CADPRO_STATUS S ON S.NUMLIC = SS.NUMLIC AND S.SESSAO = SS.SESSAO" +
                 std::string(p.juncao) + " " + std::string(juncaoExtra) +
                 " INNER JOIN CADEST P ON P.CADPRO = I.CADPRO"
                 " INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA"
                 " LEFT JOIN CADUNIMEDIDA M ON M.SIGLA = P.UNID1"
                 " LEFT JOIN CADLOTELIC LO ON LO.NUMLIC = I.NUMLIC AND LO.LOTELIC = I.LOTELIC"
                 " LEFT JOIN (SELECT LID.NUMLIC, LID.ITEM_CADPROLIC, MIN(SOL.DTORC) AS DTORC FROM CADORC SOL"
                 " INNER JOIN CADPROLIC_DETALHE LID ON LID.ID_CADORC = SOL.ID_CADORC"
                 " GROUP BY LID.NUMLIC, LID.ITEM_CADPROLIC) COT ON COT.NUMLIC = I.NUMLIC AND COT.ITEM_CADPROLIC = I.ITEM" +
                 std::string(p.totais) + unidadeDoProcesso() + "WHERE " + std::string(p.condicao) + " AND " + selecao;
    }
    return ordenada(uniao, ordem);
}

// GLOBAL and ITEM find the lot through the item ILIC, and LOTE finds it through the status row.
// GLOBAL defaults the lot to '1' and ITEM to the status ITEMP. Only ITEM takes its quantity from
// the proposal and its unit from the product's measure.
const ParteDaProposta kPartesDaProposta[3] = {
    {"GLOBAL", kCondicaoGlobal, "LO.NUMLIC = ILIC.NUMLIC AND LO.LOTELIC = ILIC.LOTELIC", "COALESCE(ILIC.LOTELIC, '1')",
     "COALESCE(LO.DESCR, 'Proposta para todos os itens')", "1", "'01'"},
    {"LOTE", kCondicaoLote, "LO.NUMLIC = S.NUMLIC AND LO.LOTELIC = S.LOTELIC", "S.LOTELIC", "LO.DESCR", "1", "'01'"},
    {"ITEM", kCondicaoItem, "LO.NUMLIC = ILIC.NUMLIC AND LO.LOTELIC = ILIC.LOTELIC",
     "COALESCE(ILIC.LOTELIC, S.ITEMP)", "P.DISC1", "CP.QUAN1", "COALESCE(M.TCEMT_COD, '01')"},
};

// Each part is a SELECT DISTINCT over CADPRO_FINAL, joined to its proposal in ULT_SESSAO, that
// item's status row and the bidder. The ILIC, P, M and LO joins are left joins, so a global or lot
// row whose status ITEM finds no item keeps its COALESCE defaults. juncaoDoLote must be a whole ON
// condition. Here juncaoExtra comes after the unit join, unlike in escopoDeItens.
db::Sql escopoDasPropostas(const std::function<std::string(const ParteDaProposta&)>& colunas,
                           const db::Sql& selecao, std::string_view ordem, std::string_view juncaoExtra) {
    db::Sql uniao;
    for (const ParteDaProposta& p : kPartesDaProposta) {
        if (!uniao.text().empty()) uniao += " UNION ";
        uniao += "SELECT DISTINCT CAST('" + std::string(p.tipo) +
                 "' AS VARCHAR(6)) AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, I.CODIF, I.SUBEM" +
                 colunas(p) +
                 " FROM CADPRO_FINAL I"
                 " INNER JOIN CADPRO_PROPOSTA CP ON CP.NUMLIC = I.NUMLIC AND CP.SESSAO = I.ULT_SESSAO"
                 " AND CP.CODIF = I.CODIF AND CP.ITEMP = I.ITEMP"
                 " INNER JOIN CADPRO_STATUS S ON S.NUMLIC = CP.NUMLIC AND S.SESSAO = CP.SESSAO AND S.ITEMP = CP.ITEMP"
                 " INNER JOIN CADLIC LI ON LI.NUMLIC = I.NUMLIC"
                 " INNER JOIN CADLICITACAO LA ON LA.NUMLIC = LI.NUMLIC"
                 " INNER JOIN PROLICS FL ON FL.NUMLIC = CP.NUMLIC AND FL.SESSAO = CP.SESSAO AND FL.CODIF = CP.CODIF"
                 " INNER JOIN DESFOR F ON F.CODIF = FL.CODIF"
                 " INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA"
                 " LEFT JOIN CADPROLIC ILIC ON ILIC.NUMLIC = S.NUMLIC AND ILIC.ITEM = S.ITEM"
                 " LEFT JOIN CADEST P ON P.CADPRO = ILIC.CADPRO"
                 " LEFT JOIN CADUNIMEDIDA M ON M.SIGLA = P.UNID1"
                 " LEFT JOIN CADLOTELIC LO ON " +
                 std::string(p.juncaoDoLote) + unidadeDoProcesso() + std::string(juncaoExtra) + " WHERE " +
                 std::string(p.condicao) + " AND " + selecao;
    }
    return ordenada(uniao, ordem);
}

// ABS makes the percentage non-negative, so a kDescontoFinal of -5 is written as 5. Lot and item
// are aliased as in the proposal columns, so porProposta can match discounts to proposals.
std::string colunasDoDesconto(const ParteDaProposta& p) {
    return ", " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, ABS(" + std::string(kDescontoFinal) + ") AS percDesconto";
}

// Builds kRegistroDoDesconto's values from a row of colunasDoDesconto's query. The lot is
// zero-padded by nroLote.
Valores desconto(const db::Row& d) {
    return chaveDoProcesso(d) +
           Valores{d["tipoDocumento"], d["nroDocumento"], nroLote(d["nroLote"]), d["nroItem"], d["percDesconto"]};
}

// The inner select gives one row per budget line of the process's quotations, with its
// classification. The fund source uses the line's VINGRUPO when it is set and the allocation's
// otherwise. The outer select sums VALOR per NUMLIC, key and classification, under the name the
// caller passes as valor.
db::Sql classificacaoOrcamentaria(const Colunas& chave, const db::Sql& selecao, std::string_view valor) {
    const Colunas classificacao = {
        {"F.FUNCAO", "codFuncao"},
        {"F.SUBFUNCAO", "codSubfuncao"},
        {"F.PROGRAMA", "codPrograma"},
        {"SUBSTRING(F.PROJATIV FROM 1 FOR 1)", "naturezaAcao"},
        {"SUBSTRING(F.PROJATIV FROM 2 FOR 3)", "nroProjAtiv"},
        {"F.CATEGORIA || F.GRUPO || F.MODALIDADE || SIF.ELEMENTO", "elementoDespesa"},
        {"SIF.DESDOBRO", "subElemento"},
        {"F.FONGRUPO || F.FONCODIGO || COALESCE(SIF.VINGRUPO, F.VINGRUPO)", "codFonteRecurso"},
    };
    // The same list serves as GROUP BY and ORDER BY. With colunasDaChave it reads 'NUMLIC,
    // codOrgao, codUnidade, exercicioLicitacao, nroProcessoLicitatorio, codFuncao' and continues
    // through codFonteRecurso.
    const std::string agrupadas = "NUMLIC, " + nomes(chave) + ", " + nomes(classificacao);
    return "SELECT " + agrupadas + ", SUM(VALOR) AS " + std::string(valor) + " FROM (SELECT LI.NUMLIC AS NUMLIC, " +
           lista(chave) + ", " + lista(classificacao) +
           ", SIF.VALOR AS VALOR"
           " FROM CADPROLIC_DETALHE LID"
           " INNER JOIN CADLIC LI ON LI.NUMLIC = LID.NUMLIC"
           " INNER JOIN CADLICITACAO LA ON LA.NUMLIC = LID.NUMLIC"
           " INNER JOIN ICADORC SI ON SI.ID_CADORC = LID.ID_CADORC AND SI.ITEM = LID.ITEMORC"
           " INNER JOIN ICADORC_FIC SIF ON SIF.ID_CADORC = SI.ID_CADORC AND SIF.ITEM = SI.ITEM"
           " INNER JOIN DESDIS F ON F.FICHA = SIF.FICHA"
           " INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() + "WHERE " + selecao + ") C GROUP BY " + agrupadas + " ORDER BY " + agrupadas;
}

// Reads one value per kClassificacao field, by that field's nome and in that array's order.
Valores classificacao(const db::Row& r) {
    Valores v;
    for (const Campo& c : kClassificacao) v.emplace_back(r[c.nome]);
    return v;
}

}  // namespace lurpa::exporter::licitacao
