/*
 * Pins the assistant's rules on plain values: which customer a name means, which invoice number
 * comes next, how a phone number is normalised, what passes as a mail address and how a chat link
 * is built. The tests pass values in and compare what comes back, so they need no container, event
 * loop or service.
 */
#include "features/assistant/domain/assistant_rules.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Partner partnerNamed(const char* id, const char* name)
{
    Partner partner;
    partner.id = QString::fromLatin1(id);
    partner.name = QString::fromUtf8(name);
    return partner;
}

Invoice saleNumbered(const char* number)
{
    Invoice invoice;
    invoice.number = QString::fromLatin1(number);
    return invoice;
}

} // namespace

TEST(AssistantRules, CustomerNamedPrefersTheEqualNameToOneThatContainsIt)
{
    // The name that merely contains "Beta" comes first, so a search that took the first hit would
    // return p1. Case is ignored: "Beta" equals "beta".
    const QList<Partner> both {partnerNamed("p1", "Alpha Beta"), partnerNamed("p2", "beta")};
    EXPECT_EQ(customerNamed(both, QStringLiteral("Beta"))->id, "p2");
    EXPECT_EQ(customerNamed({both.first()}, QStringLiteral("Beta"))->id, "p1");
    EXPECT_EQ(customerNamed(both, QStringLiteral("Gama")), std::nullopt);
}

TEST(AssistantRules, NextInvoiceNumberFollowsTheHighestOfItsPrefix)
{
    struct Case { const char* name; QStringList numbers; const char* prefix; const char* next; };
    // The rest after the prefix is compared as a number and padded to at least three digits: 007
    // leads to 008, 999 to 1000. With no number under the prefix the count starts at 001.
    const Case cases[] = {
        {"after the highest, skipping a rest that is no number", {"F-2026-001", "F-2026-007", "F-2026-x"}, "F-2026-", "F-2026-008"},
        {"first pro-forma of the year", {"F-2026-001", "PF-2025-004"}, "PF-2026-", "PF-2026-001"},
        {"other years and prefixes do not count", {"F-2025-044", "INV-2026-010"}, "F-2026-", "F-2026-001"},
        {"beyond three digits", {"F-2026-999"}, "F-2026-", "F-2026-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Invoice> sales;
        for (const QString& number : c.numbers)
            sales << saleNumbered(number.toLatin1().constData());
        EXPECT_EQ(nextInvoiceNumber(QString::fromLatin1(c.prefix), sales), QString::fromLatin1(c.next));
    }
}

TEST(AssistantRules, PhoneDigitsKeepTheCountryCode)
{
    struct Case { const char* phone; const char* digits; };
    // A single leading 0 marks a local number and gives way to 383, so 044 123 456 becomes
    // 38344123456. A leading 00 is dropped, since the country code follows it. Empty input stays
    // empty and does not turn into a bare 383.
    const Case cases[] = {
        {"044 123 456", "38344123456"},
        {"+383 44 123 456", "38344123456"},
        // Replacing only the first "0" would give 383038344123456.
        {"0038344123456", "38344123456"},
        {"00 49 151 2345678", "491512345678"},
        {"(044) 12-34", "383441234"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(phoneDigitsOf(QString::fromLatin1(c.phone)), QString::fromLatin1(c.digits));
    }
}

TEST(AssistantRules, MailAddressesNeedOneAtAndADotAfterIt)
{
    for (const char* good : {"ana@example.com", "a.b+c@mail.example.org"})
        EXPECT_TRUE(isMailAddress(QString::fromLatin1(good))) << good;
    // "ana@example." does have a dot after the at sign, but nothing follows it, so a dot alone is
    // not enough.
    for (const char* bad : {"ana@example", "ana example@x.com", "@example.com", "ana@@example.com", "ana@example.", ""})
        EXPECT_FALSE(isMailAddress(QString::fromLatin1(bad))) << bad;
}

TEST(AssistantRules, ClickToChatLinkCarriesTheDigitsAndTheEncodedMessage)
{
    const QString message = QStringLiteral("Alfa & Co: fatura F-2026-001 e datës 05.03.2026, 1.234,50 €, afati 04.04.2026.");
    const QUrl link = clickToChatUrl(QUrl(QStringLiteral("https://chat.example/")), QStringLiteral("38344123456"), message);
    EXPECT_EQ(link.host(), "chat.example");
    EXPECT_EQ(link.path(), "/38344123456");
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), message);
    // The %26 matters most: a bare & would end the text parameter and cut the message after
    // "Alfa".
    EXPECT_TRUE(link.toString(QUrl::FullyEncoded).contains(QStringLiteral("Alfa%20%26%20Co%3A")))
        << "the message is encoded as one URI component";
}
