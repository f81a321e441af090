#pragma once
// Company: a business whose books the system holds. Only the fields the navigation needs so far;
// the full record comes with the companies model.
#include <QString>

namespace merivane {

struct Company {
    QString id;
    QString firmId;
    QString name;
    bool isArchived = false;

    bool operator==(const Company&) const = default;
};

} // namespace merivane
