#pragma once
// The partners' open balances that their invoices leave, shown beside each partner on the partners
// page.
#include "features/invoices/domain/invoice.h"

#include <QHash>
#include <QList>
#include <QString>

namespace merivane {

// The open balance of every partner with open documents, by partner id: what its issued and
// partly paid sales still owe minus what is still owed on its purchases, in cents. Positive: the
// partner owes the company. A cancelled document counts the money that came by bank for it and
// was not paid back yet (the partner's credit). Drafts, paid documents, other cancelled ones, and
// documents of a type that does not post (delivery notes, summary invoices), count nothing. One pass.
QHash<QString, double> partnerBalances(const QList<Invoice>& invoices);

} // namespace merivane
