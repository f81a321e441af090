/*
 * Follows statement forms through watching, saving and deleting, in the hosted and the local
 * repository, and then through the provider that chooses forms by the user's team. The hosted
 * repository uses a client pointed at a fake server, which holds the rows and records the
 * requests, so a test can check both what was sent and what came back. FormLists gathers the lists
 * and errors that a watch delivers. Deliveries arrive through the event loop, so a test has to run
 * or drain events before it looks at them.
 */
#include "core/state/providers.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"
#include "features/reports/data/statement_forms_repository.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Records what a stream delivers. The subscription is declared last on purpose: the lists exist
// before listening starts, and the subscription is destroyed before them. The callbacks hold this
// object's address, so it must stay where it was built.
struct FormLists {
    QList<QList<StatementForm>> values;
    QList<QString> errors;
    Subscription subscription;
    explicit FormLists(Stream<QList<StatementForm>> stream)
        : subscription(stream.listen([this](const QList<StatementForm>& v) { values.append(v); },
                                     [this](const std::exception_ptr& e) { errors.append(errorMessageOf(e)); }))
    {
    }
    // Names in the newest list. Before the first delivery the index is -1, for which QList::value
    // gives an empty list, so an empty result can also mean that nothing has arrived yet.
    QStringList names() const
    {
        QStringList out;
        for (const StatementForm& form : values.value(values.size() - 1))
            out << form.name;
        return out;
    }
};

StatementForm formNamed(const char* id, const char* name)
{
    StatementForm form;
    form.id = QString::fromLatin1(id);
    form.name = QString::fromLatin1(name);
    return form;
}

// Filters by method and table, so other traffic recorded by the fake does not disturb the counts.
QList<RecordedRequest> requestsOf(const FakeSupabase& fake, const QByteArray& method)
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& r : fake.requests())
        if (r.method == method && r.path.endsWith("/statement_forms"))
            found << r;
    return found;
}

// The order clause the official client writes for a descending order with nulls last, recorded in
// the golden requests, with our column in place of the recorded one.
QString goldenDescendingNullsLast(const QString& column)
{
    // If the fixture cannot be opened or lacks the entry, the result is empty and the comparison
    // with the real order clause fails, so a lost fixture does not pass unnoticed.
    QFile file(QStringLiteral(MERIVANE_TEST_FIXTURES_DIR "/supabase_golden_requests.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Row fixture = Row::parse(file.readAll().toStdString());
    // A recorded query is a list of pairs, with the parameter name first and its value second.
    for (const Row& request : fixture["requests"])
        if (request["name"] == "select eq in order limit")
            for (const Row& item : request["query"])
                if (item[0] == "order") {
                    // The recorded column, then ".desc.nullslast": keep the direction, name ours.
                    const QString order = QString::fromStdString(item[1].get<std::string>());
                    return column + order.mid(order.indexOf(QLatin1Char('.')));
                }
    return {};
}

class HostedForms : public ::testing::Test {
protected:
    HostedForms()
    {
        fake.defineTable("statement_forms", {"id", "firm_id", "base", "name", "rows"});
        repository = std::make_shared<SupabaseStatementFormsRepository>(std::make_shared<SupabaseClient>(fake.settings()));
    }
    // The name is a JSON value and not a string, so that a test can store null.
    void put(const char* id, const char* firm, Row name)
    {
        fake.putRow("statement_forms", Row {{"id", id}, {"firm_id", firm}, {"base", "is"}, {"name", name}, {"rows", Row::array()}});
    }
    // Declared before the repository, so it is destroyed after it. The client is built from this
    // server's settings.
    FakeSupabase fake;
    std::shared_ptr<SupabaseStatementFormsRepository> repository;
};

} // namespace

TEST_F(HostedForms, ListsTheOfficesFormsFromZToAWithoutNameLast)
{
    // Five rows cover the rules: b has no name and must come last, shown as an empty name, and e
    // belongs to another firm and must not appear.
    put("a", "f1", "Delta");
    put("b", "f1", nullptr);
    put("c", "f1", "Beta");
    put("d", "f1", "Omega");
    put("e", "f2", "Zeta");
    FormLists forms(repository->watch("f1"));
    ASSERT_TRUE(runEventsUntil([&] { return !forms.values.isEmpty(); }, 100000));
    EXPECT_EQ(forms.names(), (QStringList {"Omega", "Delta", "Beta", ""}));
    const QList<RecordedRequest> reads = requestsOf(fake, "GET");
    ASSERT_FALSE(reads.isEmpty());
    // The firm is used as a filter but is not among the selected columns.
    EXPECT_EQ(reads[0].queryValue("select"), "id,base,name,rows");
    EXPECT_EQ(reads[0].queryValue("firm_id"), "eq.f1");
    EXPECT_EQ(reads[0].queryValue("order"), goldenDescendingNullsLast("name"));
    EXPECT_EQ(reads[0].queryValue("order"), "name.desc.nullslast");
}

TEST_F(HostedForms, SaveUpsertsOneRowUnderTheFirmAndDeleteFiltersOnBoth)
{
    FormLists forms(repository->watch("f1"));
    ASSERT_TRUE(runEventsUntil([&] { return !forms.values.isEmpty(); }, 100000));
    // Drops the reads made by the watch, so that what is recorded from here on belongs to the save
    // and the refresh after it.
    fake.clearRequests();
    StatementForm form = formNamed("x", "Bilanci im");
    form.base = QStringLiteral("bs");
    form.rows = {FormRow {}};
    await(repository->save("f1", form));
    const QList<RecordedRequest> posts = requestsOf(fake, "POST");
    ASSERT_EQ(posts.size(), 1);
    // The form's own JSON has no firm_id; the repository adds it, right after the id.
    EXPECT_EQ(posts[0].json().dump(),
              R"({"id":"x","firm_id":"f1","base":"bs","name":"Bilanci im","rows":[{"type":"line","caption":"","source":"",)"
              R"("subtract":false,"factor":1.0,"sum_of":[]}]})");
    // Nobody watches again here: the stream opened before the save has to deliver the new list by
    // itself.
    ASSERT_TRUE(runEventsUntil([&] { return forms.names() == QStringList {"Bilanci im"}; }, 100000));
    EXPECT_EQ(forms.values.last().first(), form);

    fake.clearRequests();
    await(repository->delete_("f1", "x"));
    const QList<RecordedRequest> deletes = requestsOf(fake, "DELETE");
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes[0].queryValue("id"), "eq.x");
    EXPECT_EQ(deletes[0].queryValue("firm_id"), "eq.f1");
    // The newest list held one name until now, so an empty result proves that a further list was
    // delivered after the delete.
    ASSERT_TRUE(runEventsUntil([&] { return forms.names().isEmpty(); }, 100000));
}

