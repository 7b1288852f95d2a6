/*
 * Checks the wait dialog's default caption, its caption replacement and its fixed frameless 386 by
 * 93 window.
 */
#include "app/ui/frm_aguarde_vista.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

namespace lurpa::ui {
namespace {

TEST(TfrmAguardeVista, ShowsTheCallersCaptionWithTheProgressBarHidden) {
    TfrmAguardeVista aguarde;
    EXPECT_EQ(aguarde.lblCaption()->text(), "Aguarde... \nCalculando Relatório");
    // The carriage return must come back as a line break, and showNow must hide the progress bar
    // even though it was shown just before.
    aguarde.setCaption("Aguarde...\rCompactando arquivos");
    aguarde.progressBar()->show();
    aguarde.showNow();
    EXPECT_EQ(aguarde.lblCaption()->text(), "Aguarde...\nCompactando arquivos");
    EXPECT_FALSE(aguarde.progressBar()->isVisible());
    EXPECT_EQ(aguarde.size(), QSize(386, 93));
    EXPECT_TRUE(aguarde.windowFlags().testFlag(Qt::FramelessWindowHint));
}

}  // namespace
}  // namespace lurpa::ui
