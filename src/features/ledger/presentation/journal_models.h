#pragma once
// The models behind the ledger page's three tabs: the journal entry by entry (a heading row and one
// row per line), the balance of every chart account that moved, and the chart itself. They hold
// finished values and format in data(), so a journal of 100,000 lines scrolls as fast as ten.
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/journal_entry.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace merivane {

class AppL10n;

// The journal, newest entry first; each entry is its heading row followed by its lines in order.
class JournalLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IsHeadingRole = Qt::UserRole + 1,
        NumberRole,      // heading: "#12"
        DateRole,        // heading: "05.03.2026"
        DescriptionRole, // heading: the entry's description
        IsManualRole,    // heading: the entry's source is manual
        CodeRole,        // line: the account code
        NameRole,        // line: the chart name of the code, else the line's own description
        DebitRole,       // line: formatMoney of a debit above 0, else ""
        CreditRole,      // line: the same for the credit
        IsLastLineRole,  // line: the entry's last line (its card ends below it)
    };

    explicit JournalLinesModel(QObject* parent = nullptr);
    // Takes the journal in any order and shows it sorted by date, newest first.
    void setEntries(QList<JournalEntry> entries);
    const QList<JournalEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        qint32 entry;
        qint32 line; // -1: the entry's heading
    };
    QList<JournalEntry> entries_;
    QList<Row> rows_;
};

// Paints the journal rows as cards: the heading with number, date, description and the
// manual/automatic pill, then the lines in code, name, debit and credit columns.
class JournalDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    JournalDelegate(QString manualText, QString automaticText, QObject* parent = nullptr);
    void setPillTexts(QString manualText, QString automaticText);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int rowHeight = 36;

private:
    QString manualText_;
    QString automaticText_;
};

// One general-ledger row: a chart account (not a header) whose net over the journal is not 0.
struct LedgerBalanceRow {
    Account account;
    double balance = 0; // in the account's normal direction

    bool operator==(const LedgerBalanceRow&) const = default;
};
// In chart order; codes outside the chart are not listed even when they carry amounts.
QList<LedgerBalanceRow> generalLedgerRows(const Balances& balances);

class GeneralLedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Balance, ColumnCount };
    explicit GeneralLedgerModel(QObject* parent = nullptr);
    void setRows(QList<LedgerBalanceRow> rows);
    const QList<LedgerBalanceRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<LedgerBalanceRow> rows_;
};

// The built-in chart in its order; a header row reads "code · name" across the row.
class ChartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Lock, ColumnCount };
    explicit ChartModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace merivane
