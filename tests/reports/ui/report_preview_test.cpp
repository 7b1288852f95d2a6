#include "reports/ui/report_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace lurpa::reports::ui {
namespace {

// A portrait sheet opens at its actual size; a landscape one, wider than a laptop's screen at
// that size, fitted to the width.
TEST(ReportPreview, OpensPortraitAtActualSizeAndLandscapeFittedToTheWidth) {
    const struct {
        Orientation orientation;
        QPrintPreviewWidget::ZoomMode zoom;
    } casos[] = {{Orientation::Portrait, QPrintPreviewWidget::CustomZoom},
                 {Orientation::Landscape, QPrintPreviewWidget::FitToWidth}};
    for (const auto& caso : casos) {
        Report r;
        r.title = "Teste";
        r.orientation = caso.orientation;
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            visto = true;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->zoomMode(), caso.zoom) << static_cast<int>(caso.orientation);
            dialog->reject();
        });
        previewReport(r, nullptr);
        EXPECT_TRUE(visto);
    }
}

}  // namespace
}  // namespace lurpa::reports::ui
