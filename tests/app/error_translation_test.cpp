/*
 * Tests how database and uncaught errors are turned into message boxes, and the handler that shows
 * them. translateDatabaseMessage is checked case by case against a FakeLookup whose two queries
 * either answer a fixed row or throw a lost-connection error. translateUncaughtError is checked
 * for each ErrorKind and debugger flag. showErrorBoxes is checked to show every box before it runs
 * the reconnect and end-program callbacks. The AppException fixture installs its lookup and
 * callbacks through verificaAppException and clears them after each test.
 */
#include "app/error_translation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "app/app_exception.h"
#include "db/firebird.h"
#include "base/cancelled.h"
#include "support/recording_messenger.h"

namespace lurpa {
namespace {

using ::testing::StartsWith;

// The database as the translation's own connection finds it; nullopt: the connection fails.
class FakeLookup final : public ErrorLookup {
public:
    // Left as nullopt, the matching query throws instead of answering, so a case can make the lock
    // or discount check fail.
    std::optional<Bloqueio> lock;
    std::optional<ControleDesconto> desconto;

    Bloqueio bloqueio() override {
        // The -902 lost-connection DbError is what a failing query raises; the cases expect the
        // generic "Ocorreram Problemas" box then.
        if (!lock) throw db::DbError("Unable to complete network request to host", -902);
        return *lock;
    }
    ControleDesconto controleDesconto() override {
        if (!desconto) throw db::DbError("Unable to complete network request to host", -902);
        return *desconto;
    }
};

// action defaults to None, so most expected boxes omit it.
struct Expected {
    std::string title;
    MsgKind kind;
    std::string text;
    ErrorAction action = ErrorAction::None;
};

// The sizes must match before the loop indexes both vectors. Every box is also required to carry
// only the Ok button.
void expectBoxes(const std::vector<ErrorBox>& actual, const std::vector<Expected>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_EQ(actual[i].box.title, expected[i].title);
        EXPECT_EQ(actual[i].box.kind, expected[i].kind);
        EXPECT_EQ(actual[i].box.text, expected[i].text);
        EXPECT_EQ(actual[i].box.buttons, MsgButtons::Ok);
        EXPECT_EQ(actual[i].action, expected[i].action);
    }
}

// ---- Tratar_Erro ---------------------------------------------------------------------

const std::string kFkText =
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\r"
    "A Operação será cancelada.\r\r Erro de chave estrangeira:";
// kFkText and kPkText are the fixed heads of those boxes; the cases append an excerpt or the
// upper-cased message after them.
const std::string kPkText =
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r";
const std::string kLockedMsg = "Operação não permitida, banco de dados bloqueado!";
// A unique-key violation on DESCON_DETALHE: the case that the discount-control row decides.
const std::string kDiscountMsg =
    "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table \"DESCON_DETALHE\"\n"
    "Problematic key value is (\"ID_RECEIT_DESCON_DETALHE\" = 5, \"ID_DESCSUB\" = 3, \"ID_SUBORD\" = 1)";
const std::string kDiscountText =
    "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o "
    "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\rVerifique "
    "se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação "
    "ocorre independente do Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do "
    "problema: \r";

// lock and desconto are copied into the FakeLookup. When empty, the corresponding query throws.
struct SaveErrorCase {
    std::string name;
    std::string msg;
    std::optional<ErrorLookup::Bloqueio> lock;
    std::optional<ErrorLookup::ControleDesconto> desconto;
    std::vector<Expected> boxes;
};

class TratarErroTest : public ::testing::TestWithParam<SaveErrorCase> {};

// The boxes must match in number, order and content, including the action attached to each.
TEST_P(TratarErroTest, ShowsTheBoxesOfEveryMatchingRowInOrder) {
    const SaveErrorCase& c = GetParam();
    FakeLookup lookup;
    lookup.lock = c.lock;
    lookup.desconto = c.desconto;
    expectBoxes(translateDatabaseMessage(c.msg, &lookup), c.boxes);
}

// Raises only the ASCII letters a to z, by subtracting 32 from each; every other byte stays, so
// "fk_pk" becomes "FK_PK".
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    return s;
}

const std::string kFkMsg =
    "violation of FOREIGN KEY constraint \"FK_EMPENHO_FICHA\" on table \"EMPENHO\"\n"
    "Foreign key references are present for the record";
