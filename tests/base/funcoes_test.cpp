/*
 * Checks the text, date, rounding, file and form helpers of base/funcoes.h against tables of
 * inputs and expected results, one EXPECT per case with the input streamed into the failure
 * message. Only the QuantasLin test touches the disk, writing one temporary file per case and
 * removing it at the end. The form test records the calls through a small subclass.
 */
#include "base/funcoes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace lurpa;

TEST(Funcoes, DigitsAndZeroPadding) {
    EXPECT_EQ(Peganumero("12.345-6/ç7"), "1234567");
    EXPECT_EQ(Peganumero("ABC"), "");

    struct Case { std::string_view texto; int casas; std::string_view expected; };
    // StrZero keeps only the digits, then pads on the left or keeps the rightmost ones: "A1B2"
    // gives "12", padded to "0012", while "12345" at 4 places keeps "2345". A count of zero or
    // below gives "".
    const Case cases[] = {
        {"", 4, "0000"},   {"A1B2", 4, "0012"}, {"12345", 4, "2345"}, {"1234", 4, "1234"},
        {"7", 1, "7"},     {"12", 0, ""},       {"12", -3, ""},       {"1.2ç3", 6, "000123"},
    };
    for (const auto& c : cases) EXPECT_EQ(StrZero(c.texto, c.casas), c.expected) << c.texto << " " << c.casas;
}

TEST(Funcoes, IsDigitLooksForTheTextInsideTheDigitRun) {
    struct Case { std::string_view campo; bool expected; };
    // "345" passes and "13" fails because the text is looked for as a run inside the digits 0 to
    // 9. The empty text fails, and so does a non-ASCII digit.
    const Case cases[] = {{"0", true},  {"9", true},  {"345", true}, {"", false},
                          {"a", false}, {"13", false}, {"-", false}, {"٣", false}};
    for (const auto& c : cases) EXPECT_EQ(IsDigit(c.campo), c.expected) << c.campo;
}

TEST(Funcoes, ReplicRightAndEmptyCountCharacters) {
    // Replic counts characters, not bytes: 'ç' takes two bytes in UTF-8, yet a count of 2 gives
    // two of them.
    EXPECT_EQ(Replic(3, U'0'), "000");
    EXPECT_EQ(Replic(2, U'ç'), "çç");
    EXPECT_EQ(Replic(0, U'x'), "");
    EXPECT_EQ(Replic(-2, U'x'), "");

    // Right counts characters: "Março" has 5 characters in 6 bytes, so 3 gives "rço". Any count
    // past the length returns the whole text.
    EXPECT_EQ(Right("Março", 3), "rço");
    EXPECT_EQ(Right("Março", 5), "Março");
    EXPECT_EQ(Right("Março", 255), "Março");
    EXPECT_EQ(Right("Março", 0), "");

    // Only spaces count as blank; a tab is content.
    EXPECT_TRUE(Empty(""));
    EXPECT_TRUE(Empty("   "));
    EXPECT_FALSE(Empty("\t"));
    EXPECT_FALSE(Empty(" a "));
}

TEST(Funcoes, UltimoDiaDoMes) {
    struct Case { std::string_view mesAno; std::string_view expected; };
    // The input is MMYYYY. 2016 and 2000 are leap years (2000 being divisible by 400) and 2018 is
    // not, which covers every February rule.
    const Case cases[] = {
        {"022016", "29"}, {"022018", "28"}, {"022000", "29"}, {"042018", "30"}, {"122018", "31"},
        {"012018", "31"}, {"082018", "31"}, {"092018", "30"}, {"112018", "30"},
    };
    for (const auto& c : cases) EXPECT_EQ(UltimoDiaDoMes(c.mesAno), c.expected) << c.mesAno;
    // Text that is too short, or a year that is not all digits, throws instead of returning a day.
    EXPECT_THROW(UltimoDiaDoMes("02"), std::invalid_argument);
    EXPECT_THROW(UltimoDiaDoMes("02xxAB"), std::invalid_argument);
}

TEST(Funcoes, RetornaMesKeepsTheCallersTextForOtherNumbers) {
    struct Case { std::string_view mes; std::string_view expected; };
    // The month may carry a leading zero or surrounding spaces. Anything outside 1 to 12, or not a
    // number, returns the second argument unchanged.
    const Case cases[] = {
        {"1", "Janeiro"}, {"03", "Março"},  {"12", "Dezembro"}, {" 7 ", "Julho"},
        {"0", "antes"},   {"13", "antes"},  {"-1", "antes"},    {"", "antes"}, {"ab", "antes"},
    };
    for (const auto& c : cases) EXPECT_EQ(RETORNA_MES(c.mes, "antes"), c.expected) << c.mes;
}

TEST(Funcoes, ArredondaTiesAwayFromZero) {
    struct Case { int decimais; std::string_view valor; std::string_view expected; };
    // Values use a comma as the decimal separator. The result keeps no more decimals than the
    // input had: 12,5 at two places stays "12,5", while 1,0049 becomes "1,00".
    const Case cases[] = {
        {2, "1,005", "1,01"}, {2, "-1,005", "-1,01"}, {2, "1,0049", "1,00"}, {0, "2,5", "3"},
        {0, "-2,5", "-3"},    {2, "12,5", "12,5"},    {4, "0,1", "0,1"},     {1, "0,05", "0,1"},
    };
    for (const auto& c : cases) {
        // parse's result is dereferenced without a check, so every valor in the table must be one
        // it accepts.
        EXPECT_EQ(arredonda(c.decimais, *Decimal::parse(c.valor)).toFixed(), c.expected) << c.valor;
    }
}

