#pragma once
// TableQuery: one request to a table of the hosted project's REST interface, built step by step:
//   client->from("invoices").select("*").eq("company_id", id).order("issued_on", {.ascending = false}).fetch()
//   client->from("invoices").upsert(row)          merged on the primary key, no rows sent back
//   client->from("invoices").eq("id", id).delete_()
//   client->from("invoices").eq("id", id).eq("version", 3).updateReturning(changes)   the rows changed
// Filters apply to fetch, update and delete_ (which refuse to run without one); insert and upsert
// ignore them.
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace merivane {

using Row = nlohmann::ordered_json;

class SupabaseClient;

struct OrderOptions {
    bool ascending = true;
    std::optional<bool> nullsFirst; // none: the service's default placement
};

class TableQuery {
public:
    TableQuery(std::shared_ptr<SupabaseClient> client, QString table);

    // The columns to read, as the service's select list ("*", "id,name"); "*" when never called.
    TableQuery& select(const QString& columns = QStringLiteral("*"));
    TableQuery& eq(const QString& column, const Row& value);
    TableQuery& neq(const QString& column, const Row& value);
    // Rows whose column is greater than or equal to the value.
    TableQuery& gte(const QString& column, const Row& value);
    // Rows whose column is one of the values (no row at all for an empty list).
    TableQuery& in(const QString& column, const QList<Row>& values);
    TableQuery& order(const QString& column, OrderOptions options = {});
    TableQuery& limit(int count);

    QCoro::Task<QList<Row>> fetch() const;
    QCoro::Task<> insert(const Row& rowOrRows) const;
    QCoro::Task<> upsert(const Row& rowOrRows) const;
    QCoro::Task<> update(const Row& changes) const;
    // `update` that answers the changed rows as stored (the service's own columns included); an
    // empty list when no row passed the filters.
    QCoro::Task<QList<Row>> updateReturning(const Row& changes) const;
    QCoro::Task<> delete_() const;

    QString table() const { return table_; }
    // The query parameters of the filters, order and limit (for fetch, update and delete).
    QList<std::pair<QString, QString>> queryItems() const;

private:
    void requireFilter(const QString& operation) const;

    std::shared_ptr<SupabaseClient> client_;
    QString table_;
    QString columns_ = QStringLiteral("*");
    QList<std::pair<QString, QString>> filters_;
    QStringList order_;
    std::optional<int> limit_;
};

// The rows of a table service answer (a JSON list of objects); throws SupabaseHttpException for
// anything else.
QList<Row> rowsOfAnswer(const QByteArray& body);

// The text of a value in a filter: strings as they are, other values in their JSON form.
QString filterValueText(const Row& value);

} // namespace merivane
