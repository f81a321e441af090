/*
 * Collects the row changes of one action in order and writes them as the JSON list the hosted
 * procedure takes. The first change settles where the set goes: to memory when it comes without a
 * client, else to that client. Ids are either random or derived by hashing the request.
 */
#include "core/data/change_set.h"

#include "core/async/errors.h"

#include <QCryptographicHash>
#include <QUuid>

namespace merivane {

namespace {

const char* kindName(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::upsert:
        return "upsert";
    case ChangeKind::update:
        return "update";
    case ChangeKind::delete_:
        return "delete";
    }
    return "upsert";
}

} // namespace

ChangeSet::ChangeSet(QString id)
    : id_(std::move(id))
{
}

void ChangeSet::add(RowChange change, std::shared_ptr<SupabaseClient> client)
{
    const bool inMemory = !client;
    // The first change may go either way. Later ones must match it, and clients are compared by
    // pointer, so a second client object is refused even if it is configured alike.
    if (!changes_.isEmpty() && (inMemory != inMemory_ || (client && client != client_)))
        fail(QStringLiteral("A change set goes to one backend"));
    inMemory_ = inMemory;
    if (client)
        client_ = std::move(client);
    changes_.append(std::move(change));
}

Row ChangeSet::toJson() const
{
    Row list = Row::array();
    for (const RowChange& change : changes_) {
        Row item = Row::object();
        item["op"] = kindName(change.kind);
        item["table"] = change.table.toStdString();
        item["id"] = change.id.toStdString();
        item["company_id"] = change.companyId.toStdString();
        // A delete sends only its ids; an update also sends the row and version it was based on.
        if (change.kind != ChangeKind::delete_)
            item["row"] = change.row;
        if (change.kind == ChangeKind::update) {
            item["base"] = change.base;
            item["version"] = change.baseVersion;
        }
        list.push_back(std::move(item));
    }
    return list;
}

QString newChangeSetId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString changeSetIdOf(const QString& action, const QStringList& parts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(action.toUtf8());
    for (const QString& part : parts) {
        // The separator keeps the boundaries between parts: without it, "ab", "c" and "a", "bc"
        // would hash to the same id.
        hash.addData(QByteArrayView("\x1f", 1));
        hash.addData(part.toUtf8());
    }
    // The first 128 bits, written as a UUID so the service can keep it in a uuid-sized key.
    const QByteArray digest = hash.result().left(16);
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces);
}

} // namespace merivane
