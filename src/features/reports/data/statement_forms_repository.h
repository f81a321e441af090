#pragma once
// Where an office's statement forms are kept: the hosted table "statement_forms" (one row per form,
// with the office's id in "firm_id") or, in the demo, memory that starts empty at every run.
// Every read and write names the office, so no office sees or changes another's forms.
#include "core/async/stream.h"
#include "core/state/providers.h"
#include "features/reports/domain/statement_form.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>

#include <memory>

namespace merivane {

class SupabaseClient;

class StatementFormsRepository {
public:
    virtual ~StatementFormsRepository() = default;
    // The office's forms, live: a new list after every change.
    virtual Stream<QList<StatementForm>> watch(const QString& firmId) = 0;
    // Stores the form under the office, replacing the office's form with the same id.
    virtual QCoro::Task<> save(QString firmId, StatementForm form) = 0;
    // Removes the office's form with that id; another office's form stays.
    virtual QCoro::Task<> delete_(QString firmId, QString id) = 0;
};

class SupabaseStatementFormsRepository : public StatementFormsRepository {
public:
    SupabaseStatementFormsRepository(std::shared_ptr<SupabaseClient> client,
                                     StreamController<Void> refresh = StreamController<Void>::broadcast());
    // Ordered by name from Z to A, forms without a name last.
    Stream<QList<StatementForm>> watch(const QString& firmId) override;
    QCoro::Task<> save(QString firmId, StatementForm form) override;
    QCoro::Task<> delete_(QString firmId, QString id) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_;
};

// In memory: forms in the order each was first saved; a re-save keeps its place.
class LocalStatementFormsRepository : public StatementFormsRepository {
public:
    Stream<QList<StatementForm>> watch(const QString& firmId) override;
    QCoro::Task<> save(QString firmId, StatementForm form) override;
    QCoro::Task<> delete_(QString firmId, QString id) override;

private:
    struct Stored {
        QString firmId;
        StatementForm form;
    };
    struct State {
        QList<Stored> forms;
        StreamController<Void> changed = StreamController<Void>::broadcast();
        QList<StatementForm> formsOf(const QString& firmId) const;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

extern const Provider<std::shared_ptr<StatementFormsRepository>> statementFormsRepositoryProvider;
// The signed-in user's office's forms; one empty list without a user or without a team id.
extern const StreamProvider<QList<StatementForm>> statementFormsProvider;

} // namespace merivane
