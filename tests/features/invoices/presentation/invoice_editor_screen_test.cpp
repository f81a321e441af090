// The invoice editor page over in-memory books, clicked and typed into offscreen.
#include "features/invoices/presentation/invoice_editor_screen.h"

#include "core/data/local_entity_repository.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/invoices/presentation/recording_companies.h"
#include "features/invoices/presentation/widgets/doc_type_blocks.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"
#include "features/invoices/presentation/widgets/line_editor.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/domain/partner_codec.h"
#include "features/partners/data/partner_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "routing/router_view.h"
#include "support/failing_repository.h"
#include "support/partner_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Opens the real invoice editor page in a window and works it with clicks and keys, then checks
// the page's state, its widgets and the books behind it. Each case builds an Editor, which seeds
// the repositories, puts /sales/new on top of /sales in a router and overrides the providers.
// open() shows the page directly and clears a first question away, while openRouted() shows it
// through the router for the cases about leaving. After an action the event loop has to run before
// deferred effects can be seen, hence the many drains and waits.
const QString editorCompanyId = QStringLiteral("c1");
// The day the page takes as today; its year is the one in the document numbers.
const QDateTime editorDay(QDate(2027, 3, 10), QTime(9, 30));

// Registered by default, so the VAT parts of the form are there unless a case turns them off. The
// VAT number is filled or left empty along with the flag.
Company companyOf(bool vatRegistered = true)
{
    Company company;
    company.id = editorCompanyId;
    company.name = QStringLiteral("Dyqani");
    company.invoicePrefix = QStringLiteral("SH-");
    company.isVatRegistered = vatRegistered;
    company.vatNumber = vatRegistered ? QStringLiteral("330123456") : QString();
    return company;
}

AppUserPtr accountant()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Arta");
    return std::make_shared<const AppUser>(user);
}

// The number ends in 0009 on purpose: the next one after it is 010, which differs from the 001 an
// empty list would give.
Invoice storedSale(const char* id, InvoiceStatus status, std::optional<DocType> type = std::nullopt)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = editorCompanyId;
    invoice.kind = InvoiceKind::sale;
    invoice.number = QStringLiteral("SH-2027-0009");
    invoice.partnerId = QStringLiteral("p1");
    invoice.partnerName = QStringLiteral("Blerësi");
    invoice.status = status;
    invoice.docType = type;
    invoice.date = editorDay;
    invoice.dueDate = editorDay.addDays(30);
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Kafe");
    // Credit notes are stored with negative quantities. An absent type compares unequal to any
    // value, so a plain sale gets 1.
    line.quantity = type == DocType::creditNote ? -1 : 1;
    line.unitPrice = 10;
    line.account = QStringLiteral("7000");
    invoice.lines = {line};
    return invoice;
}

