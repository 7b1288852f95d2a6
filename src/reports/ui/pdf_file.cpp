#include "reports/ui/pdf_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <optional>
#include <string_view>

#include "db/whole_file.h"
#include "reports/ui/report_renderer.h"

namespace lurpa::reports::ui {
namespace {

// The notices of a platform set up only to paint (no runtime folder, no screen) would be
// noise on the command line; errors still show.
void errorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Fonts need a GUI application; without a screen, the offscreen platform serves.
// Qt takes the options it knows out of the arguments it is given, so each application gets
// arguments of its own: a second PDF of the same process starts one again.
class PaintingApplication {
public:
    PaintingApplication() : app_(argc_, argv_) {}

private:
    // In force from before the application is made until after it is gone.
    struct ErrorsOnly {
        ErrorsOnly() : previous(qInstallMessageHandler(errorsOnly)) {}
        ~ErrorsOnly() { qInstallMessageHandler(previous); }
        QtMessageHandler previous;
    };

    static inline char program_[] = "lurpago";
    static inline char platformOption_[] = "-platform";
    static inline char platform_[] = "offscreen";

    int argc_ = 3;
    char* argv_[4] = {program_, platformOption_, platform_, nullptr};
    ErrorsOnly errorsOnly_;
    QGuiApplication app_;
};

}  // namespace

// The document is painted in memory and written as a whole: Qt's own file output does not
// report a failed write, and a full disk would leave a cut PDF behind a success.
void writePdfFile(const Report& report, const std::filesystem::path& file) {
    std::optional<PaintingApplication> application;
    if (QCoreApplication::instance() == nullptr) application.emplace();
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setPageLayout(pageLayoutOf(report));
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QStringLiteral("LURPA GO"));
        ReportRenderer(report, writer).paint();
    }
    const QByteArray& bytes = document.data();
    db::gravaArquivoInteiro(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace lurpa::reports::ui
