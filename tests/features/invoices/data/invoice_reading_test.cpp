#include "features/invoices/data/invoice_mail.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/invoices/actions/pending_slots.h"

#include "core/config/clock.h"
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Both functions share one answer and one list of bodies, so a test sets the answer before the
// call and finds the request in the list afterwards.
class HostedInvoiceFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* function : {"read-invoice", "send-invoice"})
            service.setFunction(QString::fromLatin1(function), [this](const RecordedRequest& request) {
                // The handler looks at the members at the time of the request, so assigning a new
                // answer affects the next call without registering the function again.
                bodies << request.json();
                return answer;
            });
        client = std::make_shared<SupabaseClient>(service.settings());
    }

    // The error the reading failed with ("passed" when it did not), with its counts.
    QString readingOutcome(std::optional<int>* used = nullptr, std::optional<int>* limit = nullptr)
    {
        // Turns success and failure into one string, so a table of cases can compare them alike.
        // The counts are filled in only when the reading fails; after "passed" the caller's values
        // are untouched.
        SupabaseInvoiceReader reader(client);
        try {
            await(reader.read(QStringLiteral("co-1"), QStringLiteral("f.pdf"), InvoiceKind::purchase,
                              QStringLiteral("application/pdf"), QByteArray("%PDF")));
            return QStringLiteral("passed");
        } catch (const InvoiceReadException& e) {
            if (used)
                *used = e.used();
            if (limit)
                *limit = e.limit();
            return e.error();
        }
    }

    // Same idea for mailing, where the outcome is the message of the exception and there are no
    // counts.
    QString mailingOutcome()
    {
        SupabaseInvoiceMail mail(client);
        try {
            await(mail.send(QStringLiteral("F-1.pdf"), QStringLiteral("inv-1"), QStringLiteral("Përshëndetje"),
                            QByteArray("%PDF"), QStringLiteral("Fatura F-1"), QStringLiteral("a@b.com")));
            return QStringLiteral("passed");
        } catch (const AppException& e) {
            return e.message();
        }
    }

    // Lists the keys in the order the row holds them, which lets the tests check the order in
    // which they were sent.
    static QStringList keysOf(const Row& body)
    {
        QStringList keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys << QString::fromStdString(it.key());
        return keys;
    }

    // Declared before the client, so it is destroyed after it.
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client;
    QList<Row> bodies;
    // An empty object with status 200. The first mail in the mailing test relies on this counting
    // as success.
    FakeReply answer = FakeReply::json(200, Row::object());
};

} // namespace

TEST_F(HostedInvoiceFunctionsTest, ReadingSendsTheDocumentAndReadsTheDraftWithItsCounts)
{
    // The bytes include 0xff and an embedded zero, which text handling would damage or cut short.
    // The explicit length keeps what follows the zero, and the - 1 leaves out the terminator the
    // compiler adds to the literal.
    static const char raw[] = "\xff\xd8\xff\xe0 binary \x00\x01 photo";
    const QByteArray photo(raw, sizeof raw - 1);
    // The price arrives as text with a decimal comma, "3,5", and must be read as 3.5.
    answer = FakeReply::json(200, Row::parse(R"({"draft": {"number": "S-9", "lines": [{"description": "Gips", "unit_price": "3,5"}]},
                                                 "used": 4, "limit": 20})"));
    SupabaseInvoiceReader reader(client);
    // The media type is worked out from the file name, whose upper-case ending .JPG has to give
    // image/jpeg.
    const InvoiceDraft draft = await(reader.read(QStringLiteral("co-1"), QStringLiteral("Fatura.JPG"), InvoiceKind::sale,
                                                 readingMediaTypeOf(QStringLiteral("Fatura.JPG")), photo));
    EXPECT_EQ(draft.number, QStringLiteral("S-9"));
    ASSERT_EQ(draft.lines.size(), 1);
    EXPECT_EQ(draft.lines[0].unitPrice, 3.5);
    EXPECT_EQ(draft.used, 4);
    EXPECT_EQ(draft.limit, 20);

    ASSERT_EQ(bodies.size(), 1);
    const Row& body = bodies.first();
    // The content key is pdf_base64 even when the document is a photo; media_type tells the two
    // apart.
    EXPECT_EQ(keysOf(body), (QStringList {"company_id", "kind", "file_name", "media_type", "pdf_base64"}));
    EXPECT_EQ(body["company_id"], "co-1");
    EXPECT_EQ(body["kind"], "sale");
    EXPECT_EQ(body["file_name"], "Fatura.JPG");
    EXPECT_EQ(body["media_type"], "image/jpeg");
    // Decoding before comparing proves that the bytes survive the trip, whatever they contain.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(body["pdf_base64"].get<std::string>())), photo);
}

