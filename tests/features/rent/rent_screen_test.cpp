// The rent page driven offscreen over the demo backend: the month it opens on, the rent run, the
// WR figures, the lease cards and the lease editor, a failed save included.
#include "features/rent/presentation/rent_screen.h"

#include "core/data/local_entity_repository.h"
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/deadlines/deadline_pages_fixture.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/presentation/partner_picker.h"
#include "core/widgets/form_fields.h"
#include "features/rent/domain/rent_contract_codec.h"
#include "features/rent/presentation/lease_editor.h"

#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The clock the rent page tests run on. From 10 July 2026 the page opens on June, the month just
// over, and a new lease starts on 1 July.
const QDateTime july(QDate(2026, 7, 10), QTime(9, 0));

// Leaves withholds and isActive at their RentContract defaults. The tests lean on that: a lease
// built here is listed and has 9 % withheld.
RentContract lease(const char* id, double rent, QDateTime startsOn)
{
    RentContract l;
    l.id = QString::fromLatin1(id);
    l.companyId = QStringLiteral("co-7");
    l.partnerId = QStringLiteral("p-") + l.id;
    l.partnerName = QStringLiteral("Landlord ") + l.id;
    l.description = QStringLiteral("Shop ") + l.id;
    l.monthlyRent = rent;
    l.startsOn = startsOn;
    return l;
}

// The page puts a no-break space before the euro sign, so the expected texts need one too. Only
// the space right before the sign is swapped; "Net to the landlord 564,20 €" keeps its other
// spaces as they are.
QString money(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral(" €"), QStringLiteral("\u00a0€"));
}

// Runs the page in a window whose rent repository is replaced by one the test holds. A test calls
// open() first, works on the page through part(), cards() and editor(), then reads the result back
// with stored().
class RentScreenTest : public ::testing::Test {
protected:
    // The same object the page writes to, so a test can count its writes, make them fail and read
    // what was really stored.
    std::shared_ptr<FailingRepository<RentContract>> repository;
    std::unique_ptr<DeadlinePage> window;
    // Null until open() has run, and dangling once the window is gone. The fixture never deletes
    // it.
    RentScreen* screen = nullptr;

    // The codec's clock and the page get the same now, so stored leases and the month shown agree
    // on the date. The repository has to exist before the window, because the window's override
    // hands it to the page.
    void open(QList<RentContract> leases, const QDateTime& now = july)
    {
        auto inner = std::make_shared<LocalEntityRepository<RentContract>>(
            std::make_shared<RentContractCodec>(std::make_shared<FixedClock>(now)), std::move(leases));
        repository = std::make_shared<FailingRepository<RentContract>>(inner);
        window = std::make_unique<DeadlinePage>(
            QStringLiteral("co-7"), now, QList<Company> {companyCo7()},
            std::vector<Override> {rentRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<RentContract>>(repository))});
        screen = window->page->show(new RentScreen);
        drainEvents(10);
    }
    // The window goes first, so no page is left using the repository when it is disposed. The
    // check covers a test that ends before open() made one.
    void TearDown() override
    {
        window.reset();
        if (repository)
            repository->dispose();
    }
    // Null stands for "not on the page now", which is how the tests check that a button or note is
    // absent.
    template <class W = QWidget>
    W* part(const char* name) const
    {
        return shownChild<W>(screen, name);
    }
    // findChildren also returns hidden cards, so they are filtered out. isVisibleTo asks about the
    // card relative to the screen and does not depend on the window itself being shown.
    QList<QWidget*> cards() const
    {
        QList<QWidget*> shown;
        for (QWidget* card : screen->findChildren<QWidget*>("leaseCard"))
            if (card->isVisibleTo(screen))
                shown << card;
        return shown;
    }
    // Reads through the repository and not from the page, so it proves that a change was saved. It
    // is empty for an unknown id.
    std::optional<RentContract> stored(const QString& id) const { return await(repository->getById(QStringLiteral("co-7"), id)); }
    // The dialog opens some event turns after the click, so this waits for one that holds a
    // LeaseForm. The assignment inside the condition keeps the form that was found; it stays null
    // if the wait gives up, hence the ASSERT in the callers.
    LeaseForm* editor()
    {
        LeaseForm* form = nullptr;
        runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<LeaseForm*>()); });
        return form;
    }
};

} // namespace

