/*
 * Converts between UTF-8 and Windows-1252 one code point at a time. decodeUtf8 is the only
 * decoder, and it always advances pos: by the whole sequence when it is valid, by one byte with
 * kReplacementCharacter when it is not. Because of that, the length, offset and substring helpers
 * count each bad byte as one character.
 */
#include "base/utf8.h"

#include <algorithm>
#include <array>

namespace lurpa {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five undefined ones keep their C1 control value.
constexpr std::array<char32_t, 32> kCp1252High = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

char cp1252ByteOf(char32_t cp) {
    // Code points 0xA0 to 0xFF are their own byte in Windows-1252, as in Latin-1. Only 0x80 to
    // 0x9F need the table, which is searched linearly.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    // Precondition: pos must be below text.size(). The callers' loops keep it there.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;  // anything below it is an overlong form
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would go past
    // U+10FFFF, so both fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // The lead byte needs `extra` bytes after it. With 2 bytes left and extra 2, the sequence is
    // cut short.
    if (text.size() - pos <= extra) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(b)) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh on the next call.
            ++pos;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, which is below 0x800, so it is an overlong form and is
    // refused. Surrogates are refused too.
    if (cp < smallest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as the
    // replacement character.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) decodeUtf8(text, pos);
    return count;
}

std::size_t utf8Offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    // The loop stops at the end of the text, so an index past the last character gives
    // text.size(), and utf8Substr then returns an empty view.
    for (; index > 0 && pos < text.size(); --index) decodeUtf8(text, pos);
    return pos;
}

std::string_view utf8Substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::string_view rest = text.substr(utf8Offset(text, first));
    if (count == std::string_view::npos) return rest;
    return rest.substr(0, utf8Offset(rest, count));
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // Export lines are mostly ASCII: copy each run of it at once.
        std::size_t ascii = pos;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
        out.append(text.data() + pos, ascii - pos);
        pos = ascii;
        // Each non-ASCII character, valid or not, yields exactly one output byte.
        if (pos < text.size()) out.push_back(cp1252ByteOf(decodeUtf8(text, pos)));
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // Bytes from 0xA0 up are the same code point: 0xE9 becomes U+00E9, written as C3 A9.
            appendUtf8(out, b < 0xA0 ? kCp1252High[b - 0x80] : char32_t{b});
        }
    }
    return out;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The four-iterator std::equal returns false when the lengths differ. Only a to z are folded,
    // so accented letters must match exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&upper](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace lurpa
