/*
 * Checks how an invoice is converted between its stored JSON row and the in-memory object, in both
 * directions. The tests start from one small valid sale row, change the columns they care about,
 * read it with fromRow and often write it back with toRow. Together they fix the defaults for
 * absent columns, the values that are recalculated on writing, the exact column order, and the
 * error raised when a column cannot be read.
 */
#include "features/invoices/domain/invoice_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Row rowOf(const char* json)
{
    return Row::parse(json);
}

// A stored sale with the columns that must be there; tests add or change what they look at.
Row saleRow()
{
    // Due date, currency, partner and payments are left out on purpose, so reading has to supply
    // them. The single line is 2 * 50 = 100 net, and the standard rate of 18 % brings it to 118.
    return rowOf(R"({"id": "inv-1", "company_id": "c-1", "kind": "sale", "number": "F-2026-001",
                     "date": "2026-03-01", "status": "issued", "doc_type": "",
                     "lines": [{"id": "l-1", "item_id": null, "description": "Kafe", "quantity": 2, "unit": "copë",
                                "unit_price": 50, "discount_percent": 0, "vat_rate": "standard", "account": ""}]})");
}

} // namespace

// Absent values come back in two forms: text such as the partner id becomes an empty string, while
// the agent id and creation time become an empty optional.
TEST(InvoiceCodec, ReadsAStoredRowWithItsDefaults)
{
    const Invoice invoice = InvoiceCodec().fromRow(saleRow());
    EXPECT_EQ(invoice.id, QStringLiteral("inv-1"));
    EXPECT_EQ(invoice.kind, InvoiceKind::sale);
    EXPECT_EQ(invoice.type(), DocType::saleLocal);
    // A plain date is read as midnight local time.
    EXPECT_EQ(invoice.date, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(invoice.dueDate, invoice.date) << "no due date: due on the document date";
    EXPECT_EQ(invoice.currency, QStringLiteral("EUR"));
    EXPECT_FALSE(invoice.reverseCharge);
    EXPECT_EQ(invoice.partnerId, QString());
    EXPECT_EQ(invoice.agentId, std::nullopt);
    EXPECT_EQ(invoice.createdAt, std::nullopt);
    EXPECT_TRUE(invoice.payments.isEmpty());
    // An absent "extra" becomes an empty object, not null, and is written back as {}.
    EXPECT_TRUE(invoice.extra.is_object() && invoice.extra.empty());
    ASSERT_EQ(invoice.lines.size(), 1);
    EXPECT_EQ(invoice.lines[0].batch, QString());
    EXPECT_DOUBLE_EQ(invoice.gross(), 118.00);

    // A missing status falls back to draft; a status that is present but unknown is refused, as
    // the last test shows.
    Row noStatus = saleRow();
    noStatus.erase("status");
    EXPECT_EQ(InvoiceCodec().fromRow(noStatus).status, InvoiceStatus::draft);
}

TEST(InvoiceCodec, WritesColumnsInOrderWithTheDerivedStatusAndTotals)
{
    Row stored = saleRow();
    // The stored totals disagree with the lines; the figures come from the lines.
    stored["net"] = 1;
    // The payment of 118 covers the gross of 118, so the row is written as "paid" although it was
    // stored as "issued".
    stored["payments"] = Row::parse(R"([{"id": "p-1", "date": "2026-03-02", "amount": 118}])");
    const Row row = InvoiceCodec().toRow(InvoiceCodec().fromRow(stored));
    // Comparing the whole text also fixes the key order and the number format, such as 100.0 for a
    // net of 100. The payment gains the default method "bank", and the line has no expiry or batch
    // key because neither was set.
    EXPECT_EQ(row.dump(),
              R"({"id":"inv-1","company_id":"c-1","kind":"sale","number":"F-2026-001","supplier_number":"",)"
              R"("partner_id":"","partner_name":"","date":"2026-03-01","due_date":"2026-03-01","status":"paid",)"
              R"("note":"","intro":"","currency":"EUR","reverse_charge":false,"net":100.0,"vat":18.0,"gross":118.0,)"
              R"("agent_id":null,"agent_name":"","shift_id":null,"cashier":"","return_of":null,"doc_type":"",)"
              R"("extra":{},"lines":[{"id":"l-1","item_id":null,"description":"Kafe","quantity":2.0,"unit":"copë",)"
              R"("unit_price":50.0,"discount_percent":0.0,"vat_rate":"standard","account":""}],)"
              R"("payments":[{"id":"p-1","date":"2026-03-02","amount":118.0,"method":"bank","bank_account_id":null,)"
              R"("reference":""}]})");
}

// The document type is read together with the kind. A credit note counts only for a sale; on a
// purchase it reads as the local type and is written back as an empty string, so the stored word
// does not survive.
TEST(InvoiceCodec, DocumentTypeOfTheOtherKindReadsAsTheLocalType)
{
    struct Case {
        const char* name;
        const char* kind;
        // Held as JSON and not as text, so that a case can also pass null, which Row() produces.
        Row docType;
        DocType type;
        const char* written;
    };
    for (const Case& c : {
             Case{"empty sale type", "sale", Row(""), DocType::saleLocal, ""},
             Case{"missing type", "purchase", Row(), DocType::purchaseLocal, ""},
             Case{"credit note of a purchase", "purchase", Row("creditNote"), DocType::purchaseLocal, ""},
             Case{"credit note of a sale", "sale", Row("creditNote"), DocType::creditNote, "creditNote"},
         }) {
        SCOPED_TRACE(c.name);
        Row row = saleRow();
        row["kind"] = c.kind;
        row["doc_type"] = c.docType;
        const Invoice invoice = InvoiceCodec().fromRow(row);
        EXPECT_EQ(invoice.type(), c.type);
        EXPECT_EQ(InvoiceCodec().toRow(invoice)["doc_type"], c.written);
    }
}

TEST(InvoiceCodec, LinesAndPaymentsRoundTripWithOptionalKeys)
{
    Row row = saleRow();
    // This line has no description, unit or discount, so they are filled in as empty text, "copë"
    // and 0. It does carry the two optional keys, expiry and batch.
    row["lines"] = Row::parse(R"([{"id": "l-2", "item_id": "it-9", "quantity": 1.5, "unit_price": 3,
                                   "vat_rate": "reduced", "expiry": "2026-03-05", "batch": "A1"}])");
    row["payments"] = Row::parse(R"([{"id": "p-2", "date": "2026-03-05T09:30:00.000Z", "amount": -20,
                                      "method": "cash", "bank_account_id": "ba-1", "reference": "R-7"}])");
    row["extra"] = Row::parse(R"({"dudNumber": "X", "created_by": "Arta", "unknown_key": [1, 2]})");
    const Invoice invoice = InvoiceCodec().fromRow(row);
    const InvoiceLine& line = invoice.lines.at(0);
    EXPECT_EQ(line.itemId, QStringLiteral("it-9"));
    EXPECT_EQ(line.description, QString());
    EXPECT_EQ(line.unit, QString::fromUtf8("copë"));
    EXPECT_DOUBLE_EQ(line.discountPercent, 0);
    EXPECT_EQ(line.vatRate, VatRate::reduced);
    EXPECT_EQ(line.expiryDate, QDate(2026, 3, 5));
    const Payment& payment = invoice.payments.at(0);
    // The stored time is UTC and is read into local time. Building the expected value from UTC
    // makes the check hold in whatever time zone the test runs.
    EXPECT_EQ(payment.date, QDateTime(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC).toLocalTime());
    EXPECT_TRUE(payment.isCash());
    EXPECT_EQ(payment.bankAccountId, QStringLiteral("ba-1"));

    const Row written = InvoiceCodec().toRow(invoice);
    // Expiry and batch follow the fixed keys, and appear only because this line has them.
    EXPECT_EQ(written["lines"][0].dump(),
              R"({"id":"l-2","item_id":"it-9","description":"","quantity":1.5,"unit":"copë","unit_price":3.0,)"
              R"("discount_percent":0.0,"vat_rate":"reduced","account":"","expiry":"2026-03-05","batch":"A1"})");
    // A payment with a time of day goes back out in UTC with milliseconds, unlike the one at
    // midnight above, which is written as a plain date.
    EXPECT_EQ(written["payments"][0]["date"], "2026-03-05T09:30:00.000Z");
    EXPECT_EQ(written["extra"], row["extra"]) << "unknown extra keys are kept";
    // Reading the written row again gives an equal invoice, so the defaults added on the way do
    // not change its meaning.
    EXPECT_EQ(InvoiceCodec().fromRow(written), invoice);
}

