#include "app/ui/desktop.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "app/app_exception.h"
#include "app/tdm_error_lookup.h"
#include "app/ui/artwork.h"
#include "app/ui/frm_principal_ordixgo.h"
#include "app/ui/lurpa_application.h"
#include "app/ui/qt_messenger.h"
#include "app/ui/standard_texts_translator.h"
#include "app/ui/tdm_desktop_session.h"
#include "db/tdm.h"
#include "config/ui/frm_config.h"
#include "export/ui/frm_gera_ordix.h"
#include "reports/ui/frm_anx_go.h"

namespace lurpa::ui {
namespace {

// The exit status of a program ended by an unrecoverable database error.
constexpr int kEndedByError = 1;

// Qt's own Portuguese texts, with the program's button texts ahead of them.
void installPortugueseTexts(QApplication& app, QTranslator& qtTexts, StandardTextsTranslator& buttonTexts) {
    if (qtTexts.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&qtTexts);
    }
    app.installTranslator(&buttonTexts);
}

// The windows of the other subsystems, as they become available.
ShellWindows shellWindows(db::TDM& dm) {
    ShellWindows windows;
    windows.gerarTxt = [&dm] { return new TFrmGeraOrdix(dm); };
    windows.anexos = [&dm] { return new reports::ui::TfrmAnxGO(dm); };
    windows.configuracoes = [&dm](QWidget* parent) { abreConfiguracoes(dm, parent); };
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
    LurpaApplication app(argc, argv);
    app.setWindowIcon(QIcon(supplierLogo(64)));
    QTranslator qtTexts;
    StandardTextsTranslator buttonTexts;
    installPortugueseTexts(app, qtTexts, buttonTexts);

    QtMessenger messenger;
    db::TDM dm(iniOverride);
    TdmErrorLookup lookup(dm);
    ProcessWiring wiring(messenger, dm, lookup);

    TdmDesktopSession session(dm);
    TFrmPrincipalORDIXGO principal(session, shellWindows(dm));
    principal.showMaximized();
    const int status = app.exec();
    return principal.startUpFailed() ? kEndedByError : status;
}

}  // namespace lurpa::ui