// The editor page of company editorCompanyId (or of none) in a window `width` wide.
struct Editor {
    std::shared_ptr<LocalEntityRepository<Invoice>> invoices =
        std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>());
    // The page reads the invoices through this one, whose list can be made to fail.
    std::shared_ptr<FailingRepository<Invoice>> failingInvoices = std::make_shared<FailingRepository<Invoice>>(invoices);
    std::shared_ptr<LocalEntityRepository<Item>> items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>());
    std::shared_ptr<LocalEntityRepository<Partner>> partners =
        std::make_shared<LocalEntityRepository<Partner>>(std::make_shared<PartnerCodec>());
    // Keeps each company written to it, so a case can count the writes as well as look at their
    // content.
    std::shared_ptr<RecordingCompanies> companies = std::make_shared<RecordingCompanies>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> page;
    // Not owned here: the window or the router view holds the page. Null until one of the open
    // methods has run.
    InvoiceEditorScreen* screen = nullptr;

    // Company, invoices and buyer are all in place before the container is made, so the page finds
    // them in the first lists it reads.
    Editor(std::optional<Company> company, int width = 1300, const char* language = "sq", QList<Invoice> stored = {})
    {
        if (company)
            companies->listed = {*company};
        for (const Invoice& invoice : stored)
            await(invoices->upsert(invoice));
        // The one partner in the books. Stored sales point to it by id, and the picker cases find
        // it by its name.
        Partner buyer;
        buyer.id = QStringLiteral("p1");
        buyer.companyId = editorCompanyId;
        buyer.name = QStringLiteral("Blerësi");
        buyer.paymentTermDays = 15;
        await(partners->upsert(buyer));
        GoRouter::Config config;
        // The list comes first and the editor is pushed on top, so closing the editor has a page
        // to go back to and its location, /sales, can be told apart.
        config.initialLocation = QStringLiteral("/sales");
        const auto blank = [](const RouterState&) { return new QLabel; };
        // A new sale's page is the real editor once a RouterView shows the pages (openRouted).
        const auto editor = [](const RouterState&) { return new InvoiceEditorScreen(InvoiceKind::sale, std::nullopt, false); };
        config.routes = {RouteNode::page(QStringLiteral("/sales"), QStringLiteral("sales"), blank),
                         RouteNode::page(QStringLiteral("/sales/new"), QStringLiteral("saleNew"), editor),
                         RouteNode::page(QStringLiteral("/sales/:invoiceId"), QStringLiteral("saleDetail"), blank),
                         RouteNode::page(QStringLiteral("/purchases"), QStringLiteral("purchases"), blank),
                         RouteNode::page(QStringLiteral("/purchases/:invoiceId"), QStringLiteral("purchaseDetail"), blank)};
        router = std::make_shared<GoRouter>(config);
        router->push(QStringLiteral("/sales/new"));
        // Without a company both the selected id and the selected company are empty, and the page
        // must cope with that.
        page = std::make_unique<PageWindow>(
            company ? std::optional<QString>(editorCompanyId) : std::nullopt, editorDay, width,
            std::vector<Override> {selectedCompanyProvider.overrideWithValue(company),
                                   invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(failingInvoices)),
                                   itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items)),
                                   partnersRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Partner>>(partners)),
                                   companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)),
                                   goRouterProvider.overrideWithValue(router), currentUserProvider.overrideWithValue(accountant()),
                                   appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(language)))});
    }
    ~Editor()
    {
        // The window and its container go first because their providers still watch the
        // repositories disposed below. The router is a member and outlives this body, so a
        // RouterView in the window does not lose it.
        page.reset();
        invoices->dispose();
        items->dispose();
        partners->dispose();
    }
    // Shows the page straight in the window, so the router's location changes on a save but the
    // page stays where it is. A failed assertion in here ends this method and not the test that
    // called it.
    void open(InvoiceKind kind, std::optional<QString> id = std::nullopt, bool proforma = false)
    {
        screen = page->show(new InvoiceEditorScreen(kind, id, proforma));
        ASSERT_TRUE(runEventsUntil([&] { return screen->state().loaded; }));
        // Lets a question that opens after the first frame appear, so that it can be looked for
        // and rejected; otherwise it would stay open over the form.
        drainEvents();
        // A new plain purchase asks for its kind after the first frame; these tests keep it local.
        if (QDialog* question = openDialog())
            question->reject();
        drainEvents();
    }
    // The new sale's editor as the program shows it: the page of the router's location in a
    // RouterView, so leaving it goes through the router.
    void openRouted()
    {
        auto* view = new RouterView(*router, &page->window);
        page->window.layout()->addWidget(view);
        page->window.show();
        ASSERT_TRUE(runEventsUntil([&] {
            // The cast gives null while no page or one of the blank labels is current, so the wait
            // ends at a loaded editor and nothing else.
            screen = dynamic_cast<InvoiceEditorScreen*>(view->currentPage());
            return screen && screen->state().loaded;
        }));
        drainEvents();
    }
    // Gives null when no child has both the name and the type asked for. The plain QWidget default
    // serves for looking at visibility and geometry.
    template <class W = QWidget>
    W* find(const char* name) const
    {
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    // Measured against the page, so it holds even while the window is hidden. A part that does not
    // exist counts as not shown, so a false result does not tell the two apart.
    bool shown(const char* name) const
    {
        QWidget* widget = find(name);
        return widget && widget->isVisibleTo(screen);
    }
    // Takes the first label inside the page header as the title.
    QString title() const { return screen->findChild<PageHeader*>()->findChild<QLabel*>()->text(); }
    // Replaces the text with real key events. Setting it from code would skip textEdited, the
    // signal a line edit sends for a user's typing.
    void type(QLineEdit* input, const QString& text)
    {
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, text);
    }
    // The rows in the order they are shown.
    QList<LineEditor*> rows() const
    {
        QList<LineEditor*> shown;
        // Goes by the order of the lines in the state, since the order of child widgets need not
        // match it. A line that has no row yet is left out.
        for (const InvoiceLine& line : screen->state().lines)
            if (QWidget* row = screen->findChild<QWidget*>(QStringLiteral("line_") + line.id))
                shown.push_back(static_cast<LineEditor*>(row));
        return shown;
    }
    // Counts by name and not by state, so the row of a removed line still counts until its widget
    // is gone.
    int rowWidgets() const { return int(screen->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^line_"))).size()); }
};

// Same argument at each call, so two pictures can be compared pixel by pixel to see whether the
// paper changed.
QImage pictureOf(const InvoicePaper* paper) { return paper->render(0.5); }

} // namespace

