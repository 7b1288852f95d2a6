#include "app/ui/standard_texts_translator.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QLibraryInfo>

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

// Texts that Qt's Portuguese translations lack, by context and English text: the type
// column of the file dialogs (save as PDF, choose a folder).
const QHash<QString, QHash<QString, QString>>& missingQtTexts() {
    static const QHash<QString, QHash<QString, QString>> texts = {
        {"QAbstractFileIconProvider",
         {{"Folder", "Pasta"}, {"File Folder", "Pasta de arquivos"}, {"Drive", "Unidade"}, {"File", "Arquivo"},
          {"Shortcut", "Atalho"}, {"Alias", "Atalho"}, {"Unknown", "Desconhecido"}}},
    };
    return texts;
}

// The "Date Modified" column of a file dialog, in the program's locale.
class DatesInPortuguese final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        constexpr int kDateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != kDateColumn || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        return portugueseLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }
};

}  // namespace

QLocale portugueseLocale() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

void showDatesInPortuguese(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new DatesInPortuguese(&dialog));
}

PortugueseTexts::PortugueseTexts(QCoreApplication& app) : app_(app) {
    QLocale::setDefault(portugueseLocale());
    qtLoaded_ = qtTexts_.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_) app_.installTranslator(&qtTexts_);
    app_.installTranslator(&programTexts_);  // installed last, asked first
}

PortugueseTexts::~PortugueseTexts() {
    app_.removeTranslator(&programTexts_);
    if (qtLoaded_) app_.removeTranslator(&qtTexts_);
    QLocale::setDefault(previous_);
}

QString StandardTextsTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // The standard buttons take their texts from the platform theme (the generic one or the
    // desktop's own).
    const QLatin1String ctx(context);
    if (ctx != QLatin1String("QPlatformTheme") && ctx != QLatin1String("QGnomeTheme")) {
        const auto texts = missingQtTexts().constFind(QString(ctx));
        return texts == missingQtTexts().constEnd() ? QString() : texts->value(QString::fromUtf8(sourceText));
    }
    QString key = QString::fromUtf8(sourceText);
    key.remove('&');
    return pushButtonTexts().value(key);
}

}  // namespace lurpa::ui
