// The deadlines page driven offscreen over the demo backend: the month's calendar deadlines and
// instalments, the ticks kept per company and period, and a tick that could not be stored.
#include "features/deadlines/presentation/deadlines_screen.h"

#include "features/deadlines/deadline_pages_fixture.h"
#include "features/deadlines/presentation/agreements_section.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One such employee is enough to bring the WM deadline into a company's month; a test that stores
// none sees no WM card.
Employee employee(const char* companyId)
{
    Employee e;
    e.id = QStringLiteral("e-") + QString::fromLatin1(companyId);
    e.companyId = QString::fromLatin1(companyId);
    e.name = QStringLiteral("Arta");
    return e;
}

// With no down payment the total is split into twelve equal parts, 1200 / 12 = 100, the amount the
// instalment row is expected to show.
TaxAgreement agreement(const char* id, AgreementStatus status, QDateTime signedOn, QDateTime firstDue)
{
    TaxAgreement a;
    a.id = QString::fromLatin1(id);
    a.companyId = QStringLiteral("co-7");
    a.number = QStringLiteral("MP-") + a.id;
    a.signedOn = signedOn;
    a.firstDue = firstDue;
    a.total = 1200;
    a.downPercent = 0;
    a.months = 12;
    a.instalments = TaxAgreement::schedule(firstDue, 12, signedOn, 0, 1200);
    a.status = status;
    return a;
}

// The order of use is construct, then open(), then the lookups. The lookups and step() go through
// screen, which stays null until open() has run.
struct DeadlinesWindow : DeadlinePage {
    DeadlinesScreen* screen = nullptr;

    // The second company is a copy of the first under another id, so a tick kept for co-8 can be
    // told from one of co-7. Records are stored in the body because the container exists once the
    // base is built, and before open() so that the page finds them.
    DeadlinesWindow(std::optional<QString> companyId, const QDateTime& now, QList<Employee> employees = {}, QList<TaxAgreement> agreements = {})
        : DeadlinePage(companyId, now, {companyCo7(), [] {
                                            Company other = companyCo7();
                                            other.id = QStringLiteral("co-8");
                                            return other;
                                        }()})
    {
        store(page->container.read(employeesRepositoryProvider), std::move(employees));
        store(page->container.read(taxAgreementsRepositoryProvider), std::move(agreements));
    }
    DeadlinesScreen* open()
    {
        screen = page->show(new DeadlinesScreen);
        drainEvents(10);
        return screen;
    }
    // Cards are matched by their key property, and hidden ones are passed over because a replaced
    // card can carry the same key. Look the card up again after a click or a month change instead
    // of keeping the pointer. Null means that the shown month has no such deadline.
    QWidget* card(const QString& key) const
    {
        for (QWidget* c : screen->findChildren<QWidget*>("deadlineCard"))
            if (c->property("key").toString() == key && c->isVisibleTo(screen))
                return c;
        return nullptr;
    }
    // Null when the card is absent, so a test asserts the tick before it reads the box.
    QCheckBox* tick(const QString& key) const { return card(key) ? card(key)->findChild<QCheckBox*>("doneCheck") : nullptr; }
    // The same row class also serves rows without a code badge; those are left out, so the count
    // is that of the month's list.
    QList<InstalmentRow*> instalments() const
    {
        QList<InstalmentRow*> shown;
        for (InstalmentRow* row : screen->findChildren<InstalmentRow*>())
            if (row->isVisibleTo(screen) && row->findChild<QLabel*>("codeBadge")) // the deadline form
                shown << row;
        return shown;
    }
    // The chevron must be shown, since the result is not checked for null. Events are drained so
    // that the new month's views stand before the caller looks for them.
    void step(const char* chevron)
    {
        shownChild<QToolButton>(screen, chevron)->click();
        drainEvents();
    }
};

} // namespace

TEST(DeadlinesScreen, TicksAreKeptPerCompanyUnderTheirPeriod)
{
    DeadlinesWindow w(QStringLiteral("co-7"), QDateTime(QDate(2025, 10, 8), QTime(9, 0)), {employee("co-7")});
    // Co-8 gets a tick for the very same period before the page opens. If the page read ticks
    // without regard to the company, the September box would start out checked.
    w.prefs.store()->setTextList("deadlines_done:co-8", {"WM-09/2025"});
    w.open();
    EXPECT_EQ(w.screen->month(), QDate(2025, 10, 1));
    ASSERT_TRUE(w.tick("WM-09/2025"));
    EXPECT_FALSE(w.tick("WM-09/2025")->isChecked()) << "another company's tick is its own";
    EXPECT_TRUE(w.card("QL-T3/2025")) << "the quarterly advance is owed by every company (real regime: QL)";

    w.tick("WM-09/2025")->click();
    drainEvents();
    // Comparing the whole list shows that one click stores one key and nothing else.
    EXPECT_EQ(w.prefs.store()->textList("deadlines_done:co-7"), QStringList {"WM-09/2025"});
    EXPECT_EQ(w.card("WM-09/2025")->findChild<QLabel*>("deadlineStatus")->text(), QString::fromUtf8("✓"));
    EXPECT_EQ(w.card("WM-09/2025")->findChild<QLabel*>("deadlineStatus")->property("textColor").toString(), "tertiary");

    // Going forward and back covers both halves of the rule: October's wages start unticked, and
    // September's tick is found again on return.
    w.step("nextMonth");
    ASSERT_TRUE(w.tick("WM-10/2025"));
    EXPECT_FALSE(w.tick("WM-10/2025")->isChecked());
    w.step("previousMonth");
    EXPECT_TRUE(w.tick("WM-09/2025")->isChecked());
    EXPECT_EQ(w.prefs.store()->textList("deadlines_done:co-8"), QStringList {"WM-09/2025"});
}

