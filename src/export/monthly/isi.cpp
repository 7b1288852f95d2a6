// ISI: the supplier of the software that produced the delivery, and the entity's
// transparency portal. One record, written whatever the database holds.

#include "export/monthly/isi.h"

#include "base/fornecedor.h"
#include "base/funcoes.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

constexpr auto kCampos10 = junta(kBlocoDoFornecedor, std::to_array<Campo>({
                                                         {"Indicador Fixo", Tipo::N, 1},
                                                         {"Link do Portal da Transparência", Tipo::S, 100},
                                                         {"Indicador Fixo", Tipo::N, 1},
                                                         {"Indicador Fixo", Tipo::N, 1},
                                                         {"Indicador Fixo", Tipo::N, 1},
                                                     }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// An empty link is logged as an error under M.ISI.0001, but the check returns normally. ISI then
// writes the record with that empty link anyway.
void validaLinkPortal(Geracao& g, const std::string& link) {
    if (!link.empty()) return;  // a link of blanks is accepted
    g.loga("M.ISI.0001", "Link Portal Transparência inválido", "E",
           "Campo \"Link Portal Transparência\" não pode ser vazio",
           "Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis");
}

}  // namespace

// The values line up one to one with kBlocoDoFornecedor's fifteen fields. A field added to the
// block needs its value inserted here at the same position.
Valores blocoDoFornecedor() {
    const Fornecedor& f = kFornecedor;
    return {f.cnpj,           "2",
            f.razaoSocial,    f.endereco,
            f.bairro,         f.cidade,
            f.estado,         f.cep,
            f.telefone,       f.email,
            f.cpfResponsavel, f.nomeResponsavel,
            f.emailResponsavel, f.nomeSoftware,
            Peganumero(GetBuildInfo(""))};
}

constexpr LayoutArquivo kLayoutISI{"ISI", Entrega::Mensal, 638, kRegistros};
static_assert(kLayoutISI.consistente());

void ISI(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutISI, g.ctx.nomeMensal("ISI"));
    const db::DataSet entidade =
        g.db.SQL(db::Sql("select first 1 LINK_PORTALTRANSP from tabempresa where empresa = ?", {g.ctx.entidade}));
    // When the entity has no tabempresa row, the link is empty. validaLinkPortal then logs it, and
    // the record is still written.
    const std::string link = entidade.empty() ? std::string() : entidade[0]["LINK_PORTALTRANSP"].asString();
    validaLinkPortal(g, link);
    // The four one-digit indicator fields all receive '1', and the link sits between the first and
    // second of them.
    g.arq.grava(kRegistro10, blocoDoFornecedor() + Valores{"1", link, "1", "1", "1"});
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
