/*
 * Reads a subcommand's words into flags and option values in one pass, then checks month and
 * entity texts only when asked. mes and entidade take one number; meses and entidades also take
 * comma lists and hyphen ranges through numerosDaLista; lista tells the caller which form was
 * given. Every refusal is a UsageError that carries the offending text.
 */
#include "cli/options.h"

#include <algorithm>

#include "base/funcoes.h"

namespace lurpa::cli {

Options::Options(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Flags are matched before valued options, so a name placed in both sets is read as a
        // flag.
        if (flags.count(a)) {
            if (!flags_.insert(a).second) throw UsageError("opção repetida: " + a);
        } else if (valued.count(a)) {
            // {"--mes"} has no next word and throws, but {"--mes", "--ini"} takes "--ini" as the
            // month's text, which the month check refuses later.
            if (i + 1 >= args.size()) throw UsageError("falta o valor de " + a);
            if (!values_.emplace(a, args[++i]).second) throw UsageError("opção repetida: " + a);
        } else {
            throw UsageError("opção desconhecida: " + a);
        }
    }
}

std::optional<std::string> Options::value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Options::required(const std::string& name) const {
    auto v = value(name);
    if (!v) throw UsageError("informe " + name);
    return *v;
}

namespace {

// A number of 1 to maxDigitos digits and nothing else.
bool soDigitos(const std::string& texto, std::size_t maxDigitos) {
    // The empty and over-long cases are refused before Peganumero is called; beyond that, its
    // result must equal the whole text.
    return !texto.empty() && texto.size() <= maxDigitos && Peganumero(texto) == texto;
}

constexpr std::string_view kTodas = "todas";

// "1,3-5" as {1, 3, 4, 5}; nothing when a piece is not a number of 1 to maxDigitos digits or
// a range of two such numbers, the first not above the second, all within [minimo, maximo].
std::optional<std::vector<std::int64_t>> numerosDaLista(const std::string& texto, std::size_t maxDigitos,
                                                        std::int64_t minimo, std::int64_t maximo) {
    std::set<std::int64_t> numeros;
    std::size_t inicio = 0;
    // The loop runs once more after the last comma, so "1," yields an empty last piece and the
    // whole list is refused; an empty text is refused the same way.
    for (std::size_t fim = 0; inicio <= texto.size(); inicio = fim + 1) {
        fim = std::min(texto.find(',', inicio), texto.size());
        const std::string peca = texto.substr(inicio, fim - inicio);
        const auto hifen = peca.find('-');
        const std::string de = peca.substr(0, hifen);
        // Without a hyphen the piece is a range of one number. "3-5" gives "3" and "5", while
        // "3-5-7" leaves "5-7" as the end, which soDigitos refuses.
        const std::string ate = hifen == std::string::npos ? de : peca.substr(hifen + 1);
        if (!soDigitos(de, maxDigitos) || !soDigitos(ate, maxDigitos)) return std::nullopt;
        const std::int64_t primeiro = std::stoll(de), ultimo = std::stoll(ate);
        // A range of more than 10000 numbers is refused: 1-10000 passes (difference 9999), 1-10001
        // fails.
        if (primeiro < minimo || ultimo > maximo || primeiro > ultimo || ultimo - primeiro > 9999) return std::nullopt;
        for (std::int64_t n = primeiro; n <= ultimo; ++n) numeros.insert(n);
    }
    // The set drops repeats and sorts, so "5,1-3,2" gives {1, 2, 3, 5}.
    return std::vector<std::int64_t>(numeros.begin(), numeros.end());
}

}  // namespace

bool Options::lista(const std::string& name) const {
    const auto valor = value(name);
    // A single value such as "03" is not a list, even though meses() would also accept it.
    return valor && (*valor == kTodas || valor->find_first_of(",-") != std::string::npos);
}

std::optional<std::vector<int>> Options::meses() const {
    const auto valor = value("--mes");
    if (!valor) return std::nullopt;
    const auto numeros = numerosDaLista(*valor, 2, 1, 12);
    if (!numeros) throw UsageError("mês inválido: " + *valor + " (use 01 a 12, uma lista 01,03 ou um intervalo 01-12)");
    return std::vector<int>(numeros->begin(), numeros->end());
}

std::optional<std::vector<std::int64_t>> Options::entidades() const {
    const auto valor = value("--entidade");
    if (!valor) return std::nullopt;
    // An empty vector means "todas"; it differs from nullopt, which means the option was not
    // given.
    if (*valor == kTodas) return std::vector<std::int64_t>{};
    auto numeros = numerosDaLista(*valor, 9, 0, 999999999);
    if (!numeros) throw UsageError("entidade inválida: " + *valor + " (use um número, uma lista 1,2,5 ou todas)");
    return numeros;
}

std::optional<int> Options::mes() const {
    const auto valor = value("--mes");
    if (!valor) return std::nullopt;
    // A non-numeric text becomes 0 and so falls into the same out-of-range error as "00" or "13".
    const int mes = soDigitos(*valor, 2) ? std::stoi(*valor) : 0;
    if (mes < 1 || mes > 12) throw UsageError("mês inválido: " + *valor + " (use 01 a 12)");
    return mes;
}

std::optional<std::int64_t> Options::entidade() const {
    const auto valor = value("--entidade");
    if (!valor) return std::nullopt;
    // Nine digits at most keep stoll within range; "0001" reads as 1 and "0" is accepted.
    if (!soDigitos(*valor, 9)) throw UsageError("entidade inválida: " + *valor);
    return std::stoll(*valor);
}

}  // namespace lurpa::cli
