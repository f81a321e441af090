#pragma once
// The rules of the deadlines page: how a ticked calendar deadline is remembered, and how an
// obligation's days left read.
#include "features/deadlines/domain/deadline.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

// The key a ticked calendar deadline is kept under: its code and period ("TV-02/2025", "CD-2024").
// The period is part of it, so one set of keys serves every month of a company.
QString doneKeyOf(const Deadline& deadline);

enum class DueState { done, dueToday, overdue, soon, later };

struct DueStatus {
    DueState state = DueState::later;
    int days = 0; // whole days from today to the due day; negative once past
};

// How an obligation stands today: done, due today, overdue, or with its days left, "soon" while
// five days or fewer remain.
DueStatus dueStatusOf(QDate due, QDate today, bool done);

} // namespace merivane
