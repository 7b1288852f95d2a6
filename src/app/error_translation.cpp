/*
 * Turns database messages and uncaught errors into message boxes, each with an optional follow-up
 * action. translateDatabaseMessage runs a discount-detail check, every row of a table of known
 * fragments and a locked-database check, keeping each box they produce, and falls back to a
 * generic error box when none produced one. The two checks that read the database go through
 * ErrorLookup and stay silent when it is null or throws. translateUncaughtError chooses by error
 * kind, sending database and other errors through ordered rule lists where the first match builds
 * the single box. showErrorBoxes shows all boxes before running any action.
 */
#include "app/error_translation.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/platform/system.h"
#include "base/utf8.h"
#include "db/firebird.h"

namespace lurpa {
namespace {

constexpr auto npos = std::string::npos;

// The database's messages are matched upper-cased for the letters a to z only: accented
// letters keep their case, so fragments such as "OPERAçãO" are written that way.
std::string upperAscii(std::string_view text) {
    // Uppercasing byte by byte keeps the length, so a position found in the upper-cased copy
    // points at the same text in the original; knownMessageBox and the COLUMN UNKNOWN rule rely on
    // this.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string trimmed(std::string_view text) {
    // Every byte up to the space, control characters included, counts as blank; the unsigned cast
    // keeps UTF-8 bytes, which are 0x80 or above, from being taken as blank.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool contains(std::string_view text, std::string_view fragment) { return text.find(fragment) != npos; }

// The text after `marker` and one blank, to the end; empty when the marker is missing.
std::string textAfter(const std::string& text, std::string_view marker) {
    std::size_t start = text.find(marker);
    if (start == npos) return "";
    start += marker.size();
    // Only one blank is skipped, so with "File: X" the result is "X", while any further blanks
    // stay in the result.
    if (start < text.size() && text[start] == ' ') ++start;
    return text.substr(start);
}

// The text from `begin` to the next line feed (or the end).
std::string lineFrom(const std::string& text, std::size_t begin) {
    // A begin at or past the end, as when an offset lands beyond a short message, gives an empty
    // line.
    if (begin >= text.size()) return "";
    const std::size_t end = text.find('\n', begin);
    return text.substr(begin, end == npos ? npos : end - begin);
}

ErrorBox box(std::string title, MsgKind kind, std::string text, ErrorAction action = ErrorAction::None) {
    // Every box built here offers only the OK button; the action, None unless given, is what
    // showErrorBoxes later runs.
    return {{std::move(title), std::move(text), kind, MsgButtons::Ok}, action};
}

// ---------------------------------------------------------------------------------------
// Tratar_Erro: the message of a change the database refused.

const std::string kErroTitle = "Erro";
const std::string kAtencaoTitle = "Atenção";

// A line feed and Msg itself from where the fragment was found up to and including the next
// double quote: with a constraint message, the constraint's name.
std::string excerpt(const std::string& msg, std::size_t at) {
    // For 'violation of FOREIGN KEY constraint "FK_X" on table' with the fragment found at the F
    // of FK_X, the excerpt is a line feed and FK_X" up to and including the closing quote; with no
    // quote after it, the rest of the message.
    const std::size_t quote = msg.find('"', at);
    return "\n" + msg.substr(at, quote == npos ? npos : quote - at + 1);
}

// How a matched row ends its text: the original message, the excerpt at the match, the upper-cased
// message, or nothing.
enum class Tail { Msg, Excerpt, UpperMsg, Nothing };

// One row of the table of known database messages: the first of its fragments found in the
// upper-cased message makes the row act.
struct KnownMessage {
    std::vector<std::string_view> fragments;
    MsgKind kind;
    std::string text;
    Tail tail;
    ErrorAction action = ErrorAction::None;
};

const std::vector<KnownMessage>& knownMessages() {
    // Rows are tried in this order and each matching row adds its own box, so a message holding
    // both FK_ and PK_ produces two boxes; only the DEADLOCK row asks to end the program.
    static const std::vector<KnownMessage> rows = {
        {{"DEADLOCK"}, MsgKind::Warning,
         "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em "
         "contato com seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do "
         "problema: \r",
         Tail::Msg, ErrorAction::EndProgram},
        {{"VALOR_MENOR_ANULADO"}, MsgKind::Error,
         "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
         "anulação! \rA Operação será cancelada.\r\r Checagem:",
         Tail::Excerpt},
        {{"FK_"}, MsgKind::Error,
         "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
         "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:",
         Tail::Excerpt},
        {{"UNIQUE INDEX", "PK_"}, MsgKind::Error,
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r",
         Tail::UpperMsg},
        {{"MUST HAVE A VALUE"}, MsgKind::Error,
         "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor", Tail::Nothing},
        {{"COLUMN UNKNOWN"}, MsgKind::Error,
         "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
         "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não Encontrado:",
         Tail::UpperMsg},
    };
    return rows;
}

std::optional<ErrorBox> knownMessageBox(const KnownMessage& row, const std::string& msg, const std::string& upper) {
    for (std::string_view fragment : row.fragments) {
        // Only the first fragment found counts, so for the row with UNIQUE INDEX and PK_ a message
        // holding both is handled once, at UNIQUE INDEX.
        const std::size_t at = upper.find(fragment);
        if (at == npos) continue;
        std::string text = row.text;
        switch (row.tail) {
            case Tail::Msg: text += msg; break;
            case Tail::Excerpt: text += excerpt(msg, at); break;
            case Tail::UpperMsg: text += upper; break;
            case Tail::Nothing: break;
        }
        // Warning rows, DEADLOCK alone among them, are titled Atenção; all others Erro.
        const std::string& title = row.kind == MsgKind::Warning ? kAtencaoTitle : kErroTitle;
        return box(title, row.kind, std::move(text), row.action);
    }
    return std::nullopt;
}

// A unique-key violation on account details while payment discounts are inserted: explained
// only when the product balances discounts by the revenue's detail.
std::optional<ErrorBox> discountDetailBox(const std::string& msg, const std::string& upper, ErrorLookup* lookup) {
    for (std::string_view fragment : {"UNQ1_DESCON_DETALHE", "_RECEIT_DESCON_DETALHE", "_DESCSUB", "_SUBORD"}) {
        // All four fragments must be present: the first one missing ends the check with no box.
        if (!contains(upper, fragment)) return std::nullopt;
    }
    if (!lookup) return std::nullopt;
    try {
        const ErrorLookup::ControleDesconto c = lookup->controleDesconto();
        // The box is built when at least one of the two parameters, trimmed, is N; when neither
        // is, this check stays silent and the table decides.
        if (trimmed(c.RECEITA_DETALHE) != "N" && trimmed(c.CTA_PAG_DESCO) != "N") return std::nullopt;
    } catch (...) {
        return std::nullopt;  // the explanation is a courtesy: without the database, the table decides
    }
    return box(kAtencaoTitle, MsgKind::Warning,
               "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
               "parametrizado, o sistema está controlando o saldo financeiro do desconto pelo Detalhamento da "
               "Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente igual o Detalhamento da "
               "Ficha de Receita. \r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente "
               "possuir data de encerramento. \r\rDescrição do problema: \r" +
                   msg);
}

// A locked database: who locked it and why, read from the client record.
std::optional<ErrorBox> lockedDatabaseBox(const std::string& msg, const std::string& upper, ErrorLookup* lookup) {
    if (!contains(upper, "OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!") &&
        !contains(upper, "FALHA CATASTRóFICA")) {
        return std::nullopt;
    }
    if (!lookup) return std::nullopt;
    ErrorLookup::Bloqueio b;
    try {
        b = lookup->bloqueio();
    } catch (...) {
        return std::nullopt;
    }
    // Once a fragment matched and the lock was read, a box is always returned: the plain message
    // when BLOQBANCO is not S, which still keeps the generic fallback from being added.
    if (b.BLOQBANCO != "S") return box(kErroTitle, MsgKind::Error, msg);
    return box(kErroTitle, MsgKind::Error,
               "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação será "
               "cancelada.\r\rUsuário responsável pelo bloqueio: " +
                   b.BLOQNOME + "\r" + "Mensagem do usuário: " + b.BLOQMSG + "\r" + "\r" + "Erro:" + msg);
}

// ---------------------------------------------------------------------------------------
// The application's exception handler: errors no one caught.

const std::string kEstruturaTitle = "ERRO DE ESTRUTURA";
const std::string kMenuAtualizacao =
    "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!";
const std::string kMenuCorrecao =
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
    "Estrutura\"!!!";

// Every structure box ends with this advice, carrying the menu path of either the update or the
// correction of the database.
std::string structureHint(const std::string& menuPath) {
    return "Atualize a estrutura dos arquivos!!!\r" + menuPath +
           "\r\rAtualize as definições das tabelas (TABDEF) pelo Atualizador Automático ou pela página de "
           "downloads do fornecedor.";
}

struct Message {
    // A reference to the caller's text, so a Message must not outlive it; firstMatching builds one
    // per call, alongside the upper-cased copy that upperHas conditions read.
    const std::string& text;
    std::string upper;
};

using Condition = std::function<bool(const Message&)>;
using Builder = std::function<ErrorBox(const Message&)>;

struct Rule {
    Condition when;
    Builder box;
};

// has and is look at the original text, case-sensitive; upperHas looks at the upper-cased copy, so
// its fragment must be written in capitals.
Condition has(std::string fragment) {
    return [fragment = std::move(fragment)](const Message& m) { return contains(m.text, fragment); };
}
Condition upperHas(std::string fragment) {
    return [fragment = std::move(fragment)](const Message& m) { return contains(m.upper, fragment); };
}
Condition is(std::string whole) {
    return [whole = std::move(whole)](const Message& m) { return m.text == whole; };
}
Condition both(Condition a, Condition b) {
    return [a = std::move(a), b = std::move(b)](const Message& m) { return a(m) && b(m); };
}

// Informational boxes titled Atenção with no action; the text is either fixed or built from the
// message.
Builder inform(std::function<std::string(const Message&)> textOf) {
    return [textOf = std::move(textOf)](const Message& m) {
        return box(kAtencaoTitle, MsgKind::Information, textOf(m));
    };
}
Builder inform(std::string text) {
    return inform([text = std::move(text)](const Message&) { return text; });
}
Builder structure(std::function<std::string(const Message&)> textOf) {
    return [textOf = std::move(textOf)](const Message& m) {
        return box(kEstruturaTitle, MsgKind::Information, textOf(m));
    };
}

// "Table: Field 'NOME' not found": the name after "Field" and its opening quote, up to the
// next apostrophe.
std::string fieldName(const std::string& msg) {
    std::size_t start = msg.find("Field");
    if (start == npos) return "";
    // Five is the length of Field; then any blanks and one opening quote are skipped, and the name
    // runs to the next apostrophe or the end.
    start += 5;
    while (start < msg.size() && msg[start] == ' ') ++start;
    if (start < msg.size() && (msg[start] == '\'' || msg[start] == '"')) ++start;
    const std::size_t end = msg.find('\'', start);
    return msg.substr(start, end == npos ? npos : end - start);
}

// "CdsX: Field 'NOME' not found": the data set's name before ": Field".
std::string dataSetName(const std::string& msg) {
    const std::size_t end = msg.find(": Field");
    return end == npos ? "" : msg.substr(0, end);
}

// "Field 'NOME' must have a value": the quoted name, from the seventh character up to the
// blank before the phrase.
std::string requiredFieldName(const std::string& msg) {
    // utf8Offset(msg, 6) is the byte offset of the seventh character, so "Field 'NOME' must have a
    // value" gives 'NOME' with its quotes; when the phrase does not come after that offset the
    // result is empty.
    const std::size_t start = utf8Offset(msg, 6);
    std::size_t end = msg.find("must have a value");
    if (end > 0 && msg[end - 1] == ' ') --end;
    return end > start ? msg.substr(start, end - start) : "";
}

// "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100".
std::string rangeErrorText(const std::string& msg) {
    static const std::string phrase = "is not a valid value for field";
    static const std::string range = "The allowed range is";
    const std::size_t at = msg.find(phrase);
    const std::string value = trimmed(msg.substr(0, at));

    std::string field;
    const std::size_t open = msg.find('\'', at + phrase.size());
    if (open != npos) {
        const std::size_t close = msg.find('\'', open + 1);
        field = msg.substr(open + 1, close == npos ? npos : close - open - 1);
    }
    // Two field names are shown in words; any other name is shown as found.
    if (field == "PercConsumo") field = "Percentual de Consumo";
    if (field == "PercPerda") field = "Percentual da Perda";

    std::string lowest, highest;
    if (const std::size_t r = msg.find(range); r != npos) {
        const std::size_t from = r + range.size();
        // The first "to" after "The allowed range is" splits the bounds: in the example above,
        // lowest is 0 and highest 100.
        const std::size_t to = msg.find("to", from);
        lowest = trimmed(msg.substr(from, to == npos ? npos : to - from));
        if (to != npos) highest = trimmed(msg.substr(to + 2));
    }
    // For the example above the text reads <150%>, <Percentual de Consumo>, <0> and <100%>: the
    // percent sign follows the value and the upper bound only.
    return "O Valor Informado de: <" + value + "%> é Inválido!!  O Valor do Campo  <" + field +
           ">  deve estar entre  <" + lowest + ">  e  <" + highest + "%>";
}

Builder reconnecting() {
    return [](const Message& m) {
        // The message follows the fixed text with no separator, and the box asks for a
        // reconnection once shown.
        return box(kAtencaoTitle, MsgKind::Information, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + m.text,
                   ErrorAction::Reconnect);
    };
}

const std::vector<Rule>& databaseErrorRules() {
    // Order matters, as the first matching rule alone builds the box: the exact Key violation
    // gives a warning, while longer messages containing it reach the later rule and show the
    // message too. The last rule takes any non-empty text as it is, so an empty message yields no
    // box.
    static const std::vector<Rule> rules = {
        {both(has("Field"), upperHas("NOT FOUND")), structure([](const Message& m) {
             return "O Campo \"" + fieldName(m.text) + "\" não foi encontrado na tabela " + dataSetName(m.text) +
                    "!! " + "\r" + structureHint(kMenuAtualizacao);
         })},
        {both(has("Field"), upperHas("IS NOT OF THE EXPECTED TYPE")), structure([](const Message& m) {
             return "O Tipo do Campo \"" + fieldName(m.text) + "\" foi modificado !!  " + "\r" +
                    structureHint(kMenuCorrecao);
         })},
        {is("Key violation"),
         [](const Message&) {
             return box(kAtencaoTitle, MsgKind::Warning, "Não foi possível inserir este Registro. Violação de Chave!!");
         }},
        {is("Master has detail records. Cannot delete or modify."),
         inform("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e "
                "tente novamente...")},
        {has("a valid date"), inform("Data inválida, favor redigitá-la.")},
        {has("must have a value"),
         inform([](const Message& m) { return "O Campo " + requiredFieldName(m.text) + " deve ser preenchido!!"; })},
        {has("Record locked by another user"),
         inform("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais "
                "tarde.")},
        {is("Record/Key deleted"), inform("Este registro foi excluído por outro usuário!!")},
        {has("Field value required"),
         inform([](const Message& m) { return "O Campo " + textAfter(m.text, "Field:") + " deve ser preenchido!!"; })},
        {is("Cannot perform this operation on a closed dataset"),
         inform("Um Arquivo utilizado por esta janela não está Aberto!!")},
        {has("There is no default printer currently selected"),
         inform("ATENÇÃO! Não existe impressora instala ou definida como padrão.")},
        {has("Table does not exist"),
         inform([](const Message& m) { return "O Arquivo não existe. -> " + textAfter(m.text, "File:"); })},
        {has("Dataset not in edit or insert mode"), inform("O Arquivo não está em modo edição ou inserção!!")},
        {has("Cannot focus a disable"), inform("Não é possível focar uma janela invisível ou inexistente!!")},
        {has("empty dataset"), inform("Operação inválida em uma tabela vazia!!")},
        {has("Circular datalinks are not"), inform("Ocorreu um Circular Datalink!!")},
        {has("is not a valid floating point"), inform("Número inválido favor redigitá-lo!")},
        {has("Key violation"),
         inform([](const Message& m) { return "Violação de chave primária! Código já existe! Verifique! \r" + m.text; })},
        {has("Invalid input value."),
         inform("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                "anterior")},
        {has("is not a valid value for field"), inform([](const Message& m) { return rangeErrorText(m.text); })},
        {upperHas("UNABLE TO COMPLETE"), reconnecting()},
        {[](const Message& m) { return !m.text.empty(); }, inform([](const Message& m) { return m.text; })},
    };
    return rules;
}

const std::vector<Rule>& otherErrorRules() {
    static const std::vector<Rule> rules = {
        // "Table unknown\nNOME\n...": the name from the fifteenth character to the line's end.
        {upperHas("TABLE UNKNOWN"), structure([](const Message& m) {
             // "Table unknown" and its line feed are fourteen characters, so the offset lands on
             // the next line, which names the table.
             return "A Tabela \"" + lineFrom(m.text, utf8Offset(m.text, 14)) +
                    "\" não foi encontrada no banco de dados !! " + "\r" + structureHint(kMenuAtualizacao);
         })},
        // "Column unknown\nNOME\n...": the line after the word UNKNOWN.
        {upperHas("COLUMN UNKNOWN"), structure([](const Message& m) {
             // The search starts at the position of COLUMN UNKNOWN in the upper-cased copy, valid
             // in the original too since both have the same length; with no line feed after it the
             // name is empty.
             const std::size_t lineFeed = m.text.find('\n', m.upper.find("COLUMN UNKNOWN"));
             const std::string column = lineFeed == npos ? "" : lineFrom(m.text, lineFeed + 1);
             return "O Campo \"" + column + "\" não foi encontrado na tabela !! " + "\r" +
                    structureHint(kMenuAtualizacao);
         })},
        {upperHas("UNABLE TO COMPLETE"), reconnecting()},
        {[](const Message&) { return true; },
         inform([](const Message& m) { return "O seguinte erro ocorreu...\rErro:" + m.text; })},
    };
    return rules;
}

std::vector<ErrorBox> firstMatching(const std::vector<Rule>& rules, const std::string& text) {
    const Message m{text, upperAscii(text)};
    for (const Rule& rule : rules) {
        // At most one box: the first rule whose condition holds.
        if (rule.when(m)) return {rule.box(m)};
    }
    return {};
}

}  // namespace

std::vector<ErrorBox> translateDatabaseMessage(const std::string& msg, ErrorLookup* lookup) {
    const std::string upper = upperAscii(msg);
    std::vector<ErrorBox> boxes;
    bool translated = false;
    const auto add = [&](std::optional<ErrorBox> b) {
        if (!b) return;
        boxes.push_back(std::move(*b));
        translated = true;
    };
    // Checks run in this order and every box they return is kept, so the discount box, table boxes
    // and lock box can all appear together.
    add(discountDetailBox(msg, upper, lookup));
    for (const KnownMessage& row : knownMessages()) add(knownMessageBox(row, msg, upper));
    add(lockedDatabaseBox(msg, upper, lookup));
    // The generic box appears only when none of the checks produced a box.
    if (!translated) boxes.push_back(box(kErroTitle, MsgKind::Error, "Ocorreram Problemas...\r" + msg));
    return boxes;
}

ErrorKind errorKindOf(const std::exception& e) {
    // Database takes precedence over Conversion; this function never returns AccessViolation.
    if (dynamic_cast<const db::DbError*>(&e)) return ErrorKind::Database;
    if (dynamic_cast<const std::invalid_argument*>(&e)) return ErrorKind::Conversion;
    return ErrorKind::Other;
}

std::vector<ErrorBox> translateUncaughtError(ErrorKind kind, const std::string& message, bool underDebugger) {
    switch (kind) {
        case ErrorKind::Database: return firstMatching(databaseErrorRules(), message);
        case ErrorKind::Conversion:
            return {box(kAtencaoTitle, MsgKind::Information,
                        "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                        "O seguinte Erro Ocorreu:" +
                            message)};
        case ErrorKind::AccessViolation:
            // Outside a debugger an access violation shows nothing; under one it shows the message
            // after fixed advice.
            if (!underDebugger) return {};
            return {box(kAtencaoTitle, MsgKind::Information,
                        "Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o módulo "
                        "que você está operando\r e contate seu representante...\r\r" +
                            message)};
        case ErrorKind::Other: break;
    }
    // Other, and any kind not handled above, goes through otherErrorRules.
    return firstMatching(otherErrorRules(), message);
}

bool runningUnderDebugger() { return platform::sobDepurador(); }

void showErrorBoxes(const std::vector<ErrorBox>& boxes, const ErrorActions& actions) {
    // Every box is shown before any action runs, so a reconnection or the program's end comes only
    // after all boxes have been shown.
    for (const ErrorBox& b : boxes) messenger().show(b.box);
    for (const ErrorBox& b : boxes) {
        const std::function<void()>* act = nullptr;
        switch (b.action) {
            case ErrorAction::Reconnect: act = &actions.reconnect; break;
            case ErrorAction::EndProgram: act = &actions.endProgram; break;
            case ErrorAction::None: break;
        }
        // An empty action is skipped; the same action runs once for each box that asks for it.
        if (act && *act) (*act)();
    }
}

}  // namespace lurpa
