#include "export/engine/encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "base/funcoes.h"
#include "base/utf8.h"
#include "base/decimal.h"
#include "db/value.h"

namespace lurpa::exporter {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isCrLfAt(std::string_view text, std::size_t pos) {
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

Decimal parseAmount(std::string_view valor) {
    const auto amount = Decimal::parse(valor);
    if (!amount) throw ConversionError("'" + std::string(valor) + "' não é um valor de ponto flutuante válido");
    return *amount;
}

// Writes the decimal digits of value, last one first; returns how many. 128-bit division is
// a library call, so the loop moves to 64 bits as soon as the value fits.
std::size_t writeDigitsReversed(Decimal::Units value, char* out) {
    std::size_t count = 0;
    for (; value > std::numeric_limits<std::uint64_t>::max(); value /= 10) {
        out[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
    }
    auto small = static_cast<std::uint64_t>(value);
    do {
        out[count++] = static_cast<char>('0' + small % 10);
        small /= 10;
    } while (small > 0);
    return count;
}

// "N": the digits, zeros on the left; the rightmost digits when there are too many.
EncodedField encodeDigitsRight(std::string_view valor, std::size_t width) {
    const auto digits = static_cast<std::size_t>(std::count_if(valor.begin(), valor.end(), isAsciiDigit));
    return {StrZero(valor, static_cast<int>(width)), digits > width};
}

// "ND": the digits, zeros on the right; the leftmost digits when there are too many.
EncodedField encodeDigitsLeft(std::string_view valor, std::size_t width) {
    EncodedField field{std::string(width, '0')};
    std::size_t slot = 0;
    for (const char c : valor) {
        if (!isAsciiDigit(c)) continue;
        if (slot == width) {
            field.overflow = true;
            break;
        }
        field.text[slot++] = c;
    }
    return field;
}

// "S": the first `width` characters of the value without its CR LF pairs, blanks after them.
EncodedField encodeText(std::string_view valor, std::size_t width) {
    std::size_t end = 0, chars = 0, bytes = 0;
    while (end < valor.size() && chars < width) {
        if (isCrLfAt(valor, end)) {
            end += 2;
            continue;
        }
        const std::size_t start = end;
        if (static_cast<unsigned char>(valor[end]) < 0x80) {
            ++end;
        } else {
            decodeUtf8(valor, end);
        }
        bytes += end - start;
        ++chars;
    }
    EncodedField field;
    field.text.reserve(bytes + (width - chars));
    for (std::size_t pos = 0; pos < end; ++pos) {
        if (isCrLfAt(valor, pos)) {
            ++pos;
            continue;
        }
        field.text.push_back(valor[pos]);
    }
    field.text.append(width - chars, ' ');
    return field;
}

// "V": the amount to four places ties to even, then to two places ties away from zero,
// written "#0,00", zeros on the left and "-" first when the value read was negative.
EncodedField encodeAmount(std::string_view valor, std::size_t width) {
    const Decimal amount = valor.empty() ? Decimal{} : parseAmount(valor);
    const bool negative = amount.sign() < 0;
    Decimal cents = amount;
    if (cents.scale() > 4) cents = cents.rescaled(4, Rounding::HalfEven);
    if (cents.scale() > 2) cents = cents.rescaled(2, Rounding::HalfAwayFromZero);

    // The digits of the cents, last one first, at least three ("0,05" is 005).
    std::array<char, 48> digits{};
    std::size_t count = 0;
    for (int missing = 2 - cents.scale(); missing > 0; --missing) digits[count++] = '0';
    count += writeDigitsReversed(cents.units() < 0 ? -cents.units() : cents.units(), digits.data() + count);
    while (count < 3) digits[count++] = '0';
    // The text is the digits with a comma before the last two.
    const std::size_t length = count + 1;
    const auto textFromRight = [&digits](std::size_t i) { return i < 2 ? digits[i] : i == 2 ? ',' : digits[i - 1]; };

    const std::size_t signSlots = negative && width > 0 ? 1 : 0;
    EncodedField field{std::string(width, '0'), length + (negative ? 1 : 0) > width};
    const std::size_t kept = std::min(length, width - signSlots);
    for (std::size_t i = 0; i < kept; ++i) field.text[width - 1 - i] = textFromRight(i);
    if (signSlots) field.text[0] = '-';
    return field;
}

// "DSBarra": "dd/mm/yyyy" as DDMMYYYY; zeros for a blank value.
EncodedField encodeDate(std::string_view valor) {
    if (Empty(valor)) return {"00000000"};
    db::Date date;
    if (!db::parseDate(valor, date)) throw ConversionError("'" + std::string(valor) + "' não é uma data válida");
    EncodedField field{std::string(8, '0')};
    const auto put = [&field](std::size_t first, std::size_t count, int value) {
        for (std::size_t pos = first + count; pos-- > first; value /= 10) {
            field.text[pos] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, 2, date.day);
    put(2, 2, date.month);
    put(4, 4, date.year);
    return field;
}

}  // namespace

EncodedField encodeField(std::string_view tipo, std::string_view valor, int tamanho) {
    const std::size_t width = tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
    if (tipo == "S") return encodeText(valor, width);
    if (tipo == "N") return encodeDigitsRight(valor, width);
    if (tipo == "V") return encodeAmount(valor, width);
    if (tipo == "ND") return encodeDigitsLeft(valor, width);
    if (equalsIgnoringCase(tipo, "DSBarra")) return encodeDate(valor);
    throw std::invalid_argument("tipo de campo desconhecido: '" + std::string(tipo) + "'");
}

EncodedField encodeField(Tipo tipo, std::string_view valor, int tamanho) {
    const std::size_t width = tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
    switch (tipo) {
        case Tipo::S: return encodeText(valor, width);
        case Tipo::N: return encodeDigitsRight(valor, width);
        case Tipo::V: return encodeAmount(valor, width);
        case Tipo::ND: return encodeDigitsLeft(valor, width);
        case Tipo::DSBarra: return encodeDate(valor);
        case Tipo::Brancos: return {std::string(width, ' ')};
    }
    throw std::invalid_argument("tipo de campo desconhecido");
}

std::string Ret(std::string_view tipo, std::string_view valor, int tamanho) {
    return encodeField(tipo, valor, tamanho).text;
}

std::string IifStr(bool quest, std::string_view var1, std::string_view var2) {
    return std::string(quest ? var1 : var2);
}

std::string Arredonda_ret_String(int decimais, std::string_view valor) {
    return arredonda(decimais, parseAmount(valor)).toShortest(',');
}

}  // namespace lurpa::exporter
