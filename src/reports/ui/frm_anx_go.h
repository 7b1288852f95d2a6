#pragma once
// "Anexos": the monthly annex statements. The clerk picks the month and the entity and clicks a
// statement in the list; the statement is built and shown in its print preview, from where it
// is printed or saved as PDF. "Assinatura" opens the signature settings.

#include <QWidget>
#include <functional>

#include "reports/layer/report.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lurpa::db {
class TDM;
}

namespace lurpa::reports::ui {

class TfrmAnxGO final : public QWidget {
    Q_OBJECT
public:
    // Shows a statement and returns when the user is done with it. The window's own opens the
    // print preview; tests put their own.
    using Previewer = std::function<void(const Report& report, QWidget* parent)>;

    explicit TfrmAnxGO(db::TDM& dm, QWidget* parent = nullptr);

    void setPreviewer(Previewer previewer) { previewer_ = std::move(previewer); }

    QComboBox* cbMes() const { return cbMes_; }
    QComboBox* cbEntidade() const { return cbEntidade_; }
    QTreeWidget* lvAnexos() const { return lvAnexos_; }
    QPushButton* btnAssinatura() const { return btnAssinatura_; }

    // What a click on the list's row does.
    void geraAnexo(QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void preencheEntidades();
    void abreAssinatura();

    db::TDM& dm_;
    Previewer previewer_;
    QComboBox* cbMes_;
    QComboBox* cbEntidade_;
    QTreeWidget* lvAnexos_;
    QPushButton* btnAssinatura_;
};

}  // namespace lurpa::reports::ui
