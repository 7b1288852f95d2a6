#pragma once
// Texts are UTF-8 inside the program; "characters" are Unicode code points. These helpers
// decode, count and cut by code point, and convert to and from the Windows-1252 code page
// of the court's files.
//
// Malformed UTF-8 (a stray continuation byte, a truncated or overlong sequence, a surrogate,
// a value beyond U+10FFFF) is read one byte at a time, each byte as one U+FFFD character,
// so counting, cutting and converting always agree and never stop on bad input.

#include <cstddef>
#include <string>
#include <string_view>

namespace lurpa {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The code point starting at text[pos]; advances pos past it. pos must be < text.size().
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of cp (U+FFFD for a surrogate or a value beyond U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

// The number of characters of text.
std::size_t utf8Length(std::string_view text);

// The byte offset where character number `index` (from 0) starts; text.size() when the text
// has no more than `index` characters.
std::size_t utf8Offset(std::string_view text, std::size_t index);

// Up to `count` characters of text starting at character `first` (empty past the end).
std::string_view utf8Substr(std::string_view text, std::size_t first,
                            std::size_t count = std::string_view::npos);

// UTF-8 to Windows-1252: a character the code page lacks (or a malformed byte) becomes '?'.
// The five bytes the code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) stand for the C1
// controls of the same value, as on Windows, so both directions round-trip.
std::string utf8ToCp1252(std::string_view text);
// Windows-1252 to UTF-8.
std::string cp1252ToUtf8(std::string_view text);

// Whether a and b are equal when the letters a to z are taken in either case (names of
// columns, keys and files the accounting product writes in any case).
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace lurpa