TEST(Funcoes, SemAcentosReplacesTheListAndMarksOtherCharacters) {
    struct Case { std::string_view in; std::string_view expected; };
    // Accented letters lose the accent, ordinal marks become letters, '&' becomes 'E', and the
    // listed symbols each become a space. Any other non-ASCII character, such as the 3-byte '€',
    // and the invalid byte \xFF each give one '?'.
    const Case cases[] = {
        {"Ação Pública", "Acao Publica"},
        {"ÀÂÊÔÛÃÕÁÉÍÓÚÈÌÒÙÇÜ", "AAEOUAOAEIOUEIOUCU"},
        {"âêîôûãõáéíóúàèìòùç", "aeiouaoaeiouaeiouc"},
        {"äëïöüÄËÏÖÜ", "aeiouAEIOU"},
        {"nº 1° 2ª", "no 1o 2a"},
        {"R&D", "RED"},
        {"a*b?c!d@e", "a b c d e"},
        {"#´`¨^~\"><§¢¬£³²¹'\f,", "                   "},
        {"‡", "c"},
        {"Îa€日\xFF", "?a???"},  // not in the list: shown as the 8-bit file would
        {"Texto 123-/.;", "Texto 123-/.;"},
    };
    for (const auto& c : cases) EXPECT_EQ(SemAcentos(c.in), c.expected) << c.in;
}

TEST(Funcoes, TiraEnterTrimsBeforeEachLineBreak) {
    struct Case { std::string_view texto; std::string_view troca; std::string_view expected; };
    // The text before each break loses its blanks at both ends, and the text after the last break
    // is kept as it is. \r and \n are each replaced, so "AB\r\nCD" with "|" gives "AB||CD". Blanks
    // before the break are dropped, so a space as the replacement leaves exactly one space.
    const Case cases[] = {
        {"AB  \r\nCD", " ", "AB CD"},
        {"  sem quebra  ", " ", "  sem quebra  "},
        {"AB\r\nCD", "", "ABCD"},
        {"AB\nCD\rEF", "|", "AB|CD|EF"},
        {"AB\r\nCD", "|", "AB||CD"},
        {"  A \n  B ", "-", "A-  B "},
        {"\r\n", " ", " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TIRAENTER(c.texto, c.troca), c.expected) << testing::PrintToString(c.texto);
    }
}

TEST(Funcoes, QuantasLinCountsLinesAfterTheFirst) {
    // A break that ends the text does not start a line, and \r\n counts once: "a\r\nb\r\nc" and
    // "a\r\nb\r\nc\r\n" both give 2.
    const auto path = std::filesystem::temp_directory_path() / "lurpa_quantaslin_test.txt";
    struct Case { std::string_view content; int expected; };
    const Case cases[] = {
        {"", 0},           {"uma", 0},        {"uma\r\n", 0},          {"a\r\nb\r\nc\r\n", 2},
        {"a\r\nb\r\nc", 2}, {"a\nb\rc", 2},   {"a\r\n\r\nb", 2},       {"\n", 0},
    };
    for (const auto& c : cases) {
        // Binary mode, so the \r and \n bytes reach the file unchanged on every platform.
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(QuantasLin(path), c.expected) << testing::PrintToString(c.content);
    }
    std::filesystem::remove(path);
    // Once the file is removed, QuantasLin throws instead of returning 0.
    EXPECT_THROW(QuantasLin(path), std::runtime_error);
}

TEST(Funcoes, GetBuildInfo) {
    // A blank name gives the version alone; otherwise the version follows the name in parentheses.
    EXPECT_EQ(GetBuildInfo(""), LURPAGO_VERSION);
    EXPECT_EQ(GetBuildInfo("   "), LURPAGO_VERSION);
    EXPECT_EQ(GetBuildInfo("LURPA GO"), "LURPA GO (" LURPAGO_VERSION ")");
}

TEST(Funcoes, VerificaVingrupoAtEveryBoundary) {
    // Each list holds the values right at the edges of the accepted ranges, so moving any edge by
    // one fails one of these cases.
    for (const int accepted : {0, 2, 17, 19, 21, 23, 25, 27, 29, 31, 32, 36, 37, 49, 53, 56, 59, 61, 71, 74, 500, 9999}) {
        EXPECT_TRUE(verifica_vingrupo(accepted)) << accepted;
    }
    for (const int rejected : {-1, 1, 18, 22, 26, 30, 33, 35, 38, 48, 54, 55, 60, 62, 70, 75, 499}) {
        EXPECT_FALSE(verifica_vingrupo(rejected)) << rejected;
    }
}

TEST(Funcoes, AbilitaAndDesabilitaSwitchTheForm) {
    // Records each setEditing argument in order, so the check proves exactly one call per
    // function, false for desabilita and then true for abilita.
    struct Form : EditableForm {
        std::vector<bool> calls;
        void setEditing(bool editing) override { calls.push_back(editing); }
    } form;
    desabilita(form);
    abilita(form);
    EXPECT_EQ(form.calls, (std::vector<bool>{false, true}));
}
