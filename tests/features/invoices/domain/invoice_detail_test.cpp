// What the page of one invoice offers and shows: the actions by type and state (a sale receipt and
// a return only where they make sense), the linked documents, the totals, and the e-mail texts
// with the mailto address that carries them unchanged.
#include "features/invoices/domain/invoice_detail.h"
#include "support/external_readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Builds a document with one line of 2 units at 50. Tests that leave the line's VAT rate alone
// expect 118,00 gross. When a type is given, its own kind replaces the kind argument, so that
// argument matters only for a document without a type.
Invoice document(const char* id, InvoiceStatus status = InvoiceStatus::issued, std::optional<DocType> type = std::nullopt,
                 InvoiceKind kind = InvoiceKind::sale)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = QStringLiteral("c1");
    invoice.kind = type ? infoOf(*type).kind : kind;
    invoice.number = QStringLiteral("F-") + invoice.id;
    invoice.status = status;
    invoice.docType = type;
    invoice.date = QDateTime(QDate(2026, 5, 12), QTime(0, 0));
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.itemId = QStringLiteral("i1");
    // Types with a negative sign are stored with negative quantities. The line id is the same in
    // each document, so a return built here takes its 2 units from line l1 of the sale built here.
    line.quantity = type && infoOf(*type).sign < 0 ? -2 : 2;
    line.unitPrice = 50;
    invoice.lines = {line};
    return invoice;
}

// The coupon belongs to invoice "s", so it fits a document made with that id. Its type doubles as
// its id, which keeps a sale and a cancel coupon apart in one list.
FiscalCoupon couponOf(const char* type)
{
    FiscalCoupon coupon;
    coupon.id = QString::fromLatin1(type);
    coupon.type = QString::fromLatin1(type);
    coupon.invoiceId = QStringLiteral("s");
    return coupon;
}

} // namespace