// The page chooses between the live preview and the "Pamja" button at every size it is given, one
// or the other and never both; a width between narrowBelow and wideFrom keeps the choice it has.
// A new document opened while its company's invoices cannot be read gets no number: one taken from
// no list would be the first of the year, already given. It gets the next one once they are read,
// and a number typed meanwhile stays.
TEST(InvoiceEditorScreen, ANewDocumentIsNumberedOnlyOnceItsCompanysInvoicesAreRead)
{
    // Both runs start the same way; the second types a number while the list is still unreadable,
    // and that number must survive the list's arrival.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed meanwhile" : "left empty");
        Editor e(companyOf(), 1300, "sq", {storedSale("s1", InvoiceStatus::issued)});
        // Set before the page opens, so its very first read of the invoices already fails.
        e.failingInvoices->watching = [](const QString&) {
            return Stream<QList<Invoice>>::error(std::make_exception_ptr(AppException(QStringLiteral("network down"))));
        };
        e.open(InvoiceKind::sale);
        auto* number = e.find<TextFormField>("numberField");
        EXPECT_EQ(e.screen->state().number, QString());
        EXPECT_EQ(number->text(), QString());
        // The empty number counts as a missing field, so such a document is known to be incomplete
        // until it gets one.
        EXPECT_TRUE(e.screen->state().missingFields().contains(EditorField::number));
        if (typed)
            e.type(number->input(), QStringLiteral("SH-2027-050"));
        // The order matters: the provider is made to read again once the failing list is gone,
        // otherwise it could meet the same error.
        e.failingInvoices->watching = nullptr;
        e.page->container.invalidate(invoicesStreamProvider);
        ASSERT_TRUE(runEventsUntil([&] { return e.page->container.read(invoicesStreamProvider).hasValue(); }));
        drainEvents();
        // The stored sale is number 9, so the next is 10, written with three digits as 010.
        const QString expected = typed ? QStringLiteral("SH-2027-050") : QStringLiteral("SH-2027-010");
        EXPECT_EQ(e.screen->state().number, expected);
        EXPECT_EQ(number->text(), expected);
    }
}

TEST(InvoiceEditorScreen, EveryResizeChoosesBetweenTheLivePreviewAndThePreviewButton)
{
    struct Step {
        int width;
        bool whileHidden; // the window is resized while hidden: the page's first size has none before it
        bool preview;
    };
    const int wide = InvoiceEditorScreen::wideFrom;
    const int narrow = InvoiceEditorScreen::narrowBelow;
    // Both starting choices are needed, since the width between the two limits shows whichever one
    // was there before.
    for (int opened : {1300, 700}) {
        SCOPED_TRACE(opened);
        Editor e(companyOf(), opened);
        e.open(InvoiceKind::sale);
        EXPECT_EQ(e.shown("livePreview"), opened >= wide);
        // The steps build on one another. At wide - 1 the first step keeps the opening choice, the
        // preview from 1300 and the button from 700. Later narrow still keeps the preview and
        // narrow - 1 gives it up, after which wide - 1 keeps the button. The step to 1000 comes
        // from 700 and expects the preview, so wideFrom may not grow beyond 1000 without changing
        // this list.
        const QList<Step> steps {{wide - 1, false, opened >= wide}, {wide, false, true},         {narrow, false, true},
                                 {narrow - 1, false, false},        {wide - 1, false, false},    {1300, true, true},
                                 {700, true, false},                {1000, false, true},         {1300, false, true}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.width);
            if (step.whileHidden)
                e.page->window.hide();
            e.page->window.resize(step.width, 900);
            e.page->window.show();
            drainEvents();
            // The page must fill the window exactly, or the steps would miss the limits by the
            // size of a margin.
            ASSERT_EQ(e.screen->width(), step.width);
            EXPECT_EQ(e.shown("livePreview"), step.preview);
            // Checked as the opposite of the preview, so both or neither being there fails.
            EXPECT_EQ(e.shown("previewButton"), !step.preview);
            EXPECT_TRUE(e.shown("contentView"));
        }
    }
}

