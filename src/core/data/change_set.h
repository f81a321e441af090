#pragma once
// ChangeSet: every write of one user action, in every table, stored together or not at all.
//
// An action stages its writes on the repositories of a UnitOfWork (core/data/unit_of_work.h) and
// commits once. The hosted backend applies the set in one transaction of its procedure
// "commit_change_set"; the demo backend applies it to its in-memory tables in one step and puts them
// back as they were when a change is refused. A set carries an id fixed by the action before its
// first attempt: a set sent again after its reply was lost is recognised as applied and answered as
// the first time, never applied twice.
#include "core/data/row.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace merivane {

class SupabaseClient;

enum class ChangeKind { upsert, update, delete_ };

// Rows kept in memory that a change set writes to (the demo backend's tables).
class InMemoryChangeTarget {
public:
    virtual ~InMemoryChangeTarget() = default;
    // What puts the rows back as they are now.
    virtual std::function<void()> snapshot() = 0;
};

struct RowChange {
    ChangeKind kind = ChangeKind::upsert;
    QString table;
    QString id;
    QString companyId;
    // upsert: the whole row; update: the columns that change; delete: nothing.
    Row row;
    // update: the row as the action read it, and its version (0 for a kind without versions).
    Row base;
    qint64 baseVersion = 0;

    // In memory: the table written, and the write itself (throws StaleRecordError for a stale update).
    std::shared_ptr<InMemoryChangeTarget> target;
    std::function<void()> applyInMemory;
    // After the set was stored: what lets the open lists of the table read it again.
    std::function<void()> afterCommit;
};

class ChangeSet {
public:
    explicit ChangeSet(QString id);

    const QString& id() const { return id_; }
    const QList<RowChange>& changes() const { return changes_; }
    bool isEmpty() const { return changes_.isEmpty(); }
    // The hosted service the set is sent to; none for a set kept in memory.
    const std::shared_ptr<SupabaseClient>& client() const { return client_; }

    // Adds a change, in order. All changes of a set go to one backend: a change of another one throws.
    void add(RowChange change, std::shared_ptr<SupabaseClient> client = {});

    // The changes as the procedure takes them: [{op, table, id, company_id, row, base, version}].
    Row toJson() const;

private:
    QString id_;
    QList<RowChange> changes_;
    std::shared_ptr<SupabaseClient> client_;
    bool inMemory_ = false;
};

// A new id for the change set of an action the user starts.
QString newChangeSetId();

// The id of a change set made from what the action was asked to do: the same request (the same
// records, at the versions the user saw them, with the same input) gives the same id, so a request
// repeated after its reply was lost is answered as applied instead of being applied again.
QString changeSetIdOf(const QString& action, const QStringList& parts);

} // namespace merivane
