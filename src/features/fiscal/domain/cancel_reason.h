#pragma once
// Why a sale and its fiscal coupon are cancelled, as the cashier chooses it before cancelling, and
// the decision the cancel dialog gives back, whose label is recorded as the cancellation's reason.
#include "core/l10n/app_l10n.h"

#include <QList>
#include <QString>

namespace merivane {

enum class CancelReason { wrongItem, wrongPrice, customerLeft, duplicate, test, other };

QString toName(CancelReason reason);
// The reason of that name; other for a name it does not hold.
CancelReason cancelReasonFromName(const QString& name);
// Every reason, in the order the dialog offers them.
const QList<CancelReason>& cancelReasons();
QString cancelReasonText(CancelReason reason, const AppL10n& l10n);

struct CancelDecision {
    CancelReason reason = CancelReason::other;
    QString note; // trimmed, possibly empty

    // The reason in the user's language, then " · " and the note when there is one.
    QString label(const AppL10n& l10n) const;
    // Whether a dialog may give this decision: `other` needs a note.
    bool isComplete() const { return reason != CancelReason::other || !note.trimmed().isEmpty(); }
    bool operator==(const CancelDecision&) const = default;
};

} // namespace merivane
