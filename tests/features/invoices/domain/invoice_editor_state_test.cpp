/*
 * Follows the state behind the invoice editor from opening through editing to the built document.
 * A test creates an initial state, fills it once with load, changes it as a form would, and calls
 * build to get the invoice to store. The callbacks for numbers and ids are passed in, so their
 * results are predictable and the calls for numbers can be counted. Several tests load a built or
 * stored invoice again, because what the form shows differs from what is stored: quantities of
 * credit notes, import prices and the term in days. What the form doesn't show must survive that
 * round trip.
 */
#include "features/invoices/domain/invoice_editor_state.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Stands in for the current time in these tests. Its time of day is not midnight, so a date cut to
// the day would be noticed.
const QDateTime march10(QDate(2027, 3, 10), QTime(9, 30));

// The registration flag and the VAT number are set separately, because the default VAT rate
// depends on both.
Company companyOf(bool registered, const char* vatNumber)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.invoicePrefix = QStringLiteral("SH-");
    company.isVatRegistered = registered;
    company.vatNumber = QString::fromLatin1(vatNumber);
    return company;
}

// Numbers "<type>-<n>" so a test sees which type asked and how often.
struct Numbering {
    QList<DocType> asked;
    // The callback points back to this object, so the object must outlive its use. A temporary
    // Numbering() in a call to load is enough, as it lives until that call returns. The type is
    // recorded before counting, so the first number ends in 1.
    NumberFor numberFor()
    {
        return [this](DocType type) -> QString {
            asked.append(type);
            return toName(type) + QLatin1Char('-') + QString::number(asked.size());
        };
    }
};

std::function<QString()> ids()
{
    // The counter is shared by all copies of the returned function, so passing it by value doesn't
    // restart the ids. Each new call of ids() does start at id-1 again.
    auto next = std::make_shared<int>(0);
    return [next] { return QStringLiteral("id-%1").arg(++*next); };
}

// The default account, 7000, is the one a new local sale proposes, so such a line counts as
// untouched when the document type changes.
InvoiceLine lineOf(const char* id, const char* description, double quantity, double price, const char* account = "7000")
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unitPrice = price;
    line.account = QString::fromLatin1(account);
    line.vatRate = VatRate::standard;
    return line;
}

// The numbering lives only as long as this function, so load must use the callback at once and the
// returned state must not call it later. Without an opening there is no company, and the first
// line is VAT exempt.
InvoiceEditorState loadedNew(InvoiceKind kind, EditorOpening opening = {}, bool proforma = false)
{
    InvoiceEditorState state = InvoiceEditorState::initial(kind, proforma, march10);
    Numbering numbering;
    state.load(opening, numbering.numberFor(), ids());
    return state;
}

Partner partnerOf(const char* id, int term)
{
    Partner partner;
    partner.id = QString::fromLatin1(id);
    partner.name = QStringLiteral("Blerësi ") + partner.id;
    partner.paymentTermDays = term;
    return partner;
}

} // namespace

