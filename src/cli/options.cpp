#include "cli/options.h"

#include "base/funcoes.h"

namespace lurpa::cli {

Options::Options(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (flags.count(a)) {
            if (!flags_.insert(a).second) throw UsageError("opção repetida: " + a);
        } else if (valued.count(a)) {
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
    return !texto.empty() && texto.size() <= maxDigitos && Peganumero(texto) == texto;
}

}  // namespace

std::optional<int> Options::mes() const {
    const auto valor = value("--mes");
    if (!valor) return std::nullopt;
    const int mes = soDigitos(*valor, 2) ? std::stoi(*valor) : 0;
    if (mes < 1 || mes > 12) throw UsageError("mês inválido: " + *valor + " (use 01 a 12)");
    return mes;
}

std::optional<std::int64_t> Options::entidade() const {
    const auto valor = value("--entidade");
    if (!valor) return std::nullopt;
    if (!soDigitos(*valor, 9)) throw UsageError("entidade inválida: " + *valor);
    return std::stoll(*valor);
}

}  // namespace lurpa::cli
