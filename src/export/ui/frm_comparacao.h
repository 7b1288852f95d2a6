#pragma once
// The comparison of a run's delivery with the one it replaced: the summary and the changed
// records field by field, as `lurpago comparar` prints them, in a window of their own.

#include <QDialog>
#include <filesystem>
#include <set>
#include <string>

namespace lurpa::ui {

class TFrmComparacao final : public QDialog {
    Q_OBJECT
public:
    // `texto`: the summary and the detail of the comparison.
    TFrmComparacao(const QString& texto, QWidget* parent = nullptr);
};

// The files of `pasta`'s ".anterior" subfolder against the files `arquivos` of `pasta` (the
// run's), as text for TFrmComparacao. Throws exporter::ErroDeLeitura and
// exporter::EntregasIncomparaveis.
QString comparacaoComAnterior(const std::filesystem::path& pasta, const std::set<std::string>& arquivos);

}  // namespace lurpa::ui
