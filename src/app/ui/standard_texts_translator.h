#pragma once
// The program speaks Portuguese whatever the machine's locale: the default locale (numbers,
// dates, the names Qt's widgets show) is Brazilian Portuguese, Qt's own translations are
// loaded where installed, and the program's texts for the platform's standard push buttons
// and for what Qt's translations lack go ahead of them.

#include <QLocale>
#include <QTranslator>

class QCoreApplication;
class QFileDialog;

namespace lurpa::ui {

class StandardTextsTranslator final : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// The locale of the program's texts, dates and numbers.
QLocale portugueseLocale();

// A file dialog of Qt's own (the platform's may not speak Portuguese) whose list shows the
// files' dates in the program's locale; Qt writes them in the machine's ("13 Dec").
void showDatesInPortuguese(QFileDialog& dialog);

// In force for its lifetime: the default locale and the translators of the application.
class PortugueseTexts {
public:
    explicit PortugueseTexts(QCoreApplication& app);
    ~PortugueseTexts();
    PortugueseTexts(const PortugueseTexts&) = delete;
    PortugueseTexts& operator=(const PortugueseTexts&) = delete;

    // False when Qt's Portuguese translations are not installed on this machine.
    bool qtTranslationsLoaded() const { return qtLoaded_; }

private:
    QCoreApplication& app_;
    QLocale previous_;
    QTranslator qtTexts_;
    StandardTextsTranslator programTexts_;
    bool qtLoaded_ = false;
};

}  // namespace lurpa::ui
