/*
 * Drives the partner picker as a user would, with clicks and keys in a real window over a demo
 * store. A click on the picker's input opens a dialog that lists the candidates; picking or
 * creating a partner there closes it, sets the picker's value and calls onChanged, which the
 * fixture records. Loading, saving and closing finish in later turns of the event loop, so the
 * tests run events until the expected state is reached before they check it. A test calls open()
 * before it touches the picker.
 */
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/partners/partners_fixture.h"
#include "support/test_support.h"

#include <QListView>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

Partner partnerNamed(const char* id, const char* name, PartnerKind kind)
{
    Partner p;
    p.id = id;
    p.companyId = "c1";
    p.name = u(name);
    p.kind = kind;
    return p;
}

// Searches the whole tree below the parent by object name and type, and gives null when nothing
// fits both. A right name with the wrong widget type is therefore not found.
template <class W>
W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromLatin1(name));
}

// The name belongs to the TextFormField, not to the line edit inside it. The field must exist,
// because the result of the search is used unchecked.
QLineEdit* input(QWidget* parent, const char* name) { return child<TextFormField>(parent, name)->input(); }

// A picker in a window with the company's partners stored; every partner handed to onChanged is
// recorded.
class PartnerPickerTest : public ::testing::Test {
protected:
    // May be called again within a test: the new window replaces the old one, which takes its
    // picker along, while recorded changes stay.
    void open(bool customer, std::optional<Company> company = std::nullopt)
    {
        page = std::make_unique<PartnersWindow>(std::move(company));
        Partner archived = partnerNamed("p9", "Arkiva", PartnerKind::both);
        archived.isArchived = true;
        // The partners are stored before the picker is shown. p9 is archived and should not be
        // offered, but it still counts in the store, which makes five rows.
        for (const Partner& p : {partnerNamed("p1", "Blerta", PartnerKind::customer), partnerNamed("p2", "Furra", PartnerKind::supplier),
                                 partnerNamed("p3", "Dyfishi", PartnerKind::both), partnerNamed("p4", "Dyqani", PartnerKind::customer), archived})
            page->store(p);
        // The window's layout takes the picker as its child, so the fixture keeps a plain pointer
        // and does not delete it.
        picker = page->show(new PartnerPickerField(std::nullopt, [this](const Partner& p) { changes.append(p); }, customer));
    }
    // Clicks the input and gives the dialog's content once it shows its candidates.
    PartnerDialog* openDialogOf()
    {
        QTest::mouseClick(picker->field()->input(), Qt::LeftButton);
        PartnerDialog* dialog = nullptr;
        // The dialog can be open before its candidates have arrived, so reading the list at once
        // could find it empty. Waiting for a row means this helper does not suit a store without
        // candidates.
        runEventsUntil([&] { return openDialog() && (dialog = openDialog()->findChild<PartnerDialog*>()) && dialog->matches()->rowCount() > 0; });
        return dialog;
    }
    // Reads the model behind the list, so the names come in the order of its rows, after the
    // current search.
    QStringList offered(PartnerDialog* dialog) const
    {
        QStringList names;
        for (const Partner& p : dialog->matches()->partners())
            names << p.name;
        return names;
    }

    std::unique_ptr<PartnersWindow> page;
    PartnerPickerField* picker = nullptr;
    QList<Partner> changes;
};

} // namespace

