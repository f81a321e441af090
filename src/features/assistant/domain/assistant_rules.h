#pragma once
// What the assistant's tools make of the model's words: the customer a name means, the next invoice
// number, a phone's digits, whether a text is a mail address, and the click-to-chat link.
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace merivane {

// The partner whose name equals `name` in any case, else the first whose name contains it.
std::optional<Partner> customerNamed(const QList<Partner>& partners, const QString& name);
// The number after the highest whole number that follows `prefix` among `sales` (a rest that is
// not a whole number counts as 0), padded to three digits and not yet taken: "F-2026-" after
// F-2026-001 and F-2026-007 gives F-2026-008.
QString nextInvoiceNumber(const QString& prefix, const QList<Invoice>& sales);
// The click-to-chat address of a phone's digits with a prefilled message:
// host + "/" + digits + "?text=" + the message URI-component encoded.
QUrl clickToChatUrl(const QUrl& host, const QString& digits, const QString& message);
// A phone as digits with the country code: blanks and signs dropped, a leading "00" dropped, then a
// single leading "0" replaced by 383 ("044 123 456" gives "38344123456").
QString phoneDigitsOf(const QString& phone);
// The address pattern the tools accept: no blanks, one "@" and a dot after it.
bool isMailAddress(const QString& text);

} // namespace merivane
