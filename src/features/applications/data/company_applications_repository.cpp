/*
 * Reads and writes company applications either through Supabase or in a list held in memory; the
 * provider near the end picks one by the backend in use. In the hosted class a write is awaited
 * first, then an event goes into refresh_ so that the lists opened by watchMine load again, and
 * after submit or review the notification follows last. The in-memory class changes its table,
 * whose watch stream feeds watchMine. myApplicationsProvider ties the signed-in user to watchMine
 * of whichever repository was picked.
 */
#include "features/applications/data/company_applications_repository.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/in_memory_table.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"

#include <QLoggingCategory>
#include <QMimeDatabase>

namespace merivane {

namespace {

Q_LOGGING_CATEGORY(lcApplications, "merivane.applications")

const QString applicationsTable = QString::fromLatin1(CompanyApplication::table);

// An exception from fromRow is not caught here, so one unreadable row fails the whole list instead
// of dropping out of it.
QList<CompanyApplication> applicationsOf(const QList<Row>& rows)
{
    QList<CompanyApplication> applications;
    applications.reserve(rows.size());
    for (const Row& row : rows)
        applications.append(CompanyApplication::fromRow(row));
    return applications;
}

} // namespace

// The arguments are taken by value because the coroutine still needs them after its co_await, when
// the caller's own variables may be gone.
QCoro::Task<> notifyApplicationEvent(std::shared_ptr<SupabaseClient> client, QString id, QString event, QString table)
{
    try {
        Row body = Row::object();
        body["id"] = id.toStdString();
        body["event"] = event.toStdString();
        // Without a table the key is left out of the body altogether, not sent as an empty text.
        if (!table.isEmpty())
            body["table"] = table.toStdString();
        const FunctionResponse response = co_await client->invokeFunction(QStringLiteral("notify-application"), body);
        // An answer with an error status comes back as an ordinary value, so it is tested here;
        // the catch below handles a call that threw.
        if (response.status >= 400)
            qCWarning(lcApplications) << "notify-application answered" << response.status << "for" << table << event;
    } catch (const std::exception& e) {
        qCWarning(lcApplications) << "notify-application failed for" << table << event << ":" << e.what();
    }
}

SupabaseCompanyApplicationsRepository::SupabaseCompanyApplicationsRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

Stream<QList<CompanyApplication>> SupabaseCompanyApplicationsRepository::watchMine(QString firmId)
{
    // The fetch captures this copy and the firm id, not `this`, since it runs again for as long as
    // the stream is listened to.
    auto client = client_;
    std::function<QCoro::Task<QList<CompanyApplication>>()> fetch = [client, firmId]() -> QCoro::Task<QList<CompanyApplication>> {
        const QList<Row> rows = co_await client->from(applicationsTable)
                                    .select()
                                    .eq(QStringLiteral("firm_id"), jsonOf(firmId))
                                    .order(QStringLiteral("created_at"), OrderOptions {false, false})
                                    .fetch();
        co_return applicationsOf(rows);
    };
    // The watch gets the same firm filter as the fetch above. Its refresh stream is where submit,
    // review and withdraw report their own writes.
    WatchQueryOptions options;
    options.filterColumn = QStringLiteral("firm_id");
    options.filterValue = jsonOf(firmId);
    options.refresh = refresh_.stream();
    return watchQuery<QList<CompanyApplication>>(client_, std::move(fetch), {applicationsTable}, std::move(options));
}

QCoro::Task<QList<CompanyApplication>> SupabaseCompanyApplicationsRepository::all()
{
    // A null answer reads as an empty list. Anything else must be an array of objects, or the call
    // throws and no partial list is returned.
    const Row answer = co_await client_->rpc(QStringLiteral("company_applications_list"));
    QList<CompanyApplication> applications;
    if (answer.is_null())
        co_return applications;
    if (!answer.is_array())
        throw CodecError(applicationsTable, QString(), QStringLiteral("the list is not an array"));
    for (const Row& row : answer) {
        if (!row.is_object())
            throw CodecError(applicationsTable, QString(), QStringLiteral("an element of the list is not an object"));
        applications.append(CompanyApplication::fromRow(row));
    }
    co_return applications;
}

// The upload comes before the insert: if it throws, no row is written, and a row that names a
// certificate is inserted after its file is in the bucket. With bytes but no name, or a name but
// no bytes, nothing is uploaded and certificatePath stays as the caller set it.
QCoro::Task<> SupabaseCompanyApplicationsRepository::submit(CompanyApplication application, std::optional<QByteArray> certificate,
                                                            std::optional<QString> certificateName)
{
    // Local copies, so that nothing after the first co_await reaches through `this`.
    auto client = client_;
    auto refresh = refresh_;
    if (certificate && certificateName) {
        const QString path = certificateObjectPath(application.firmId, application.id, *certificateName);
        UploadOptions options;
        // The type comes from the extension alone, without looking at the bytes: "scan.pdf" gives
        // "application/pdf", an unknown extension "application/octet-stream".
        options.contentType = QMimeDatabase().mimeTypeForFile(*certificateName, QMimeDatabase::MatchExtension).name();
        options.cacheControlSeconds = 3600;
        // Lets a repeated submit with the same ids and file name replace the object already at
        // that path.
        options.upsert = true;
        co_await client->storage(QString::fromLatin1(CompanyApplication::bucket)).upload(path, *certificate, options);
        application.certificatePath = path;
    }
    co_await client->from(applicationsTable).insert(application.toRow());
    // The controller may have been closed while the insert was awaited, hence the test before
    // adding.
    if (!refresh.isClosed())
        refresh.add(Void {});
    co_await notifyApplicationEvent(client, application.id, QStringLiteral("submitted"));
}

QCoro::Task<std::optional<QString>> SupabaseCompanyApplicationsRepository::review(QString id, bool approve, QString note)
{
    auto client = client_;
    auto refresh = refresh_;
    Row params = Row::object();
    params["p_id"] = id.toStdString();
    params["p_approve"] = approve;
    params["p_note"] = note.toStdString();
    // A failed procedure throws here, so neither the refresh nor the notice goes out for a review
    // that did not happen.
    const Row answer = co_await client->rpc(QStringLiteral("company_application_review"), params);
    if (!refresh.isClosed())
        refresh.add(Void {});
    co_await notifyApplicationEvent(client, id, QStringLiteral("reviewed"));
    // A text answer is handed on as the company's id; another kind, such as null, becomes none.
    if (answer.is_string())
        co_return qstringOf(answer.get<std::string>());
    co_return std::nullopt;
}

QCoro::Task<> SupabaseCompanyApplicationsRepository::withdraw(QString id)
{
    auto refresh = refresh_;
    // The id filter must precede delete_, as it is what limits the deletion to this application.
    co_await client_->from(applicationsTable).eq(QStringLiteral("id"), jsonOf(id)).delete_();
    if (!refresh.isClosed())
        refresh.add(Void {});
}

QCoro::Task<std::optional<QUrl>> SupabaseCompanyApplicationsRepository::certificateUrl(CompanyApplication application)
{
    // A missing path and an empty one both count as no certificate, and storage is not asked.
    if (!application.certificatePath || application.certificatePath->isEmpty())
        co_return std::nullopt;
    co_return co_await client_->storage(QString::fromLatin1(CompanyApplication::bucket))
        .createSignedUrl(*application.certificatePath, certificateLinkSeconds);
}

// Defined here so that the header needs only a forward declaration of the table's holder.
struct LocalCompanyApplicationsRepository::Store {
    InMemoryTable<CompanyApplication> applications;
};

LocalCompanyApplicationsRepository::LocalCompanyApplicationsRepository(std::function<QDateTime()> now)
    : store_(std::make_unique<Store>())
    , now_(std::move(now))
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete Store to destroy it.
LocalCompanyApplicationsRepository::~LocalCompanyApplicationsRepository() = default;

Stream<QList<CompanyApplication>> LocalCompanyApplicationsRepository::watchMine(QString firmId)
{
    // The filter runs on each list the table emits, so a change to another firm's application also
    // produces a new, equal list.
    return store_->applications.watch().map([firmId](const QList<CompanyApplication>& all) {
        QList<CompanyApplication> mine;
        for (const CompanyApplication& a : all)
            if (a.firmId == firmId)
                mine.append(a);
        return mine;
    });
}

QCoro::Task<QList<CompanyApplication>> LocalCompanyApplicationsRepository::all()
{
    co_return store_->applications.rows();
}

// The bytes are ignored and the bare file name stands in certificatePath. createdAt is filled from
// the injected clock when the caller gave none.
QCoro::Task<> LocalCompanyApplicationsRepository::submit(CompanyApplication application, std::optional<QByteArray>,
                                                         std::optional<QString> certificateName)
{
    if (certificateName)
        application.certificatePath = certificateName;
    if (!application.createdAt)
        application.createdAt = now_();
    // The predicate matches no stored row, so the application is added as a new one.
    store_->applications.upsert([](const CompanyApplication&) { return false; }, std::move(application));
    co_return;
}

// Works on a copy of the stored row and puts it back under the same id. It returns right after the
// upsert, so the loop does not go on over a list that has changed. An unknown id changes nothing
// and gives none, as a rejection does.
QCoro::Task<std::optional<QString>> LocalCompanyApplicationsRepository::review(QString id, bool approve, QString note)
{
    for (const CompanyApplication& stored : store_->applications.rows()) {
        if (stored.id != id)
            continue;
        CompanyApplication reviewed = stored;
        reviewed.status = approve ? QStringLiteral("approved") : QStringLiteral("rejected");
        reviewed.reviewNote = note;
        if (!reviewed.createdAt)
            reviewed.createdAt = now_();
        store_->applications.upsert([id](const CompanyApplication& a) { return a.id == id; }, reviewed);
        // A fresh id in place of a company's, so that callers see an approval answered as in the
        // hosted case.
        co_return approve ? std::optional<QString>(newId()) : std::nullopt;
    }
    co_return std::nullopt;
}

QCoro::Task<> LocalCompanyApplicationsRepository::withdraw(QString id)
{
    store_->applications.delete_([id](const CompanyApplication& a) { return a.id == id; });
    co_return;
}

QCoro::Task<std::optional<QUrl>> LocalCompanyApplicationsRepository::certificateUrl(CompanyApplication)
{
    co_return std::nullopt;
}

// Watching the backend rebuilds the repository when it changes. keepAlive matters for the
// in-memory one, whose applications would go with it if it were dropped between two screens.
const Provider<std::shared_ptr<CompanyApplicationsRepository>> companyApplicationsRepositoryProvider =
    Provider<std::shared_ptr<CompanyApplicationsRepository>>(
        "companyApplicationsRepositoryProvider", [](Ref& ref) -> std::shared_ptr<CompanyApplicationsRepository> {
            if (isHosted(ref.watch(backendProvider)))
                return std::make_shared<SupabaseCompanyApplicationsRepository>(ref.watch(supabaseClientProvider));
            const std::shared_ptr<const Clock> clock = ref.watch(clockProvider);
            return std::make_shared<LocalCompanyApplicationsRepository>([clock]() { return clock->now(); });
        })
        .keepAlive();

// Watching the user closes over one firm at a time: signing in, out or as someone else runs this
// again and opens the matching stream.
const StreamProvider<QList<CompanyApplication>> myApplicationsProvider =
    StreamProvider<QList<CompanyApplication>>("myApplicationsProvider", [](Ref& ref) {
        const AppUserPtr user = ref.watch(currentUserProvider);
        if (!user)
            return Stream<QList<CompanyApplication>>::value({});
        return ref.watch(companyApplicationsRepositoryProvider)->watchMine(user->teamId.value_or(user->id));
    }).keepAlive();

} // namespace merivane