TEST(InvoiceEditorState, ANewSaleStartsWithOneDefaultLineAndTheProposedNumber)
{
    struct Case {
        const char* name;
        std::optional<Company> company;
        bool proforma;
        VatRate rate;
        const char* intro;
    };
    // The first line gets the standard rate only if the company is registered and its VAT number
    // is not blank. Two spaces count as no number. A pro forma follows the same rule and adds the
    // intro text.
    const std::vector<Case> cases = {
        {"VAT-registered with a number", companyOf(true, "330123456"), false, VatRate::standard, ""},
        {"registered without a VAT number", companyOf(true, "  "), false, VatRate::exempt, ""},
        {"not registered", companyOf(false, "330123456"), false, VatRate::exempt, ""},
        {"no company", std::nullopt, false, VatRate::exempt, ""},
        {"a pro forma", companyOf(true, "330123456"), true, VatRate::standard, "PRO-FATURË / OFERTË"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceEditorState state = InvoiceEditorState::initial(InvoiceKind::sale, c.proforma, march10);
        Numbering numbering;
        EditorOpening opening;
        opening.company = c.company;
        const EditorLoad load = state.load(opening, numbering.numberFor(), ids());
        EXPECT_TRUE(state.loaded);
        EXPECT_TRUE(load.afterFirstFrame.isEmpty());
        EXPECT_EQ(state.docType, DocType::saleLocal);
        // One number is asked for, for the type the editor settled on. A second request would add
        // an entry here and change the number below.
        EXPECT_EQ(numbering.asked, QList<DocType> {DocType::saleLocal});
        EXPECT_EQ(state.number, "saleLocal-1");
        EXPECT_EQ(state.intro, QString::fromUtf8(c.intro));
        EXPECT_EQ(state.dueDays, 30);
        EXPECT_EQ(state.date, march10);
        EXPECT_TRUE(state.vatDeductible);
        EXPECT_TRUE(state.updateItemCosts);
        EXPECT_FALSE(state.partner.has_value());
        ASSERT_EQ(state.lines.size(), 1);
        const InvoiceLine& line = state.lines.first();
        EXPECT_EQ(line.id, "id-1");
        EXPECT_EQ(line.quantity, 1);
        EXPECT_EQ(line.unit, QString::fromUtf8("copë"));
        EXPECT_EQ(line.unitPrice, 0);
        EXPECT_EQ(line.discountPercent, 0);
        EXPECT_EQ(line.account, "7000");
        EXPECT_EQ(line.vatRate, c.rate);
    }
}

// Two things may be waiting when an editor opens. A pending type is used only if it fits the
// editor's kind, but it is cleared either way. A pending draft is taken only if both company and
// kind match. A purchase left without a fitting type must ask for its kind.
TEST(InvoiceEditorState, PendingTypesAndDraftsAreTakenOnlyByTheirOwnEditor)
{
    struct Case {
        const char* name;
        InvoiceKind kind;
        std::optional<DocType> pendingType;
        std::optional<PendingDraftHead> pendingDraft;
        DocType expectedType;
        bool takesDraft;
        QList<AfterFirstFrame> steps;
    };
    const PendingDraftHead ownDraft {QStringLiteral("c1"), InvoiceKind::purchase};
    const PendingDraftHead otherCompany {QStringLiteral("c2"), InvoiceKind::purchase};
    const std::vector<Case> cases = {
        {"a plain purchase is asked its kind", InvoiceKind::purchase, std::nullopt, std::nullopt, DocType::purchaseLocal, false,
         {AfterFirstFrame::askPurchaseKind}},
        {"a pending import is not asked", InvoiceKind::purchase, DocType::purchaseImport, std::nullopt, DocType::purchaseImport, false,
         {AfterFirstFrame::clearPendingType}},
        {"a pending sale type is ignored and cleared", InvoiceKind::purchase, DocType::saleCash, std::nullopt, DocType::purchaseLocal,
         false, {AfterFirstFrame::clearPendingType, AfterFirstFrame::askPurchaseKind}},
        {"the draft, the clearing and the question in order", InvoiceKind::purchase, DocType::saleCash, ownDraft,
         DocType::purchaseLocal, true,
         {AfterFirstFrame::applyDraft, AfterFirstFrame::clearPendingType, AfterFirstFrame::askPurchaseKind}},
        {"a draft of the other kind stays", InvoiceKind::sale, std::nullopt, ownDraft, DocType::saleLocal, false, {}},
        // Taken here, the draft's new partner would be stored for the other company while the
        // invoice is saved in the selected one.
        {"a draft of another company stays", InvoiceKind::purchase, DocType::purchaseImport, otherCompany, DocType::purchaseImport,
         false, {AfterFirstFrame::clearPendingType}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceEditorState state = InvoiceEditorState::initial(c.kind, false, march10);
        EditorOpening opening;
        opening.company = companyOf(true, "330123456");
        opening.pendingType = c.pendingType;
        opening.pendingDraft = c.pendingDraft;
        Numbering numbering;
        const EditorLoad load = state.load(opening, numbering.numberFor(), ids());
        EXPECT_EQ(state.docType, c.expectedType);
        // The type has to be settled before the number is requested: an ignored sale type must not
        // use up a number from the sale series.
        EXPECT_EQ(numbering.asked, QList<DocType> {c.expectedType});
        EXPECT_EQ(load.takeDraft, c.takesDraft);
        // The lists are compared in order, so the draft comes before the clearing of the type, and
        // the question comes last.
        EXPECT_EQ(load.afterFirstFrame, c.steps);
    }
}

TEST(InvoiceEditorState, AStoredDocumentLoadsOnceItIsAmongTheInvoices)
{
    Invoice stored;
    stored.id = QStringLiteral("inv-1");
    stored.kind = InvoiceKind::sale;
    stored.number = QStringLiteral("F-2027-004");
    stored.note = QStringLiteral("Shënim");
    stored.partnerId = QStringLiteral("p2");
    stored.date = march10;
    // Fifteen days differ from the partner's 20 and from the default of 30, so the loaded term
    // shows where it came from.
    stored.dueDate = march10.addDays(15);
    stored.docType = DocType::creditNote;
    stored.lines = {lineOf("l1", "Kthim", -2, 10)};
    // The stored key says the opposite of the form field: keep_item_costs true loads as
    // updateItemCosts false.
    stored.extra["keep_item_costs"] = true;

    InvoiceEditorState state = InvoiceEditorState::initial(InvoiceKind::sale, false, march10);
    EditorOpening opening;
    opening.invoiceId = stored.id;
    Numbering numbering;
    state.load(opening, numbering.numberFor(), ids());
    EXPECT_FALSE(state.loaded) << "not yet among the invoices: the next build tries again";

    opening.invoices = {stored};
    opening.partners = {partnerOf("p1", 10), partnerOf("p2", 20)};
    const EditorLoad load = state.load(opening, numbering.numberFor(), ids());
    EXPECT_TRUE(state.loaded);
    EXPECT_TRUE(load.afterFirstFrame.isEmpty());
    // Neither load asked for a number: the first found no document, and the second took the stored
    // number.
    EXPECT_TRUE(numbering.asked.isEmpty());
    EXPECT_EQ(state.number, "F-2027-004");
    EXPECT_EQ(state.note, QString::fromUtf8("Shënim"));
    EXPECT_EQ(state.partner->id, "p2");
    EXPECT_EQ(state.dueDays, 15) << "the stored term, not the partner's";
    EXPECT_FALSE(state.updateItemCosts);
    EXPECT_EQ(state.docType, DocType::creditNote);
    EXPECT_EQ(state.lines.first().quantity, 2) << "shown positive";
    EXPECT_EQ(state.storedLines().first().quantity, -2) << "stored negative again";
    // The totals use the stored sign although the form shows 2: -2 × 10 is -20, and with 18 % VAT
    // -23.6.
    EXPECT_DOUBLE_EQ(state.net(), -20);
    EXPECT_DOUBLE_EQ(state.total(), -23.6);

    // Clearing the partners and typing a number makes a second filling visible. Since load runs
    // again with each build of the page, refilling would overwrite what the user typed.
    opening.partners.clear();
    state.number = QStringLiteral("typed");
    state.load(opening, numbering.numberFor(), ids());
    EXPECT_EQ(state.number, "typed") << "a loaded editor is never filled again";
}

TEST(InvoiceEditorState, ATermIsCalendarDaysAcrossTheClockChange)
{
    // The autumn clock change falls on 25 October 2026 in Belgrade: counted in 24-hour days the
    // due date would fall at 23:00 the day before, and read back as 29 days.
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    // The date is replaced below, so the initial one plays no part. 10 October plus 30 calendar
    // days is 9 November, at midnight on both sides of the clock change.
    InvoiceEditorState state = InvoiceEditorState::initial(InvoiceKind::sale, false, march10);
    state.date = QDateTime(QDate(2026, 10, 10), QTime(0, 0));
    state.dueDays = 30;
    const Invoice built = state.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids());
    EXPECT_EQ(built.dueDate, QDateTime(QDate(2026, 11, 9), QTime(0, 0)));

    // Loading the built document turns the due date back into days. Both directions must count
    // calendar days, or each save and reopening could shorten the term.
    InvoiceEditorState reloaded = InvoiceEditorState::initial(InvoiceKind::sale, false, march10);
    EditorOpening opening;
    opening.invoiceId = built.id;
    opening.invoices = {built};
    reloaded.load(opening, Numbering().numberFor(), ids());
    EXPECT_EQ(reloaded.dueDays, 30);
}

TEST(InvoiceEditorState, ThePartnerAndTheTypedTermSetTheTerm)
{
    InvoiceEditorState state = loadedNew(InvoiceKind::sale);
    state.choosePartner(partnerOf("p1", 15));
    EXPECT_EQ(state.dueDays, 15);
    for (const char* text : {"abc", "", "12.5"}) {
        SCOPED_TRACE(text);
        // Setting 7 first shows that unreadable text resets the term to 30 and doesn't merely
        // leave the last value. "12.5" counts as unreadable too, since the term is whole days.
        state.setTermText(QStringLiteral("7"));
        state.setTermText(QString::fromLatin1(text));
        EXPECT_EQ(state.dueDays, 30);
    }
    state.setTermText(QStringLiteral(" 45 "));
    EXPECT_EQ(state.dueDays, 45);
}

TEST(InvoiceEditorState, ChangingTheTypeRenumbersAndReaccountsTheLines)
{
    EditorOpening opening;
    opening.company = companyOf(true, "330123456");
    InvoiceEditorState state = loadedNew(InvoiceKind::sale, opening);
    // Account 7600 is not the default of a local sale, so it stands for a choice made by hand.
    state.lines.append(lineOf("l2", "Punë", 1, 50, "7600"));
    state.number = QStringLiteral("typed by hand");

    // A new type brings the number passed with it, even over a typed one, because the series
    // depends on the type. The generation goes up with each change. An export sets all lines to
    // the zero rate.
    state.setDocType(DocType::saleExport, QStringLiteral("EKS-2027-001"));
    EXPECT_EQ(state.number, "EKS-2027-001");
    EXPECT_EQ(state.formGeneration, 1);
    for (const InvoiceLine& line : state.lines)
        EXPECT_EQ(line.vatRate, VatRate::zero);
    state.setDocType(DocType::saleLocal, QStringLiteral("SH-2027-001"));
    EXPECT_EQ(state.number, "SH-2027-001");
    EXPECT_EQ(state.formGeneration, 2);
    for (const InvoiceLine& line : state.lines)
        EXPECT_EQ(line.vatRate, VatRate::zero) << "a rate forced by the type left stays";

    // Only a line still on the default account of the type being left moves to the new default:
    // 7000 becomes 7100, and 7600 stays.
    state.setDocType(DocType::saleService, QStringLiteral("SHR-2027-001"));
    EXPECT_EQ(state.lines[0].account, "7100") << "still on the old default";
    EXPECT_EQ(state.lines[1].account, "7600") << "changed by hand";
}

TEST(InvoiceEditorState, ReverseChargeIsBuiltForPurchasesOnly)
{
    InvoiceEditorState purchase = loadedNew(InvoiceKind::purchase);
    purchase.setDocType(DocType::reverseCharge, QStringLiteral("n"));
    EXPECT_TRUE(purchase.reverseCharge);
    // Switching the flag off has no effect on the built document, because the reverse charge type
    // implies it by itself.
    purchase.reverseCharge = false;
    EXPECT_TRUE(purchase.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids()).reverseCharge);

    InvoiceEditorState sale = loadedNew(InvoiceKind::sale);
    // Here the flag is on but the document is a sale, so build leaves it out.
    sale.reverseCharge = true;
    EXPECT_FALSE(sale.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids()).reverseCharge);
}