TEST_F(PartnerPickerTest, OffersOnlyPartnersOfThePickedRoleAndNeverArchivedOnes)
{
    struct Case {
        bool customer;
        QStringList offered;
    };
    // Sorted by name, "Dyfishi" comes before "Dyqani" because f precedes q. Dyfishi is of kind
    // both and so appears for either role.
    for (const Case& c : {Case {true, {"Blerta", "Dyfishi", "Dyqani"}}, Case {false, {"Dyfishi", "Furra"}}}) {
        SCOPED_TRACE(c.customer);
        open(c.customer);
        EXPECT_EQ(picker->field()->label(), c.customer ? "Customer" : "Supplier");
        PartnerDialog* dialog = openDialogOf();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(offered(dialog), c.offered);
        // Closing by Cancel matters twice here: it must report no change, and the next round needs
        // a window with no dialog left open.
        QTest::mouseClick(child<QPushButton>(dialog, "cancelSearch"), Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
        EXPECT_TRUE(changes.isEmpty());
    }
}

TEST_F(PartnerPickerTest, EnterPicksOnlyASingleMatch)
{
    open(true);
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    QLineEdit* search = input(dialog, "search");
    // "dy" fits two customers, Dyfishi and Dyqani, so Enter has no single partner to pick.
    QTest::keyClicks(search, "dy");
    EXPECT_EQ(offered(dialog), (QStringList {"Dyfishi", "Dyqani"}));
    QTest::keyClick(search, Qt::Key_Return);
    // Gives a wrongly closing dialog the chance to close before the check; without it the test
    // could pass too early.
    drainEvents();
    EXPECT_TRUE(openDialog()) << "two matches: Enter does nothing";
    typeInto(search, "zz");
    QTest::keyClick(search, Qt::Key_Return);
    drainEvents();
    EXPECT_TRUE(openDialog()) << "no match: Enter does nothing";
    // Upper case works because the search is lower-cased: "dyq" is in "dyqani" but not in
    // "dyfishi", which leaves one match.
    typeInto(search, "DYQ");
    QTest::keyClick(search, Qt::Key_Return);
    // Waits for both effects, since the dialog closing and the callback need not happen in the
    // same turn.
    ASSERT_TRUE(runEventsUntil([&] { return !openDialog() && !changes.isEmpty(); }));
    EXPECT_EQ(changes.first().id, "p4");
    EXPECT_EQ(picker->value()->id, "p4");
    EXPECT_EQ(picker->field()->input()->text(), "Dyqani");
    EXPECT_TRUE(picker->field()->errorText().isEmpty());
}

TEST_F(PartnerPickerTest, AClickOnARowPicksIt)
{
    open(false);
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    auto* list = child<QListView>(dialog, "matches");
    // visualRect() is in viewport coordinates and an item view takes its mouse events there, so
    // the click goes to the viewport. Row 1 is the second of Dyfishi and Furra.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(dialog->matches()->index(1)).center());
    ASSERT_TRUE(runEventsUntil([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(changes.first().name, "Furra");
}

TEST_F(PartnerPickerTest, ASearchWithoutMatchesOffersToCreateThatName)
{
    open(true);
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    auto* create = child<QPushButton>(dialog, "startCreating");
    EXPECT_EQ(create->text(), "New customer or supplier");
    // The outer spaces are dropped and the inner one is kept, both in the button's text and in the
    // name handed to the form.
    QTest::keyClicks(input(dialog, "search"), "  Zana Shop ");
    EXPECT_EQ(dialog->matches()->rowCount(), 0);
    // The note is for a picker with no candidates at all. Here customers exist and the search
    // hides them, so the list stays.
    EXPECT_TRUE(child<QListView>(dialog, "matches")->isVisible()) << "an empty list, not the note";
    EXPECT_FALSE(child<QLabel>(dialog, "noPartnersNote")->isVisible());
    EXPECT_EQ(create->text(), "Create \"Zana Shop\"");
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_TRUE(dialog->isCreating());
    EXPECT_EQ(child<QLabel>(dialog, "dialogTitle")->text(), "New customer or supplier");
    EXPECT_EQ(dialog->findChild<ArbkNameField*>()->text(), "Zana Shop");

    QTest::mouseClick(child<QPushButton>(dialog, "cancelCreate"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isCreating()) << "Cancel in the form leads back to the search";
    EXPECT_TRUE(openDialog());
}

TEST_F(PartnerPickerTest, WithoutCandidatesTheNoteStandsInPlaceOfTheList)
{
    // open() would store partners and openDialogOf() would wait for a row, so this test sets up
    // its own empty window and clicks the input itself.
    page = std::make_unique<PartnersWindow>();
    picker = page->show(new PartnerPickerField(std::nullopt, [](const Partner&) {}, true));
    QTest::mouseClick(picker->field()->input(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return openDialog(); }));
    auto* dialog = openDialog()->findChild<PartnerDialog*>();
    drainEvents();
    EXPECT_TRUE(child<QLabel>(dialog, "noPartnersNote")->isVisible());
    EXPECT_FALSE(child<QListView>(dialog, "matches")->isVisible());
    QTest::mouseClick(child<QPushButton>(dialog, "cancelSearch"), Qt::LeftButton);
    // Leaving the dialog without a pick counts as use of the input, and the message follows once
    // the dialog has closed.
    EXPECT_TRUE(runEventsUntil([&] { return picker->field()->errorText() == "Required"; }))
        << "the check runs once the user has used the input";
}

TEST_F(PartnerPickerTest, CreatesASupplierThatBecomesThePickersValue)
{
    open(false);
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    // The name is typed in the search alone; the form takes it over, so the partner is later
    // created as "Zana".
    QTest::keyClicks(input(dialog, "search"), "Zana");
    QTest::mouseClick(child<QPushButton>(dialog, "startCreating"), Qt::LeftButton);
    // "12" is no valid NUI. The form must show this at the field and stop before it writes, which
    // leaves the five partners from open().
    typeInto(input(dialog, "nui"), "12");
    QTest::mouseClick(child<QPushButton>(dialog, "createAndSelect"), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(child<TextFormField>(dialog, "nui")->errorText().isEmpty());
    EXPECT_EQ(page->partners->stored().size(), 5) << "an invalid form stores nothing";

    typeInto(input(dialog, "nui"), " 811999000 ");
    typeInto(input(dialog, "vatNumber"), "330999000");
    typeInto(input(dialog, "city"), " Gjilan ");
    // Return in the city field submits the form just as the button does.
    QTest::keyClick(input(dialog, "city"), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return !changes.isEmpty() && !openDialog(); }));
    const Partner created = changes.first();
    EXPECT_EQ(created.name, "Zana");
    // The kind follows from the picker's role, and the term of 30 days and the country are
    // defaults, as none of them was typed.
    EXPECT_EQ(created.kind, PartnerKind::supplier);
    EXPECT_EQ(created.nui, "811999000");
    EXPECT_EQ(created.vatNumber, "330999000");
    EXPECT_EQ(created.city, "Gjilan");
    EXPECT_EQ(created.paymentTermDays, 30);
    EXPECT_EQ(created.country, u("Kosovë"));
    EXPECT_EQ(created.companyId, "c1");
    EXPECT_FALSE(created.isIndividual);
    // The stored record, the one handed to onChanged and the picker's value must be equal, so a
    // caller can use the partner without reading it again.
    EXPECT_EQ(page->partners->stored().last(), created);
    EXPECT_EQ(picker->value(), created);
    EXPECT_EQ(picker->field()->input()->text(), "Zana");
}

TEST_F(PartnerPickerTest, APrivatePersonIsStoredWithoutNumbersEvenWhenSomeWereTyped)
{
    open(true, companyInSector("weapons"));
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "startCreating"), Qt::LeftButton);
    typeInto(dialog->findChild<ArbkNameField*>()->field()->input(), "Arben Krasniqi");
    // Both numbers are typed before the switch to a private person, so saving has to drop them;
    // testing empty fields would not show that.
    typeInto(input(dialog, "nui"), "811000111");
    typeInto(input(dialog, "vatNumber"), "330000111");
    QTest::mouseClick(child<AppToggleRow>(dialog, "individual"), Qt::LeftButton);
    // The document fields depend on two things, the company's sector and the role picked. The next
    // test has the same sector with a supplier, and there they stay hidden.
    ASSERT_TRUE(child<TextFormField>(dialog, "idNumber")->isVisible()) << "a weapons seller asks a customer for documents";
    typeInto(input(dialog, "idNumber"), " 1122334455 ");
    typeInto(input(dialog, "documentNote"), "ID card ");
    QTest::keyClick(input(dialog, "documentNote"), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return !changes.isEmpty(); }));
    const Partner created = changes.first();
    EXPECT_TRUE(created.isIndividual);
    EXPECT_EQ(created.nui, "");
    EXPECT_EQ(created.vatNumber, "");
    EXPECT_EQ(created.kind, PartnerKind::customer);
    EXPECT_EQ(created.idNumber, "1122334455");
    EXPECT_EQ(created.documentNote, "ID card");
}

