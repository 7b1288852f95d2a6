/*
 * Builds the pieces that the commitment-based monthly files share: SQL text for a commitment's
 * classification by origin, the creditor columns and the procurement-modality CASE, plus C++
 * readers that turn result rows into record key blocks, legal-basis codes, procurement processes
 * and the signer. The SQL builders and the readers are tied by column aliases. origemDoEmpenho
 * names CodPrograma, CodOrgao, CodUnidade, CodFuncao, CodSubFuncao, nroProjativ and
 * ElementoDespesa, and classificacaoDoEmpenho reads exactly those, so renaming one side breaks the
 * other. The legal-basis helpers first test the modality text for dispensation or inexigibility,
 * then map an item numeral through the item tables.
 */
#include "export/monthly/empenho.h"

#include <algorithm>
#include <cctype>

#include "base/funcoes.h"
#include "export/engine/legal_texts.h"
#include "export/monthly/common.h"

namespace lurpa::exporter {

// These pin the commitment, liquidation and payment key blocks at 33, 76 and 60 characters. Adding
// or resizing a key field fails compilation here until these numbers, and the records built on the
// keys, are adjusted.
static_assert(Registro{"10", kChaveDoEmpenho, false}.largura() == 33);
static_assert(Registro{"10", kChaveDaLiquidacao, false}.largura() == 76);
static_assert(Registro{"10", kChaveDoPagamento, false}.largura() == 60);

namespace {

std::string maiusculas(std::string_view texto) {
    std::string s(texto);
    // Converts byte by byte. The cast to unsigned char keeps bytes above 127 within the range that
    // std::toupper accepts.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Only texto is upper-cased, so trecho must already be upper case: contem("Dispensa", "DISPENSA")
// is true, but contem("Dispensa", "dispensa") is false.
bool contem(std::string_view texto, std::string_view trecho) {
    return maiusculas(texto).find(trecho) != std::string::npos;
}

std::string apara(std::string_view texto) {
    // Trims spaces only, not tabs. An empty or all-space text gives "", and "  24 " gives "24".
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return std::string(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1));
}

// The procurement modality table, first row that matches wins.
enum class Obra { Qualquer, Nao, Sim };
// trecho is searched for in the text. obra says whether the row needs a work (Sim), a non-work
// (Nao) or either (Qualquer), and codigo is the code returned.
struct Modalidade {
    std::string_view trecho;  // of the upper-case text
    Obra obra;
    std::string_view codigo;
};
// Order is priority. OUTRO comes first, so a text naming it is "00" whatever else it says.
// CONVITE, TOMADA and CONCORR each have a non-work row before a work row, and accented and plain
// spellings of LEILÃO and PREGÃO give one code.
constexpr Modalidade kModalidades[] = {
    {"OUTRO", Obra::Qualquer, "00"},   {"CONVITE", Obra::Nao, "03"},     {"CONVITE", Obra::Sim, "04"},
    {"TOMADA", Obra::Nao, "05"},       {"TOMADA", Obra::Sim, "06"},      {"CONCORR", Obra::Nao, "07"},
    {"CONCORR", Obra::Sim, "08"},      {"LEILÃO", Obra::Qualquer, "09"}, {"LEILAO", Obra::Qualquer, "09"},
    {"DISPENSA", Obra::Qualquer, "10"}, {"INEXIG", Obra::Qualquer, "11"}, {"CONCURSO", Obra::Qualquer, "12"},
    {"PREGÃO", Obra::Qualquer, "13"},  {"PREGAO", Obra::Qualquer, "13"},
};

// The items of a dispensation the court codes (article 24 of Lei nº 8.666/93).
struct Inciso {
    std::string_view numeral;
    std::string_view codigo;
};
// Numerals absent from this table, such as VI or IX, give no code, and the register then yields
// none.
constexpr Inciso kIncisosDaDispensa[] = {
    {"I", "1"},      {"II", "2"},     {"III", "3"},    {"IV", "4"},    {"V", "5"},      {"VII", "7"},
    {"VIII", "8"},   {"X", "10"},     {"XI", "11"},    {"XIV", "14"},  {"XVI", "16"},   {"XVII", "17"},
    {"XVIII", "18"}, {"XXI", "21"},   {"XXII", "22"},  {"XXIII", "23"}, {"XXIV", "24"}, {"XXV", "25"},
    {"XXVI", "26"},  {"XXVII", "27"}, {"XXX", "30"},   {"XXXI", "31"},
};
// The items of an inexigibility (article 25).
constexpr Inciso kIncisosDaInexigibilidade[] = {{"I", "71"}, {"II", "72"}, {"III", "73"}};
// Inexigibility code returned when the register names the article's caput but no listed item.
constexpr std::string_view kCaput = "79";

// Linear search for an exact, case-sensitive numeral. An unknown or empty numeral gives an empty
// string, since no entry is empty.
std::string codigoDoInciso(std::span<const Inciso> tabela, std::string_view numeral) {
    for (const Inciso& i : tabela) {
        if (i.numeral == numeral) return std::string(i.codigo);
    }
    return {};
}

// The legal-basis code of a procurement register; empty when it gives none.
std::string codigoDoCadastro(std::string_view modalidade, std::string_view artigoInciso) {
    // "Dispensa de licitação" with "Art. 24, inciso II" reads "II" and returns "2".
    // "Inexigibilidade" with "art. 25 caput" finds no numeral and returns "79". When both words
    // appear, the dispensation items are tried first.
    const std::string numeral = numeralDoInciso(artigoInciso);
    if (contem(modalidade, "DISPENSA")) {
        if (std::string c = codigoDoInciso(kIncisosDaDispensa, numeral); !c.empty()) return c;
    }
    if (contem(modalidade, "INEXIG")) {
        if (std::string c = codigoDoInciso(kIncisosDaInexigibilidade, numeral); !c.empty()) return c;
        if (contem(artigoInciso, "CAPUT")) return std::string(kCaput);
    }
    return {};
}

// A carried-over commitment's classification cut from its earlier-year texts under the
// commitment's alias `b`: CFPRO_ANT 'FF.SSS.PPPP.AAAA' and CATEC_ANT 'C.G.MM.EE.DD'.
struct ClassificacaoAnterior {
    std::string programa, funcao, subfuncao, acao, elemento;
};
// Returns SQL expressions, not values. With CFPRO_ANT '04.122.0001.2001' they give program '0001',
// function '04', subfunction '122' and action '2001'. With CATEC_ANT '3.3.90.39.00' the element is
// '33903900'.
ClassificacaoAnterior classificacaoAnterior(const std::string& b) {
    const std::string cfpro = b + ".cfpro_ant", catec = b + ".catec_ant";
    return {"substring(" + cfpro + " from 8 for 4)", "substring(" + cfpro + " from 1 for 2)",
            "substring(" + cfpro + " from 4 for 3)", "substring(" + cfpro + " from 13 for 4)",
            "substring(" + catec + " from 1 for 1)||substring(" + catec + " from 3 for 1)||substring(" + catec +
                " from 5 for 2)||substring(" + catec + " from 8 for 2)||substring(" + catec + " from 11 for 2)"};
}

}  // namespace

// ---- Record blocks -------------------------------------------------------------------------

Valores classificacaoDoEmpenho(const db::Row& r) {
    // Order is the key's field order: program, organ, unit, function, subfunction,
    // project/activity, element. The names must match the aliases that origemDoEmpenho writes.
    return {r["CodPrograma"], r["CodOrgao"],    r["CodUnidade"],     r["CodFuncao"],
            r["CodSubFuncao"], r["nroProjativ"], r["ElementoDespesa"]};
}

// numero names the row column that holds the commitment number, so a caller whose query aliases it
// differently passes its own name.
Valores chaveDoEmpenho(const db::Row& r, std::string_view numero) {
    return classificacaoDoEmpenho(r) + Valores{r[numero]};
}

Valores chaveDaLiquidacao(const db::Row& r) {
    // The empty value leaves one key field blank between the classification and the commitment
    // number.
    return classificacaoDoEmpenho(r) +
           Valores{"", r["nroEmpenho"], r["dtEmpenho"], r["nrLiquidacao"], r["dtLiquidacao"]};
}

Valores chaveDoPagamento(const db::Row& r, std::string_view ordem) {
    // As in the liquidation key, one field is left blank before the commitment number; ordem names
    // the column that holds the payment order.
    return classificacaoDoEmpenho(r) + Valores{"", r["NroEmpenho"], r[ordem]};
}

// ---- Origins -------------------------------------------------------------------------------

Origem origemDoEmpenho(OrigemDoEmpenho origem, const TabelasDoEmpenho& t) {
    // b, c, d and e alias the commitment, its budget line, the entity and the unit. Every case
    // selects the same seven aliases, so one reader serves all three origins.
    const std::string b(t.empenho), c(t.ficha), d(t.entidade), e(t.unidade);
    const std::string orgaoEUnidade = d + ".codaudesp as CodOrgao, " + e + ".codaudesp as CodUnidade, ";
    switch (origem) {
        case OrigemDoEmpenho::Orcamento:
            // Budget commitments take their classification from the budget line, need the unit
            // through an inner join, and keep only lines not marked extra.
            return {"cast(" + c + ".programa as varchar(4)) as CodPrograma, " + orgaoEUnidade + "cast(" + c +
                        ".funcao as varchar(2)) as CodFuncao, cast(" + c +
                        ".subfuncao as varchar(3)) as CodSubFuncao, cast(" + c +
                        ".projativ as varchar(4)) as nroProjativ, cast(" + b + ".categoria||" + b + ".grupo||" + b +
                        ".modalidade||" + b + ".elemento||" + b + ".desdobro as varchar(8)) as ElementoDespesa",
                    " inner join tabunidade " + e + " on " + e + ".codlo = " + c + ".codlo ",
                    c + ".extra = 'N'",
                    c + ".fongrupo as fongrupo, " + c + ".foncodigo as foncodigo, " + b + ".vingrupo as vingrupo",
                    b + ".catec"};
        // Carried-over commitments cut their classification from earlier-year texts. The unit is
        // left-joined on the earlier unit code, so a missing unit leaves a NULL unit code instead
        // of dropping the row, and the funds come from the commitment itself.
        case OrigemDoEmpenho::RestosAPagar: {
            const ClassificacaoAnterior k = classificacaoAnterior(b);
            return {"cast(" + k.programa + " as varchar(4)) as CodPrograma, " + orgaoEUnidade + "cast(" + k.funcao +
                        " as varchar(2)) as CodFuncao, cast(" + k.subfuncao + " as varchar(3)) as CodSubFuncao, cast(" +
                        k.acao + " as varchar(4)) as nroProjativ, cast(" + k.elemento +
                        " as varchar(8)) as ElementoDespesa",
                    " left join tabunidade " + e + " on " + e + ".codlo = " + b + ".codlo_ant ",
                    c + ".balco like '3211%'",
                    b + ".frg as fongrupo, " + b + ".frc as foncodigo, " + b + ".vingrupo as vingrupo",
                    b + ".catec_ant"};
        }
        // Extra-budget commitments get an all-zero classification. The join text fixes alias x for
        // the extra table, and the funds come from that row.
        case OrigemDoEmpenho::ExtraOrcamentaria:
            return {"cast('0000' as varchar(4)) as CodPrograma, " + orgaoEUnidade +
                        "cast('00' as varchar(2)) as CodFuncao, cast('000' as varchar(3)) as CodSubFuncao, "
                        "cast('0000' as varchar(4)) as nroProjativ, cast('00000000' as varchar(8)) as ElementoDespesa",
                    " inner join extra x on x.extra = " + c + ".ficha_extra and x.empresa = " + c +
                        ".empresa left join tabunidade " + e + " on " + e + ".codlo = x.codlo_ex ",
                    c + ".balco not like '3211%' and " + c + ".extra = 'S'",
                    "x.fongrupo as fongrupo, x.foncodigo as foncodigo, x.vingrupo as vingrupo",
                    "cast('' as varchar(20))"};
    }
    // Reached only for a value outside the enum's three, giving an empty Origem.
    return {};
}

std::string dotacaoDoAnoAnterior(std::string_view empenho, std::string_view unidade) {
    const ClassificacaoAnterior k = classificacaoAnterior(std::string(empenho));
    // With full texts the result is 4+2+2+3+4+8 = 23 characters. The unit code is padded to two
    // digits, so 5 gives '05' and a NULL unit gives '00'.
    return "(" + k.programa + "||right('00'||coalesce(" + std::string(unidade) + ".codaudesp,0),2)||" + k.funcao +
           "||" + k.subfuncao + "||" + k.acao + "||" + k.elemento + ")";
}

std::string classificacaoDoOrcamento() {
    // Fixes the aliases a (commitment), b (budget line), c (entity) and d (unit); any query that
    // uses this text must name its tables the same way.
    return origemDoEmpenho(OrigemDoEmpenho::Orcamento, {"a", "b", "c", "d"}).classificacao;
}

db::Sql empenhosDoMes(const RunContext& ctx) {
    // Leading and trailing spaces let the text sit between other clauses. b.extra = 'N' keeps
    // extra-budget lines out.
    return db::Sql(" where b.extra = 'N' and b.empresa in (?) and extract(month from a.datae) = ? ",
                   {ctx.entidade, std::int64_t{ctx.mes}});
}

// ---- Creditor ------------------------------------------------------------------------------

std::string colunasDoCredor(std::string_view alias) {
    const std::string f(alias);
    // The foreign test comes first, so a foreign creditor is '3' whatever its codtip. codtip '01'
    // gives '2' and '02' gives '1'; anything else gives NULL, which tipoCredor turns into
    // TipoCredor::Nenhum.
    return f + ".nome as NomeCredor, case when " + f + ".estrangeiro = 'S' then '3' when " + f +
           ".codtip = '01' then '2' when " + f + ".codtip = '02' then '1' end as TipoCredor, case when " + f +
           ".estrangeiro = 'S' then " + f + ".estrangeiro_doc else " + f + ".insmf end as CPFCNPJ";
}

std::string tipoCredor(const db::Field& tipo) {
    // A value with no digits, including a NULL, falls back to TipoCredor::Nenhum. The round trip
    // through std::stoi drops leading zeros, so "02" is written "2".
    const std::string digitos = Peganumero(tipo.asString());
    if (digitos.empty()) return std::to_string(static_cast<int>(TipoCredor::Nenhum));
    return std::to_string(std::stoi(digitos));
}

// ---- Procurement ---------------------------------------------------------------------------

std::string modalidadeCase(std::string_view texto, std::string_view obra) {
    // The WHEN clauses follow kModalidades in order and SQL takes the first that holds. A NULL
    // work flag counts as 'N', and a text matching no row gives NULL. 'Tomada de Preços' with work
    // 'S' fails the non-work row and gives '06'.
    const std::string t = "upper(" + std::string(texto) + ")";
    const std::string eObra = "coalesce(" + std::string(obra) + ",'N')";
    std::string sql = "case";
    for (const Modalidade& m : kModalidades) {
        sql += " when " + t + " like '%" + std::string(m.trecho) + "%'";
        if (m.obra == Obra::Nao) sql += " and " + eObra + " <> 'S'";
        if (m.obra == Obra::Sim) sql += " and " + eObra + " = 'S'";
        sql += " then '" + std::string(m.codigo) + "'";
    }
    return sql + " end";
}

bool dispensaOuInexigibilidade(std::string_view modalidade) {
    return contem(modalidade, "INEXIG") || contem(modalidade, "DISPENSA");
}

std::string numeralDoInciso(std::string_view artigoInciso) {
    const std::string texto = maiusculas(artigoInciso);
    constexpr std::string_view kPalavra = "INCISO";
    // Tries each INCISO in turn: it skips spaces, colons and periods, reads a run of I, V and X,
    // and returns the first whole, non-empty run. "Art. 24, inciso: XIV" gives "XIV", and "inciso
    // IVA, inciso II" gives "II".
    for (auto at = texto.find(kPalavra); at != std::string::npos; at = texto.find(kPalavra, at + 1)) {
        std::size_t i = at + kPalavra.size();
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == ':' || texto[i] == '.')) ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && (texto[i] == 'I' || texto[i] == 'V' || texto[i] == 'X')) ++i;
        // A numeral is whole when no letter goes on after it ("inciso IVA" is no item).
        const bool inteiro = i == texto.size() || !std::isalpha(static_cast<unsigned char>(texto[i]));
        if (i > inicio && inteiro) return texto.substr(inicio, i - inicio);
    }
    return {};
}