// Each row changes one thing about an issued sale, and the two flags may differ. A sale receipt
// stops a second one even after a cancel receipt, but the goods can still be returned. Without a
// company both are off, and so is printing.
TEST(InvoiceDetail, OffersASaleReceiptAndAReturnOnlyForARealSale)
{
    Invoice tillReturn = document("r", InvoiceStatus::paid, DocType::saleReturn);
    tillReturn.returnOf = QStringLiteral("s");
    struct Case {
        const char* name;
        Invoice invoice;
        QList<FiscalCoupon> coupons;
        bool hasCompany;
        bool fiscalise;
        bool giveBack;
    };
    const Case cases[] = {
        {"issued sale", document("s"), {}, true, true, true},
        {"without a company", document("s"), {}, false, false, false},
        {"with a sale receipt", document("s"), {couponOf("sale")}, true, false, true},
        {"after a cancel receipt", document("s"), {couponOf("sale"), couponOf("cancel")}, true, false, true},
        {"draft", document("s", InvoiceStatus::draft), {}, true, false, false},
        {"cancelled", document("s", InvoiceStatus::cancelled), {}, true, false, false},
        {"till return", tillReturn, {}, true, false, false},
        {"credit note", document("cn", InvoiceStatus::issued, DocType::creditNote), {}, true, false, false},
        {"delivery note", document("dn", InvoiceStatus::issued, DocType::deliveryNote), {}, true, false, false},
        {"summary invoice", document("fp", InvoiceStatus::paid, DocType::summaryInvoice), {}, true, false, false},
        {"purchase", document("b", InvoiceStatus::issued, std::nullopt, InvoiceKind::purchase), {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of all invoices holds just the document itself. No other return can reduce what
        // is returnable, and the sale that the till return names is not found there.
        const InvoiceDetail detail = invoiceDetailOf(c.invoice, {c.invoice}, c.coupons, c.hasCompany);
        EXPECT_EQ(detail.canFiscalise(), c.fiscalise);
        EXPECT_EQ(detail.canReturn(), c.giveBack);
        // Printing has no column in the table because it follows from two facts alone: there is a
        // company and the document is a sale. Drafts, cancelled sales and returns can therefore be
        // printed, while the purchase can't.
        EXPECT_EQ(detail.canPrint(), c.hasCompany && c.invoice.kind == InvoiceKind::sale);
    }
}

// Only a draft can be issued or deleted, and a paid sale can still be cancelled. The documents
// carry no payments, so it is the status that closes the paid one to further payments, not a sum
// of what was received. For the same reason the cancelled one has no money to give back.
TEST(InvoiceDetail, ActionsFollowTheStatus)
{
    struct Case {
        InvoiceStatus status;
        bool issue;
        bool pay;
        bool cancel;
        bool remove;
    };
    for (const Case& c : {Case {InvoiceStatus::draft, true, false, true, true}, Case {InvoiceStatus::issued, false, true, true, false},
                          Case {InvoiceStatus::partiallyPaid, false, true, true, false}, Case {InvoiceStatus::paid, false, false, true, false},
                          Case {InvoiceStatus::cancelled, false, false, false, false}}) {
        SCOPED_TRACE(int(c.status));
        const InvoiceDetail detail = invoiceDetailOf(document("s", c.status), {}, {}, true);
        EXPECT_EQ(detail.canIssue(), c.issue);
        EXPECT_EQ(detail.canRecordPayment(), c.pay);
        EXPECT_EQ(detail.canCancel(), c.cancel);
        EXPECT_EQ(detail.canDelete(), c.remove);
    }
}

// A cancelled sale paid by bank holds the money until the refund is recorded: the page offers to
// record it, starting with what is held; cash went back when it was cancelled.
TEST(InvoiceDetail, ACancelledSaleHoldingBankMoneyOffersItsRefund)
{
    // The id joins method and amount, so two bank payments in one list stay distinct: "bank540"
    // and "bank-140". A negative amount is money paid back.
    const auto paid = [](const char* method, double amount) {
        Payment payment;
        payment.id = QString::fromLatin1(method) + QString::number(amount);
        payment.method = QString::fromLatin1(method);
        payment.amount = amount;
        return payment;
    };
    // The start text is compared only in rows that expect a refund. In the others it just shows
    // that nothing is held.
    struct Case {
        const char* name;
        QList<Payment> payments;
        bool refund;
        const char* start;
    };
    for (const Case& c : {Case {"cash only", {paid("cash", 20)}, false, "0,00"}, Case {"by bank", {paid("bank", 540)}, true, "540,00"},
                          Case {"partly paid back", {paid("bank", 540), paid("bank", -140)}, true, "400,00"},
                          Case {"paid back", {paid("bank", 540), paid("bank", -540)}, false, "0,00"}}) {
        SCOPED_TRACE(c.name);
        Invoice cancelled = document("s", InvoiceStatus::cancelled);
        cancelled.payments = c.payments;
        const InvoiceDetail detail = invoiceDetailOf(cancelled, {}, {}, true);
        EXPECT_EQ(detail.canRecordRefund(), c.refund);
        // A refund goes through the same payment action, so on a cancelled sale both answers must
        // agree. This is the exception to the rule that a cancelled document takes no payment.
        EXPECT_EQ(detail.canRecordPayment(), c.refund);
        if (c.refund) {
            // On a cancelled sale the proposed amount comes from the payments, not from the
            // document total. The lines come to 118,00, yet after 540 in and 140 back by bank the
            // text starts at 400,00.
            EXPECT_EQ(paymentStartText(cancelled), QString::fromLatin1(c.start));
        }
    }
}

// A delivery note and its invoice point at each other through their extra data, each under its own
// key, and a return names its sale in returnOf. All of these ids are looked up in the list that is
// passed in.
TEST(InvoiceDetail, FindsTheLinkedNoteInvoiceAndTheReturnedSale)
{
    Invoice note = document("dn", InvoiceStatus::issued, DocType::deliveryNote);
    Invoice made = document("inv");
    note.extra["invoiceId"] = "inv";
    made.extra["deliveryNoteId"] = "dn";
    Invoice sale = document("s");
    Invoice back = document("r", InvoiceStatus::paid, DocType::saleReturn);
    back.returnOf = QStringLiteral("s");
    const QList<Invoice> all {note, made, sale, back};

    const InvoiceDetail ofNote = invoiceDetailOf(note, all, {}, true);
    ASSERT_TRUE(ofNote.linked);
    EXPECT_EQ(ofNote.linked->id, "inv");
    EXPECT_TRUE(ofNote.linkedIsInvoice);
    EXPECT_FALSE(ofNote.canMakeInvoice()) << "already invoiced";
    const InvoiceDetail ofInvoice = invoiceDetailOf(made, all, {}, true);
    ASSERT_TRUE(ofInvoice.linked);
    EXPECT_EQ(ofInvoice.linked->id, "dn");
    EXPECT_FALSE(ofInvoice.linkedIsInvoice);
    // This note has no invoiceId in its extra data, so it can still be invoiced, although another
    // note in the list already has been.
    EXPECT_TRUE(invoiceDetailOf(document("dn2", InvoiceStatus::issued, DocType::deliveryNote), all, {}, true).canMakeInvoice());
    const InvoiceDetail ofReturn = invoiceDetailOf(back, all, {}, true);
    ASSERT_TRUE(ofReturn.returnedSale);
    EXPECT_EQ(ofReturn.returnedSale->number, "F-s");
    // What is returnable is counted for each line id: 2 sold and -2 on the return leave 0.
    EXPECT_EQ(invoiceDetailOf(sale, all, {}, true).returnable.value(QStringLiteral("l1")), 0.0) << "all of it came back";
}

// The net is 100 + 50 + 10 + 5 = 165. VAT is 18 on the standard line and 4 on the reduced one,
// which makes 187 in all, and 147 is left after the 40 paid. The zero and exempt lines count in
// the net but get no VAT row of their own.
TEST(InvoiceDetail, TotalsNameTheTaxedRatesAndTheOutstandingWhileOpen)
{
    const AppL10nSq sq;
    Invoice invoice = document("s", InvoiceStatus::partiallyPaid);
    const auto line = [](const char* id, double price, VatRate rate) {
        InvoiceLine l;
        l.id = QString::fromLatin1(id);
        l.quantity = 1;
        l.unitPrice = price;
        l.vatRate = rate;
        return l;
    };
    invoice.lines = {line("a", 100, VatRate::standard), line("b", 50, VatRate::reduced), line("c", 10, VatRate::zero),
                     line("d", 5, VatRate::exempt)};
    Payment paid;
    paid.amount = 40;
    invoice.payments = {paid};
    QStringList shown;
    // Each row becomes one string, with "!" for a strong row, so one comparison covers order,
    // labels, amounts and emphasis. QString::arg writes the number with a dot here, whatever the
    // language of the labels.
    for (const DetailTotal& total : detailTotals(sq, invoice))
        shown << QStringLiteral("%1=%2%3").arg(total.label).arg(total.amount, 0, 'f', 2).arg(total.strong ? "!" : "");
    EXPECT_EQ(shown, (QStringList {"Neto=165.00", "TVSH 18 %=18.00", "TVSH 8 %=4.00", "Gjithsej=187.00!", "Paguar=40.00",
                                   "Mbetur=147.00!"}));
    // A draft without payments ends with the grand total: there is no row for paid or outstanding.
    invoice.status = InvoiceStatus::draft;
    invoice.payments.clear();
    EXPECT_EQ(detailTotals(sq, invoice).last().label, "Gjithsej");
    // The proposed payment is the whole gross, 2 × 50 plus 18 %, written with a decimal comma.
    EXPECT_EQ(paymentStartText(document("s")), "118,00");
}

TEST(InvoiceDetail, WritesTheMailFromTheInvoiceThePartnerAndTheCompany)
{
    const AppL10nSq sq;
    Invoice invoice = document("031");
    invoice.number = QStringLiteral("F-2026-031");
    invoice.dueDate = QDateTime(QDate(2026, 6, 11), QTime(0, 0));
    // One unit at 50 plus 18 % gives the 59,00 in the message.
    invoice.lines.first().quantity = 1;
    const InvoiceMailTexts texts =
        invoiceMailTexts(sq, invoice, QStringLiteral("Beta Trade SH.P.K."), QStringLiteral("Banka Y"), QStringLiteral("XK051301001234567890"),
                         QStringLiteral("blerja@example.com"));
    EXPECT_EQ(texts.to, "blerja@example.com");
    EXPECT_EQ(texts.subject, "Fatura F-2026-031 nga Beta Trade SH.P.K.");
    // Splitting at line breaks checks the blank lines too. The amount and the euro sign are joined
    // by a no-break space, so an ordinary space there would fail the comparison.
    EXPECT_EQ(texts.message.split(u'\n'),
              (QStringList {QString::fromUtf8("Përshëndetje,"), "",
                            QString::fromUtf8("Bashkangjitur gjeni faturën F-2026-031 të datës 12.05.2026 në shumën 59,00\u00a0€, me afat "
                                              "pagese 11.06.2026."),
                            "", QString::fromUtf8("Pagesa në Banka Y, IBAN XK051301001234567890."), "", "Faleminderit,",
                            "Beta Trade SH.P.K."}));
    // Without bank details the payment sentence becomes an empty line instead of vanishing.
    // Entries 3 to 5 are then the blank before it, the sentence itself and the blank after it.
    const QStringList withoutIban =
        invoiceMailTexts(sq, invoice, QStringLiteral("Beta"), QString(), QString(), QString()).message.split(u'\n');
    EXPECT_EQ(withoutIban.mid(3, 3), (QStringList {"", "", ""}));
    const AppL10nEn en;
    EXPECT_EQ(invoiceMailTexts(en, invoice, QStringLiteral("Beta"), QString(), QString(), QString()).subject, "Invoice F-2026-031 from Beta");
}

// Each slash, backslash and control character turns into one dash, and the rest is kept, including
// the leading dots. An empty number falls back to a fixed name, so the file is not called just
// ".pdf".
TEST(InvoiceDetail, NamesTheAttachmentAfterTheNumberWithoutPathsOrControlCharacters)
{
    EXPECT_EQ(invoiceAttachmentName(QStringLiteral("F-2026-031")), "F-2026-031.pdf");
    EXPECT_EQ(invoiceAttachmentName(QStringLiteral("../F/1\\2\n")), "..-F-1-2-.pdf");
    EXPECT_EQ(invoiceAttachmentName(QString()), "invoice.pdf");
    // The reason goes on its own line below the existing note. With an empty note there is no
    // leading line break.
    EXPECT_EQ(cancelledNote(QStringLiteral("Dërgesa 12"), QStringLiteral("Çmim i gabuar")), QString::fromUtf8("Dërgesa 12\nANULUAR · Çmim i gabuar"));
    EXPECT_EQ(cancelledNote(QString(), QStringLiteral("x")), QString::fromUtf8("ANULUAR · x"));
}

// A recipient or subject must never add recipients or headers to the mail.
TEST(InvoiceDetail, TheMailtoAddressCarriesExactlyTheTypedTexts)
{
    // The address is read back by Python's URL parser instead of QUrl, so a mistake in Qt's
    // encoding can't cancel itself out when decoding. Where no such reader is found, the test is
    // skipped.
    const QString reader = merivane::testing::pythonWith("urllib.parse");
    if (reader.isEmpty())
        SKIP_WITHOUT_READER("python3");
    const auto parsed = [&](const QUrl& url) {
        QProcess process;
        // With -c the first argument after the script is sys.argv[1]. The encoded URL is plain
        // ASCII, so the Latin-1 conversion loses nothing. Blank values are kept, so an empty
        // parameter would show up too.
        process.start(reader, {"-c", R"(
import json, sys
from urllib.parse import urlsplit, parse_qs, unquote
u = urlsplit(sys.argv[1])
print(json.dumps({"scheme": u.scheme, "to": unquote(u.path), "query": parse_qs(u.query, keep_blank_values=True)}))
)", QString::fromLatin1(url.toEncoded())});
        // ASSERT can't be used in a lambda that returns a value. If Python fails, the output
        // parses to an empty object and the checks that read it fail as well.
        EXPECT_TRUE(process.waitForFinished(30000) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    // The line break, the indent and the trailing space must all survive in the body, while the
    // spaces around the recipient below are trimmed.
    const QString body = QString::fromUtf8("Përshëndetje,\n  rreshti i dytë ");
    // The subject holds characters with a meaning in a URL: a raw & would end the parameter, a raw
    // # would start the fragment, and a raw % would look like an escape.
    const QJsonObject mail = parsed(invoiceMailto(QStringLiteral(" blerja@example.com "), QStringLiteral("Fatura 1 & 2 ?#%"), body));
    EXPECT_EQ(mail["scheme"].toString(), "mailto");
    EXPECT_EQ(mail["to"].toString(), "blerja@example.com");
    const QJsonObject query = mail["query"].toObject();
    // QJsonObject returns its keys sorted, so this checks which parameters exist, not their order
    // in the address.
    EXPECT_EQ(query.keys(), (QStringList {"body", "subject"}));
    EXPECT_EQ(query["subject"].toArray().first().toString(), "Fatura 1 & 2 ?#%");
    EXPECT_EQ(query["body"].toArray().first().toString(), body);

    // A raw question mark would end the recipient and turn bcc into a parameter. Encoded, the
    // whole text stays in the recipient part.
    const QJsonObject sneaky = parsed(invoiceMailto(QStringLiteral("a@b.c?bcc=x@y.z"), QStringLiteral("s"), QStringLiteral("b")));
    EXPECT_EQ(sneaky["to"].toString(), "a@b.c?bcc=x@y.z");
    EXPECT_FALSE(sneaky["query"].toObject().contains("bcc"));
}
