#include "app/ui/standard_texts_translator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace lurpa::ui {
namespace {

TEST(StandardTextsTranslator, StandardPushButtonsSpeakPortuguese) {
    StandardTextsTranslator translator;
    QApplication::installTranslator(&translator);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Help | QDialogButtonBox::Close |
                         QDialogButtonBox::Ignore | QDialogButtonBox::Retry | QDialogButtonBox::Abort);
    const std::pair<QDialogButtonBox::StandardButton, const char*> expected[] = {
        {QDialogButtonBox::Ok, "OK"},          {QDialogButtonBox::Cancel, "Cancelar"},
        {QDialogButtonBox::Yes, "&Sim"},       {QDialogButtonBox::No, "&Não"},
        {QDialogButtonBox::Help, "&Ajuda"},    {QDialogButtonBox::Close, "&Fechar"},
        {QDialogButtonBox::Ignore, "&Ignorar"}, {QDialogButtonBox::Retry, "&Repetir"},
        {QDialogButtonBox::Abort, "Abortar"},
    };
    for (const auto& [button, text] : expected) EXPECT_EQ(box.button(button)->text(), QString::fromUtf8(text));
    QApplication::removeTranslator(&translator);
}

TEST(StandardTextsTranslator, LeavesOtherTextsToQt) {
    StandardTextsTranslator translator;
    EXPECT_TRUE(translator.translate("QFileDialog", "Open").isEmpty());
    EXPECT_TRUE(translator.translate("QPlatformTheme", "Restore Defaults").isEmpty());
}

}  // namespace
}  // namespace lurpa::ui
