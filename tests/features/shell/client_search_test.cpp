/*
 * Covers how a client is looked up and what is asked before work on one goes on. The search is
 * tested first as a plain function over a list, then through the dialog that shows its matches as
 * rows and reports the chosen id. The guard is tested on a bare page: the fixture starts the
 * question, finds its dialog among the application's windows, clicks an answer and returns the
 * outcome. Whether it asks depends on the page's width, the user's role, the selected company and
 * the clients already confirmed in that container.
 */
#include "core/preferences/preferences_providers.h"
#include "core/state/consumer_widget.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/presentation/client_search.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::TemporaryPreferences;

namespace {

Company company(QString id, QString name, QString nui = {}, bool archived = false)
{
    Company c;
    c.id = std::move(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = std::move(name);
    c.nui = std::move(nui);
    c.isArchived = archived;
    return c;
}

QStringList idsOf(const QList<Company>& companies)
{
    QStringList ids;
    for (const Company& c : companies)
        ids << c.id;
    return ids;
}

// Thirty companies "c01".."c30"; c02 and c05 are archived.
QList<Company> thirtyCompanies()
{
    QList<Company> list;
    for (int i = 1; i <= 30; ++i) {
        // Ids and numbers are padded, names are not: 7 gives "c07", "81100007" and "Klienti 7". A
        // search for "klienti 2" therefore finds 2 and 20 to 29, but not 12.
        const QString id = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        list << company(id, QStringLiteral("Klienti %1").arg(i), QStringLiteral("8110%1").arg(i, 4, 10, QLatin1Char('0')),
                        i == 2 || i == 5);
    }
    return list;
}

// Rows that do not match may remain in the dialog as hidden children, so they are passed over
// here. isHidden looks at the row's own state and does not depend on the dialog being open.
QList<QPushButton*> rowsOf(const QWidget& dialog)
{
    QList<QPushButton*> rows;
    for (QPushButton* row : dialog.findChildren<QPushButton*>(QStringLiteral("clientRow"))) {
        if (!row->isHidden())
            rows << row;
    }
    return rows;
}

} // namespace

TEST(ClientSearch, FindsCompaniesByNameOrNuiLeavingOutTheArchived)
{
    const QList<Company> thirty = thirtyCompanies();
    // An empty query lists companies in their given order up to a limit of twelve. Two archived
    // ones are skipped and do not use up places, so the twelfth is c14.
    EXPECT_EQ(idsOf(clientSearchMatches(thirty, {})),
              (QStringList {"c01", "c03", "c04", "c06", "c07", "c08", "c09", "c10", "c11", "c12", "c13", "c14"}));
    EXPECT_EQ(idsOf(clientSearchMatches(thirty, QStringLiteral("81100027"))), QStringList {"c27"});
    // Part of the number is enough, and it need not be the beginning.
    EXPECT_EQ(idsOf(clientSearchMatches(thirty, QStringLiteral("0027"))), QStringList {"c27"});

    const QList<Company> named {company("a", "dardania trade sh.p.k."), company("b", "Dardania Trade", {}, true),
                                company("c", "Prishtina Bau")};
    // Spaces around the query and differences in case are ignored, while the space inside it
    // counts. Company b has the same name but is archived.
    EXPECT_EQ(idsOf(clientSearchMatches(named, QStringLiteral("  DARDANIA TR "))), QStringList {"a"});
    EXPECT_TRUE(clientSearchMatches(named, QStringLiteral("zzz")).isEmpty());
}

TEST(ClientSearch, EnterChoosesTheFirstMatchAndDoesNothingWithoutOne)
{
    ClientSearchDialog dialog(thirtyCompanies());
    dialog.show();
    drainEvents();
    EXPECT_EQ(rowsOf(dialog).size(), 12);

    QTest::keyClicks(dialog.field(), QStringLiteral("no such client"));
    drainEvents();
    EXPECT_TRUE(rowsOf(dialog).isEmpty());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("clientSearchNone"))->isVisible());
    // Return without a match must neither close the dialog nor leave an id behind that a caller
    // could take for a choice.
    QTest::keyClick(dialog.field(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.chosenId().isEmpty());

    // setText replaces the whole query, so the rows have to come back after having been empty.
    dialog.field()->setText(QStringLiteral(" klienti 2"));
    drainEvents();
    EXPECT_EQ(rowsOf(dialog).size(), 10); // 20..29 and 2 is archived
    QTest::keyClick(dialog.field(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenId(), "c20");
}

namespace {

// A page of the given width under a container with the signed-in user and the selected company.
class ClientChangeGuardTest : public ::testing::Test {
protected:
    void start(AppUserPtr user, std::optional<Company> selected, int width)
    {
        // The override reads `selected_` through the fixture each time the provider is computed,
        // so the member can be set after the container is made and changed later by select().
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            currentUserProvider.overrideWithValue(std::move(user)),
            selectedCompanyProvider.overrideWith([this](Ref&) { return selected_; }),
        });
        selected_ = std::move(selected);
        page = std::make_unique<QWidget>();
        setProviderContainer(page.get(), container.get());
        page->resize(width, 600);
        page->show();
    }
    void select(std::optional<Company> company)
    {
        selected_ = std::move(company);
        // The provider does not notice that the member has changed; without this it would go on
        // giving the company it computed before.
        container->invalidate(selectedCompanyProvider);
    }

    // Asks the guard and answers its question by clicking `answer`, or expects no question when null.
    bool ask(const char* answer)
    {
        // The guard is started but not awaited yet: its question has to be answered while it is
        // pending, or awaiting it would never end.
        auto task = confirmClientChange(page.get());
        drainEvents();
        QDialog* question = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility check leaves out a dialog from an earlier question that is closed but
            // not yet deleted.
            if (w->objectName() == QStringLiteral("clientChangeGuard") && w->isVisible())
                question = qobject_cast<QDialog*>(w);
        }
        if (!answer) {
            EXPECT_EQ(question, nullptr) << "asked although no question was expected";
        } else if (question) {
            lastTitle = question->findChild<QLabel*>(QStringLiteral("guardTitle"))->text();
            question->findChild<QPushButton*>(QString::fromLatin1(answer))->click();
        } else {
            ADD_FAILURE() << "no question was asked";
        }
        return merivane::testing::await(std::move(task));
    }

    TemporaryPreferences prefs;
    std::optional<Company> selected_;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<QWidget> page;
    QString lastTitle;
};