TEST_F(HostedForms, AnUnreadableRowFailsTheFetchAndTheStreamStaysOpen)
{
    put("a", "f1", "Delta");
    // The number 5 in place of the row list makes this form unreadable. One such form fails the
    // whole fetch: Delta, though readable, is not delivered without it.
    fake.putRow("statement_forms", Row {{"id", "bad"}, {"firm_id", "f1"}, {"name", "Broken"}, {"rows", 5}});
    FormLists forms(repository->watch("f1"));
    ASSERT_TRUE(runEventsUntil([&] { return !forms.errors.isEmpty(); }, 100000));
    EXPECT_TRUE(forms.values.isEmpty());
    fake.removeRow("statement_forms", "bad");
    await(repository->save("f1", formNamed("c", "Gamma")));
    // The list arrives on the same subscription that reported the error, so an error must not end
    // the stream.
    ASSERT_TRUE(runEventsUntil([&] { return forms.names() == QStringList {"Gamma", "Delta"}; }, 100000));

    // A failed write fails the call and signals no refresh.
    fake.failNext("POST", "/rest/v1/statement_forms", FakeReply::queryError(500, "XX000", "boom"));
    EXPECT_ANY_THROW(await(repository->save("f1", formNamed("d", "Never"))));
}

TEST(LocalForms, KeepFirstSavedOrderAndEachOfficeSeesOnlyItsOwn)
{
    LocalStatementFormsRepository repository;
    FormLists f1(repository.watch("f1"));
    FormLists f2(repository.watch("f2"));
    drainEvents();
    EXPECT_TRUE(f1.names().isEmpty());
    await(repository.save("f1", formNamed("a", "Delta")));
    await(repository.save("f1", formNamed("b", "Beta")));
    await(repository.save("f2", formNamed("c", "Omega")));
    // Saving an existing id replaces the form in place. The local order is that of the first save,
    // not by name: sorted as the hosted repository sorts, Beta would come before Alpha.
    await(repository.save("f1", formNamed("a", "Alpha")));
    drainEvents();
    EXPECT_EQ(f1.names(), (QStringList {"Alpha", "Beta"})) << "a re-save keeps its place";
    EXPECT_EQ(f2.names(), QStringList {"Omega"});
    EXPECT_ANY_THROW(await(repository.save("f2", formNamed("a", "Taken")))) << "another office's id is not overwritten";
    // The id a belongs to f1. Deleting it for f2 completes without an error and must leave Alpha
    // in place, which the check below confirms.
    await(repository.delete_("f2", "a"));
    await(repository.delete_("f1", "b"));
    drainEvents();
    EXPECT_EQ(f1.names(), QStringList {"Alpha"});
    // A listener that joins late gets the current list without waiting for another save.
    FormLists later(repository.watch("f1"));
    drainEvents();
    EXPECT_EQ(later.names(), QStringList {"Alpha"});
}

TEST(StatementFormsProvider, NoFormsWithoutATeamAndTheTeamsFormsWithOne)
{
    auto repository = std::make_shared<LocalStatementFormsRepository>();
    await(repository->save("f1", formNamed("a", "Delta")));
    // The repository holds a form for f1 in both passes, so the empty list in the first pass comes
    // from the missing team and not from an empty repository.
    for (const std::optional<QString>& team : {std::optional<QString>(), std::optional<QString>(QStringLiteral("f1"))}) {
        AppUser user;
        user.id = "u1";
        user.teamId = team;
        ProviderContainer container({currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user)),
                                     statementFormsRepositoryProvider.overrideWithValue(
                                         std::shared_ptr<StatementFormsRepository>(repository))});
        // The handle keeps a listener on the provider for the whole pass. Its callback does
        // nothing, because the value is read from the container below.
        auto keep = container.listen(statementFormsProvider, [](const AsyncValue<QList<StatementForm>>&) {});
        // An empty list counts as a value too, so the pass without a team must also finish
        // loading.
        ASSERT_TRUE(runEventsUntil([&] { return container.read(statementFormsProvider).hasValue(); }));
        EXPECT_EQ(container.read(statementFormsProvider).value()->size(), team ? 1 : 0);
    }
}
