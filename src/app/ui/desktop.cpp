#include "app/ui/desktop.h"

#include <QIcon>
#include <QTimer>

#include "app/app_exception.h"
#include "app/tdm_error_lookup.h"
#include "app/ui/artwork.h"
#include "app/ui/desktop_signals.h"
#include "app/ui/frm_principal_ordixgo.h"
#include "app/ui/lurpa_application.h"
#include "app/ui/qt_messenger.h"
#include "app/ui/standard_texts_translator.h"
#include "app/ui/tdm_desktop_session.h"
#include "db/tdm.h"
#include "config/ui/frm_config.h"
#include "export/ui/frm_gera_ordix.h"
#include "registers/ui/frm_dcl.h"
#include "registers/ui/frm_dic.h"
#include "registers/ui/frm_num_contabil.h"
#include "reports/ui/frm_anx_go.h"

namespace lurpa::ui {
namespace {

// The exit status of a program ended by an unrecoverable database error.
constexpr int kEndedByError = 1;

// The windows of the other subsystems, as they become available.
ShellWindows shellWindows(db::TDM& dm) {
    ShellWindows windows;
    windows.gerarTxt = [&dm] { return new TFrmGeraOrdix(dm); };
    windows.anexos = [&dm] { return new reports::ui::TfrmAnxGO(dm); };
    windows.configuracoes = [&dm](QWidget* parent) { abreConfiguracoes(dm, parent); };
    windows.acertoSeqContabil = [&dm](QWidget* parent) { abreNumContabil(dm, parent); };
    windows.complementoLrf = [&dm](QWidget* parent) { abreComplementoLrf(dm, parent); };
    windows.cadastroDivida = [&dm](QWidget* parent) { abreCadastroDivida(dm, parent); };
    windows.movimentacaoDivida = [&dm](QWidget* parent) { abreMovimentacaoDivida(dm, parent); };
    return windows;
}

void endProgram() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(kEndedByError); });
}

// Installs the messenger and the data module for the process and removes them on the way out.
class ProcessWiring {
public:
    ProcessWiring(Messenger& m, db::TDM& dm, ErrorLookup& lookup) {
        setMessenger(&m);
        db::setDM(&dm);
        verificaAppException(&lookup, {[&dm] { dm.reconectar(); }, endProgram});
    }
    ~ProcessWiring() {
        verificaAppException(nullptr, {});
        db::setDM(nullptr);
        setMessenger(nullptr);
    }
    ProcessWiring(const ProcessWiring&) = delete;
    ProcessWiring& operator=(const ProcessWiring&) = delete;
};

}  // namespace

int runDesktop(int argc, char** argv, const std::string& iniOverride) {
    // Before the windowing system's and the database engine's threads start: they all leave
    // SIGINT and SIGTERM to it.
    cli::Interrupcao sinais;
    LurpaApplication app(argc, argv);
    app.setWindowIcon(QIcon(supplierLogo(64)));
    const PortugueseTexts portuguese(app);

    QtMessenger messenger;
    db::TDM dm(iniOverride);
    TdmErrorLookup lookup(dm);
    ProcessWiring wiring(messenger, dm, lookup);

    TdmDesktopSession session(dm);
    TFrmPrincipalORDIXGO principal(session, shellWindows(dm));
    const FimPorSinal fimPorSinal(sinais, principal);
    principal.showMaximized();
    const int status = app.exec();
    if (sinais.interrompido()) return cli::kSaidaInterrompida;
    return principal.startUpFailed() ? kEndedByError : status;
}

}  // namespace lurpa::ui
