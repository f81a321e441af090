#pragma once
// The views of the reports page's tabs: a statement or form in one card, the trial balance, and the
// open receivables and payables.
#include "features/reports/domain/reports_figures.h"

#include <QDate>
#include <QList>
#include <QScrollArea>
#include <QString>

class QLabel;

namespace merivane {

class AppCard;
class AppL10n;

// One row of a statement or form view as it is drawn: kind 0 total, 1 subtotal, 2 line,
// 3 heading, 4 blank.
struct ShownRow {
    QString caption;
    double current = 0;
    double previous = 0;
    int kind = 2;
};

// A statement or a form in one card: heading, column labels, rows, and below them what the caller
// adds (the balance check, the preparation note).
class StatementCard : public QScrollArea {
public:
    StatementCard();
    void present(const QString& title, const QString& companyLine, bool notComplete, const AppL10n& t, const QString& currentLabel,
                 const QString& previousLabel, bool comparing, const QList<ShownRow>& rows, QList<QLabel*> footer);
};

// The trial balance: one card with a row per account and the two totals.
class TrialBalanceView : public QScrollArea {
public:
    TrialBalanceView();
    void present(const TrialBalance& trial, const AppL10n& t);
};

// Open receivables and payables, one card each.
class OpenItemsView : public QScrollArea {
public:
    OpenItemsView();
    void present(const AppL10n& t, const OpenItems& receivables, const OpenItems& payables, QDate today);

private:
    AppCard* card(const QString& title, const char* name, const OpenItems& items, QDate today, const AppL10n& t);
};

} // namespace merivane