std::string fundamentoLegal(std::string_view modalidade, std::string_view proprio,
                            std::string_view modalidadeDoCadastro, std::string_view artigoInciso) {
    // The commitment's own basis wins only when its own modality is a dispensation or
    // inexigibility. Otherwise the register's code is used, else "0", so "Convite" with own basis
    // "24" ignores it.
    if (dispensaOuInexigibilidade(modalidade) && !Empty(proprio)) return apara(proprio);
    if (std::string c = codigoDoCadastro(modalidadeDoCadastro, artigoInciso); !c.empty()) return c;
    return "0";
}

std::string textoDoFundamento(std::string_view modalidade, std::string_view fundamento) {
    const std::string m = Peganumero(modalidade);
    // Only modalities 10 and 11 with a basis holding some digit get a text. std::stoi runs only
    // after the empty check.
    if (m.empty() || (std::stoi(m) != 10 && std::stoi(m) != 11) || Peganumero(fundamento).empty()) return {};
    return Retorna_fundamento_legal(StrZero(fundamento, 2));
}

std::optional<ProcessoLicitatorio> processoLicitatorio(std::string_view proclic) {
    // A text that starts with a space counts as absent, so EMP falls back to the administrative
    // process for a dispensation.
    if (proclic.empty() || proclic.front() == ' ') return std::nullopt;
    return separaProcesso(proclic);
}

// ---- Signer --------------------------------------------------------------------------------

Responsavel responsavelQueAssina(Geracao& g, Assinatura assinatura) {
    // Any kind other than Empenho and Liquidacao reads the payment flag.
    const char* coluna = assinatura == Assinatura::Empenho      ? "z.resp_emp"
                         : assinatura == Assinatura::Liquidacao ? "z.resp_liq"
                                                                : "z.resp_pag";
    // Takes the single lowest-codigo person flagged for this kind in the entity, further limited
    // by the condition from responsavelEmExercicio.
    const db::DataSet pessoas =
        g.db.Consulta(db::Sql(std::string("select first 1 z.cpf, z.nome from responsaveis z where ") + coluna +
                                  " = 'S' and z.empresa = ?",
                              {g.ctx.entidade}) +
                      responsavelEmExercicio("z", g.ctx) + " order by z.codigo");
    // With no such person, a default-constructed Responsavel is returned, and the records carry
    // its CPF and name.
    if (pessoas.empty()) return {};
    return {pessoas[0]["cpf"].asString(), pessoas[0]["nome"].asString()};
}

}  // namespace lurpa::exporter
