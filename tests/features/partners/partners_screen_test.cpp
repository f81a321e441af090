/*
 * Drives the partner list and the partner editor as a user would, with clicks and typed text, then
 * checks the list model's rows, the router's location and the partners in the repository. One
 * fixture shows the whole screen in a window with its own container; the other shows the editor
 * alone and collects what its save callback receives. Most results arrive through the event loop,
 * so the helpers run events until a condition holds instead of reading right after an action. A
 * test has to call its fixture's open() first, because the screen and editor pointers are null
 * until then.
 */
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/presentation/partner_editor.h"
#include "features/partners/presentation/partners_screen.h"
#include "features/partners/partner_invoices.h"
#include "features/partners/partners_fixture.h"
#include "support/test_support.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// The company id "c1" matches the one the editor fixture passes in, and the one a newly created
// partner is expected to carry.
Partner partnerCalled(const char* id, const char* name, PartnerKind kind = PartnerKind::both)
{
    Partner p;
    p.id = id;
    p.companyId = "c1";
    p.name = u(name);
    p.kind = kind;
    return p;
}

// Names come back in model order, so comparing the result with a list checks the sorting as well
// as the content.
QStringList listedNames(PartnersScreen* screen)
{
    QStringList names;
    for (const ListedPartner& row : screen->model()->rows())
        names << row.partner.name;
    return names;
}

// The row of the list that shows the partner with this name.
QModelIndex rowOf(PartnersScreen* screen, const QString& name)
{
    const QList<ListedPartner>& rows = screen->model()->rows();
    // The first match wins, so a test that looks up rows by name must give its partners different
    // names.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).partner.name == name)
            return screen->model()->index(i);
    // A missing name gives an invalid index. Its data() is an empty QVariant, so a polling
    // condition can ask for a balance before the row exists and simply compare unequal.
    return {};
}

// The window is built in open() rather than in the constructor, so that a test can choose the
// company first.
class PartnersScreenTest : public ::testing::Test {
protected:
    void open(std::optional<Company> company = std::nullopt)
    {
        page = std::make_unique<PartnersWindow>(std::move(company));
        screen = page->show(new PartnersScreen);
    }
    // True once the list shows exactly these names in this order, false if the wait runs out. A
    // list that already matches passes at once, so a step that should change nothing is not proved
    // by this call alone.
    bool lists(const QStringList& names)
    {
        return runEventsUntil([&] { return listedNames(screen) == names; });
    }
    void clickRow(const QString& name, bool onCardButton)
    {
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the view itself.
        auto* list = screen->findChild<QListView*>("partnerList");
        const QRect row = list->visualRect(rowOf(screen, name));
        // The card button is located by the delegate's rectangle for the row, not as a child
        // widget. The other point, 80 right and 20 down from the row's corner, has to stay outside
        // that rectangle or both kinds of click would do the same.
        const QPoint at = onCardButton ? PartnerCardDelegate::cardButtonRect(row).center() : row.topLeft() + QPoint(80, 20);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    PartnerEditor* openEditor()
    {
        PartnerEditor* editor = nullptr;
        // The dialog may be up before the editor is inside it, so the condition waits for both and
        // stores the editor as it finds it. When the wait runs out the result is null, which
        // callers assert on before using it.
        runEventsUntil([&] { return openDialog() && (editor = openDialog()->findChild<PartnerEditor*>()); });
        return editor;
    }

    std::unique_ptr<PartnersWindow> page;
    PartnersScreen* screen = nullptr;
};

// Matches on both the object name and the widget type, at any depth below the parent. The result
// is null when either differs; one test uses that to show that a label is absent, while others
// dereference it directly.
template <class W>
W* field(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromLatin1(name));
}

QLineEdit* inputOf(QWidget* parent, const char* name) { return field<TextFormField>(parent, name)->input(); }

} // namespace