TEST(InvoiceEditorState, BlankLinesStayInTheFormButNotInTheDocument)
{
    InvoiceEditorState state = loadedNew(InvoiceKind::sale);
    // The blank line would add 300 if it were counted. The totals come from the other line alone:
    // 2 × 1.50 is 3.00, plus 0.54 VAT. A description of spaces counts as blank.
    state.lines = {lineOf("a", "   ", 3, 100), lineOf("b", "Kafe", 2, 1.5)};
    EXPECT_EQ(state.lines.size(), 2);
    ASSERT_EQ(state.storedLines().size(), 1);
    EXPECT_EQ(state.storedLines().first().id, "b");
    EXPECT_DOUBLE_EQ(state.net(), 3.00);
    EXPECT_DOUBLE_EQ(state.vat(), 0.54);
    EXPECT_DOUBLE_EQ(state.total(), 3.54);

    // With nothing but a blank line the document is still built, with no lines and a gross of 0.
    state.lines = {lineOf("a", "", 3, 100)};
    const Invoice built = state.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids());
    EXPECT_TRUE(built.lines.isEmpty());
    EXPECT_DOUBLE_EQ(built.gross(), 0);
}

TEST(InvoiceEditorState, AnImportIsBuiltAtItsLandedCostAndRemembersTheTypedPrices)
{
    InvoiceEditorState state = loadedNew(InvoiceKind::purchase);
    state.setDocType(DocType::purchaseImport, QStringLiteral("IMP-2027-001"));
    state.lines = {lineOf("a", "Pllaka", 4, 25.00, "5900"), lineOf("b", "Ngjitës", 2, 50.00, "5900")};
    state.costing.transport = 30;
    state.costing.dutyPercent = 5;
    state.costing.afterCosts = 20;
    // The goods are worth 4 × 25 + 2 × 50 = 200. Transport of 30 makes the customs base 230, 5 %
    // duty on that is 11.50, and the 20 of later costs are added after the duty, so they carry
    // none.
    EXPECT_DOUBLE_EQ(state.costing.supplierValue(state.lines), 200.00);
    EXPECT_DOUBLE_EQ(state.costing.customsBase(state.lines), 230.00);
    EXPECT_DOUBLE_EQ(state.costing.duty(state.lines), 11.50);
    EXPECT_DOUBLE_EQ(state.costing.landedCost(state.lines), 261.50);

    const Invoice built = state.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids());
    ASSERT_EQ(built.lines.size(), 2);
    // The landed cost is spread by value: 261.50 / 200 is 1.3075, so 25.00 becomes 32.6875,
    // rounded to 32.69, and 50.00 becomes 65.375, rounded to 65.38.
    EXPECT_DOUBLE_EQ(built.lines[0].unitPrice, 32.69);
    EXPECT_DOUBLE_EQ(built.lines[1].unitPrice, 65.38);
    EXPECT_EQ(built.lines[0].discountPercent, 0);
    // The unit prices are rounded, not the total: 4 × 32.69 + 2 × 65.38.
    EXPECT_DOUBLE_EQ(built.net(), 261.52);
    // The typed prices are kept under the line ids, so ids must stay the same between saving and
    // reopening.
    EXPECT_EQ(built.extra["supplierPrices"]["a"].get<double>(), 25.0);
    EXPECT_EQ(built.extra["supplierPrices"]["b"].get<double>(), 50.0);
    EXPECT_EQ(state.lines[0].unitPrice, 25.00) << "the form keeps the typed price";

    // Opened again, the form shows the typed prices and builds the landed cost again.
    InvoiceEditorState reopened = InvoiceEditorState::initial(InvoiceKind::purchase, false, march10);
    EditorOpening opening;
    opening.invoiceId = built.id;
    opening.invoices = {built};
    reopened.load(opening, Numbering().numberFor(), ids());
    // Showing 32.69 here would make the next build add transport and duty a second time.
    EXPECT_DOUBLE_EQ(reopened.lines[0].unitPrice, 25.00);
    EXPECT_DOUBLE_EQ(reopened.lines[1].unitPrice, 50.00);
    const Invoice again = reopened.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids());
    // Equal lines also prove that the costs were stored with the document, since the reopened
    // state got them from nowhere else.
    EXPECT_EQ(again.lines, built.lines);
    EXPECT_EQ(again.extra["supplierPrices"], built.extra["supplierPrices"]);
}

