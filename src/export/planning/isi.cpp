// ISI of the planning delivery: the supplier of the software that produced the delivery. One
// record: the monthly ISI's supplier block, without the transparency portal.

#include "export/monthly/isi.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

constexpr Registro kRegistro10{"10", kBlocoDoFornecedor};
static_assert(kRegistro10.largura() == 534);
constexpr Registro kRegistros[] = {kRegistro10};

}  // namespace

constexpr LayoutArquivo kLayoutISI_LOA{"ISI", Entrega::Planejamento, 534, kRegistros};
static_assert(kLayoutISI_LOA.consistente());

void ISI_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutISI_LOA, nomeAnual(g.ctx, "ISI"));
    g.db.SQL("select * from cadcli ");  // the file's progress: its one record
    g.arq.grava(kRegistro10, blocoDoFornecedor());
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
