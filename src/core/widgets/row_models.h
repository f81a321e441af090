#pragma once
// RowsModel and RowTableModel: the shared part of a list's model over a QList of finished row
// values that data() formats in the user's language: the rows, their count and one reset per list.
#include "core/l10n/app_l10n.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QList>

#include <memory>

namespace merivane {

// Base is QAbstractListModel for a list of painted cards, QAbstractTableModel for a table.
template <typename Row, typename Base = QAbstractListModel>
class RowsModel : public Base {
public:
    using Base::Base;

    // New rows and the language they are shown in, swapped in one reset.
    void setRows(QList<Row> rows, std::shared_ptr<const AppL10n> l10n)
    {
        this->beginResetModel();
        rows_ = std::move(rows);
        l10n_ = std::move(l10n);
        this->endResetModel();
    }
    const QList<Row>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

protected:
    // The row that `index` shows; null outside the rows and while no language is set.
    const Row* rowAt(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < rows_.size() && l10n_ ? &rows_.at(index.row()) : nullptr;
    }

    QList<Row> rows_;
    std::shared_ptr<const AppL10n> l10n_;
};

// A table whose rows and language change apart: it starts in Albanian, and a new language
// repaints every cell and the header without a reset, so the view keeps its scroll position.
template <typename Row>
class RowTableModel : public RowsModel<Row, QAbstractTableModel> {
public:
    RowTableModel(int columnCount, QObject* parent)
        : RowsModel<Row, QAbstractTableModel>(parent)
        , columnCount_(columnCount)
    {
        this->l10n_ = lookupAppL10n(QStringLiteral("sq"));
    }

    void setRows(QList<Row> rows)
    {
        this->beginResetModel();
        this->rows_ = std::move(rows);
        this->endResetModel();
    }
    void setL10n(std::shared_ptr<const AppL10n> l10n)
    {
        this->l10n_ = std::move(l10n);
        if (!this->rows_.isEmpty())
            Q_EMIT this->dataChanged(this->index(0, 0), this->index(this->rowCount() - 1, columnCount_ - 1));
        Q_EMIT this->headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columnCount_; }

private:
    int columnCount_;
};

} // namespace merivane