// The constraint name holds both the foreign-key and the primary-key markers, so it yields two
// boxes: the foreign-key one first, then the primary-key one quoting the whole message
// upper-cased.
const std::string kFkPkMsg = "violation of FOREIGN KEY constraint \"FK_PK_FICHA\" on table \"FICHA\"";
// Holds no primary-key marker; the unique-index wording alone is enough for the primary-key box.
const std::string kUniqueMsg =
    "attempt to store duplicate value (visible to active transactions) in unique index \"UNQ_CODIGO\"";

// In the first case the excerpt starts after the constraint's opening quote and keeps the closing
// one, giving "FK_EMPENHO_FICHA" followed by its quote. Without a quote, as in the second case, it
// runs from after "constraint " to the end of the message. The annulment check is cut just after
// the first quote. With a lock row of "N" only the raw message shows. Only "S" names the user and
// their message. A padded " N " in the discount row still gets the explained warning, while "S"
// there falls back.
INSTANTIATE_TEST_SUITE_P(
    Messages, TratarErroTest,
    ::testing::Values(
        SaveErrorCase{"ForeignKeyExcerptEndsAtTheNextQuote", kFkMsg, {}, {},
                      {{"Erro", MsgKind::Error, kFkText + "\nFK_EMPENHO_FICHA\""}}},
        SaveErrorCase{"ExcerptRunsToTheEndWithoutAQuote", "constraint fk_cheque on table CHEQUE", {}, {},
                      {{"Erro", MsgKind::Error, kFkText + "\nfk_cheque on table CHEQUE"}}},
        SaveErrorCase{"ForeignAndPrimaryKeyGiveTwoBoxesForeignFirst", kFkPkMsg, {}, {},
                      {{"Erro", MsgKind::Error, kFkText + "\nFK_PK_FICHA\""},
                       {"Erro", MsgKind::Error, kPkText + upper(kFkPkMsg)}}},
        SaveErrorCase{"UniqueIndexWithoutPkIsAPrimaryKeyViolation", kUniqueMsg, {}, {},
                      {{"Erro", MsgKind::Error, kPkText + upper(kUniqueMsg)}}},
        SaveErrorCase{"Deadlock", "deadlock\nupdate conflicts with concurrent update", {}, {},
                      {{"Atenção", MsgKind::Warning,
                        "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema "
                        "entre em contato com seu representante ou suporte técnico, informando o problema "
                        "abaixo.\r\rDescrição do problema: \rdeadlock\nupdate conflicts with concurrent update",
                        ErrorAction::EndProgram}}},
        SaveErrorCase{"CancelledAnnulmentCheck",
                      "exception 7\nVALOR_MENOR_ANULADO\nO valor \"12,00\" é menor que o anulado", {}, {},
                      {{"Erro", MsgKind::Error,
                        "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                        "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:"
                        "\nVALOR_MENOR_ANULADO\nO valor \""}}},
        SaveErrorCase{"RequiredColumn", "Field NOME must have a value", {}, {},
                      {{"Erro", MsgKind::Error,
                        "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"}}},
        SaveErrorCase{"UnknownColumn", "Column unknown\nA.CODTCE", {}, {},
                      {{"Erro", MsgKind::Error,
                        "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                        "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                        "Encontrado:COLUMN UNKNOWN\nA.CODTCE"}}},
        SaveErrorCase{"LockedButNotBlockedShowsTheRawMessageOnly", kLockedMsg,
                      ErrorLookup::Bloqueio{"N", "MARIA", "fechamento"}, {},
                      {{"Erro", MsgKind::Error, kLockedMsg}}},
        SaveErrorCase{"LockedNamesWhoLockedIt", kLockedMsg, ErrorLookup::Bloqueio{"S", "MARIA", "fechamento do mês"},
                      {},
                      {{"Erro", MsgKind::Error,
                        "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA "
                        "Operação será cancelada.\r\rUsuário responsável pelo bloqueio: MARIA\rMensagem do usuário: "
                        "fechamento do mês\r\rErro:" +
                            kLockedMsg}}},
        // Accented letters keep their case when the message is upper-cased.
        SaveErrorCase{"CatastrophicFailureInLowerCase", "falha catastrófica", ErrorLookup::Bloqueio{"", "", ""}, {},
                      {{"Erro", MsgKind::Error, "falha catastrófica"}}},
        SaveErrorCase{"LockCheckFailingFallsBackToTheRawBox", kLockedMsg, {}, {},
                      {{"Erro", MsgKind::Error, "Ocorreram Problemas...\r" + kLockedMsg}}},
        SaveErrorCase{"DiscountDetailExplainedWhenControlledByRevenueDetail", kDiscountMsg, {},
                      ErrorLookup::ControleDesconto{"S", " N "},
                      {{"Atenção", MsgKind::Warning, kDiscountText + kDiscountMsg}}},
        SaveErrorCase{"DiscountDetailNotControlledFallsBack", kDiscountMsg, {}, ErrorLookup::ControleDesconto{"S", "S"},
                      {{"Erro", MsgKind::Error, "Ocorreram Problemas...\r" + kDiscountMsg}}},
        SaveErrorCase{"DiscountDetailWithoutDatabaseFallsBack", kDiscountMsg, {}, {},
                      {{"Erro", MsgKind::Error, "Ocorreram Problemas...\r" + kDiscountMsg}}},
        SaveErrorCase{"NoMatch", "arithmetic exception, numeric overflow", {}, {},
                      {{"Erro", MsgKind::Error, "Ocorreram Problemas...\rarithmetic exception, numeric overflow"}}}),
    [](const auto& info) { return info.param.name; });