TEST(InvoiceEditorState, TheBuiltDocumentKeepsWhatTheStoredOneHeldBeyondTheForm)
{
    Invoice stored;
    stored.id = QStringLiteral("pos-1");
    stored.kind = InvoiceKind::sale;
    stored.number = QStringLiteral("POS-2027-00012");
    stored.date = march10;
    // A status other than draft or issued shows that saving takes it from the stored document
    // instead of setting a fixed one.
    stored.status = InvoiceStatus::partiallyPaid;
    stored.createdAt = march10.addDays(-1);
    stored.agentId = QStringLiteral("agent-7");
    stored.agentName = QStringLiteral("Agron");
    stored.shiftId = QStringLiteral("shift-3");
    stored.cashier = QStringLiteral("Teuta");
    stored.returnOf = QStringLiteral("sale-9");
    Payment paid;
    paid.id = QStringLiteral("pay-1");
    paid.amount = 5;
    stored.payments = {paid};
    stored.extra["created_by"] = "Arta";
    stored.extra["summaryInvoiceId"] = "sum-1";
    stored.lines = {lineOf("l1", "Kafe", 2, 1.5)};

    InvoiceEditorState state = InvoiceEditorState::initial(InvoiceKind::sale, false, march10);
    EditorOpening opening;
    opening.invoiceId = stored.id;
    opening.invoices = {stored};
    state.load(opening, Numbering().numberFor(), ids());
    state.note = QStringLiteral("  shënim  ");
    // The time and the user passed here differ from the stored ones on purpose: a document that
    // already exists keeps its creation time and its creator.
    const Invoice built = state.build(QStringLiteral("c1"), state.statusFor(false), march10.addDays(2), QStringLiteral("Besa"), ids());

    EXPECT_EQ(built.id, "pos-1");
    EXPECT_EQ(built.status, InvoiceStatus::partiallyPaid) << "Save keeps the stored status";
    EXPECT_EQ(built.createdAt, march10.addDays(-1));
    EXPECT_EQ(built.payments, stored.payments);
    EXPECT_EQ(built.agentId, stored.agentId);
    EXPECT_EQ(built.agentName, "Agron");
    EXPECT_EQ(built.shiftId, stored.shiftId);
    EXPECT_EQ(built.cashier, "Teuta");
    EXPECT_EQ(built.returnOf, stored.returnOf);
    EXPECT_EQ(built.note, QString::fromUtf8("shënim"));
    // Stored keys come first, unchanged and in their order, and the form's own key is added at the
    // end. The dump compares this order as well as the values.
    EXPECT_EQ(built.extra.dump(), R"({"created_by":"Arta","summaryInvoiceId":"sum-1","vat_deductible":true})");
    // Issuing moves on from the stored status, here from partially paid to issued.
    EXPECT_EQ(state.statusFor(true), InvoiceStatus::issued);
}

