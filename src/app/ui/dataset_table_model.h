#pragma once
// A grid's view of an editable data set: one column per field shown, with its caption and
// whether the grid edits it. An edit typed in a cell goes through the data set (edit, the
// text in the field's type, post), so the data set's hooks run as for any other change;
// a text the field's type refuses reaches the application's exception handler.

#include <QAbstractTableModel>
#include <string>
#include <vector>

class QTableView;

namespace lurpa::db {
class EditableDataSet;
class Field;
}

namespace lurpa::ui {

// What a grid's cell shows of a field: money grouped as "-24.000,00", other numbers with
// every decimal of their column, the rest read as text.
QString cellText(const db::Field& field);
// Whether the field is an amount, which a grid aligns to the right.
bool isAmount(const db::Field& field);

// Every column of the grid at least as wide as its caption, whenever its data is read again.
void keepCaptionsWhole(QTableView* grid);

struct GridColumn {
    QString caption;
    std::string field;
    bool editable = false;
};

class DataSetTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    DataSetTableModel(db::EditableDataSet& cds, std::vector<GridColumn> columns, QObject* parent = nullptr);

    db::EditableDataSet& dataSet() const { return cds_; }
    const std::vector<GridColumn>& gridColumns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The data set was opened, filtered or changed outside the grid: show it again.
    void reload();

private:
    db::EditableDataSet& cds_;
    std::vector<GridColumn> columns_;
};

}  // namespace lurpa::ui