// The role is left at its default, which the guard treats as someone who works for several clients
// and has to be asked.
AppUserPtr accountant()
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta Krasniqi"), QStringLiteral("arta@example.com")};
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

} // namespace

// The answer is remembered for each client, and only when it is "continue". Confirming c2 does not
// displace c1: after the change back to c1 no question comes, so the record is a set and not just
// the last client.
TEST_F(ClientChangeGuardTest, CompactLayoutAsksOncePerClientUntilContinued)
{
    start(accountant(), company("c1", "Dardania"), 700);
    EXPECT_FALSE(ask("guardCancel"));
    EXPECT_EQ(lastTitle, "Po punon te Dardania");
    EXPECT_FALSE(ask("guardCancel")); // a refusal records nothing
    EXPECT_TRUE(ask("guardContinue"));
    EXPECT_TRUE(container->read(confirmedClientsProvider).contains("c1"));
    EXPECT_TRUE(ask(nullptr));

    select(company("c2", "Prishtina Bau"));
    EXPECT_TRUE(ask("guardContinue"));
    EXPECT_EQ(lastTitle, "Po punon te Prishtina Bau");
    select(company("c1", "Dardania"));
    EXPECT_TRUE(ask(nullptr));
}

// Each case starts with a new container in which no client has been confirmed, so the missing
// question is due to the width, the role or the absent client and not to an earlier answer. 760 is
// the narrowest width without a question, the same limit at which the shell turns wide.
TEST_F(ClientChangeGuardTest, NeverAsksInTheWideLayoutOwnersOrWithoutAClient)
{
    start(accountant(), company("c1", "Dardania"), 760);
    EXPECT_TRUE(ask(nullptr));

    AppUser owner = *accountant();
    owner.role = QStringLiteral("owner");
    owner.companyId = QStringLiteral("c1");
    start(std::make_shared<const AppUser>(owner), company("c1", "Dardania"), 700);
    EXPECT_TRUE(ask(nullptr));

    start(accountant(), std::nullopt, 700);
    EXPECT_TRUE(ask(nullptr));
}