// A null lookup is treated like a failing one: the locked message falls back to the generic box.
TEST(TratarErro, LockCheckWithoutALookupFallsBack) {
    expectBoxes(translateDatabaseMessage(kLockedMsg, nullptr),
                {{"Erro", MsgKind::Error, "Ocorreram Problemas...\r" + kLockedMsg}});
}

// ---- The application's exception handler ---------------------------------------------

struct UncaughtCase {
    std::string name;
    ErrorKind kind;
    std::string msg;
    // In these cases only access violations depend on it: without a debugger they show no box.
    bool underDebugger;
    std::vector<Expected> boxes;
};

// An empty database message, or an access violation outside a debugger, expects no box at all. A
// lost connection expects Reconnect both as Database and as Other, with either "Unable" or
// "unable".
class UncaughtErrorTest : public ::testing::TestWithParam<UncaughtCase> {};

// One box or none is expected for each error: the first matching case decides.
TEST_P(UncaughtErrorTest, ShowsTheFirstMatchingRow) {
    const UncaughtCase& c = GetParam();
    expectBoxes(translateUncaughtError(c.kind, c.msg, c.underDebugger), c.boxes);
}

// Most uncaught errors expect an Information box titled Atenção, with no action unless one is
// given.
Expected notice(std::string text, ErrorAction action = ErrorAction::None) {
    return {"Atenção", MsgKind::Information, std::move(text), action};
}

