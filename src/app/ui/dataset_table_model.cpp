/*
 * Shows an editable data set in a Qt table. Rows are the data set's records; columns are the
 * GridColumn list given at construction, each naming a field, a caption and whether it is
 * editable. Reads go straight to the data set on every call. Writes go through setData, which
 * moves to the row, edits, sets the text and posts, cancelling when the post is refused or throws.
 * reload only signals a reset, so views ask for everything again after the data set changes
 * outside the model.
 */
#include "app/ui/dataset_table_model.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <exception>
#include <variant>

#include "app/app_exception.h"
#include "base/money.h"
#include "db/editable_dataset.h"

namespace lurpa::ui {

DataSetTableModel::DataSetTableModel(db::EditableDataSet& cds, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), cds_(cds), columns_(std::move(columns)) {}

int DataSetTableModel::rowCount(const QModelIndex& parent) const {
    // An inactive data set reports no rows, so its records are never read.
    if (parent.isValid() || !cds_.active()) return 0;
    return static_cast<int>(cds_.size());
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

namespace {

// Money columns have two decimals.
constexpr int kEscalaDeDinheiro = -2;

// The text a cell is edited in: the number as it is typed ("650,40"), without grouping.
QString editText(const db::Field& field) {
    // Only decimals with a negative scale are rescaled, to −scale places with a comma. Every other
    // value uses the field's own text.
    if (const auto* d = std::get_if<Decimal>(&field.value()); d && field.column().scale < 0) {
        return QString::fromStdString(d->rescaled(-field.column().scale).toFixed(','));
    }
    return QString::fromStdString(field.asString());
}

}  // namespace

bool isAmount(const db::Field& field) { return std::holds_alternative<Decimal>(field.value()); }

QString cellText(const db::Field& field) {
    // Only columns with scale −2 get formatMoney's text. Other decimals fall back to editText's
    // plain form.
    if (const auto* d = std::get_if<Decimal>(&field.value()); d && field.column().scale == kEscalaDeDinheiro) {
        return QString::fromStdString(formatMoney(*d));
    }
    return editText(field);
}

void keepCaptionsWhole(QTableView* grid) {
    const auto widen = [grid] {
        QHeaderView* header = grid->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), header->sectionSizeHint(c)));
    };
    // The widening runs again after each model reset, so reloads keep the captions whole. It only
    // ever widens a column and never narrows one.
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, widen);
    widen();
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const {
    const bool texto = role == Qt::DisplayRole || role == Qt::EditRole;
    // Only the display, edit and alignment roles get an answer.
    if (!index.isValid() || (!texto && role != Qt::TextAlignmentRole)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    // A row past the data set's size answers empty, for views that ask before a reset reaches
    // them.
    if (row >= cds_.size()) return {};
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const db::Field field = cds_.record(row)[column.field];
    if (role == Qt::TextAlignmentRole)
        return isAmount(field) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    return role == Qt::EditRole ? editText(field) : cellText(field);
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (columns_[static_cast<std::size_t>(index.column())].editable) f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (!column.editable) return false;
    const std::string text = value.toString().toStdString();
    // Text equal to the current edit text counts as no change. For example, retyping "650,40"
    // returns false without editing or posting anything.
    if (text == data(index, Qt::EditRole).toString().toStdString()) return false;
    try {
        cds_.moveTo(static_cast<std::size_t>(index.row()));
        cds_.edit();
        // If edit() did not put the data set into Edit state, nothing is set or posted.
        if (cds_.state() != db::DataSetState::Edit) return false;
        cds_.setText(column.field, text);
        cds_.post();
        if (cds_.state() == db::DataSetState::Edit) cds_.cancel();  // the post was refused
    } catch (...) {
        cds_.cancel();
        // cancel runs first so the data set leaves edit state. The caught exception is then handed
        // to AppException.
        AppException(std::current_exception());
    }
    // The whole table is reported as changed, not just the edited cell. This happens even when the
    // post was refused or threw.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    return true;
}

void DataSetTableModel::reload() {
    // A reset with nothing between begin and end makes views drop what they hold and ask the data
    // set again.
    beginResetModel();
    endResetModel();
}

}  // namespace lurpa::ui
