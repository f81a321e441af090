#pragma once
// The rules of the business units a company registers with: when a list of units may be sent, the
// activity codes in the order the editor offers them with their labels, and the registration
// certificate picked for an application.
#include "core/l10n/app_l10n.h"
#include "features/business_units/domain/business_unit.h"

#include <QByteArray>
#include <QStringList>

namespace merivane {

// At least one unit is not blank and every unit that is not blank is complete (a trimmed name and
// an activity). Blank units never make a list invalid; a list of blank units only is invalid.
bool unitsAreValid(const QList<BusinessUnit>& units);

// The twelve activity codes, in the order the editor offers them.
QStringList activityCodes();

// The label of an activity code in the language of `l10n`; a code it does not know is a warehouse.
QString activityLabel(const AppL10n& l10n, const QString& code);

// The business-registration certificate attached to an application: the file's name and bytes.
struct PickedCertificate {
    // The largest file accepted: 10 MiB.
    static constexpr qint64 maxBytes = 10'485'760;

    QString name;
    QByteArray bytes;

    bool operator==(const PickedCertificate&) const = default;
};

} // namespace merivane
