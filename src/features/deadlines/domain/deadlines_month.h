#pragma once
// The rules of the deadlines page: which instalments fall in a month, how a ticked calendar
// deadline is remembered, and how an obligation's days left read.
#include "features/agreements/domain/tax_agreement.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

// The key a ticked calendar deadline is kept under: its code and period ("TV-02/2025", "CD-2024").
// The period is part of it, so one set of keys serves every month of a company.
QString doneKeyOf(const Deadline& deadline);

struct MonthInstalment {
    TaxAgreement agreement;
    Instalment instalment;
};

// Every instalment, paid or not, of the agreements the authority has not voided that falls due in
// the month of `month`, earliest first.
QList<MonthInstalment> instalmentsDueIn(const QList<TaxAgreement>& agreements, QDate month);

enum class DueState { done, dueToday, overdue, soon, later };

struct DueStatus {
    DueState state = DueState::later;
    int days = 0; // whole days from today to the due day; negative once past
};

// How an obligation stands today: done, due today, overdue, or with its days left, "soon" while
// five days or fewer remain.
DueStatus dueStatusOf(QDate due, QDate today, bool done);

} // namespace merivane
