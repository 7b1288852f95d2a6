/*
 * Compares a run's files with the delivery they replaced and shows the result.
 * comparacaoComAnterior reads both folders with every known layout, keeps only the run's own
 * files, and joins the summary and the detail into one text. TFrmComparacao shows that text
 * read-only in a window of its own.
 */
#include "export/ui/frm_comparacao.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "db/paths.h"
#include "export/comparison.h"
#include "export/engine/previous_delivery.h"
#include "export/generator_table.h"

namespace lurpa::ui {

TFrmComparacao::TFrmComparacao(const QString& texto, QWidget* parent) : QDialog(parent) {
    setObjectName("frmComparacao");
    setWindowTitle(QStringLiteral("Comparar com a geração anterior"));
    auto* detalhe = new QPlainTextEdit(texto);
    detalhe->setObjectName("memComparacao");
    detalhe->setReadOnly(true);
    detalhe->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font without line wrapping keeps the field-by-field columns of the detail
    // aligned.
    detalhe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(detalhe, 1);
    column->addWidget(botoes);
    resize(900, 560);
}

QString comparacaoComAnterior(const std::filesystem::path& pasta, const std::set<std::string>& arquivos) {
    const auto layouts = exporter::todosOsLayouts();
    std::vector<exporter::ArquivoDaEntrega> daGeracao = exporter::leEntrega(pasta, layouts);
    // Only the files this run wrote take part; any other file lying in the folder is dropped
    // before comparing.
    std::erase_if(daGeracao, [&arquivos](const exporter::ArquivoDaEntrega& a) { return !arquivos.count(a.nome); });
    const auto anterior =
        exporter::leEntrega(pasta / db::pathFromUtf8(std::string(exporter::kPastaDaEntregaAnterior)), layouts);
    // The previous delivery is passed first and the run's files second.
    const auto comparacao = exporter::comparaArquivos(anterior, daGeracao, layouts);
    return QString::fromStdString(exporter::resumoDaComparacao(comparacao) + exporter::detalheDaComparacao(comparacao));
}

}  // namespace lurpa::ui
