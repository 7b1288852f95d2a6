#pragma once
// The program's own Portuguese texts for the platform's standard push buttons, ahead of
// Qt's translations (installed after them, so it is asked first).

#include <QTranslator>

namespace lurpa::ui {

class StandardTextsTranslator final : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace lurpa::ui