TEST_F(HostedInvoiceFunctionsTest, ReadingFailuresCarryTheServiceErrorAndCounts)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* error;
        std::optional<int> used;
        std::optional<int> limit;
    };
    // An error text in the body wins over the status, so a quota refusal reads the same with 429
    // and with 200. Without a usable error text a failing status gives "HTTP" and its number, and
    // a success without a draft object gives "Empty answer", in which case the used count of 2 is
    // not passed on. A count sent as the text "5" is treated as absent, not converted.
    const Case cases[] = {
        {"success without a draft", FakeReply::json(200, Row {{"used", 2}}), "Empty answer", std::nullopt, std::nullopt},
        {"a draft that is no object", FakeReply::json(200, Row {{"draft", "x"}}), "Empty answer", std::nullopt, std::nullopt},
        {"quota with an error status", FakeReply::json(429, Row {{"error", "quota"}, {"used", 20}, {"limit", 20}}), "quota", 20, 20},
        {"quota with a success status", FakeReply::json(200, Row {{"error", "quota"}, {"used", 20}, {"limit", 20}}), "quota", 20, 20},
        {"no body", FakeReply {503, QByteArray(), "text/plain"}, "HTTP 503", std::nullopt, std::nullopt},
        {"not JSON", FakeReply {502, QByteArray("<html>bad gateway</html>"), "text/html"}, "HTTP 502", std::nullopt, std::nullopt},
        {"a list", FakeReply::json(400, Row::array({1, 2})), "HTTP 400", std::nullopt, std::nullopt},
        {"counts that are no numbers", FakeReply::json(500, Row {{"error", "model down"}, {"used", "5"}}), "model down", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.reply;
        // New for each case, so counts from an earlier reply cannot make a later case pass.
        std::optional<int> used;
        std::optional<int> limit;
        EXPECT_EQ(readingOutcome(&used, &limit), QString::fromUtf8(c.error));
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(limit, c.limit);
    }
}

TEST_F(HostedInvoiceFunctionsTest, MailingSendsSixKeysInOrderAndFailsWithTheServiceError)
{
    static const char raw[] = "%PDF-1.7\n\x00\xff binary";
    const QByteArray pdf(raw, sizeof raw - 1);
    SupabaseInvoiceMail mail(client);
    // The arguments run file name, invoice id, message, PDF, subject, address, which differs from
    // the order of the keys in the body. Five of them are strings, so a swapped pair would still
    // compile; the checks below on single keys would catch it.
    await(mail.send(QStringLiteral("F-1.pdf"), QStringLiteral("inv-1"), QStringLiteral("Ju lutem shihni faturën."), pdf,
                    QStringLiteral("Fatura F-1"), QStringLiteral("klienti@example.com")));
    ASSERT_EQ(bodies.size(), 1);
    const Row& body = bodies.first();
    EXPECT_EQ(keysOf(body), (QStringList {"invoice_id", "to", "subject", "message", "pdf_base64", "file_name"}));
    EXPECT_EQ(body["invoice_id"], "inv-1");
    EXPECT_EQ(body["to"], "klienti@example.com");
    EXPECT_EQ(body["subject"], "Fatura F-1");
    EXPECT_EQ(body["message"], "Ju lutem shihni faturën.");
    EXPECT_EQ(body["file_name"], "F-1.pdf");
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(body["pdf_base64"].get<std::string>())), pdf);

    struct Case {
        const char* name;
        FakeReply reply;
        const char* outcome;
    };
    // An error text makes the mail fail even with status 200, while a 204 with no body is a
    // success. A failing reply that is not JSON is reported by its status.
    const Case cases[] = {
        {"accepted", FakeReply::json(200, Row {{"ok", true}}), "passed"},
        {"accepted without body", FakeReply {204, QByteArray(), "text/plain"}, "passed"},
        {"refused with success status", FakeReply::json(200, Row {{"error", "x"}}), "x"},
        {"refused with error status", FakeReply::json(400, Row {{"error", "bad address"}}), "bad address"},
        {"not an object", FakeReply {502, QByteArray("gateway"), "text/plain"}, "HTTP 502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.reply;
        EXPECT_EQ(mailingOutcome(), QString::fromUtf8(c.outcome));
    }
}

