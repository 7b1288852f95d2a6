#include "reports/ui/report_preview.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "app/app_exception.h"
#include "db/paths.h"
#include "reports/ui/pdf_file.h"
#include "reports/ui/report_renderer.h"

namespace lurpa::reports::ui {
namespace {

// Through the dialog's own zoom box when it has one, so that its buttons show the zoom in
// force; else on the preview itself.
void showActualSize(QPrintPreviewDialog& dialog) {
    for (QComboBox* zoom : dialog.findChildren<QComboBox*>()) {
        const int actualSize = zoom->findText(QStringLiteral("100%"));
        if (actualSize < 0) continue;
        zoom->setCurrentIndex(actualSize);
        return;
    }
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(1.0);
    }
}

void showFittedToWidth(QPrintPreviewDialog& dialog) {
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) preview->fitToWidth();
}

// Saving as PDF is the preview's first choice of file, beside the printer's own dialog.
void addSaveAsPdf(QPrintPreviewDialog& dialog, const Report& report) {
    auto* toolBar = dialog.findChild<QToolBar*>();
    if (toolBar == nullptr) return;
    QAction* save = toolBar->addAction(QString::fromUtf8("Salvar em PDF"));
    save->setObjectName("actSalvarPdf");
    QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &report] {
        const QString file = QFileDialog::getSaveFileName(&dialog, QString::fromUtf8("Salvar em PDF"),
                                                          QString::fromStdString(report.title) + ".pdf",
                                                          QString::fromUtf8("Arquivos PDF (*.pdf)"));
        if (file.isEmpty()) return;
        try {
            writePdfFile(report, db::pathFromUtf8(file.toStdString()));
        } catch (...) {
            AppException(std::current_exception());
        }
    });
}

}  // namespace

void previewReport(const Report& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayoutOf(report));
    printer.setFullPage(true);  // the report draws its own margins
    printer.setDocName(QString::fromStdString(report.title));

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("ReportPreview");
    dialog.setWindowTitle(QString::fromStdString(report.title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter* target) {
        ReportRenderer(report, *target).paint();
    });
    addSaveAsPdf(dialog, report);
    // A landscape sheet at its actual size is wider than a laptop's screen: it opens fitted to
    // the width instead, read without scrolling sideways.
    if (report.orientation == Orientation::Landscape) {
        showFittedToWidth(dialog);
    } else {
        showActualSize(dialog);
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

}  // namespace lurpa::reports::ui
