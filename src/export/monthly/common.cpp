#include "export/monthly/common.h"

namespace lurpa::exporter {

std::string tipoOrgaoCase(std::string_view alias) {
    const std::string a(alias);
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

}  // namespace lurpa::exporter
