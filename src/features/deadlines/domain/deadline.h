#pragma once
// Deadline: one obligation towards the tax authority that falls due on a day (a return, a payment,
// an instalment of a tax agreement). The returns and payments the law sets, and the day each falls
// due, are the filing calendar (features/law/domain/filing_calendar.h).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

class AppL10n;

// What an agreement instalment's title is made of, so that it is shown in the user's language.
struct InstalmentTitle {
    int n = 0; // 0 is the down payment
    int months = 0;
    double downPercent = 0;
    QString taxKind; // as the user wrote it

    bool operator==(const InstalmentTitle&) const = default;
};

struct Deadline {
    QString code;   // "TV", "WM", "WR", "IL", "QL", "PD", "CD"; "ATK" for an agreement instalment
    QString title;  // Albanian in every interface language, as the authority names it
    QDateTime due;  // local midnight of the due day
    QString period; // "03/2025", "T1/2025", "2024", or the agreement's number / instalment count
    bool done = false;
    std::optional<InstalmentTitle> instalment; // for an agreement instalment

    // Calendar days from today to the due day (daysUntilDue): 0 on the day, -1 the day after.
    int daysLeft(QDate today) const;
    // Not overdue on the due day itself.
    bool isOverdue(QDate today) const { return due.date() < today; }

    bool operator==(const Deadline&) const = default;
};

// The one day count every screen shows: calendar days from today to the due day, whatever the hour
// of today; 0 on the due day itself, negative once it has passed.
int daysUntilDue(QDate today, QDate due);

// The title in the user's language: the calendar's returns by their code, an instalment from its
// parts; `title` (Albanian, as the authority names it) for any other.
QString deadlineTitle(const AppL10n& l10n, const Deadline& deadline);
// "Paradhënia 20 % · marrëveshja me ATK", "Instalment 3/12 · agreement with ATK (TVSH)", ...
QString instalmentTitle(const AppL10n& l10n, const InstalmentTitle& instalment);

} // namespace merivane