// At the end of the form's scroll its last parts stand above the room the floating assistant
// button takes at the page's bottom right.
TEST(InvoiceEditorScreen, TheFormsLastPartsAreReachedAtTheEndOfItsScroll)
{
    for (int width : {700, 1000}) {
        SCOPED_TRACE(width);
        Editor e(companyOf(), width);
        e.open(InvoiceKind::sale);
        // Made low after opening, so that the form is taller than its view and has something to
        // scroll.
        e.page->window.resize(width, 600);
        drainEvents();
        // A scroll area puts its content inside a viewport, so the area itself is two parents up
        // from the form.
        auto* scroll = qobject_cast<QScrollArea*>(e.find("editorForm")->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        // Without anything to scroll the positions below would hold for no reason.
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the form scrolls in a window 600 high";
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        drainEvents();
        const int free = scroll->viewport()->height();
        for (const char* name : {"noteField", "saveBottom", "issueBottom"}) {
            QWidget* part = e.find(name);
            ASSERT_TRUE(part && part->isVisibleTo(e.screen)) << name;
            // Maps the bottom edge of the part into the viewport: a y beyond its height would mean
            // that the part is cut off even at the end of the scroll.
            EXPECT_LE(part->mapTo(scroll->viewport(), QPoint(0, part->height())).y(), free) << name;
        }
    }
}

// The two halves of a purchase's deduction choice are equal and show their texts whole, whatever
// the language's texts need.
TEST(InvoiceEditorScreen, TheDeductionChoiceShowsBothTextsWholeInEveryLanguage)
{
    for (const char* language : {"sq", "en", "sr"}) {
        SCOPED_TRACE(language);
        Editor e(companyOf(), 1000, language);
        e.open(InvoiceKind::purchase);
        ASSERT_TRUE(e.shown("vatDeductibleChoice"));
        auto* yes = e.find<QPushButton>("vatDeductible");
        auto* no = e.find<QPushButton>("vatNotDeductible");
        // The size hint is the width the whole text needs, so a narrower button would cut it. As
        // the halves are equal, both have to fit the longer of the two texts.
        EXPECT_GE(yes->width(), yes->sizeHint().width());
        EXPECT_GE(no->width(), no->sizeHint().width());
        EXPECT_EQ(yes->width(), no->width());
    }
}

TEST(InvoiceEditorScreen, WithoutACompanyThereIsNoPreviewNorToggleAndNothingIsStored)
{
    Editor e(std::nullopt);
    e.open(InvoiceKind::sale);
    EXPECT_FALSE(e.shown("livePreview"));
    EXPECT_FALSE(e.shown("previewButton"));
    EXPECT_FALSE(e.shown("contentView"));
    // The button is there and can be pressed, but with no company there are no books to write to.
    QTest::mouseClick(e.find<QPushButton>("saveButton"), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(await(firstValueOf(e.invoices->watch(editorCompanyId))).isEmpty());
}

TEST(InvoiceEditorScreen, IssueAndFillAreOfferedUnlessTheInvoiceIsIssued)
{
    struct Case {
        InvoiceStatus status;
        bool offered;
    };
    // Only the issued state withdraws the offer; a paid or partly paid invoice can still be issued
    // again.
    for (const Case& c : {Case{InvoiceStatus::issued, false}, Case{InvoiceStatus::paid, true}, Case{InvoiceStatus::partiallyPaid, true}}) {
        SCOPED_TRACE(toName(c.status).toStdString());
        Editor e(companyOf(), 1300, "sq", {storedSale("s1", c.status)});
        e.open(InvoiceKind::sale, QStringLiteral("s1"));
        EXPECT_EQ(e.shown("issueButton"), c.offered);
        EXPECT_EQ(e.shown("issueBottom"), c.offered);
        EXPECT_EQ(e.shown("fillFromFile"), c.offered);
        EXPECT_EQ(e.title(), QStringLiteral("SH-2027-0009"));
    }
    // Saving an issued invoice keeps it issued.
    Editor e(companyOf(), 1300, "sq", {storedSale("s1", InvoiceStatus::issued)});
    e.open(InvoiceKind::sale, QStringLiteral("s1"));
    // The buyer is found through the partner's id. If it were missing, the save would be refused
    // and the wait below would run out.
    ASSERT_TRUE(e.screen->state().partner.has_value());
    QTest::mouseClick(e.find<QPushButton>("saveButton"), Qt::LeftButton);
    // The move to the detail page marks the end of the save, so the store is read after it.
    ASSERT_TRUE(runEventsUntil([&] { return e.router->location().startsWith(QStringLiteral("/sales/s1")); }));
    const QList<Invoice> stored = await(firstValueOf(e.invoices->watch(editorCompanyId)));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().status, InvoiceStatus::issued);
}

TEST(InvoiceEditorScreen, ALineCanBeRemovedOnlyBesideAnother)
{
    Editor e(companyOf());
    e.open(InvoiceKind::sale);
    // A new document starts with one line, and that one cannot be removed.
    ASSERT_EQ(e.rows().size(), 1);
    EXPECT_FALSE(e.rows().first()->findChild<QPushButton*>(QStringLiteral("removeLine"))->isEnabled());
    QTest::mouseClick(e.find<QPushButton>("addLine"), Qt::LeftButton);
    drainEvents();
    ASSERT_EQ(e.rows().size(), 2);
    for (LineEditor* row : e.rows())
        EXPECT_TRUE(row->findChild<QPushButton*>(QStringLiteral("removeLine"))->isEnabled());
    QTest::mouseClick(e.rows().last()->findChild<QPushButton*>(QStringLiteral("removeLine")), Qt::LeftButton);
    // Waits for the state and the widget together: the line can be gone from the state while its
    // row still exists.
    ASSERT_TRUE(runEventsUntil([&] { return e.screen->state().lines.size() == 1 && e.rowWidgets() == 1; }));
    // Down to a single line again, the remaining row must have locked its button, although it was
    // enabled a moment ago.
    EXPECT_FALSE(e.rows().first()->findChild<QPushButton*>(QStringLiteral("removeLine"))->isEnabled());
}

TEST(InvoiceEditorScreen, PurchaseFieldsFollowTheTypeAndTheCompany)
{
    struct Case {
        const char* name;
        DocType type;
        bool vatRegistered;
        bool reverseOn, reverseLocked, costsShown, deductibleShown;
    };
    // Reverse charge is switched on and locked by its type, and its item costs are hidden. The
    // unregistered company has no deduction to choose, so that part is absent for it.
    for (const Case& c : {Case{"local", DocType::purchaseLocal, true, false, false, true, true},
                          Case{"reverse charge", DocType::reverseCharge, true, true, true, false, true},
                          Case{"import", DocType::purchaseImport, true, false, false, true, true},
                          Case{"expense, not registered", DocType::purchaseExpense, false, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Editor e(companyOf(c.vatRegistered));
        e.open(InvoiceKind::purchase);
        e.find<DocTypeSelector>("docTypeChips");
        // A new purchase is already local, so that case needs no click and checks the form as it
        // opens.
        if (c.type != DocType::purchaseLocal) {
            QPushButton* chip = nullptr;
            // The chips are found by their label, the same text infoOf gives for the type.
            for (QPushButton* button : e.find<DocTypeSelector>("docTypeChips")->findChildren<QPushButton*>())
                if (button->text() == infoOf(c.type).label)
                    chip = button;
            ASSERT_NE(chip, nullptr);
            QTest::mouseClick(chip, Qt::LeftButton);
            drainEvents();
        }
        ASSERT_EQ(e.screen->state().docType, c.type);
        auto* reverse = e.find<AppSwitch>("reverseCharge");
        EXPECT_EQ(reverse->value(), c.reverseOn);
        EXPECT_EQ(!reverse->isEnabled(), c.reverseLocked);
        EXPECT_EQ(e.shown("updateItemCosts"), c.costsShown);
        EXPECT_EQ(e.shown("vatDeductibleChoice"), c.deductibleShown);
        EXPECT_TRUE(e.shown("supplierNumberField"));
        EXPECT_FALSE(e.shown("introField"));
        EXPECT_EQ(e.shown("importCard"), c.type == DocType::purchaseImport);
        // Where the type does not lock the switch, the user may still turn reverse charge on, and
        // the state follows the click at once.
        if (!c.reverseLocked) {
            QTest::mouseClick(reverse, Qt::LeftButton);
            EXPECT_TRUE(e.screen->state().reverseCharge);
        }
    }
}

TEST(InvoiceEditorScreen, TitlesAndTheStoredTypesCaption)
{
    struct Case {
        const char* language;
        const char* newSale;
    };
    // The page title follows the language, but the type labels do not: the chip reads the same in
    // all three, and once chosen its label becomes the title.
    for (const Case& c : {Case{"sq", "Faturë e re"}, Case{"en", "New invoice"}, Case{"sr", "Nova faktura"}}) {
        SCOPED_TRACE(c.language);
        Editor e(companyOf(), 1300, c.language);
        e.open(InvoiceKind::sale);
        EXPECT_EQ(e.title(), QString::fromUtf8(c.newSale));
        EXPECT_TRUE(e.shown("docTypeChips"));
        QPushButton* creditNote = nullptr;
        for (QPushButton* button : e.find<DocTypeSelector>("docTypeChips")->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Notë krediti"))
                creditNote = button;
        ASSERT_NE(creditNote, nullptr);
        QTest::mouseClick(creditNote, Qt::LeftButton);
        drainEvents();
        EXPECT_EQ(e.title(), QStringLiteral("Notë krediti"));
    }
    // A stored document can no longer change its type, so a caption in capitals takes the place of
    // the chips.
    Editor e(companyOf(), 1300, "en", {storedSale("cn", InvoiceStatus::issued, DocType::creditNote), storedSale("s", InvoiceStatus::issued)});
    e.open(InvoiceKind::sale, QStringLiteral("cn"));
    EXPECT_FALSE(e.shown("docTypeChips"));
    EXPECT_TRUE(e.shown("typeCaption"));
    EXPECT_EQ(e.find<QLabel>("typeCaption")->text(), QStringLiteral("NOTË KREDITI"));
    EXPECT_EQ(e.screen->state().lines.first().quantity, 1); // typed positive, stored negative
    // A stored sale without a type gets neither the chips nor the caption.
    Editor plain(companyOf(), 1300, "en", {storedSale("s", InvoiceStatus::issued)});
    plain.open(InvoiceKind::sale, QStringLiteral("s"));
    EXPECT_FALSE(plain.shown("docTypeChips"));
    EXPECT_FALSE(plain.shown("typeCaption"));
}

TEST(InvoiceEditorScreen, TotalsOfTheTypedLines)
{
    Editor e(companyOf());
    e.open(InvoiceKind::sale);
    QTest::mouseClick(e.find<QPushButton>("addLine"), Qt::LeftButton);
    drainEvents();
    struct Typed {
        const char* description;
        const char* quantity;
        const char* price;
        int vatIndex;
    };
    const QList<Typed> typed{{"Kafe", "3", "12,00", -1}, {"Uje", "2", "7,50", -1}};
    // Read after the second line was added and its events have run, so both rows exist.
    const QList<LineEditor*> rows = e.rows();
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        e.type(rows[i]->findChild<TextFormField*>(QStringLiteral("description"))->input(), QString::fromUtf8(typed[i].description));
        e.type(rows[i]->findChild<TextFormField*>(QStringLiteral("quantity"))->input(), QString::fromLatin1(typed[i].quantity));
        e.type(rows[i]->findChild<TextFormField*>(QStringLiteral("unitPrice"))->input(), QString::fromLatin1(typed[i].price));
    }
    // The second line at the reduced rate, chosen as a user does.
    auto* vat = rows[1]->findChild<QComboBox*>(QStringLiteral("vatRate"));
    ASSERT_NE(vat, nullptr);
    vat->setCurrentIndex(1);
    // Changing the index from code does not send activated, which a combo box sends for a user's
    // choice, so it is sent by hand.
    Q_EMIT vat->activated(1);
    drainEvents();
    QStringList values;
    for (QLabel* label : e.find("editorTotals")->findChildren<QLabel*>(QStringLiteral("totalValue")))
        values << label->text();
    // Net is 3 x 12,00 + 2 x 7,50 = 36,00 + 15,00 = 51,00. VAT is 6,48 on the first line at 18 %
    // and 1,20 on the second at 8 %, together 7,68, and the gross is 58,68.
    EXPECT_EQ(values, (QStringList{formatMoney(51.00), formatMoney(7.68), formatMoney(58.68)}));
    // The line above formats both sides with the same function, so this one pins the written form
    // itself, with its decimal comma and no-break space.
    EXPECT_EQ(formatMoney(58.68), QStringLiteral("58,68\u00A0€"));
}

TEST(InvoiceEditorScreen, TypingRedrawsTheLivePreviewButNotAnOpenedPreviewPage)
{
    // At 880 the page offers the preview button and no live preview, which is what this case has
    // to start from.
    Editor e(companyOf(), 880);
    e.open(InvoiceKind::sale);
    ASSERT_TRUE(e.shown("previewButton"));
    QTest::mouseClick(e.find<QPushButton>("previewButton"), Qt::LeftButton);
    drainEvents();
    auto* opened = e.find<InvoicePaper>("previewPaper");
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    // Picture and number are taken before any typing and compared at the very end with the page
    // that was opened.
    const QImage before = pictureOf(opened);
    const QString number = opened->invoice().number;
    // Back to the editor, which kept its state; then wide enough for the live preview.
    QWidget* back = e.find("previewPage")->findChild<BackChip*>();
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(opened->isVisible());
    // Widens the page itself, which is enough to bring the live preview without touching the
    // window.
    e.screen->setFixedWidth(1300);
    drainEvents();
    auto* live = e.find<InvoicePaper>("livePaper");
    ASSERT_TRUE(live->isVisibleTo(e.screen));
    const QImage liveBefore = pictureOf(live);
    QLineEdit* numberInput = e.find<TextFormField>("numberField")->input();
    e.type(numberInput, QStringLiteral("SH-9"));
    // No events are run in between: the paper has the new number as soon as the keys are handled.
    EXPECT_EQ(live->invoice().number, QStringLiteral("SH-9"));
    // The field was not set again under the typing: the cursor is still after the last key.
    EXPECT_EQ(numberInput->cursorPosition(), 4);
    QTest::keyClicks(e.find<QPlainTextEdit>("noteField"), QStringLiteral("Faleminderit"));
    EXPECT_EQ(live->invoice().note, QStringLiteral("Faleminderit"));
    EXPECT_NE(pictureOf(live), liveBefore);
    // Twelve letters typed, so the cursor stands at 12 if the note was not rewritten under the
    // typing.
    EXPECT_EQ(e.find<QPlainTextEdit>("noteField")->textCursor().position(), 12);
    // The opened preview keeps the invoice it was given, so neither the number nor the note typed
    // later may reach it.
    EXPECT_EQ(opened->invoice().number, number);
    EXPECT_EQ(pictureOf(opened), before);
}

TEST(InvoiceEditorScreen, TheDesignViewStoresEachChangeAtOnce)
{
    Editor e(companyOf());
    e.open(InvoiceKind::sale);
    // Typed before switching views, so that coming back can show whether the form was kept or
    // built anew.
    e.type(e.find<TextFormField>("numberField")->input(), QStringLiteral("SH-77"));
    QTest::mouseClick(e.find<QPushButton>("designView"), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(e.shown("designViewPage"));
    EXPECT_FALSE(e.shown("contentViewPage"));
    auto* live = e.find<InvoicePaper>("livePaper");
    const QImage before = pictureOf(live);
    auto* accent = e.find<ColorRow>("accentRow");
    ASSERT_NE(accent, nullptr);
    QTest::mouseClick(accent->swatches().at(3), Qt::LeftButton);
    // The write is finished through the event loop; waiting for the first one and then draining
    // lets a second one show up in the count.
    ASSERT_TRUE(runEventsUntil([&] { return !e.companies->written.isEmpty(); }));
    drainEvents();
    ASSERT_EQ(e.companies->written.size(), 1);
    EXPECT_EQ(e.companies->written.first().invoiceDesign.accent, 0xFF087F75u);
    // The colour reaches both the stored company and the paper on the page, so the preview does
    // not wait for a reopening.
    EXPECT_EQ(live->company().invoiceDesign.accent, 0xFF087F75u);
    EXPECT_NE(pictureOf(live), before);
    // The form kept its values meanwhile.
    QTest::mouseClick(e.find<QPushButton>("contentView"), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(e.find<TextFormField>("numberField")->text(), QStringLiteral("SH-77"));
}

TEST(InvoiceEditorScreen, RefusingTheClientQuestionOnACompactWindowClosesTheEditor)
{
    Editor e(companyOf(), 700);
    // Shown by hand and not with open(), which waits for the loaded state and rejects any dialog
    // by itself. Here the question is the thing under test.
    e.screen = e.page->show(new InvoiceEditorScreen(InvoiceKind::sale, std::nullopt, false));
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() != nullptr; }));
    openDialog()->reject();
    // Refusing pops the editor off the router and uncovers the list beneath it.
    ASSERT_TRUE(runEventsUntil([&] { return e.router->location() == QStringLiteral("/sales"); }));
    EXPECT_TRUE(await(firstValueOf(e.invoices->watch(editorCompanyId))).isEmpty());
    EXPECT_TRUE(e.companies->written.isEmpty());
}

// Ctrl+S saves the draft and Ctrl+Enter issues, typed anywhere in the form; Ctrl+Enter does
// nothing where issuing is not offered.
TEST(InvoiceEditorScreen, CtrlSSavesTheDraftAndCtrlEnterIssuesWhereOffered)
{
    struct Case {
        const char* name;
        InvoiceStatus stored;
        QKeyCombination keys;
        // Also decides what the case waits for: a move to the detail page, or a pause after which
        // nothing has moved.
        std::optional<InvoiceStatus> saved; // none: nothing is saved
    };
    // The keypad's Enter is a key of its own and carries the keypad modifier, so it needs its own
    // case beside Return.
    const std::vector<Case> cases = {
        {"Ctrl+S on a draft", InvoiceStatus::draft, QKeyCombination(Qt::ControlModifier, Qt::Key_S), InvoiceStatus::draft},
        {"Ctrl+Enter on a draft", InvoiceStatus::draft, QKeyCombination(Qt::ControlModifier, Qt::Key_Return), InvoiceStatus::issued},
        {"Ctrl+Enter on the keypad", InvoiceStatus::draft, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter),
         InvoiceStatus::issued},
        {"Ctrl+Enter on an issued invoice", InvoiceStatus::issued, QKeyCombination(Qt::ControlModifier, Qt::Key_Return), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(companyOf(), 1300, "sq", {storedSale("s1", c.stored)});
        e.open(InvoiceKind::sale, QStringLiteral("s1"));
        auto* intro = e.find<TextFormField>("introField");
        ASSERT_NE(intro, nullptr);
        e.type(intro->input(), QStringLiteral("Sipas porosise"));
        // Sent to the field that was just typed in, not to the page, since a focused field sees
        // the key first and could swallow it.
        QTest::keyClick(intro->input(), c.keys.key(), c.keys.keyboardModifiers());
        if (c.saved) {
            ASSERT_TRUE(runEventsUntil([&] { return e.router->location().startsWith(QStringLiteral("/sales/s1")); }));
            const QList<Invoice> stored = await(firstValueOf(e.invoices->watch(editorCompanyId)));
            ASSERT_EQ(stored.size(), 1);
            EXPECT_EQ(stored.first().status, *c.saved);
            EXPECT_EQ(stored.first().intro, QStringLiteral("Sipas porosise")) << "what was typed last is saved";
        } else {
            // Nothing happening sends no signal to wait for, so events are run for a while before
            // looking. The location is still the one the constructor pushed, because open() does
            // not go through the router.
            drainEvents(30);
            EXPECT_EQ(e.router->location(), QStringLiteral("/sales/new"));
        }
    }
}

// The back arrow dropped a picked buyer or a typed text without a word. Leaving with changes asks
// "Save", "Discard" or "Cancel"; leaving without changes asks nothing.
TEST(InvoiceEditorScreen, LeavingWithChangesAsksToSaveDiscardOrCancel)
{
    struct Case {
        const char* name;
        bool buyer;          // a buyer is picked (else only a note is typed)
        const char* answer;  // the button pressed in the question; null: no question is expected
        const char* leftFor; // where the page is then
        int stored;          // documents stored
    };
    // The note alone is a change but not a complete document. Saving it without a buyer is
    // refused, so the page must stay with the text in it, just as after Cancel.
    const std::vector<Case> cases = {
        {"nothing changed", false, nullptr, "/sales", 0},
        {"cancelled", false, "cancel", "/sales/new", 0},
        {"discarded", true, "discard", "/sales", 0},
        {"saved", true, "save", "/sales", 1},
        {"saved, but the form lacks its buyer", false, "save", "/sales/new", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(companyOf(), 1300, "en");
        e.openRouted();
        auto* note = e.find<QPlainTextEdit>("noteField");
        // The click goes to the viewport, which is the part of a text edit that receives the
        // mouse. It focuses the note without changing it, so merely visiting a field must not
        // count as a change.
        QTest::mouseClick(note->viewport(), Qt::LeftButton);
        if (c.answer) {
            QTest::keyClicks(note, QStringLiteral("Thank you"));
            if (c.buyer)
                choosePartner(e.find<PartnerPickerField>("partnerField"), QStringLiteral("Blerësi"));
        }
        QTest::mouseClick(e.find("backChip"), Qt::LeftButton);
        drainEvents();
        QDialog* question = openDialog();
        if (!c.answer) {
            EXPECT_EQ(question, nullptr);
        } else {
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->objectName(), QStringLiteral("unsavedChanges"));
            QStringList buttons;
            for (const char* name : {"save", "discard", "cancel"})
                buttons << question->findChild<QPushButton*>(QString::fromLatin1(name))->text();
            // The order is that of the names looked up above, so this checks the texts and not
            // their places in the dialog.
            EXPECT_EQ(buttons, (QStringList {"Save", "Discard", "Cancel"}));
            QTest::mouseClick(question->findChild<QPushButton*>(QString::fromLatin1(c.answer)), Qt::LeftButton);
        }
        // When the page is to stay, the location is right from the start, so it is the closed
        // dialog that ends the wait.
        ASSERT_TRUE(runEventsUntil([&] { return e.router->location() == QString::fromLatin1(c.leftFor) && !openDialog(); }))
            << e.router->location().toStdString();
        // Gives a move or a write that comes late the chance to happen before the books are
        // counted.
        drainEvents();
        const QList<Invoice> stored = await(firstValueOf(e.invoices->watch(editorCompanyId)));
        EXPECT_EQ(stored.size(), c.stored);
        if (c.stored) {
            EXPECT_EQ(stored.first().note, QStringLiteral("Thank you"));
        }
        if (QString::fromLatin1(c.leftFor) == QStringLiteral("/sales/new")) {
            EXPECT_EQ(e.find<QPlainTextEdit>("noteField")->toPlainText(), QStringLiteral("Thank you")) << "the work stays";
        }
    }
}

// Ctrl+S did nothing once the buyer was picked from the picker: the focus had left the form.
TEST(InvoiceEditorScreen, CtrlSSavesAfterTheBuyerIsPickedFromThePicker)
{
    Editor e(companyOf(), 1300, "en");
    e.openRouted();
    // Qt reports a focus widget for the active window, so the window has to be active before focus
    // can be followed.
    QApplication::setActiveWindow(&e.page->window);
    choosePartner(e.find<PartnerPickerField>("partnerField"), QStringLiteral("Blerësi"));
    // The window system hands the activation back to the window once the picker closes; the
    // offscreen platform does not, so the test does.
    QApplication::setActiveWindow(&e.page->window);
    // The focus comes back through the event loop, and without a focus widget there would be
    // nothing to send the key to.
    ASSERT_TRUE(runEventsUntil([] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_TRUE(e.screen->isAncestorOf(QApplication::focusWidget())) << "the focus is back in the form";
    // Goes to whatever has the focus, as a real key press does. Sending it to the form directly
    // would pass even if the focus were lost.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The new document's id is not known beforehand, so any path under /sales/ will do except
    // /sales/new, which has the same beginning and is where the page starts.
    ASSERT_TRUE(runEventsUntil([&] { return e.router->location().startsWith(QStringLiteral("/sales/")) && e.router->location() != "/sales/new"; }))
        << e.router->location().toStdString();
    EXPECT_EQ(await(firstValueOf(e.invoices->watch(editorCompanyId))).size(), 1);
}

