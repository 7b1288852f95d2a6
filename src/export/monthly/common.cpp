/*
 * Builds SQL pieces and reshapes fetched values for the monthly files. tipoOrgaoCase and
 * responsavelEmExercicio return text or db::Sql to splice into a caller's query. telefone and
 * separaProcesso each reshape a single value, and telefone also logs a warning through the
 * generator.
 */
#include "export/monthly/common.h"

#include <algorithm>

#include "base/funcoes.h"

namespace lurpa::exporter {

std::string tipoOrgaoCase(std::string_view alias) {
    const std::string a(alias);
    // The fund names are tested before TIPO, so a FUNDEB entity gets '03' whatever its type. TIPO
    // values 3, 10 and 11, like any other unlisted value, fall through to null.
    return "CASE WHEN " + a + ".NOME LIKE '%FUNDEB%' THEN '03' WHEN " + a + ".NOME LIKE '%FUNDEF%' THEN '03' WHEN " + a +
           ".TIPO = 1 THEN '01' WHEN " + a + ".TIPO = 2 THEN '02' WHEN " + a + ".TIPO = 4 THEN '04' WHEN " + a +
           ".TIPO = 5 THEN '05' WHEN " + a + ".TIPO = 6 THEN '06' WHEN " + a + ".TIPO = 7 THEN '07' WHEN " + a +
           ".TIPO = 9 THEN '08' WHEN " + a + ".TIPO = 8 THEN '09' WHEN " + a + ".TIPO = 12 THEN '10' WHEN " + a +
           ".TIPO = 13 THEN '11' WHEN " + a + ".TIPO = 14 THEN '12' WHEN " + a + ".TIPO = 15 THEN '13' WHEN " + a +
           ".TIPO = 16 THEN '14' END";
}

db::Sql responsavelEmExercicio(std::string_view alias, const RunContext& ctx) {
    const std::string a(alias);
    return db::Sql(" and " + a + ".data_inicio <= ? and " + a + ".data_fim >= ? ",
                   {ctx.fimDoMes(), ctx.inicioDoMes()});
}

std::string telefone(Geracao& g, const db::Field& valor, const std::string& pessoa) {
    const std::string texto = valor.asString();
    const std::string digitos = Peganumero(texto);
    // "(11) 98765-4321" has the digits "11987654321", eleven of them with '9' third, and is
    // written as "1187654321".
    if (digitos.size() != 11 || digitos[2] != '9') return texto;
    const std::string gravado = digitos.substr(0, 2) + digitos.substr(3);
    g.loga("M.FONE.0001", "Telefone celular com nove dígitos", "A",
           "O telefone \"" + texto + "\" de " + pessoa + " tem 11 dígitos e foi gravado com o DDD e os últimos 8 "
           "dígitos do número: " + gravado,
           "O campo de telefone do Tribunal tem 10 posições; confira o número gravado");
    return gravado;
}

ProcessoLicitatorio separaProcesso(std::string_view texto) {
    const auto barra = texto.find('/');
    std::string numero = Peganumero(texto.substr(0, barra));
    // Leading zeros go but one digit stays: "0025" becomes "25" and "000" becomes "0", because the
    // erase count is capped at the size minus one.
    if (!numero.empty()) numero.erase(0, std::min(numero.find_first_not_of('0'), numero.size() - 1));
    if (barra == std::string_view::npos) return {numero, {}};
    const std::string ano = Peganumero(texto.substr(barra + 1));
    return {numero, ano.size() == 2 ? "20" + ano : ano};
}

}  // namespace lurpa::exporter
