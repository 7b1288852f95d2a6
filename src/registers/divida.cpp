/*
 * Defines the debt and debt-movement registers: the code lists behind the form's choices, the
 * checks run on confirm, a factory that builds a Cadastro for each table, and lookups by code.
 * saldoDivida builds a single SQL statement from the soma subqueries and returns a debt's previous
 * balance, its totals by movement type and its current balance. The month list is derived from the
 * exporter's reference months.
 */
#include "registers/divida.h"

#include "export/engine/generation_choices.h"

namespace lurpa::registers {

const std::vector<ItemLista> kTiposDivida = {
    {"01", "01 - Dívida Mobiliária"},
    {"02", "02 - Dívida Contratual de PPP"},
    {"03", "03 - Demais Dívidas Contratuais Internas"},
    {"04", "04 - Dívidas Contratuais Externas;"},
    {"05", "05 - Precatórios Posteriores a 05/05/2000 - Inclusive vencidos e não pagos"},
    {"06", "06 - Parcelamento de Dívidas de Tributos"},
    {"07", "07 - Parcelamento de Dívidas Previdenciárias"},
    {"08", "08 - Parcelamento de Dívidas das Demais Contribuições Sociais"},
    {"09", "09 - Parcelamento de Dívidas do FGTS"},
    {"10", "10 - Outras Dívidas"},
    {"11", "11 - Passivos Reconhecidos"},
};

const std::vector<ItemLista> kTiposMovimento = {
    {"01", "01 - Amortização"},
    {"02", "02 - Cancelamento"},
    {"03", "03 - Encampação"},
    {"04", "04 - Atualização"},
};

// Each entry's code is the first two characters of the reference-month text and its label is the
// whole text; the list is built once, when the program starts.
const std::vector<ItemLista> kMeses = [] {
    std::vector<ItemLista> meses;
    for (const std::string_view mes : exporter::kMesesDeReferencia) {
        meses.push_back({std::string(mes.substr(0, 2)), std::string(mes)});
    }
    return meses;
}();

const char* const kSqlPesquisaDividas =
    "Select CodDic as \"Cód.Dívida\", Descricao \"Descrição\" from norva_dic order by coddic desc";

namespace {

// The sum of a debt's movements of some types, over every month.
std::string soma(const char* tipos) {
    // The inner coalesce counts null amounts as zero, and the outer one gives 0 when the debt has
    // no movement of those types. The caller passes quoted codes such as "'01','02'". Because the
    // subquery refers to alias a, it only works inside a query over norva_dic a.
    return std::string("(coalesce((select sum(coalesce(z.vlrdetalhe,0)) from norva_dic_detalhe z\n"
                       "where z.coddic = a.coddic and z.tpdetalhe in (") +
           tipos + ")),0))";
}

}  // namespace

std::optional<Recusa> checaDivida(db::Attachment& conexao, const db::Record& r) {
    // The entity and unit come first; then the law, its date, the creditor, both amounts and the
    // description, with the first blank one reported.
    if (auto recusa = checaEntidadeEUnidade(conexao, r)) return recusa;
    return primeiroVazio(r, {{"LEI", "Lei não informado!!!"},
                             {"DTLEI", "Data da Lei não informado!!!"},
                             {"CODIF", "Código do Credor não informado!!!"},
                             {"VLCONTRATO", "Valor Inicial da Divida não informado!!!"},
                             {"VLSALDOANT", "Saldo da Dívida no Exercício Anterior não informado!!!"},
                             {"DESCRICAO", "Descrição da Dívida não informado!!!"}});
}

// The connection is not used: only blank columns are checked, not whether the debt exists.
std::optional<Recusa> checaMovimento(db::Attachment&, const db::Record& r) {
    return primeiroVazio(r, {{"CODDIC", "Dívida não informada!!!"},
                             {"MESREF", "Mês não informado!!!"},
                             {"TPDETALHE", "Tipo de Lançamento não informado!!!"},
                             {"VLRDETALHE", "Valor do Lançamento não informado!!!"}});
}

std::unique_ptr<Cadastro> cadastroDividas(db::Attachment& conexao) {
    return std::make_unique<Cadastro>(
        conexao, "CdsDic", db::Sql("select * from norva_dic order by coddic desc"), db::WriteBack{"NORVA_DIC", {}, {}, {}},
        checaDivida, [](db::EditableDataSet& cds) {
            // A new debt starts with code 0, and both amounts are set to a default Decimal, so
            // they are not null when the check runs.
            cds.setValue("CODDIC", std::int64_t{0});
            cds.setValue("VLCONTRATO", Decimal());
            cds.setValue("VLSALDOANT", Decimal());
        });
}

std::unique_ptr<Cadastro> cadastroMovimentos(db::Attachment& conexao) {
    // The join brings the debt's description in for display; movements are listed by debt and then
    // by month.
    return std::make_unique<Cadastro>(
        conexao, "CdsDicDetalhe",
        db::Sql("select a.*, b.descricao from norva_dic_detalhe a inner join norva_dic b on b.coddic = a.coddic "
                "order by a.coddic, a.mesref"),
        db::WriteBack{"NORVA_DIC_DETALHE", {}, {}, {"DESCRICAO"}}, checaMovimento,
        [](db::EditableDataSet& cds) { cds.setValue("VLRDETALHE", Decimal()); });
}

// Both lookups return true when the query finds at least one row.
bool credorValido(db::Attachment& conexao, std::int64_t codif) {
    return !conexao.query("select codif from desfor where codif = ? ", {codif}).empty();
}

bool dividaValida(db::Attachment& conexao, std::int64_t coddic) {
    return !conexao.query("Select coddic from norva_dic where coddic = ? ", {coddic}).empty();
}

std::optional<SaldoDivida> saldoDivida(db::Attachment& conexao, std::int64_t coddic) {
    // The current balance is the previous balance minus amortizations and cancellations plus
    // encampations and updates; e.g. previous 1000, amortization 100, cancellation 50, encampation
    // 20 and update 30 give 1000 - 150 + 50 = 900.
    const std::string sql = "select a.coddic, a.vlsaldoant as SaldoAnt, " + soma("'01'") + " as vlamortizacao, " +
                            soma("'02'") + " as vlcancelamento, " + soma("'03'") + " as vlencampacao, " +
                            soma("'04'") + " as vlAtualizacao, a.vlsaldoant - " + soma("'01','02'") + " + " +
                            soma("'03','04'") + " as SaldoAtual from norva_dic a\nwhere a.coddic = ?";
    const db::DataSet r = conexao.query(sql, {coddic});
    // An unknown debt code yields no row, and therefore nullopt.
    if (r.empty()) return std::nullopt;
    // Columns are read by upper-case names because Firebird returns unquoted aliases such as
    // SaldoAnt in upper case.
    return SaldoDivida{r[0]["SALDOANT"].asDecimal(),      r[0]["VLAMORTIZACAO"].asDecimal(),
                       r[0]["VLCANCELAMENTO"].asDecimal(), r[0]["VLENCAMPACAO"].asDecimal(),
                       r[0]["VLATUALIZACAO"].asDecimal(),  r[0]["SALDOATUAL"].asDecimal()};
}

}  // namespace lurpa::registers