TEST_F(PartnersScreenTest, FiltersByKindAndSearchesNamesAndNuis)
{
    open();
    // The archived partner's name also starts with "abc", so it would turn up in the full list and
    // in the searches below if archived partners were not left out.
    Partner archived = partnerCalled("p0", "abc archived");
    archived.isArchived = true;
    Partner withNui = partnerCalled("p3", "Delta", PartnerKind::supplier);
    // The digits "810" sit in the middle of this number, at 811-0[810]-00, while the name has
    // none, so finding Delta by "810" proves that numbers are searched by substring.
    withNui.nui = "811081000";
    for (const Partner& p : {archived, partnerCalled("p1", "abc shpk", PartnerKind::customer), partnerCalled("p2", "Abc", PartnerKind::both),
                             withNui, partnerCalled("p4", "Çelik 810", PartnerKind::customer)})
        page->store(p);
    // The order differs from the order of storing: capitals sort before small letters and "Ç"
    // after both, so "Delta" comes ahead of "abc shpk".
    ASSERT_TRUE(lists({"Abc", "Delta", "abc shpk", u("Çelik 810")}));

    auto* chips = field<FilterChips>(screen, "kindFilter");
    QTest::mouseClick(chips->chipFor("supplier"), Qt::LeftButton);
    // "Abc" is of kind both, so it appears under the supplier filter here and under the customer
    // filter next.
    EXPECT_TRUE(lists({"Abc", "Delta"}));
    QTest::mouseClick(chips->chipFor("customer"), Qt::LeftButton);
    EXPECT_TRUE(lists({"Abc", "abc shpk", u("Çelik 810")}));
    // The filter goes back to all before the searches; otherwise Delta, a supplier, could not be
    // found under the customer chip.
    QTest::mouseClick(chips->chipFor("all"), Qt::LeftButton);

    auto* search = field<QLineEdit>(screen, "search");
    QTest::keyClicks(search, "810");
    EXPECT_TRUE(lists({"Delta", u("Çelik 810")}));
    // Capitals find "Abc" and "abc shpk" alike, so names are compared without regard to case.
    typeInto(search, "ABC");
    EXPECT_TRUE(lists({"Abc", "abc shpk"}));
    typeInto(search, "abc ");
    EXPECT_TRUE(lists({"abc shpk"})) << "the search is used as typed, trailing space included";

    typeInto(search, "nobody");
    ASSERT_TRUE(lists({}));
    // A search without hits shows the same empty state, title included, as a company without
    // partners would.
    auto* body = field<EmptyState>(screen, "noPartners");
    EXPECT_TRUE(body->isVisible());
    EXPECT_EQ(body->title(), "No partners yet");
}

TEST_F(PartnersScreenTest, ShowsEachPartnersOpenBalance)
{
    open();
    for (const Partner& p : {partnerCalled("settled", "Settled"), partnerCalled("mixed", "Mixed"), partnerCalled("owed", "Owed", PartnerKind::supplier)})
        page->store(p);
    auto invoices = page->container->read(invoicesRepositoryProvider);
    // The last two numbers are the total and the amount paid. Settled has 90 - 90 = 0, and its
    // draft of 400 does not count, so it shows a dash. Mixed has 250 - 40 owed to the company less
    // 60 it owes, which makes 150. Owed has a purchase of 75, hence -75.
    for (const Invoice& i : {partnerInvoice("s1", InvoiceKind::sale, InvoiceStatus::paid, "settled", 90, 90),
                             partnerInvoice("s2", InvoiceKind::sale, InvoiceStatus::draft, "settled", 400),
                             partnerInvoice("m1", InvoiceKind::sale, InvoiceStatus::partiallyPaid, "mixed", 250, 40),
                             partnerInvoice("m2", InvoiceKind::purchase, InvoiceStatus::issued, "mixed", 60),
                             partnerInvoice("o1", InvoiceKind::purchase, InvoiceStatus::issued, "owed", 75)})
        await(invoices->upsert(i));
    const auto balanceOf = [&](const char* name) { return rowOf(screen, name).data(PartnerListModel::BalanceRole).toString(); };
    // The wait is on the invoice written last; the other balances are read once it has reached the
    // list. Amounts carry a no-break space before the euro sign, so an ordinary space here would
    // never match.
    ASSERT_TRUE(runEventsUntil([&] { return balanceOf("Owed") == u("-75,00\u00a0€"); }));
    EXPECT_EQ(balanceOf("Settled"), u("–"));
    EXPECT_EQ(balanceOf("Mixed"), u("150,00\u00a0€"));
    EXPECT_EQ(balanceOf("Owed"), u("-75,00\u00a0€"));
    EXPECT_TRUE(rowOf(screen, "Owed").data(PartnerListModel::NegativeRole).toBool()) << "shown in the error colour";
    EXPECT_FALSE(rowOf(screen, "Mixed").data(PartnerListModel::NegativeRole).toBool());
}

TEST_F(PartnersScreenTest, ACardOpensTheEditorAndItsButtonThePartnersCard)
{
    open();
    page->store(partnerCalled("p1", "Alfa"));
    ASSERT_TRUE(lists({"Alfa"}));
    clickRow("Alfa", true);
    EXPECT_TRUE(page->router->location().startsWith("/kartelat?"));
    // The query parts are checked one by one, so the order of the parameters in the address does
    // not matter.
    EXPECT_TRUE(page->router->location().contains("tab=partner"));
    EXPECT_TRUE(page->router->location().contains("id=p1"));

    // The same row clicked outside its button opens the editor instead of changing the route.
    clickRow("Alfa", false);
    PartnerEditor* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(field<QLabel>(editor, "editorTitle")->text(), "Alfa");
    typeInto(inputOf(editor, "phone"), "044 111 222");
    QTest::mouseClick(field<QPushButton>(editor, "save"), Qt::LeftButton);
    // The dialog closes at the end of a successful save, so the store is read after that and not
    // right after the click.
    ASSERT_TRUE(runEventsUntil([&] { return !openDialog(); }));
    EXPECT_EQ(page->partners->stored().first().phone, "044 111 222");
}