// An exact "Key violation" gets a Warning box; inside a longer text it becomes a notice quoting
// that text. "Field 'NOME' must have a value" takes the name from index 6 up to " must", quotes
// included. In the range case 'PercConsumo' becomes a readable field name, and % is appended to
// the value and to the upper bound only: 150 gives <150%>, 0 gives <0> and 100 gives <100%>.
INSTANTIATE_TEST_SUITE_P(
    Errors, UncaughtErrorTest,
    ::testing::Values(
        UncaughtCase{"KeyViolationExactly", ErrorKind::Database, "Key violation", false,
                     {{"Atenção", MsgKind::Warning, "Não foi possível inserir este Registro. Violação de Chave!!"}}},
        UncaughtCase{"KeyViolationInsideALongerMessage", ErrorKind::Database, "Insert failed: Key violation.", false,
                     {notice("Violação de chave primária! Código já existe! Verifique! \rInsert failed: Key violation.")}},
        UncaughtCase{"RequiredFieldNamedFromTheSeventhCharacter", ErrorKind::Database, "Field 'NOME' must have a value",
                     false, {notice("O Campo 'NOME' deve ser preenchido!!")}},
        UncaughtCase{"FieldValueRequired", ErrorKind::Database, "Field value required. Field: CODIGO", false,
                     {notice("O Campo CODIGO deve ser preenchido!!")}},
        UncaughtCase{"TableDoesNotExist", ErrorKind::Database, "Table does not exist. File: LOGO.DB", false,
                     {notice("O Arquivo não existe. -> LOGO.DB")}},
        UncaughtCase{"RangeWithAFriendlyFieldName", ErrorKind::Database,
                     "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100", false,
                     {notice("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  "
                           "deve estar entre  <0>  e  <100%>")}},
        // "to" inside the field's name does not cut the range.
        UncaughtCase{"RangeOfAFieldWhoseNameHoldsTo", ErrorKind::Database,
                     "-1 is not a valid value for field 'PercCusto'. The allowed range is 0 to 99,5", false,
                     {notice("O Valor Informado de: <-1%> é Inválido!!  O Valor do Campo  <PercCusto>  deve estar entre "
                           " <0>  e  <99,5%>")}},
        UncaughtCase{"MasterWithDetails", ErrorKind::Database, "Master has detail records. Cannot delete or modify.",
                     false,
                     {notice("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                           "Verifique e tente novamente...")}},
        UncaughtCase{"LostConnectionReconnects", ErrorKind::Database,
                     "Unable to complete network request to host \"srv\"", false,
                     {notice("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\"",
                           ErrorAction::Reconnect)}},
        UncaughtCase{"AnyOtherDatabaseMessageShownAsIs", ErrorKind::Database, "lock conflict on no wait transaction",
                     false, {notice("lock conflict on no wait transaction")}},
        UncaughtCase{"EmptyDatabaseMessageShowsNothing", ErrorKind::Database, "", false, {}},
        UncaughtCase{"AccessViolationOutsideADebuggerShowsNothing", ErrorKind::AccessViolation, "read of address 0",
                     false, {}},
        UncaughtCase{"AccessViolationUnderADebugger", ErrorKind::AccessViolation, "read of address 0", true,
                     {notice("Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o módulo "
                           "que você está operando\r e contate seu representante...\r\rread of address 0")}},
        UncaughtCase{"Conversion", ErrorKind::Conversion, "'12a' não é um valor numérico válido", false,
                     {notice("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                           "permitida! O seguinte Erro Ocorreu:'12a' não é um valor numérico válido")}},
        UncaughtCase{"LostConnectionOfAnotherKind", ErrorKind::Other, "unable to complete network request", false,
                     {notice("FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request",
                           ErrorAction::Reconnect)}},
        UncaughtCase{"AnythingElse", ErrorKind::Other, "disco cheio", false,
                     {notice("O seguinte erro ocorreu...\rErro:disco cheio")}}),
    [](const auto& info) { return info.param.name; });

// The structure boxes end with a sentence of our own; what comes before is fixed.
struct StructureCase {
    ErrorKind kind;
    std::string msg;
    std::string textStart;
};

// Only the start of each text is compared. The box must also be longer than that start, titled
// ERRO DE ESTRUTURA and of Information kind.
TEST(UncaughtError, StructureErrorsNameTheFieldOrTableAndTheMenuPath) {
    const std::string atualizacao =
        "\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da "
        "Base de Dados\" !!!\r\r";
    // For a missing field the table is the text before the colon; for Table unknown and Column
    // unknown the name is the message's second line. A changed type points to a different menu
    // path from the others.
    const std::vector<StructureCase> cases = {
        {ErrorKind::Database, "CdsEmpenho: Field 'HISTORICO' not found",
         "O Campo \"HISTORICO\" não foi encontrado na tabela CdsEmpenho!! " + atualizacao},
        {ErrorKind::Database, "Field 'VALOR' is not of the expected type",
         "O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\rEntre no \"Módulo "
         "Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\r"},
        {ErrorKind::Other, "Table unknown\nNORVA_DIC\nAt line 1, column 15",
         "A Tabela \"NORVA_DIC\" não foi encontrada no banco de dados !! " + atualizacao},
        {ErrorKind::Other, "Column unknown\nCODTCE\nAt line 1, column 8",
         "O Campo \"CODTCE\" não foi encontrado na tabela !! " + atualizacao},
    };
    for (const StructureCase& c : cases) {
        SCOPED_TRACE(c.msg);
        const std::vector<ErrorBox> boxes = translateUncaughtError(c.kind, c.msg, false);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].box.title, "ERRO DE ESTRUTURA");
        EXPECT_EQ(boxes[0].box.kind, MsgKind::Information);
        EXPECT_THAT(boxes[0].box.text, StartsWith(c.textStart));
        EXPECT_GT(boxes[0].box.text.size(), c.textStart.size());
    }
}

// DbError maps to Database, std::invalid_argument to Conversion, and any other std::runtime_error
// to Other.
TEST(UncaughtError, KindFollowsTheExceptionClass) {
    EXPECT_EQ(errorKindOf(db::DbError("deadlock", -913)), ErrorKind::Database);
    EXPECT_EQ(errorKindOf(std::invalid_argument("'x' não é uma data válida")), ErrorKind::Conversion);
    EXPECT_EQ(errorKindOf(std::runtime_error("disco cheio")), ErrorKind::Other);
}

// ---- Showing and acting ---------------------------------------------------------------

TEST(ShowErrorBoxes, ShowsEveryBoxBeforeCarryingOutTheActions) {
    // Each callback records how many boxes had been shown when it ran, so "after 3" proves it ran
    // only after the last box.
    test::RecordingMessenger messenger;
    std::vector<std::string> done;
    const ErrorActions actions{[&] { done.push_back("reconnect after " + std::to_string(messenger.shown.size())); },
                               [&] { done.push_back("end after " + std::to_string(messenger.shown.size())); }};
    // The end action sits on the first box and reconnect on the last, yet both run after all three
    // boxes are shown, end first.
    showErrorBoxes({{{"A", "first", MsgKind::Warning}, ErrorAction::EndProgram},
                    {{"B", "second", MsgKind::Error}, ErrorAction::None},
                    {{"C", "third", MsgKind::Information}, ErrorAction::Reconnect}},
                   actions);
    ASSERT_EQ(messenger.shown.size(), 3u);
    EXPECT_EQ(messenger.shown[0].text, "first");
    EXPECT_EQ(messenger.shown[2].text, "third");
    EXPECT_EQ(done, (std::vector<std::string>{"end after 3", "reconnect after 3"}));

    // With empty callbacks the Reconnect box is still shown, and the missing callback is skipped
    // without throwing.
    showErrorBoxes({{{"D", "no callback", MsgKind::Error}, ErrorAction::Reconnect}}, {});
    EXPECT_EQ(messenger.shown.size(), 4u);
}

class AppExceptionTest : public ::testing::Test {
protected:
    // Uninstalls the lookup and callbacks, whose lambdas capture each test's locals, so later
    // tests cannot reach them.
    void TearDown() override { verificaAppException(nullptr, {}); }

    test::RecordingMessenger messenger;
    FakeLookup lookup;
};

// With the lock row "N", the installed lookup leads to the raw message box alone, and Tratar_Erro
// still answers true.
TEST_F(AppExceptionTest, TratarErroUsesTheInstalledLookupAndAlwaysAnswersTrue) {
    lookup.lock = ErrorLookup::Bloqueio{"N", "", ""};
    verificaAppException(&lookup, {});
    EXPECT_TRUE(Tratar_Erro(kLockedMsg));
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, kLockedMsg);
}

// A deadlock shows its single box and then calls the end-program callback exactly once.
TEST_F(AppExceptionTest, DeadlockEndsTheProgramAfterItsBox) {
    int ended = 0;
    verificaAppException(&lookup, {{}, [&] { ++ended; }});
    Tratar_Erro("deadlock");
    EXPECT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(ended, 1);
}

// A cancelled run is silent: no box at all.
TEST_F(AppExceptionTest, CancelledRunShowsNothing) {
    AppException(std::make_exception_ptr(RunCancelled{}));
    EXPECT_TRUE(messenger.shown.empty());
}

// The reconnect callback itself throws a lost-connection error. That failure must be shown with
// the same text, but must not trigger a second reconnect, so there is one attempt and two
// identical boxes.
TEST_F(AppExceptionTest, FailedReconnectionIsReportedOnceWithoutReconnectingAgain) {
    int attempts = 0;
    verificaAppException(&lookup, {[&] {
                                       ++attempts;
                                       throw db::DbError("Unable to complete network request to host", -902);
                                   },
                                   {}});
    AppException(std::make_exception_ptr(db::DbError("Unable to complete network request to host", -902)));
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(messenger.shown.size(), 2u);
    EXPECT_EQ(messenger.shown[1].text, messenger.shown[0].text);
}

// An exception that is not a std::exception gets the "other error" box with nothing after "Erro:".
TEST_F(AppExceptionTest, NonStandardExceptionIsAnotherError) {
    AppException(std::make_exception_ptr(42));
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, "O seguinte erro ocorreu...\rErro:");
}

}  // namespace
}  // namespace lurpa
