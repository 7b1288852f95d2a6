/*
 * Checks encodeField, Ret and Arredonda_ret_String against fixed-width layout rules. N keeps
 * digits right-aligned with leading zeros, ND keeps them left-aligned with trailing zeros, S pads
 * with blanks on the right, and V writes two decimals after a comma, zero-filled after any sign.
 * DSBarra turns a day/month/year date into eight digits. Each table row goes through
 * expectEncodes, and unreadable amounts and dates raise ConversionError.
 */
#include "export/engine/encoder.h"

#include <gtest/gtest.h>

using namespace lurpa::exporter;

namespace {

struct Case {
    std::string_view tipo;
    int tamanho;
    std::string_view valor;
    std::string_view expected;
    // Defaults to false, so rows that fit leave it out.
    bool overflow = false;
};

// Requires encodeField's text and overflow flag and Ret's text to agree; the label shows the value
// as gtest prints it, so control characters stay visible.
void expectEncodes(const Case& c) {
    const EncodedField field = encodeField(c.tipo, c.valor, c.tamanho);
    const std::string label = std::string(c.tipo) + " " + std::to_string(c.tamanho) + " " +
                              testing::PrintToString(std::string(c.valor));
    EXPECT_EQ(field.text, c.expected) << label;
    EXPECT_EQ(field.overflow, c.overflow) << label;
    EXPECT_EQ(Ret(c.tipo, c.valor, c.tamanho), c.expected) << label;
}

}  // namespace

TEST(Encoder, CourtLayoutExamples) {
    // Worked example: "-12,5" at width 8 puts the sign first, then "12,50" zero-filled into the
    // seven places left, giving "-0012,50"; "0,125" gives "0000,13", so a half rounds up.
    const Case cases[] = {
        {"N", 8, "12.345-6", "00123456"},
        {"N", 3, "", "000"},
        {"S", 5, "AB", "AB   "},
        {"S", 3, "ABCDE", "ABC"},
        {"S", 6, "A\r\nB", "AB    "},
        {"ND", 6, "12", "120000"},
        {"V", 8, "1234,5", "01234,50"},
        {"V", 8, "-12,5", "-0012,50"},
        {"V", 8, "", "00000,00"},
        {"V", 6, "-0,001", "-00,00"},
        {"V", 7, "0,125", "0000,13"},
        {"DSBarra", 8, "05/03/2018", "05032018"},
        {"DSBARRA", 8, "   ", "00000000"},
    };
    for (const auto& c : cases) expectEncodes(c);
}

TEST(Encoder, EdgeCases) {
    // An empty amount is zero, though blanks alone are refused in the conversion test below.
    // "\r\r\n\n" loses only its middle CR LF, and the CR and LF left adjacent are kept, so the
    // pair is removed in one pass. The 29-wide amount keeps all 25 integer digits, more than a
    // double holds exactly.
    const Case cases[] = {
        // Digits only; letters alone give zeros.
        {"N", 4, "ABC", "0000"},
        {"N", 5, "-1,5", "00015"},
        {"ND", 4, "a1b", "1000"},
        // Text keeps leading blanks and a lone line break; widths count characters.
        {"S", 4, "  x", "  x "},
        {"S", 4, "A\nB", "A\nB "},
        {"S", 4, "A\rB", "A\rB "},
        {"S", 3, "\r\r\n\n", "\r\n "},
        {"S", 6, "ação", "ação  "},
        {"S", 2, "ação", "aç"},
        {"S", 3, "a\r\nção", "açã"},
        {"S", 0, "abc", ""},
        // Amounts: either decimal mark, blanks around, more than four decimals first
        // rounded at the fourth (1,00499 -> 1,0050 -> 1,01).
        {"V", 8, "1234.5", "01234,50"},
        {"V", 6, " 12 ", "012,00"},
        {"V", 8, "1,00499", "00001,01"},
        {"V", 8, "-1,00499", "-0001,01"},
        {"V", 7, "-0,125", "-000,13"},
        {"V", 7, "0,12345", "0000,12"},
        {"V", 4, "", "0,00"},
        {"V", 5, "-0", "00,00"},
        {"V", 11, "+98765432,1", "98765432,10"},
        {"V", 29, "-1234567890123456789012345,678", "-1234567890123456789012345,68"},
        // Dates ignore the width; letter case of the type is free.
        {"DSBarra", 10, "05/03/2018", "05032018"},
        {"dsbarra", 0, "5/3/0999", "05030999"},
        {"DsBarra", 8, "", "00000000"},
    };
    for (const auto& c : cases) expectEncodes(c);
}

