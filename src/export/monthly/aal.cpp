// AAL: a file of the monthly balance that the accounting database has no data for. Its query
// reads the client record of a fiscal year that cannot exist, so the file is its trailer alone;
// a row that came would be written with every field empty.

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Campo 2", Tipo::N, 2},
    {"Campo 3", Tipo::N, 2},
    {"Campo 4", Tipo::N, 2},
    {"Campo 5", Tipo::N, 2},
    {"Data 1", Tipo::DSBarra, 8},
    {"Data 2", Tipo::DSBarra, 8},
    {"Texto", Tipo::S, 255},
});
constexpr Registro kRegistro10{"10", kCampos10};
static_assert(kRegistro10.largura() == 287);
constexpr Registro kRegistros[] = {kRegistro10};

}  // namespace

constexpr LayoutArquivo kLayoutAAL{"AAL", Entrega::Mensal, 287, kRegistros};
static_assert(kLayoutAAL.consistente());

void AAL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutAAL, g.ctx.nomeMensal("AAL"));
    const db::DataSet nenhum = g.db.SQL("SELECT * FROM CADCLI where mexer = '-1'");
    for (std::size_t i = 0; i < nenhum.size(); ++i) g.arq.grava(kRegistro10, {"", "", "", "", "", "", ""});
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