TEST_F(PartnerPickerTest, ARegisterEntryFillsTheCreateForm)
{
    open(false, companyInSector("weapons"));
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "startCreating"), Qt::LeftButton);
    EXPECT_FALSE(child<TextFormField>(dialog, "idNumber")->isVisible()) << "no buyer's documents when picking a supplier";
    // Switched on first, so that the check below shows the register entry switching it off again:
    // an entry with a NUI is a business.
    QTest::mouseClick(child<AppToggleRow>(dialog, "individual"), Qt::LeftButton);
    // Both register entries start with "Dukagjini"; index 0 is registeredTrader, whose NUI and
    // city the form must then show.
    pickFromRegister(dialog->findChild<ArbkNameField*>(), "Dukagjini", 0);
    EXPECT_FALSE(child<AppToggleRow>(dialog, "individual")->toggle()->value());
    EXPECT_EQ(input(dialog, "nui")->text(), "810555111");
    EXPECT_EQ(input(dialog, "city")->text(), u("Pejë"));
}

// A failed create once left "Create and select" disabled for good, with nothing said.
TEST_F(PartnerPickerTest, AFailedCreateTellsWhyAndTheButtonTriesAgain)
{
    open(true);
    PartnerDialog* dialog = openDialogOf();
    ASSERT_TRUE(dialog);
    QTest::keyClicks(input(dialog, "search"), "Zana");
    QTest::mouseClick(child<QPushButton>(dialog, "startCreating"), Qt::LeftButton);
    // Set after the dialog has opened, so that the five partners are stored normally and the
    // failure hits the create itself.
    page->partners->failing = true;
    auto* create = child<QPushButton>(dialog, "createAndSelect");
    QTest::mouseClick(create, Qt::LeftButton);
    // The write ends in a later turn. Until the dialog is no longer busy, the button's state and
    // the error text are not settled.
    ASSERT_TRUE(runEventsUntil([&] { return !dialog->isBusy(); }));
    drainEvents();
    EXPECT_TRUE(create->isEnabled());
    EXPECT_TRUE(child<QLabel>(dialog, "createError")->text().contains("permission denied"));
    EXPECT_TRUE(dialog->isCreating());
    // The form keeps its contents after a failure, so the second click needs nothing typed again.
    // No change is reported until a write succeeds.
    EXPECT_EQ(dialog->findChild<ArbkNameField*>()->text(), "Zana");
    EXPECT_TRUE(changes.isEmpty());

    page->partners->failing = false;
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !changes.isEmpty() && !openDialog(); }));
    EXPECT_EQ(changes.first().name, "Zana");
}

TEST_F(PartnerPickerTest, FollowsTheCallersValueOneTurnLater)
{
    open(true);
    Partner scanned = partnerNamed("p1", "Blerta", PartnerKind::customer);
    picker->setValue(scanned);
    EXPECT_EQ(picker->field()->input()->text(), "Blerta") << "the name shows at once";
    // Callers must not read value() straight after setValue(), as it still holds the former value
    // until events have run.
    EXPECT_FALSE(picker->value().has_value()) << "the value follows after this turn";
    drainEvents();
    EXPECT_EQ(picker->value(), scanned);
    EXPECT_TRUE(picker->field()->errorText().isEmpty()) << "no message before the user used the input";

    picker->setValue(std::nullopt);
    drainEvents();
    // validate() shows the message even though the user has not touched the input, unlike the
    // quiet check after setValue() above.
    EXPECT_FALSE(picker->validate());
    EXPECT_EQ(picker->field()->errorText(), "Required");
}
