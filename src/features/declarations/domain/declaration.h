#pragma once
// Declaration: one tax form prepared for one client and one period (a month, a quarter or a year),
// with its boxes in the order the form lists them, the amount to pay and whether it was submitted.
#include "core/data/row_version.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace merivane {

// The seven forms. Each is stored and shown by its code ("WM", "TV", ...).
enum class DeclarationType { wm, wr, tv, il, ql, cd, pd };
// Every type, in the forms' order.
const QList<DeclarationType>& allDeclarationTypes();
QString codeOf(DeclarationType type);
// The type whose code is exactly the text (case counts); none for any other text.
std::optional<DeclarationType> declarationTypeFromCode(const QString& code);

enum class DeclarationStatus { draft, submitted };
QString toName(DeclarationStatus status);
// draft or submitted by name; none for any other text.
std::optional<DeclarationStatus> declarationStatusFromName(const QString& name);

// A form's boxes: label and amount, in the order the form fills them.
using DeclarationBoxes = QList<std::pair<QString, double>>;

struct Declaration {
    QString id; // idFor(companyId, type, period): one declaration per company, form and period
    QString companyId;
    QString companyName; // as it was when the declaration was made
    DeclarationType type = DeclarationType::tv;
    QString period; // "2025-03", "2025-T1" or "2025"
    DeclarationBoxes boxes;
    double total = 0; // the amount to pay
    DeclarationStatus status = DeclarationStatus::draft;
    QString note;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> submittedAt; // none while a draft
    // A stored type code that names none of the forms; empty for the seven forms. Such a row is
    // handled with the VAT return's rules but keeps its own code, so writing it back (marking it
    // submitted, say) never turns it into another form's row.
    QString unknownCode;

    // The form's code as stored and shown: the unknown code when there is one, else the type's.
    QString code() const;

    // "co-1:TV:2025-03"
    static QString idFor(const QString& companyId, DeclarationType type, const QString& period);
    // The same declaration with another status: submitted at `submittedAt`, or back to a draft
    // without a submission time (`clearSubmitted`).
    Declaration copyWith(DeclarationStatus newStatus, bool clearSubmitted = false,
                         std::optional<QDateTime> newSubmittedAt = std::nullopt) const;

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const Declaration&) const = default;
};

} // namespace merivane
