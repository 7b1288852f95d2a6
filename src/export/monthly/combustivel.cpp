/*
 * Builds the SQL text that CVC and ECL share to pick and classify fuel and lubricant products, and
 * the select of the month's fuel commitments whose rows blocoDaAcao then reads. The condition and
 * CASE builders return plain text with the caller's table alias spliced in, to be embedded in
 * larger queries. Only empenhosDeCombustivel binds values, through db::Sql.
 */
#include "export/monthly/combustivel.h"

namespace lurpa::exporter {

namespace {

// The product subkinds, in the order they are tried. A row tests the product's fuel type
// code when `tipocomb` is set, else its trimmed lower-case description against `descricao`.
struct Subtipo {
    char tipopro;               // 'C' fuel, 'L' lubricant
    std::string_view tipocomb;  // TIPOCOMB
    std::string_view descricao; // a LIKE pattern over the description
    std::string_view codigo;
};
// Order decides overlaps, since the generated CASE keeps the first match. A fuel with TIPOCOMB 'D'
// whose description contains "gás" gets '03', not '04'. A lubricant described as "graxa de óleo"
// gets '01' from "%óleo%" before "%graxa%" is tried.
constexpr Subtipo kSubtipos[] = {
    {'C', "A", {}, "01"},
    {'C', "G", {}, "02"},
    {'C', {}, "%gás natural%", "03"},
    {'C', {}, "%gás%", "03"},
    {'C', "D", {}, "04"},
    {'C', {}, "%querosene%", "05"},
    {'L', {}, "%óleo lubrificante%", "01"},
    {'L', {}, "%óleo%", "01"},
    {'L', {}, "%lubrificante%", "01"},
    {'L', {}, "%graxa%", "02"},
};

}  // namespace

std::string combustivelOuLubrificante(std::string_view produto) {
    const std::string p(produto);
    return "((" + p + ".TIPOPRO = 'C') or (" + p + ".TIPOPRO = 'L'))";
}

std::string tipoDeProdutoCase(std::string_view produto) {
    const std::string p(produto);
    return "CASE " + p + ".TIPOPRO WHEN 'C' THEN '01' WHEN 'L' THEN '02' END";
}

// Each entry adds one WHEN; for the first entry and alias x that is " WHEN x.TIPOPRO = 'C' AND
// x.TIPOCOMB = 'A' THEN '01'". The CASE has no ELSE, so a product matching nothing yields null.
std::string subtipoDeProdutoCase(std::string_view produto) {
    const std::string p(produto);
    std::string sql = "CASE";
    for (const Subtipo& s : kSubtipos) {
        sql += " WHEN " + p + ".TIPOPRO = '" + s.tipopro + "' AND ";
        sql += s.tipocomb.empty() ? "LOWER(TRIM(" + p + ".DISC1)) LIKE '" + std::string(s.descricao) + "'"
                                  : p + ".TIPOCOMB = '" + std::string(s.tipocomb) + "'";
        sql += " THEN '" + std::string(s.codigo) + "'";
    }
    return sql + " END";
}

// The seven values follow kBlocoDaAcao and read the column aliases that empenhosDeCombustivel
// gives them.
Valores blocoDaAcao(const db::Row& e) {
    return {e["codPrograma"], e["codOrgao"],     e["codUnidade"],  e["codFuncao"],
            e["codSubFuncao"], e["naturezaAcao"], e["nroProjAtiv"]};
}

db::Sql empenhosDeCombustivel(const RunContext& ctx, std::string_view elemento) {
    // naturezaAcao is PROJATIV's first character and nroProjAtiv its next three, so "2015" gives
    // "2" and "015". The placeholders bind month, year and entity in that order.
    return "SELECT CAST('20' AS VARCHAR(2)) AS tipoRegistro, B.PROGRAMA AS codPrograma, C.CODAUDESP AS codOrgao, "
           "D.CODAUDESP AS codUnidade, B.FUNCAO AS codFuncao, B.SUBFUNCAO AS codSubFuncao, "
           "SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS naturezaAcao, SUBSTRING(B.PROJATIV FROM 2 FOR 3) AS nroProjAtiv, " +
           std::string(elemento) +
           ", A.NEMPG AS nroEmpenho, A.DATAE AS dtEmpenho "
           "FROM DESPES A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
           "INNER JOIN TABUNIDADE D ON D.CODLO = B.CODLO "
           "WHERE B.EXTRA = 'N' " +
           db::Sql("AND (EXTRACT(MONTH FROM A.DATAE) = ?) "
                   "AND (EXTRACT(YEAR FROM A.DATAE) = ?) "
                   "AND C.EMPRESA in (?) ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade}) +
           "AND A.VADEM > 0 "
           "AND A.CATEC IN ('3.3.90.30.01', '3.3.90.30.02', '3.3.90.30.03') "
           "ORDER BY A.NEMPG ";
}

}  // namespace lurpa::exporter