TEST(Encoder, OverlongValuesAreCutToTheWidthAndFlagged) {
    // N and V keep the rightmost characters and ND the leftmost. V keeps its sign in front, so
    // "-12345,67" at width 6 becomes "-" plus the last five characters, "45,67". An empty V at
    // width 3 is "0,00" cut to ",00".
    const Case cases[] = {
        {"N", 3, "12345", "345", true},
        {"N", 5, "12345", "12345", false},
        {"N", 0, "1", "", true},
        {"ND", 3, "12345", "123", true},
        {"ND", 5, "1-2-3-4-5", "12345", false},
        {"V", 6, "12345,67", "345,67", true},
        {"V", 6, "-12345,67", "-45,67", true},
        {"V", 7, "1234,56", "1234,56", false},
        {"V", 8, "-1234,56", "-1234,56", false},
        {"V", 7, "-1234,56", "-234,56", true},  // the sign needs a place of its own
        {"V", 3, "", ",00", true},
        {"V", 0, "-1", "", true},
        {"S", 3, "ABCDEF", "ABC", false},  // text is always cut, never an overflow
    };
    for (const auto& c : cases) expectEncodes(c);
}

TEST(Encoder, UnreadableValuesRaiseConversionErrors) {
    struct Bad { std::string_view tipo; std::string_view valor; std::string_view message; };
    const Bad cases[] = {
        {"V", "abc", "'abc' não é um valor de ponto flutuante válido"},
        {"V", "   ", "'   ' não é um valor de ponto flutuante válido"},
        {"V", "1,2,3", "'1,2,3' não é um valor de ponto flutuante válido"},
        {"V", "1.234,56", "'1.234,56' não é um valor de ponto flutuante válido"},
        {"DSBarra", "31/02/2018", "'31/02/2018' não é uma data válida"},
        {"DSBarra", "2018-03-05", "'2018-03-05' não é uma data válida"},
        {"DSBarra", "05/03/2018 10:30:00", "'05/03/2018 10:30:00' não é uma data válida"},
    };
    // Only ConversionError is caught: an exception of another type fails the test, and no
    // exception adds a failure.
    for (const auto& c : cases) {
        try {
            encodeField(c.tipo, c.valor, 10);
            ADD_FAILURE() << c.tipo << " " << c.valor << " was accepted";
        } catch (const ConversionError& e) {
            // The message quotes the value exactly as given, blanks included.
            EXPECT_EQ(std::string_view(e.what()), c.message);
        }
    }
}

TEST(Encoder, UnknownTypeIsAProgrammingError) {
    // Lower-case n, s, v and nd are refused, although DSBarra is taken in any letter case.
    for (const std::string_view tipo : {"X", "n", "s", "v", "nd", "", "DSBarr"}) {
        EXPECT_THROW(encodeField(tipo, "1", 5), std::invalid_argument) << tipo;
    }
}

// Trailing zeros are dropped and a zero loses its sign: "1,50" gives "1,5" and "-0,001" gives "0".
// A half rounds away from zero ("-2,5" gives "-3"), and "1,005" gives "1,01", which a binary
// double, slightly below 1,005, would not. Either decimal mark is read.
TEST(Encoder, ArredondaRetStringGivesTheShortestText) {
    struct Round { int decimais; std::string_view valor; std::string_view expected; };
    const Round cases[] = {
        {2, "1,50", "1,5"},  {2, "1,005", "1,01"}, {2, "-1,005", "-1,01"}, {0, "2,5", "3"},
        {0, "-2,5", "-3"},   {2, "12", "12"},      {2, "-0,001", "0"},     {0, "1234.5", "1235"},
        {3, "0,1", "0,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Arredonda_ret_String(c.decimais, c.valor), c.expected) << c.valor;
    EXPECT_THROW(Arredonda_ret_String(2, ""), ConversionError);
    EXPECT_THROW(Arredonda_ret_String(2, "x"), ConversionError);
}
