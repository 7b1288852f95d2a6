/*
 * Free helpers for text, numbers and files. Most take string_view and return new strings, counting
 * UTF-8 characters where positions matter. Accent removal runs each decoded code point through a
 * compile-time map for ASCII and a search of the source list for the rest. Line counting reads the
 * file in 64 KiB blocks and keeps the CR state between blocks. Parse and open failures throw
 * std::invalid_argument or std::runtime_error with Portuguese messages.
 */
#include "base/funcoes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "base/utf8.h"

namespace lurpa {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Accent removal: each source character becomes the replacement at the same position; the
// first occurrence wins ("À" appears twice).
constexpr std::u32string_view kAccentSource =
    U"*?!@"
    U"‡"
    U"&"
    U"âêîôûãõáéíóúàèìòùç"
    U"ÀÂÊÔÛÃÕÁÉÍÓÚÀÈÌÒÙÇÜ"
    U"º°ª"
    U"äëïöüÄËÏÖÜ"
    U"#´`¨^~\"><§¢¬£³²¹'\f,";
constexpr std::string_view kAccentReplacement =
    "    "
    "c"
    "E"
    "aeiouaoaeiouaeiouc"
    "AAEOUAOAEIOUAEIOUCU"
    "ooa"
    "aeiouAEIOU"
    "                   ";
static_assert(kAccentSource.size() == kAccentReplacement.size());

// The ASCII characters of the source list, looked up by byte.
constexpr std::array<char, 128> makeAsciiAccentMap() {
    std::array<char, 128> map{};
    for (std::size_t c = 0; c < map.size(); ++c) map[c] = static_cast<char>(c);
    // Walking backwards lets the earlier entry of a repeated character write last.
    for (std::size_t i = kAccentSource.size(); i-- > 0;) {
        if (kAccentSource[i] < 0x80) map[kAccentSource[i]] = kAccentReplacement[i];
    }
    return map;
}
constexpr std::array<char, 128> kAsciiAccentMap = makeAsciiAccentMap();

char withoutAccent(char32_t cp) {
    // ASCII bytes go through the map, so unlisted ones such as letters and digits stay as they
    // are. A non-ASCII code point not in the list becomes '?'. For example, "Ação" gives "Acao".
    if (cp < 0x80) return kAsciiAccentMap[cp];
    const std::size_t i = kAccentSource.find(cp);
    return i == std::u32string_view::npos ? '?' : kAccentReplacement[i];
}

// Counts lines as a text-file reader splits them: CR LF, CR or LF ends a line, and a last
// line without a break still counts.
int countLines(std::istream& in) {
    int lines = 0;
    bool lineOpen = false;
    bool afterCr = false;
    std::array<char, 64 * 1024> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            const char c = buffer[i];
            if (c == '\n' && afterCr) {
                afterCr = false;  // the LF of a CR LF pair: the line already ended
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                ++lines;
                lineOpen = false;
            } else {
                lineOpen = true;
            }
        }
    }
    // Example: "a\r\nb" counts 2: the CR ends the first line and the open b adds the second.
    // afterCr survives between reads, so a CR LF split across two blocks counts once.
    return lines + (lineOpen ? 1 : 0);
}

}  // namespace

std::string Peganumero(std::string_view x) {
    std::string digits;
    // "12.345-6" gives "123456".
    std::copy_if(x.begin(), x.end(), std::back_inserter(digits), isAsciiDigit);
    return digits;
}

bool IsDigit(std::string_view campo) {
    return !campo.empty() && std::string_view("0123456789").find(campo) != std::string_view::npos;
}

std::string StrZero(std::string_view texto, int casas) {
    if (casas <= 0) return {};
    const auto width = static_cast<std::size_t>(casas);
    // StrZero("12-3", 5) gives "00123" and StrZero("123456", 4) gives "3456"; non-digits are
    // skipped.
    std::string out(width, '0');
    // Fill from the right with the digits from the end: leading digits beyond the width fall off.
    std::size_t slot = width;
    for (auto it = texto.rbegin(); it != texto.rend() && slot > 0; ++it) {
        if (isAsciiDigit(*it)) out[--slot] = *it;
    }
    return out;
}

std::string Replic(int qtd, char32_t carac) {
    std::string one;
    appendUtf8(one, carac);
    std::string out;
    // A count of zero or less gives an empty string.
    if (qtd > 0) {
        out.reserve(one.size() * static_cast<std::size_t>(qtd));
        for (int i = 0; i < qtd; ++i) out += one;
    }
    return out;
}

