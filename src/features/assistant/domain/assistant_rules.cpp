/*
 * Turns loosely worded input into exact values for the assistant's tools: a partner, a free
 * invoice number, dialable digits, a checked mail address and a chat link. The functions are
 * independent of one another, keep no state and work only on their arguments.
 */
#include "features/assistant/domain/assistant_rules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace merivane {

QString nextInvoiceNumber(const QString& prefix, const QList<Invoice>& sales)
{
    QSet<QString> taken;
    qint64 highest = 0;
    for (const Invoice& invoice : sales) {
        taken.insert(invoice.number);
        if (!invoice.number.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 n = invoice.number.mid(prefix.size()).toLongLong(&ok);
        // A rest such as "7-A" fails to convert and leaves the highest number alone. With no
        // usable number the result ends in 001; after 999 it simply grows to 1000.
        if (ok)
            highest = std::max(highest, n);
    }
    qint64 n = highest + 1;
    const auto numbered = [&prefix](qint64 k) -> QString { return prefix + QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')); };
    while (taken.contains(numbered(n)))
        ++n;
    return numbered(n);
}

std::optional<Partner> customerNamed(const QList<Partner>& partners, const QString& name)
{
    // Two passes let an exact name win over list order: "alba" finds "Alba" even when "Alba Trade"
    // stands before it.
    const QString wanted = name.toLower();
    for (const Partner& partner : partners) {
        if (partner.name.toLower() == wanted)
            return partner;
    }
    for (const Partner& partner : partners) {
        if (partner.name.contains(wanted, Qt::CaseInsensitive))
            return partner;
    }
    return std::nullopt;
}

QString phoneDigitsOf(const QString& phone)
{
    QString digits;
    for (const QChar c : phone) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    // An international number written with "00" keeps its own country code.
    if (digits.startsWith(QLatin1String("00")))
        return digits.mid(2);
    if (digits.startsWith(u'0'))
        return QStringLiteral("383") + digits.mid(1);
    return digits;
}

bool isMailAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    return pattern.match(text).hasMatch();
}

QUrl clickToChatUrl(const QUrl& host, const QString& digits, const QString& message)
{
    QString base = host.toString(QUrl::FullyEncoded);
    // Drops trailing slashes so that exactly one separates host and digits.
    while (base.endsWith(u'/'))
        base.chop(1);
    // Encodes reserved characters too, so "A & B" becomes "A%20%26%20B" and cannot start a new
    // query parameter.
    const QByteArray text = QUrl::toPercentEncoding(message);
    return QUrl(base + u'/' + digits + QStringLiteral("?text=") + QString::fromLatin1(text), QUrl::StrictMode);
}

} // namespace merivane
