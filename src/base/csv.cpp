/*
 * Writes one CSV line: fields joined by semicolons, each quoted only when it holds a separator,
 * quote or line break, the line closed by CR LF.
 */
#include "base/csv.h"

#include <string>

namespace lurpa {
namespace {

std::string csv(std::string_view campo) {
    if (campo.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(campo);
    std::string texto = "\"";
    // The field a"b is written as "a""b".
    for (const char c : campo) texto += c == '"' ? std::string("\"\"") : std::string(1, c);
    return texto + "\"";
}

}  // namespace

void linhaCsv(std::ostream& out, std::initializer_list<std::string_view> campos) {
    bool primeiro = true;
    for (const std::string_view campo : campos) {
        out << (primeiro ? "" : ";") << csv(campo);
        primeiro = false;
    }
    out << "\r\n";
}

}  // namespace lurpa