// The message begins with the table and column at fault. A fault inside a line or payment is
// reported under the column that holds the list.
TEST(InvoiceCodec, RefusesRowsItCannotRead)
{
    struct Case {
        const char* name;
        const char* column;
        Row value;
        const char* message;
    };
    for (const Case& c : {
             Case{"number missing", "number", Row(), "invoices.number"},
             Case{"id not text", "id", Row(7), "invoices.id"},
             Case{"unknown kind", "kind", Row("refund"), "invoices.kind"},
             Case{"unknown status", "status", Row("open"), "invoices.status"},
             Case{"unreadable date", "date", Row("yesterday"), "invoices.date"},
             Case{"line without id", "lines", Row::parse(R"([{"quantity": 1}])"), "invoices.lines"},
             Case{"unknown VAT rate", "lines", Row::parse(R"([{"id": "l", "vat_rate": "super"}])"), "invoices.lines"},
             Case{"unreadable expiry", "lines", Row::parse(R"([{"id": "l", "expiry": "soon"}])"), "invoices.lines"},
             Case{"payment without date", "payments", Row::parse(R"([{"id": "p", "amount": 5}])"),
                  "invoices.payments"},
         }) {
        SCOPED_TRACE(c.name);
        Row row = saleRow();
        // Only one column is replaced in a row that otherwise reads well, so the error can come
        // from nowhere else.
        row[c.column] = c.value;
        try {
            InvoiceCodec().fromRow(row);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read a row it should refuse";
        } catch (const CodecError& e) {
            // Only CodecError is caught; an exception of another type, such as one from the JSON
            // library, would escape and fail the test.
            EXPECT_TRUE(e.message().startsWith(QLatin1String(c.message))) << e.message().toStdString();
        }
    }
}