TEST(InvoiceEditorState, ExtraKeysOfANewDocumentComeInTheirOrder)
{
    InvoiceEditorState purchase = loadedNew(InvoiceKind::purchase);
    purchase.vatDeductible = false;
    purchase.updateItemCosts = false;
    // The text comparison fixes the order of the keys. The one for item costs is written only when
    // costs are not to be updated.
    EXPECT_EQ(purchase.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QStringLiteral("Besa"), ids()).extra.dump(),
              R"({"vat_deductible":false,"keep_item_costs":true,"created_by":"Besa"})");
    // The form still says not to update item costs, but the type now decides that the key is left
    // out. An empty user name is written as an empty text, not skipped.
    purchase.setDocType(DocType::purchaseExpense, QStringLiteral("n"));
    EXPECT_EQ(purchase.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids()).extra.dump(),
              R"({"vat_deductible":false,"created_by":""})")
        << "an expense moves no stock, so it says nothing of item prices";

    InvoiceEditorState exportSale = loadedNew(InvoiceKind::sale);
    exportSale.setDocType(DocType::saleExport, QStringLiteral("n"));
    // Filling one shipment field is enough for the check. The loop below takes whatever keys the
    // shipment itself writes and expects each of them in the document with the same value.
    exportSale.shipment.plate = QStringLiteral("01-234-AB");
    const nlohmann::ordered_json extra = exportSale.build(QStringLiteral("c1"), InvoiceStatus::draft, march10, QString(), ids()).extra;
    EXPECT_EQ(extra.begin().key(), "vat_deductible");
    EXPECT_EQ(extra.at("vat_deductible"), true);
    const nlohmann::ordered_json shipment = exportSale.shipment.toExtra();
    for (auto it = shipment.begin(); it != shipment.end(); ++it)
        EXPECT_EQ(extra.at(it.key()), it.value()) << it.key();
}

TEST(InvoiceEditorState, MissingNumberAndPartnerAreNamed)
{
    InvoiceEditorState state = loadedNew(InvoiceKind::sale);
    // A number of spaces counts as missing. The fields are named in a fixed order, number before
    // partner.
    state.number = QStringLiteral("   ");
    EXPECT_EQ(state.missingFields(), (QList<EditorField> {EditorField::number, EditorField::partner}));
    state.number = QStringLiteral("F-1");
    state.choosePartner(partnerOf("p1", 30));
    EXPECT_TRUE(state.missingFields().isEmpty());
}