std::string Right(std::string_view inString, int numChars) {
    const std::size_t length = utf8Length(inString);
    // A negative count is taken as zero; lengths count UTF-8 characters, not bytes.
    const std::size_t keep = static_cast<std::size_t>(std::max(numChars, 0));
    if (keep >= length) return std::string(inString);
    return std::string(utf8Substr(inString, length - keep));
}

bool Empty(std::string_view inString) { return trimBlanks(inString).empty(); }

std::string UltimoDiaDoMes(std::string_view mesAno) {
    const std::string_view mes = utf8Substr(mesAno, 0, 2);
    if (!mes.empty() && std::string_view("01 03 05 07 08 10 12").find(mes) != std::string_view::npos) {
        return "31";
    }
    // Listed months give 31 and any other but "02" gives 30. February reads two characters from
    // character 4 as a number, throwing when they are not one; a multiple of 4 gives 29.
    if (mes != "02") return "30";
    const std::string_view ano = utf8Substr(mesAno, 4, 2);
    int twoDigitYear = 0;
    const auto [end, ec] = std::from_chars(ano.data(), ano.data() + ano.size(), twoDigitYear);
    if (ec != std::errc() || end != ano.data() + ano.size()) {
        throw std::invalid_argument("'" + std::string(ano) + "' não é um valor inteiro válido");
    }
    return twoDigitYear % 4 == 0 ? "29" : "28";
}

std::string RETORNA_MES(std::string_view mes, std::string_view atual) {
    static constexpr std::array<std::string_view, 12> kNomes = {
        "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro",
    };
    std::string_view text = trimBlanks(mes);
    // Surrounding blanks and a leading '+' are accepted, so " 3" gives "Março". Anything not a
    // whole number from 1 to 12 returns atual.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int numero = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), numero);
    if (ec != std::errc() || end != text.data() + text.size() || numero < 1 || numero > 12) {
        return std::string(atual);
    }
    return std::string(kNomes[static_cast<std::size_t>(numero - 1)]);
}

Decimal arredonda(int decimais, const Decimal& valor) {
    // Never adds decimals: arredonda(4, 1,5) returns 1,5 as is, while arredonda(2, 1,005) gives
    // 1,01.
    if (decimais >= valor.scale()) return valor;
    return valor.rescaled(decimais, Rounding::HalfAwayFromZero);
}

std::string SemAcentos(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    // Each UTF-8 character becomes exactly one byte of output.
    for (std::size_t pos = 0; pos < str.size();) out.push_back(withoutAccent(decodeUtf8(str, pos)));
    return out;
}

std::string TIRAENTER(std::string_view sTexto, std::string_view sTrocaPor) {
    std::string out;
    out.reserve(sTexto.size());
    for (const char c : sTexto) {
        if (c != '\r' && c != '\n') {
            out.push_back(c);
            continue;
        }
        // At each CR or LF, the whole text built so far loses its end blanks before the
        // replacement is appended. So "a \r\n b" with "|" gives "a|| b".
        out.erase(out.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blanks go
        out.erase(0, out.find_first_not_of(' '));
        out += sTrocaPor;
    }
    return out;
}

int QuantasLin(const std::filesystem::path& nomeDoArquivo) {
    std::ifstream in(nomeDoArquivo, std::ios::binary);
    if (!in) throw std::runtime_error("Não foi possível abrir o arquivo \"" + nomeDoArquivo.string() + "\"");
    // One less than the lines counted, never below zero: a file of three lines gives 2.
    return std::max(countLines(in) - 1, 0);
}

std::string GetBuildInfo(std::string_view desc) {
    constexpr std::string_view kVersion = LURPAGO_VERSION;
    // A blank description gives the version alone; otherwise "desc (version)".
    if (Empty(desc)) return std::string(kVersion);
    std::string out(desc);
    out += " (";
    out += kVersion;
    out += ')';
    return out;
}

bool verifica_vingrupo(int x) {
    struct Range { int first, last; };
    static constexpr Range kAccepted[] = {
        {0, 0},   {2, 17},  {19, 21}, {23, 25}, {27, 29}, {31, 32},
        {36, 37}, {49, 53}, {56, 59}, {61, 61}, {71, 74},
    };
    // Every value from 500 up is accepted. Below that, only values in the listed ranges, limits
    // included, pass: 17 is accepted and 18 refused.
    if (x >= 500) return true;
    return std::any_of(std::begin(kAccepted), std::end(kAccepted),
                       [x](const Range& r) { return x >= r.first && x <= r.last; });
}

void abilita(EditableForm& x) { x.setEditing(true); }

void desabilita(EditableForm& x) { x.setEditing(false); }

}  // namespace lurpa