TEST_F(RentScreenTest, OpensOnLastMonthPostsItAndShowsTheWrFigures)
{
    RentContract shop = lease("shop", 620, midnightOf(2026, 1, 1));
    // postedThrough holds the first day of the last month posted: 1 May reads "posted through May
    // 2026", and posting June moves it to 1 June.
    shop.postedThrough = midnightOf(2026, 5, 1);
    open({shop});
    EXPECT_EQ(screen->month(), QDate(2026, 6, 1));
    ASSERT_TRUE(part<QPushButton>("postRent"));
    EXPECT_EQ(part<QPushButton>("postRent")->text(), "Post rent for June 2026");
    EXPECT_FALSE(part("rentPosted"));
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards()[0]->findChild<QLabel*>("leaseNet")->text(), money("Net to the landlord 564,20 €"));
    EXPECT_EQ(cards()[0]->findChild<QLabel*>("leaseDetails")->text(),
              QString::fromUtf8("Landlord shop · From 01.01.2026 · Withholding tax 9 % · posted through May 2026"));
    // Agreed, withheld, net and the WR day: 9 % of 620,00 is 55,80, which leaves 564,20, and
    // June's WR is due on 15 July.
    const QStringList totals = labelsIn(part("wrTotals"));
    for (const QString& figure : {money("620,00 €"), money("55,80 €"), money("564,20 €"), QStringLiteral("15.07.2026")})
        EXPECT_TRUE(totals.contains(figure)) << figure.toStdString();
    EXPECT_TRUE(labelsIn(part("wrTitle")).contains(QString::fromUtf8("WR totals · June 2026")));

    // Posting finishes later than the click, so the stored lease is only read once the posted note
    // has taken the button's place.
    part<QPushButton>("postRent")->click();
    ASSERT_TRUE(runEventsUntil([&] { return part("rentPosted"); }));
    EXPECT_FALSE(part("postRent"));
    EXPECT_EQ(window->snack(), "Rent posted");
    EXPECT_EQ(stored("shop")->postedThrough, midnightOf(2026, 6, 1));

    // Posting June leaves July open, so the button comes back with the new month in its text.
    shownChild<QToolButton>(screen, "nextMonth")->click();
    drainEvents();
    ASSERT_TRUE(part<QPushButton>("postRent"));
    EXPECT_EQ(part<QPushButton>("postRent")->text(), "Post rent for July 2026");
}

// A lease from January entered in July: stepping back to March shows March to post, never posted;
// posting June books January to June, and March then reads as posted.
TEST_F(RentScreenTest, AMonthNeverPostedNeverShowsAsPosted)
{
    RentContract shop = lease("shop", 620, midnightOf(2026, 1, 1));
    shop.postedThrough = midnightOf(2026, 5, 1); // a claim no journal entry backs
    open({shop});
    // Three steps back from June: May, April, March. Events are drained after each one so the next
    // click meets an updated page.
    for (int i = 0; i < 3; ++i) {
        shownChild<QToolButton>(screen, "previousMonth")->click();
        drainEvents();
    }
    ASSERT_EQ(screen->month(), QDate(2026, 3, 1));
    EXPECT_FALSE(part("rentPosted"));
    ASSERT_TRUE(part<QPushButton>("postRent"));

    screen->setMonth(QDate(2026, 6, 1));
    drainEvents();
    ASSERT_TRUE(part<QLabel>("earlierMonths"));
    EXPECT_EQ(part<QLabel>("earlierMonths")->text(), "Also posts 5 earlier months not posted yet, from January 2026.");
    part<QPushButton>("postRent")->click();
    ASSERT_TRUE(runEventsUntil([&] { return part("rentPosted"); }));
    // The order of the watched entries is not under test, so the ids are sorted. They sort as
    // text, which matches the calendar only because the months here have one digit: "2026-10"
    // would come before "2026-2".
    QStringList months;
    for (const JournalEntry& entry : await(firstValueOf(window->page->container.read(journalRepositoryProvider)->watch(QStringLiteral("co-7")))))
        if (entry.source == JournalSource::rent)
            months << entry.id;
    months.sort();
    EXPECT_EQ(months, QStringList({"je-rent-shop-2026-1", "je-rent-shop-2026-2", "je-rent-shop-2026-3", "je-rent-shop-2026-4",
                                   "je-rent-shop-2026-5", "je-rent-shop-2026-6"}));
    screen->setMonth(QDate(2026, 3, 1));
    drainEvents();
    EXPECT_TRUE(part("rentPosted"));
    EXPECT_FALSE(part("postRent"));
}

