#pragma once
// TableQuery: one request to a table of the hosted project's REST interface, built step by step:
//   client->from("invoices").select("*").eq("company_id", id).order("issued_on", {.ascending = false}).fetch()
//   client->from("invoices").upsert(row)          merged on the primary key, no rows sent back
//   client->from("invoices").eq("id", id).delete_()
//   client->from("invoices").eq("id", id).eq("version", 3).updateReturning(changes)   the rows changed
// Filters apply to fetch, update and delete_ (which refuse to run without one); insert and upsert
// ignore them.
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace merivane {

using Row = nlohmann::ordered_json;

class SupabaseClient;

// The service's default for the most rows it answers to one request (its "max rows" setting). A read
// asks for the exact count with its first request; when the service sent fewer rows than it counts
// (its cap may be lower than this), the list is read again in pages as long as that first answer,
// ordered by the caller's order and then "id", until every counted row was read. Without a count,
// only an answer of this many rows is taken for a cut one.
inline constexpr int tablePageRows = 1000;
// The longest query a read sends (the request line adds the path, the method and the protocol);
// gateways refuse request lines over about 8 KB. A longer "in" list is split over several reads.
inline constexpr int tableQueryMaxBytes = 6000;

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
    // Rows whose column is less than the value.
    TableQuery& lt(const QString& column, const Row& value);
    // Rows whose column is one of the values (no row at all for an empty list).
    TableQuery& in(const QString& column, const QList<Row>& values);
    TableQuery& order(const QString& column, OrderOptions options = {});
    TableQuery& limit(int count);

    // The rows the filters select: every one of them, however many pages and split "in" lists that
    // takes, or at most the limit's number when a limit was set.
    QCoro::Task<QList<Row>> fetch() const;
    // How many rows the filters select, as the service counts them; no row is read.
    QCoro::Task<qint64> count() const;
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
    static QCoro::Task<QList<Row>> fetchPages(TableQuery query);
    static QCoro::Task<QList<Row>> fetchSplit(TableQuery query);

    std::shared_ptr<SupabaseClient> client_;
    QString table_;
    QString columns_ = QStringLiteral("*");
    QList<std::pair<QString, QString>> filters_;
    QHash<int, QStringList> inItems_; // the items of each "in" filter, by its place in filters_
    QStringList order_;
    std::optional<int> limit_;
};

// The rows of a table service answer (a JSON list of objects); throws SupabaseHttpException for
// anything else.
QList<Row> rowsOfAnswer(const QByteArray& body);

// The text of a value in a filter: strings as they are, other values in their JSON form.
QString filterValueText(const Row& value);

// A request body: the value's JSON text in UTF-8.
QByteArray jsonBody(const Row& json);

} // namespace merivane
