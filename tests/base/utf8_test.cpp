/*
 * Tests the UTF-8 helpers: counting and cutting by character, reading malformed bytes, encoding
 * every sequence length, and converting to and from Windows-1252.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

using namespace lurpa;

TEST(Utf8, CountsAndCutsByCharacter) {
    const std::string_view text = "ação€😀x";  // 2-, 3- and 4-byte characters
    EXPECT_EQ(utf8Length(text), 7u);
    EXPECT_EQ(utf8Length(""), 0u);
    // The offset of character 2 is byte 3 because 'ç' takes two bytes. A count at or past the end
    // stops at the text's size.
    EXPECT_EQ(utf8Offset(text, 2), 3u);
    EXPECT_EQ(utf8Offset(text, 7), text.size());
    EXPECT_EQ(utf8Offset(text, 50), text.size());
    EXPECT_EQ(utf8Substr(text, 1, 2), "çã");
    EXPECT_EQ(utf8Substr(text, 4, 2), "€😀");
    EXPECT_EQ(utf8Substr(text, 5), "😀x");
    // A start past the last character gives an empty text rather than an error.
    EXPECT_EQ(utf8Substr(text, 9, 3), "");
}

TEST(Utf8, ReadsEachMalformedByteAsOneReplacementCharacter) {
    struct Case { std::string_view bytes; std::size_t length; };
    const Case cases[] = {
        {"\x80", 1},              // stray continuation byte
        {"a\xC3", 2},             // truncated two-byte sequence
        {"\xC3(", 2},             // lead byte followed by a non-continuation
        {"\xC0\xAF", 2},          // overlong "/"
        {"\xE0\x80\x80", 3},      // overlong NUL
        {"\xED\xA0\x80", 3},      // surrogate
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
        {"\xFF", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8Length(c.bytes), c.length) << testing::PrintToString(c.bytes);
        std::size_t pos = 0;
        // decodeUtf8 advances pos itself, so this loop ends only because each call moves forward
        // by at least one byte. Only lead bytes of 0x80 and above are checked, since ASCII bytes
        // such as '(' decode as themselves.
        while (pos < c.bytes.size()) {
            const auto lead = static_cast<unsigned char>(c.bytes[pos]);
            const char32_t cp = decodeUtf8(c.bytes, pos);
            if (lead >= 0x80) {
                EXPECT_EQ(cp, kReplacementCharacter) << testing::PrintToString(c.bytes);
            }
        }
    }
}

TEST(Utf8, EncodesAndDecodesEveryLength) {
    for (const char32_t cp : {U'A', U'\u00E7', U'\u07FF', U'\u20AC', U'\uFFFD', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes;
        appendUtf8(bytes, cp);
        std::size_t pos = 0;
        EXPECT_EQ(decodeUtf8(bytes, pos), cp);
        EXPECT_EQ(pos, bytes.size());
    }
    std::string surrogate;
    // A surrogate cannot be encoded, so it is written as U+FFFD.
    appendUtf8(surrogate, 0xD800);
    EXPECT_EQ(surrogate, "\uFFFD");
}

TEST(Utf8, ConvertsToWindows1252WithQuestionMarkForTheRest) {
    EXPECT_EQ(utf8ToCp1252("Descrição Ação"), "Descri\xE7\xE3o A\xE7\xE3o");
    EXPECT_EQ(utf8ToCp1252("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"),
              "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99"
              "\x9A\x9B\x9C\x9E\x9F");
    EXPECT_EQ(utf8ToCp1252("\u00A0ÿ"), "\xA0\xFF");
    EXPECT_EQ(utf8ToCp1252("a日😀b"), "a??b");
    EXPECT_EQ(utf8ToCp1252("\u0080"), "?");  // a C1 control that 0x80 (the euro) does not stand for
    EXPECT_EQ(utf8ToCp1252("x\xFFy\xC3"), "x?y?");
}

TEST(Utf8, Windows1252RoundTripsEveryByte) {
    std::string all;
    // All 256 bytes are covered, including the slots Windows-1252 leaves undefined, so every byte
    // must map to a character that converts back to that same byte.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8Length(utf8), 256u);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    EXPECT_EQ(cp1252ToUtf8("\x80 \xE7\xE3 \x9F"), "€ çã Ÿ");
}