TEST_F(PartnersScreenTest, NewPartnerEditorStoresNothingUntilTheFormIsValid)
{
    open();
    QTest::mouseClick(field<QPushButton>(screen, "newPartner"), Qt::LeftButton);
    PartnerEditor* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(field<QLabel>(editor, "editorTitle")->text(), "New partner");
    EXPECT_TRUE(field<QPushButton>(editor, "kind_customer")->isChecked());
    EXPECT_EQ(inputOf(editor, "paymentTerm")->text(), "30");

    // Two faults at once: the name is still blank and the number holds letters. Both fields must
    // report their error on the same attempt.
    typeInto(inputOf(editor, "nui"), "12ab");
    QTest::mouseClick(field<QPushButton>(editor, "save"), Qt::LeftButton);
    // Nothing is expected to happen, so there is no condition to wait for; draining the queue
    // gives a wrongly started save the chance to show itself.
    drainEvents();
    EXPECT_EQ(editor->findChild<ArbkNameField*>()->field()->errorText(), "Required");
    EXPECT_FALSE(field<TextFormField>(editor, "nui")->errorText().isEmpty());
    EXPECT_TRUE(openDialog()) << "an invalid form keeps the editor open";
    EXPECT_TRUE(page->partners->stored().isEmpty());

    // The blanks around the name are typed on purpose: the stored name has to come out as "Beta".
    typeInto(editor->findChild<ArbkNameField*>()->field()->input(), "  Beta  ");
    typeInto(inputOf(editor, "nui"), "811234567");
    QTest::mouseClick(field<QPushButton>(editor, "kind_supplier"), Qt::LeftButton);
    QTest::mouseClick(field<QPushButton>(editor, "save"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !page->partners->stored().isEmpty(); }));
    const Partner saved = page->partners->stored().first();
    EXPECT_EQ(saved.name, "Beta");
    EXPECT_EQ(saved.kind, PartnerKind::supplier);
    EXPECT_EQ(saved.companyId, "c1");
    EXPECT_EQ(saved.country, u("Kosovë"));
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(saved.id.size(), 36);
    EXPECT_TRUE(lists({"Beta"}));
}

namespace {

// The editor alone, in a window under the partners container.
class PartnerEditorTest : public ::testing::Test {
protected:
    // The save callback appends to the saved list, which is how a test sees both that a save
    // finished and what it handed over. Opening again replaces the editor pointer without deleting
    // the earlier editor.
    PartnerEditor* open(std::optional<Partner> partner, bool weapons = false)
    {
        editor = page.show(new PartnerEditor(std::move(partner), "c1", weapons, lookupAppL10n("en"), page.partners,
                                             [this](Partner p) { saved.append(p); }));
        return editor;
    }
    void save()
    {
        const qsizetype before = saved.size();
        QTest::mouseClick(field<QPushButton>(editor, "save"), Qt::LeftButton);
        // A successful save ends the wait through the callback. A refused form or a failed write
        // adds nothing to the list, so there the wait ends when the editor is no longer saving.
        runEventsUntil([&] { return saved.size() > before || !editor->isSaving(); });
        drainEvents();
    }

    PartnersWindow page;
    PartnerEditor* editor = nullptr;
    QList<Partner> saved;
};

} // namespace

TEST_F(PartnerEditorTest, PaymentTermIsTheWholeNumberTypedElse30)
{
    // Text after the digits spoils the whole entry, so "45 ditë" falls back to 30 and not to 45. A
    // minus sign is part of a whole number, so -10 is kept as it is.
    const std::pair<const char*, int> cases[] = {{"45", 45}, {"", 30}, {"45 ditë", 30}, {"-10", -10}};
    for (const auto& [typed, days] : cases) {
        SCOPED_TRACE(typed);
        // Emptied each round, so that the size check counts this round's save alone.
        saved.clear();
        open(partnerCalled("p1", "Alfa"));
        typeInto(inputOf(editor, "paymentTerm"), u(typed));
        save();
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.first().paymentTermDays, days);
        // Each round opens another editor in the same window, so the old one is removed first.
        delete editor;
    }
}

