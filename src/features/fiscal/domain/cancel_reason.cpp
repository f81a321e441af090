/*
 * Gives each cancel reason two texts: a fixed name that can be read back, and a translated
 * sentence for people. Reading a name back walks the list from cancelReasons() and compares with
 * toName, so the two must agree. A decision's label builds on the translated text and therefore
 * changes with the language in use.
 */
#include "features/fiscal/domain/cancel_reason.h"

namespace merivane {

QString toName(CancelReason reason)
{
    switch (reason) {
    case CancelReason::wrongItem:
        return QStringLiteral("wrongItem");
    case CancelReason::wrongPrice:
        return QStringLiteral("wrongPrice");
    case CancelReason::customerLeft:
        return QStringLiteral("customerLeft");
    case CancelReason::duplicate:
        return QStringLiteral("duplicate");
    case CancelReason::test:
        return QStringLiteral("test");
    case CancelReason::other:
        return QStringLiteral("other");
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new reason lacks its case.
    return QStringLiteral("other");
}

// The match is exact: "wrongprice" or an empty text gives other. A new reason must also be added
// to cancelReasons(), or its stored name reads back as other.
CancelReason cancelReasonFromName(const QString& name)
{
    for (CancelReason reason : cancelReasons())
        if (toName(reason) == name)
            return reason;
    return CancelReason::other;
}

const QList<CancelReason>& cancelReasons()
{
    static const QList<CancelReason> all {CancelReason::wrongItem, CancelReason::wrongPrice, CancelReason::customerLeft,
                                          CancelReason::duplicate,  CancelReason::test,       CancelReason::other};
    return all;
}

QString cancelReasonText(CancelReason reason, const AppL10n& l10n)
{
    switch (reason) {
    case CancelReason::wrongItem:
        return l10n.translate("CancelReason", "Wrong item or quantity");
    case CancelReason::wrongPrice:
        return l10n.translate("CancelReason", "Wrong price");
    case CancelReason::customerLeft:
        return l10n.translate("CancelReason", "Customer gave up or did not pay");
    case CancelReason::duplicate:
        return l10n.translate("CancelReason", "Duplicate receipt");
    case CancelReason::test:
        return l10n.translate("CancelReason", "Test receipt");
    case CancelReason::other:
        return l10n.translate("CancelReason", "Other");
    }
    return {};
}

QString CancelDecision::label(const AppL10n& l10n) const
{
    const QString text = cancelReasonText(reason, l10n);
    return note.isEmpty() ? text : text + QStringLiteral(" · ") + note;
}

} // namespace merivane
