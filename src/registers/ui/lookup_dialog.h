#pragma once
// What the pickers share: a modal window with a title panel, a read-only grid that selects
// whole rows, and the buttons "&Confirmar" (the caller reads the choice afterwards) and
// "Cancela&r". A double-click, or Enter, on a row confirms it.

#include <QDialog>
#include <QStringList>
#include <vector>

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace lurpa::ui {

class LookupDialog : public QDialog {
    Q_OBJECT
public:
    QTableWidget* grid() const { return grid_; }
    // The text of a column of the row the grid is on; empty when there is none.
    QString valorCorrente(int column) const;

protected:
    LookupDialog(const QString& windowTitle, const QString& panelTitle, QWidget* parent);
    // The grid's columns and rows (each row as many texts as there are captions).
    void fillGrid(const QStringList& captions, const std::vector<QStringList>& rows);
    // Where a picker puts its own controls, between the title panel and the grid.
    QVBoxLayout* body() const { return body_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* grid_;
    QVBoxLayout* body_;
};

}  // namespace lurpa::ui
