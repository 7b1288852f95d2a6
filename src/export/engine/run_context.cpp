/*
 * Turns the user's typed or picked choices into a RunContext and formats that context's month,
 * dates and file names. contextoDaEscolha reads the kind first, then the month (skipped for LOA)
 * and then the entity, and each reader throws std::invalid_argument with a message for the user.
 * The year and court codes stay empty here for the run to fill.
 */
#include "export/engine/run_context.h"

#include <stdexcept>

#include "base/funcoes.h"
#include "base/utf8.h"

namespace lurpa::exporter {
namespace {

// Pads a single digit only: 3 gives "03", 12 stays "12".
std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string ddmmaaaa(const Date& d) { return doisDigitos(d.day) + doisDigitos(d.month) + std::to_string(d.year); }

// The entity number as the queries compare it, and as the run shows it: no leading zeros.
std::int64_t entidadeDoTexto(std::string_view ug) {
    const std::string digitos = Peganumero(std::string(ug));
    // The digits must be as long as the text, so anything Peganumero drops (" 12", "1a") is
    // refused; the nine-digit cap keeps stoll in range.
    if (digitos.empty() || digitos.size() != ug.size() || digitos.size() > 9)
        throw std::invalid_argument("Entidade inválida: \"" + std::string(ug) + "\"");
    // Leading zeros go here: "007" gives 7.
    return std::stoll(digitos);
}

// The month item's first two characters ("03 - MARÇO" gives 3).
int mesDoTexto(std::string_view mes) {
    const std::string digitos(utf8Substr(mes, 0, 2));
    // Anything but two kept digits gives 0, which the range check refuses: "3 - MARÇO" starts with
    // "3 " and fails.
    const int numero = digitos.size() == 2 && Peganumero(digitos) == digitos ? std::stoi(digitos) : 0;
    if (numero < 1 || numero > 12) throw std::invalid_argument("Mês de referência inválido: \"" + std::string(mes) + "\"");
    return numero;
}

}  // namespace

std::string_view textoDoTipo(TipoEntrega tipo) {
    switch (tipo) {
        case TipoEntrega::LOA: return "LOA";
        case TipoEntrega::MENSAL: return "MENSAL";
        case TipoEntrega::FOLHA: return "FOLHA";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

TipoEntrega tipoDoTexto(std::string_view tipo) {
    if (tipo == "LOA") return TipoEntrega::LOA;
    if (tipo == "MENSAL") return TipoEntrega::MENSAL;
    if (tipo == "FOLHA") return TipoEntrega::FOLHA;
    throw std::invalid_argument("Tipo de geração inválido: \"" + std::string(tipo) + "\"");
}

std::string RunContext::mesTexto() const { return doisDigitos(mes); }

Date RunContext::fimDoMes() const { return Date{exercicio, mes, diasDoMes(exercicio, mes)}; }

std::string RunContext::primeiroDia() const { return ddmmaaaa(inicioDoMes()); }

std::string RunContext::ultimoDia() const { return ddmmaaaa(fimDoMes()); }

std::string RunContext::nomeMensal(std::string_view codigo) const {
    const std::string ano = exercTexto();
    // Keeps the year's last two digits, so a 2018 run gives "REC0318.txt"; a year shorter than two
    // digits is kept whole.
    return std::string(codigo) + mesTexto() + ano.substr(ano.size() >= 2 ? ano.size() - 2 : 0) + ".txt";
}

RunContext contextoDaEscolha(std::string_view tipo, std::string_view mes, std::string_view entidade,
                             const std::filesystem::path& pasta, bool zipar) {
    RunContext ctx;
    ctx.tipo = tipoDoTexto(tipo);
    // For LOA the month text is not read, and mes stays 0, so mesTexto gives "00".
    ctx.mes = ctx.tipo == TipoEntrega::LOA ? 0 : mesDoTexto(mes);
    ctx.entidade = entidadeDoTexto(entidade);
    ctx.pasta = pasta;
    ctx.zipar = zipar;
    return ctx;
}

}  // namespace lurpa::exporter
