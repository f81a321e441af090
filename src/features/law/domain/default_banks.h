#pragma once
// The commercial banks licensed in Kosovo: the built-in bank list of every office until it keeps
// its own, and the short codes the bank screen shows beside the names.
#include <QList>
#include <QString>
#include <QStringList>

namespace merivane {

struct LicensedBank {
    QString code; // short code shown beside the name: "RBKO · Raiffeisen Bank Kosovo"
    QString name;
};

// The eleven banks in alphabetical order (compared in lower case).
const QList<LicensedBank>& licensedBanks();
// Their names, in the same order.
const QStringList& defaultBankNames();
// The code of a licensed bank's name; empty for any other name.
QString bankCodeOf(const QString& name);

} // namespace merivane