TEST_F(RentScreenTest, ALeaseThatEndedIsListedButCountsForNothing)
{
    // Ended on 31 March but still active, so in June its card is shown while there is nothing to
    // post and nothing that counts as posted.
    RentContract ended = lease("ended", 450, midnightOf(2025, 1, 1));
    ended.endsOn = midnightOf(2026, 3, 31);
    open({ended});
    EXPECT_EQ(cards().size(), 1);
    EXPECT_FALSE(part("postRent"));
    EXPECT_FALSE(part("rentPosted"));
    const QStringList totals = labelsIn(part("wrTotals"));
    // Agreed, withheld and net are all zero.
    EXPECT_EQ(totals.count(money("0,00 €")), 3);
}

TEST_F(RentScreenTest, ALeaseSetInactiveLeavesTheEmptyState)
{
    open({lease("shop", 620, midnightOf(2026, 1, 1))});
    QTest::mouseClick(cards()[0], Qt::LeftButton);
    LeaseForm* form = editor();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->picker()) << "the landlord of a lease never changes";
    EXPECT_FALSE(form->findChild<TextFormField*>("landlord")->isEnabled());
    EXPECT_EQ(form->rent()->text(), "620,00");
    ASSERT_TRUE(form->active());
    QTest::mouseClick(form->active(), Qt::LeftButton);
    form->findChild<QPushButton*>("save")->click();
    // Two waits, since the sheet closing and the page showing its new state are separate events.
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    ASSERT_TRUE(runEventsUntil([&] { return part("noLeases"); }));
    EXPECT_TRUE(cards().isEmpty());
    // The lease is kept in the repository and only flagged, so its record can still be read.
    EXPECT_FALSE(stored("shop")->isActive);
}

TEST_F(RentScreenTest, ANewLeaseTakesTheLandlordsWithholdingAndAFailedSaveKeepsTheSheet)
{
    open({});
    EXPECT_TRUE(part("noLeases"));
    part<QPushButton>("newLease")->click();
    LeaseForm* form = editor();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->active()) << "a new lease is active";
    EXPECT_EQ(form->to()->field()->text(), QString::fromUtf8("—"));

    // Three saves that must not go through: no rent, a rent that is no number, then a valid rent
    // without a landlord. The write count afterwards covers all three.
    typeInto(form->rent()->input(), "");
    form->findChild<QPushButton*>("save")->click();
    drainEvents();
    EXPECT_EQ(form->rent()->errorText(), "Required");
    typeInto(form->rent()->input(), "abc");
    form->findChild<QPushButton*>("save")->click();
    drainEvents();
    EXPECT_EQ(form->rent()->errorText(), "Not a valid number");
    typeInto(form->rent()->input(), "450,125");
    form->findChild<QPushButton*>("save")->click();
    drainEvents();
    EXPECT_EQ(repository->writes, 0) << "without a landlord nothing is stored";

    // isIndividual stays at its default here, and withholding is off for this partner. Choosing
    // the individual next turns it on.
    Partner business;
    business.id = QStringLiteral("p-biz");
    business.name = QStringLiteral("Prona SH.P.K.");
    form->choose(business);
    EXPECT_FALSE(form->withholding()->toggle()->value());
    Partner person = business;
    person.id = QStringLiteral("p-person");
    person.name = QStringLiteral("Agim Krasniqi");
    person.isIndividual = true;
    form->choose(person);
    form->picker()->setValue(person);
    drainEvents();
    EXPECT_TRUE(form->withholding()->toggle()->value());
    // A blank account is not an error: the saved lease ends up with 5300.
    typeInto(form->account()->input(), "  ");

    // Makes the next save fail. Setting it back to 0 lets the second try through with the same
    // form, so the typed values must survive the failure.
    repository->failFromWrite = 1;
    form->findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return form->error()->isVisibleTo(form); }));
    EXPECT_TRUE(openDialog());
    EXPECT_EQ(form->error()->text(), "The lease was not saved: service unavailable");
    EXPECT_EQ(form->rent()->text(), "450,125");

    repository->failFromWrite = 0;
    form->findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    ASSERT_TRUE(runEventsUntil([&] { return cards().size() == 1; }));
    // The id of a new lease is not known beforehand, so it is taken from the card's leaseId
    // property.
    const RentContract saved = *stored(cards()[0]->property("leaseId").toString());
    // 450,125 is rounded to whole cents, the half cent going up. The value is exact in binary, so
    // this is a true half.
    EXPECT_DOUBLE_EQ(saved.monthlyRent, 450.13);
    EXPECT_EQ(saved.account, "5300");
    EXPECT_EQ(saved.partnerId, "p-person");
    EXPECT_EQ(saved.partnerName, "Agim Krasniqi");
    EXPECT_TRUE(saved.withholds);
    EXPECT_TRUE(saved.isActive);
    EXPECT_EQ(saved.startsOn, midnightOf(2026, 7, 1));
    EXPECT_FALSE(saved.endsOn);
}
