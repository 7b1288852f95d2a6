// PCT: the court's chart of accounts (conpla_tce), sent in January only. One block per type of
// the units that spend the entity's budget: the unit type (record 10), the seven detailing
// levels of the chart (11) and every account (12). An account both financial and permanent
// (indicator 'X') is listed twice, once as each.

#include <string>

#include "base/funcoes.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Tipo de Unidade", Tipo::N, 2},
    {"Envio do Plano de Contas", Tipo::N, 1},
    brancos(174),
});
constexpr auto kCampos11 = std::to_array<Campo>({
    {"Tipo de Unidade", Tipo::N, 2},
    {"Nível de Detalhamento", Tipo::N, 2},
    {"Quantidade de Dígitos do Nível", Tipo::N, 2},
    brancos(171),
});
constexpr auto kCampos12 = std::to_array<Campo>({
    {"Tipo de Unidade", Tipo::N, 2},
    {"Código da Conta", Tipo::ND, 30},
    {"Indicador de Superávit Financeiro", Tipo::N, 1},
    {"Código da Conta Superior", Tipo::ND, 30},
    {"Nível", Tipo::N, 2},
    {"Descrição da Conta", Tipo::S, 100},
    {"Natureza da Conta", Tipo::S, 1},
    {"Tipo de Conta", Tipo::S, 1},
    {"Conta PCASP", Tipo::ND, 9},
    {"Indicador de Superávit Financeiro PCASP", Tipo::N, 1},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
static_assert(kRegistro10.largura() == 185 && kRegistro11.largura() == 185 && kRegistro12.largura() == 185);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// The detailing levels of the chart and their digits.
struct Nivel {
    const char* nivel;
    const char* digitos;
};
constexpr Nivel kNiveis[] = {{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}, {"5", "1"}, {"6", "2"}, {"7", "2"}};

db::Sql tiposDeUnidade(const RunContext& ctx) {
    return db::Sql("SELECT DISTINCT A.codtce AS TipoUnidade, '0' as EnvioPlanoContas FROM TABUNIDADE A "
                   "INNER JOIN DESDIS B ON B.CODLO = A.CODLO WHERE B.EMPRESA IN (?) AND B.EXTRA = 'N' ORDER BY 1",
                   {ctx.entidade});
}

// The financial/permanent indicator of an account: none for summary accounts (IndCalcSubFinan
// only) and for the classes 3 to 8; otherwise by the account's mark. `marcado` is the value of
// the part that lists the accounts marked 'X' ('1' or '2'), or empty for the other accounts.
std::string indicador(bool contaSintetica, const std::string& marcado) {
    std::string s = "case";
    if (contaSintetica) s += " when a.tipo = 'S' then '0'";
    s += " when substring(a.balco from 1 for 1) in ('3','4','5','6','7','8') then '0'";
    if (!marcado.empty()) return s + " else '" + marcado + "' end";
    return s +
           " when a.identificador_sup_finan = 'F' then '1' when a.identificador_sup_finan = 'P' then '2' else '0' end";
}

std::string parteDoPlano(const std::string& marcado, int parte) {
    std::string superior = "case when a.balco = a.n1 then '000000000'";
    std::string nivel = "case";
    for (int k = 1; k <= 7; ++k) {
        const std::string n = "a.n" + std::to_string(k);
        if (k > 1) superior += " when a.balco = " + n + " then a.n" + std::to_string(k - 1);
        nivel += " when a.balco = " + n + " then " + std::to_string(k);
    }
    return "select a.balco as codconta, " + indicador(true, marcado) + " as IndCalcSubFinan, " + superior +
           " end as codContaSuperior, " + nivel +
           " end as Nivel, a.titco as DescricaoConta, case when a.tipo = 'S' then "
           "case when substring(a.balco from 1 for 1) in ('1','3','5','7') then 'D' else 'C' end else a.d_c end "
           "as NaturezaConta, a.tipo as TipoConta, a.balco as ContaPCASP, " +
           indicador(false, marcado) + " as indCalcSupFinanPCASP, " + std::to_string(parte) +
           " as parte from conpla_tce a where coalesce(a.identificador_sup_finan, '-1') " +
           (marcado.empty() ? "<> 'X' " : "= 'X' ");
}

// By account; an account marked 'X' first as financial, then as permanent.
std::string contas() {
    return parteDoPlano("", 1) + "union all " + parteDoPlano("1", 2) + "union all " + parteDoPlano("2", 3) +
           "order by 1, 10";
}

}  // namespace

constexpr LayoutArquivo kLayoutPCT{"PCT", Entrega::Mensal, 185, kRegistros};
static_assert(kLayoutPCT.consistente());

void PCT(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutPCT, g.ctx.nomeMensal("PCT"));
    // The chart goes with January's balance only.
    if (g.ctx.mes == 1) {
        const db::DataSet tipos = g.db.SQL(tiposDeUnidade(g.ctx));
        const db::DataSet plano = g.db.Consulta(contas());
        for (const db::Row t : tipos) {
            const db::Field tipo = t["TipoUnidade"];
            g.arq.grava(kRegistro10, {tipo, t["EnvioPlanoContas"]});
            for (const Nivel& n : kNiveis) g.arq.grava(kRegistro11, {tipo, n.nivel, n.digitos});
            for (const db::Row c : plano) {
                g.arq.grava(kRegistro12, {tipo, c["codconta"], c["IndCalcSubFinan"], c["codContaSuperior"],
                                          c["Nivel"], SemAcentos(TIRAENTER(c["DescricaoConta"].asString(), " ")),
                                          c["NaturezaConta"], c["TipoConta"], c["ContaPCASP"],
                                          c["indCalcSupFinanPCASP"]});
            }
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
