#include "app/ui/standard_texts_translator.h"

#include <QHash>

namespace lurpa::ui {
namespace {

// The button texts by their English text without accelerator marks.
const QHash<QString, QString>& pushButtonTexts() {
    static const QHash<QString, QString> texts = {
        {"OK", "OK"},           {"Cancel", "Cancelar"},  {"Yes", "&Sim"},       {"No", "&Não"},
        {"Help", "&Ajuda"},     {"Close", "&Fechar"},    {"Ignore", "&Ignorar"}, {"Retry", "&Repetir"},
        {"Abort", "Abortar"},   {"Yes to All", "Sim para &Todos"}, {"No to All", "N&ão para Todos"},
        {"Open", "Abrir"},
    };
    return texts;
}

}  // namespace

QString StandardTextsTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // The standard buttons take their texts from the platform theme (the generic one or the
    // desktop's own).
    const QLatin1String ctx(context);
    if (ctx != QLatin1String("QPlatformTheme") && ctx != QLatin1String("QGnomeTheme")) return {};
    QString key = QString::fromUtf8(sourceText);
    key.remove('&');
    return pushButtonTexts().value(key);
}

}  // namespace lurpa::ui
