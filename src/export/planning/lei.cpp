#include "export/planning/lei.h"

#include "base/funcoes.h"
#include "base/utf8.h"

namespace lurpa::exporter {

namespace {

// The law number as an integer with the pattern "0000" (its digits without leading zeros,
// padded to four) followed by the year's two digits. A number without digits is no law: the
// whole field is zeros, never a zero number with a year.
std::string numeroEAnoDaLei(const Lei& lei) {
    std::string digitos = Peganumero(lei.lei);
    if (digitos.empty()) return {};
    const std::size_t primeiro = digitos.find_first_not_of('0');
    digitos = primeiro == std::string::npos ? std::string() : digitos.substr(primeiro);
    return (digitos.size() >= 4 ? digitos : std::string(4 - digitos.size(), '0') + digitos) + lei.anolei;
}

}  // namespace

db::Sql consultaDeLeis(const db::Sql& condicao, bool distintas) {
    return db::Sql(std::string("select ") + (distintas ? "distinct " : "") +
                   "a.lei, substring(extract(year from a.dtlei) from 3 for 2) as anolei, a.dtlei, a.tipopub, "
                   "a.veicpubl, a.dtpubl from ppa_cadastro a ") +
           condicao;
}

Lei::Lei(const db::Row& r)
    : lei(r["lei"].asString()),
      anolei(r["anolei"].asString()),
      dtlei(r["dtlei"].asString()),
      tipopub(r["tipopub"].asString()),
      veicpubl(r["veicpubl"].asString()),
      dtpubl(r["dtpubl"].asString()) {}

void validaLei(Geracao& g, const Lei& lei, const ValidacoesDaLei& v) {
    if (Peganumero(lei.lei).empty()) loga(g, v.numero);
    if (lei.dtlei.empty()) loga(g, v.data);
    if (lei.tipopub.empty()) loga(g, v.tipo);
    if (lei.veicpubl.empty()) loga(g, v.veiculo);
    if (lei.dtpubl.empty()) loga(g, v.publicacao);
    if (utf8Length(lei.lei) > 4) loga(g, v.tamanho);
}

void gravaLei(Geracao& g, const Lei& lei, const Registro& registroLei, const Registro& registroPublicacao) {
    g.arq.grava(registroLei, {numeroEAnoDaLei(lei), lei.dtlei});
    g.arq.grava(registroPublicacao, {lei.tipopub, lei.veicpubl, lei.dtpubl});
}

void gravaLeiDoArquivo(Geracao& g, const db::DataSet& leis, const Validacao& semLei, const ValidacoesDaLei& v,
                       const Registro& registroLei, const Registro& registroPublicacao) {
    const Lei lei = leis.empty() ? Lei() : Lei(leis[0]);
    if (leis.empty())
        loga(g, semLei);
    else
        validaLei(g, lei, v);
    gravaLei(g, lei, registroLei, registroPublicacao);
}

}  // namespace lurpa::exporter