// The local reader gives a fixed sample bill that depends on the clock alone, not on the document,
// company or kind.
TEST(LocalInvoiceReading, AnswersTheSameBalancedBillForSalesAndPurchases)
{
    // With 20 July 2026 as today, the bill is dated 1 July and its number contains 202607.
    ProviderContainer container({fixedClockAt(QDateTime(QDate(2026, 7, 20), QTime(11, 0)))});
    const std::shared_ptr<InvoiceReader> reader = container.read(invoiceReaderProvider);
    // Makes sure the container chose the local reader, so the checks below do not test another one
    // by accident.
    ASSERT_TRUE(std::dynamic_pointer_cast<LocalInvoiceReader>(reader));
    const InvoiceDraft forSale = await(reader->read(QStringLiteral("co-1"), QStringLiteral("a.pdf"), InvoiceKind::sale,
                                                    QStringLiteral("application/pdf"), QByteArray()));
    // Empty arguments throughout, to show that they have no influence on the answer.
    const InvoiceDraft forPurchase = await(reader->read(QString(), QString(), InvoiceKind::purchase, QString(), QByteArray()));
    EXPECT_EQ(forSale, forPurchase);
    EXPECT_EQ(forSale.date, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    EXPECT_EQ(forSale.termDays(), 15);
    EXPECT_TRUE(forSale.number.contains(QStringLiteral("202607")));
    EXPECT_TRUE(forSale.hasContent());

    // The draft is turned into invoice lines so that the totals are worked out by Invoice itself
    // and not taken from the draft.
    const QList<InvoiceLine> lines = forSale.toLines(QStringLiteral("6000"), QString(), true);
    Invoice bill;
    bill.lines = lines;
    // The tolerance is half a cent, so the sums must match once rounded: 96.10 net and 7.69 VAT,
    // 103.79 together.
    EXPECT_NEAR(bill.net(), 96.10, 0.005);
    EXPECT_NEAR(bill.vat(), 7.69, 0.005);
    // An empty result means the total stated in the draft agrees with the one calculated from its
    // lines.
    EXPECT_EQ(forSale.totalMismatch(lines), std::nullopt);
}

TEST(LocalInvoiceReading, MailingOnTheDemoSendsNothingAndSucceeds)
{
    ProviderContainer container;
    const std::shared_ptr<InvoiceMail> mail = container.read(invoiceMailProvider);
    ASSERT_TRUE(std::dynamic_pointer_cast<LocalInvoiceMail>(mail));
    // A failed send would throw out of await, so finishing quietly is the success being tested.
    EXPECT_NO_THROW(await(mail->send(QStringLiteral("f.pdf"), QStringLiteral("i"), QString(), QByteArray(), QString(),
                                     QStringLiteral("a@b.com"))));
}

TEST(PendingSlots, GiveTheirValueOnce)
{
    ProviderContainer container;
    PendingDraft& drafts = container.notifier(pendingDraftProvider);
    // Taking from an empty slot is allowed and gives an empty optional.
    EXPECT_EQ(drafts.take(), std::nullopt);
    InvoiceDraft draft;
    draft.number = QStringLiteral("S-1");
    drafts.put(HeldDraft {QStringLiteral("co-1"), InvoiceKind::purchase, draft});
    // The notifier is looked up again on purpose: the draft has to be kept by the container
    // between lookups, even though nothing listens to it.
    const std::optional<HeldDraft> held = container.notifier(pendingDraftProvider).take();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->companyId, QStringLiteral("co-1"));
    EXPECT_EQ(held->draft.number, QStringLiteral("S-1"));
    // The first take emptied the slot, so one draft cannot be opened twice.
    EXPECT_EQ(container.notifier(pendingDraftProvider).take(), std::nullopt);

    // The type slot lives while the editor watches it.
    auto watching = container.listen(pendingDocTypeProvider, [](const std::optional<DocType>&) {});
    // Looked up only after the subscription above has begun. That subscription has to stay in
    // scope until the end of the test, or the value put here could be gone before it is taken.
    PendingDocType& types = container.notifier(pendingDocTypeProvider);
    EXPECT_EQ(types.take(), std::nullopt);
    types.put(DocType::creditNote);
    EXPECT_EQ(container.notifier(pendingDocTypeProvider).take(), DocType::creditNote);
    EXPECT_EQ(container.notifier(pendingDocTypeProvider).take(), std::nullopt);
}