TEST_F(PartnerEditorTest, AnEditKeepsCountryAndArchiveAndTrimsTheDocumentsItDoesNotShow)
{
    Partner stored = partnerCalled("p1", "Tirana Trade", PartnerKind::supplier);
    stored.country = u("Shqipëri");
    stored.isArchived = true;
    stored.idNumber = " 1234567890 ";
    stored.licenseNumber = "L-7";
    open(stored);
    EXPECT_FALSE(field<QLabel>(editor, "buyerDocuments")) << "only a weapons seller asks for the buyer's documents";
    save();
    ASSERT_EQ(saved.size(), 1);
    // Comparing the whole partner catches a change to any field, for instance a country reset to
    // the default or a lost archive mark. The trimmed id number is the one difference allowed.
    Partner expected = stored;
    expected.idNumber = "1234567890";
    EXPECT_EQ(saved.first(), expected);
}

TEST_F(PartnerEditorTest, AWeaponsSellerTypesTheBuyersDocuments)
{
    open(partnerCalled("p1", "Arben Krasniqi"), true);
    ASSERT_TRUE(field<QLabel>(editor, "buyerDocuments"));
    typeInto(inputOf(editor, "idNumber"), " 1122334455 ");
    typeInto(inputOf(editor, "licenseNumber"), "A-12 ");
    // Blanks are cut at the two ends, while the line break inside the note has to survive.
    field<QPlainTextEdit>(editor, "documentNote")->setPlainText("  ID card\nweapons licence  ");
    save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().idNumber, "1122334455");
    EXPECT_EQ(saved.first().licenseNumber, "A-12");
    EXPECT_EQ(saved.first().documentNote, "ID card\nweapons licence");
}

TEST_F(PartnerEditorTest, ThePrivatePersonSwitchHidesTheNumbersAndSavesThemUnchecked)
{
    open(std::nullopt);
    typeInto(editor->findChild<ArbkNameField*>()->field()->input(), "Arben Krasniqi");
    typeInto(inputOf(editor, "nui"), "12");
    save();
    EXPECT_TRUE(saved.isEmpty()) << "a NUI of two digits is refused while it is shown";

    QTest::mouseClick(field<AppToggleRow>(editor, "individual"), Qt::LeftButton);
    // isHidden() reads the widget's own hidden flag, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_TRUE(field<QWidget>(editor, "numbers")->isHidden());
    EXPECT_EQ(inputOf(editor, "nui")->text(), "12");
    save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().isIndividual);
    EXPECT_EQ(saved.first().nui, "12");
}

TEST_F(PartnerEditorTest, ARegisterEntryFillsTheNuiAndTheCityWhenItHasOne)
{
    open(std::nullopt);
    typeInto(inputOf(editor, "city"), "Prizren");
    // Switched on first, so that the pick has something to undo: choosing a business from the
    // register must turn the switch off and bring the numbers back.
    QTest::mouseClick(field<AppToggleRow>(editor, "individual"), Qt::LeftButton);
    pickFromRegister(editor->findChild<ArbkNameField*>(), "Dukagjini", 1);
    EXPECT_FALSE(field<AppToggleRow>(editor, "individual")->toggle()->value());
    EXPECT_FALSE(field<QWidget>(editor, "numbers")->isHidden());
    EXPECT_EQ(inputOf(editor, "nui")->text(), "810555222");
    EXPECT_EQ(inputOf(editor, "city")->text(), "Prizren") << "an entry without a seat keeps the city";

    // The second pick has a seat, so it replaces both the number and the city that the first pick
    // had left alone.
    pickFromRegister(editor->findChild<ArbkNameField*>(), "Dukagjini", 0);
    EXPECT_EQ(inputOf(editor, "nui")->text(), "810555111");
    EXPECT_EQ(inputOf(editor, "city")->text(), u("Pejë"));
    save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().name, "Dukagjini Trade SH.P.K.");
}

// A failed save once passed in silence: the user could not tell that nothing was stored.
TEST_F(PartnerEditorTest, AFailedSaveKeepsTheFormAndTellsWhyAndSaveTriesAgain)
{
    open(partnerCalled("p1", "Alfa"));
    typeInto(inputOf(editor, "email"), "info@alfa.example");
    // An edited value that differs from the stored partner, so the later checks can tell a kept
    // form from one filled again.
    page.partners->failing = true;
    save();
    EXPECT_TRUE(saved.isEmpty());
    auto* error = field<QLabel>(editor, "saveError");
    EXPECT_FALSE(error->isHidden());
    EXPECT_TRUE(error->text().contains("permission denied"));
    EXPECT_TRUE(field<QPushButton>(editor, "save")->isEnabled());
    EXPECT_EQ(inputOf(editor, "email")->text(), "info@alfa.example");

    page.partners->failing = false;
    save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(page.partners->stored().first().email, "info@alfa.example");
    // The label found after the first attempt is the one checked here, so a successful retry must
    // hide that same label.
    EXPECT_TRUE(error->isHidden());
}
