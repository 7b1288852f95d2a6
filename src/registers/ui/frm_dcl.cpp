/*
 * Builds the fiscal-responsibility complement register on the shared register window. The register
 * comes from registers::cadastroComplementos over the given connection, and the list shows the
 * entity, branch, organ, unit and reference month. The form lays out the entity and unit fields, a
 * month combo and six money fields. Inserting or altering a row puts the focus on the entity, and
 * abreComplementoLrf runs the window modally on the data module's connection.
 */
#include "registers/ui/frm_dcl.h"

#include "db/tdm.h"
#include "registers/complemento_lrf.h"

namespace lurpa::ui {
namespace {

// Converts UTF-8 text to a QString using the view's own size, so a view that is not
// null-terminated still converts exactly its characters.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TFrmDCL::TFrmDCL(db::Attachment& conexao, QWidget* parent)
    : TFrmCadastro(registers::cadastroComplementos(conexao), "FrmDCL", qs("   DADOS COMPLEMENTARES LRF"),
                   {{qs("Entidade"), "EMPRESA"},
                    {qs("Poder"), "PODER"},
                    {qs("Orgão"), "ORGAO"},
                    {qs("Unidade"), "UNIDADE"},
                    {qs("Mês Referência"), "MESREF"}},
                   parent) {
    // Fills columns 0 to 5 of row 0, which is why the month combo that follows starts at column 6.
    camposEntidadeEUnidade(0);
    combo("cbMesRef", "MESREF", qs("Mês Referência"), registers::kMeses, 0, 6);
    campo("edVlConcGarantia", "VLCONCGARANTIA", qs("Sld. Atual Conc.Garantias"), Tipo::Valor, 2, 0, 2);
    campo("edVlRecPrivat", "VLRECPRIVAT", qs("Rec.Privatização"), Tipo::Valor, 2, 2, 2);
    campo("edVlIncContrib", "VLINCCONTRIB", qs("Lqd.Incentivo Contrib."), Tipo::Valor, 2, 4, 3);
    campo("edVlIncConcInst", "VLINCCONCINST", qs("Lqd.Incentivo Inst.Finan."), Tipo::Valor, 4, 0, 2);
    campo("edVlInscRpnIncContr", "VLINSCRPNINCCONTR", qs("RPNP. Incent.Contrib."), Tipo::Valor, 4, 2, 2);
    campo("edVlInscRpnIncInst", "VLINSCRPNINCINST", qs("RPNP. Incent.Inst.Financ."), Tipo::Valor, 4, 4, 3);
}

// The entity control is the one camposEntidadeEUnidade created for EMPRESA, so the focus lands on
// the first field of a new row.
void TFrmDCL::aposInserir() { controle("EMPRESA")->setFocus(); }
void TFrmDCL::aposAlterar() { controle("EMPRESA")->setFocus(); }

void abreComplementoLrf(db::TDM& dm, QWidget* parent) {
    TFrmDCL window(dm.Conexao(), parent);
    window.exec();
}

}  // namespace lurpa::ui