TEST(DeadlinesScreen, StatusReadsTheDaysLeftInItsColour)
{
    // Half an hour before midnight separates calendar days from elapsed time. To Monday 17
    // November there are 15 days left in October plus 17, so 32, while the hours elapsed make
    // little more than 31 full days.
    DeadlinesWindow w(QStringLiteral("co-7"), QDateTime(QDate(2025, 10, 16), QTime(23, 30)), {employee("co-7")});
    w.open();
    const QLabel* wm = w.card("WM-09/2025")->findChild<QLabel*>("deadlineStatus");
    EXPECT_EQ(wm->text(), "1 day overdue");
    EXPECT_EQ(wm->property("textColor").toString(), "error");
    w.step("nextMonth");
    const QLabel* next = w.card("WM-10/2025")->findChild<QLabel*>("deadlineStatus");
    EXPECT_EQ(next->text(), "32 days left") << "15 November 2025 is a Saturday: Monday the 17th";
    EXPECT_EQ(next->property("textColor").toString(), "muted");
}

TEST(DeadlinesScreen, AMonthWithNothingDueShowsTheEmptyCardAndTheAgreements)
{
    struct Case {
        const char* name;
        std::optional<QString> company;
    };
    // November is used because no quarterly deadline falls in it; in October even a company
    // without employees has the quarterly advance.
    for (const Case& c : {Case {"a company without employees, leases or VAT", QStringLiteral("co-7")}, Case {"no company", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        DeadlinesWindow w(c.company, QDateTime(QDate(2025, 11, 20), QTime(9, 0)));
        w.open();
        EXPECT_TRUE(shownChild<QWidget>(w.screen, "emptyMonth"));
        // Hidden children count here too, so no deadline card may have been built at all.
        EXPECT_TRUE(w.screen->findChildren<QWidget*>("deadlineCard").isEmpty());
        EXPECT_TRUE(w.screen->findChild<AgreementsSection*>());
        EXPECT_TRUE(shownChild<QLabel>(w.screen, "deadlinesHelp"));
        // Without a company the name is empty, which leaves two spaces in a row in the sentence.
        const QString subtitle = c.company ? "What Alfa owes ATK and when." : "What  owes ATK and when.";
        EXPECT_TRUE(labelsIn(w.screen).contains(subtitle));
    }
}

TEST(DeadlinesScreen, ListsTheMonthsInstalmentsPaidOrNotOfAgreementsNotVoided)
{
    // Nothing is due at signing, so the one October row to expect is instalment 1 on the 20th. The
    // broken agreement has an instalment on 10 October that must stay out.
    TaxAgreement active = agreement("a", AgreementStatus::active, midnightOf(2025, 9, 1), midnightOf(2025, 10, 20));
    active = active.markPaid(1, midnightOf(2025, 10, 2));
    const TaxAgreement broken = agreement("b", AgreementStatus::broken, midnightOf(2025, 9, 1), midnightOf(2025, 10, 10));
    DeadlinesWindow w(QStringLiteral("co-7"), QDateTime(QDate(2025, 11, 3), QTime(9, 0)), {}, {active, broken});
    w.open();
    // The agreements arrive through the event loop, so the test waits for their card before it
    // leaves November.
    runEventsUntil([&] { return w.screen->findChild<QWidget*>("agreementCard"); });
    w.step("previousMonth");
    const QList<InstalmentRow*> rows = w.instalments();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]->check()->isChecked());
    EXPECT_EQ(rows[0]->findChild<QLabel*>("instalmentLabel")->text(), QString::fromUtf8("Instalment 1/12 · agreement with ATK"));
    EXPECT_EQ(rows[0]->findChild<QLabel*>("instalmentDue")->text(), QString::fromUtf8("20.10.2025 · 100,00\u00a0€ · MP-a"));
    // The status gives the day of payment, 2 October, and not the due date of the 20th.
    EXPECT_EQ(rows[0]->status()->text(), "Paid 02.10.2025");
    EXPECT_FALSE(shownChild<QWidget>(w.screen, "emptyMonth"));
}

TEST(DeadlinesScreen, ATickThatCannotBeStoredGoesBackAndSaysSo)
{
    DeadlinesWindow w(QStringLiteral("co-7"), QDateTime(QDate(2025, 10, 8), QTime(9, 0)), {employee("co-7")});
    w.open();
    // A directory in place of the preferences file makes the next write fail. This is done after
    // open(), so the page itself has loaded normally.
    QFile::remove(w.prefs.path());
    ASSERT_TRUE(QDir().mkpath(w.prefs.path()));
    w.tick("WM-09/2025")->click();
    drainEvents();
    // The box and the screen's own set of keys must both return to the old state; checking one
    // would miss the two drifting apart.
    EXPECT_FALSE(w.tick("WM-09/2025")->isChecked());
    EXPECT_FALSE(w.screen->doneKeys().contains("WM-09/2025"));
    EXPECT_TRUE(w.snack().startsWith("The tick was not saved: ")) << w.snack().toStdString();
}
