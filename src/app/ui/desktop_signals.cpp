#include "app/ui/desktop_signals.h"

#include "app/ui/frm_principal_ordixgo.h"

namespace lurpa::ui {

FimPorSinal::FimPorSinal(cli::Interrupcao& sinais, TFrmPrincipalORDIXGO& principal) : sinais_(sinais) {
    // Called on the thread that takes the signals; the windows are ended on their own thread.
    sinais_.aoInterromper([&principal] {
        QMetaObject::invokeMethod(&principal, [&principal] { principal.encerrar(); }, Qt::QueuedConnection);
    });
}

FimPorSinal::~FimPorSinal() { sinais_.aoInterromper({}); }

}  // namespace lurpa::ui
