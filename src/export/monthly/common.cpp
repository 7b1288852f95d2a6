#include "export/monthly/common.h"

#include "base/funcoes.h"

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

std::string nomeArquivoMensal(std::string_view codigo, std::string_view mes, std::string_view exerc) {
    const std::string_view ano = exerc.size() >= 2 ? exerc.substr(exerc.size() - 2) : exerc;
    return std::string(codigo) + std::string(mes) + std::string(ano) + ".txt";
}

std::string primeiroDiaDoMes(std::string_view mes, std::string_view exerc) {
    return "01" + std::string(mes) + std::string(exerc);
}

std::string ultimoDiaDoMes(std::string_view mes, std::string_view exerc) {
    return UltimoDiaDoMes(std::string(mes) + std::string(exerc)) + std::string(mes) + std::string(exerc);
}

db::Date inicioDoMes(std::string_view mes, std::string_view exerc) {
    return db::Date{std::stoi(std::string(exerc)), std::stoi(std::string(mes)), 1};
}

db::Date fimDoMes(std::string_view mes, std::string_view exerc) {
    db::Date d = inicioDoMes(mes, exerc);
    d.day = std::stoi(UltimoDiaDoMes(std::string(mes) + std::string(exerc)));
    return d;
}

CondicaoSql responsavelEmExercicio(std::string_view alias, std::string_view mes, std::string_view exerc) {
    const std::string a(alias);
    return {" and " + a + ".data_inicio <= ? and " + a + ".data_fim >= ? ",
            {fimDoMes(mes, exerc), inicioDoMes(mes, exerc)}};
}

namespace {

bool isNumber(const db::Value& v) {
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<Decimal>(v);
}

}  // namespace

bool mesmoValor(const db::Field& a, const db::Field& b) {
    if (isNumber(a.value()) && isNumber(b.value())) return a.asDecimal() == b.asDecimal();
    return a.asString() == b.asString();
}

std::vector<db::Row> filtra(const db::DataSet& detalhe, const db::Row& mestre,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> colunas) {
    return detalhe.where([&](const db::Row& r) {
        for (const auto& [noDetalhe, noMestre] : colunas) {
            if (!mesmoValor(r[noDetalhe], mestre[noMestre])) return false;
        }
        return true;
    });
}

}  // namespace lurpa::exporter
