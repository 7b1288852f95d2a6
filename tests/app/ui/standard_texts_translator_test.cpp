/*
 * Checks that standard Qt texts appear in Portuguese. StandardTextsTranslator renames the dialog
 * button box buttons and gives an empty result for anything else, leaving it to Qt.
 * PortugueseTexts, built on the application, makes the default locale format Portuguese dates and
 * numbers and names folders in Portuguese. Where Qt's Portuguese translations load, it also
 * translates the non-native file dialog.
 */
#include "app/ui/standard_texts_translator.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "support/temp_dir.h"

namespace lurpa::ui {
namespace {

TEST(StandardTextsTranslator, StandardPushButtonsSpeakPortuguese) {
    StandardTextsTranslator translator;
    // The translator lives on the stack and the application is shared by all tests, so it is
    // removed before the test ends.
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
    // An empty result tells Qt to use its own text.
    EXPECT_TRUE(translator.translate("QFileDialog", "Open").isEmpty());
    EXPECT_TRUE(translator.translate("QPlatformTheme", "Restore Defaults").isEmpty());
}

// Run under LANG=C as well (CTest "ui_portuguese_under_c_locale").
TEST(PortugueseTexts, DatesNumbersAndTheFileDialogArePortugueseWhateverTheLocale) {
    const PortugueseTexts portuguese(*qApp);
    // The default locale now writes a long date as the weekday, day, de, month and year, and
    // writes 1234.5 as 1.234,50.
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat), "domingo, 13 de dezembro de 2026");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");

    // The type of a folder in the file dialogs (save as PDF, choose the output folder).
    const test::TempDir dir;
    // Checked before the skip below, so it holds even without Qt's translations.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QString::fromStdString(dir.path().string()))), "Pasta");

    if (!portuguese.qtTranslationsLoaded()) GTEST_SKIP() << "Qt's Portuguese translations are not installed";
    QFileDialog dialog(nullptr, "Salvar", QString::fromStdString(dir.path().string()));
    // A Qt-drawn dialog exposes its labels and buttons to findChildren.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Word boundaries make "Open" match only as a whole word, so "Opened" or "Filename" do not
    // count as English.
    const QRegularExpression english("\\b(File|Files|Folder|Look in|Name|Save|Cancel|Open|Type|Size|Date)\\b");
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text() << button->toolTip();
    for (const QString& text : texts) EXPECT_FALSE(english.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(texts.contains("Cancelar")) << texts.join(" | ").toStdString();
}

}  // namespace
}  // namespace lurpa::ui
