#include "core/supabase/table_query.h"

#include "core/supabase/supabase_client.h"
#include "core/supabase/supabase_errors.h"
#include "core/supabase/supabase_transport.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

namespace merivane {

namespace {
QString tablePath(const QString& table)
{
    return QStringLiteral("/rest/v1/") + QString::fromLatin1(QUrl::toPercentEncoding(table));
}

// A value of an "in" list. Values holding a character the list syntax gives a meaning to are quoted,
// with quotes and backslashes inside escaped, so a stored text can never end the list early.
QString listItemText(const Row& value)
{
    const QString text = filterValueText(value);
    static const QString reserved = QStringLiteral(",.:()\"\\ ");
    bool needsQuotes = text.isEmpty();
    for (const QChar c : text)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\""), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// For a list of rows the service needs the union of their columns, so rows without a column get null.
QList<std::pair<QString, QString>> columnsParameter(const Row& rowOrRows)
{
    if (!rowOrRows.is_array())
        return {};
    QStringList columns;
    for (const auto& row : rowOrRows)
        for (const auto& item : row.items()) {
            const QString quoted = QLatin1Char('"') + QString::fromStdString(item.key()) + QLatin1Char('"');
            if (!columns.contains(quoted))
                columns.append(quoted);
        }
    return {{QStringLiteral("columns"), columns.join(QLatin1Char(','))}};
}

HttpRequest readRequest(const TableQuery& query)
{
    HttpRequest request;
    request.method = "GET";
    request.path = tablePath(query.table());
    request.query = query.queryItems();
    request.headers = {{"Accept-Profile", "public"}};
    return request;
}

HttpRequest writeRequest(const QString& table, QByteArray method, QByteArray prefer)
{
    HttpRequest request;
    request.method = std::move(method);
    request.path = tablePath(table);
    request.headers = {{"Content-Profile", "public"}, {"Content-Type", "application/json"}};
    if (!prefer.isEmpty())
        request.headers.append({"Prefer", prefer});
    return request;
}

QCoro::Task<HttpResponse> sendChecked(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    HttpResponse response = co_await client->transport()->send(std::move(request));
    if (!response.isSuccess())
        throwQueryError(response.status, response.body);
    co_return response;
}

QCoro::Task<QList<Row>> fetchRows(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    const HttpResponse response = co_await sendChecked(client, std::move(request));
    co_return rowsOfAnswer(response.body);
}

// The bytes a query takes in the request line once encoded, the way the transport encodes it.
qsizetype encodedBytes(const QString& text)
{
    return QUrl::toPercentEncoding(text).size();
}

qsizetype encodedQueryBytes(const QList<std::pair<QString, QString>>& query)
{
    qsizetype bytes = 0;
    for (const auto& [name, value] : query)
        bytes += encodedBytes(name) + 1 + encodedBytes(value) + 1;
    return bytes;
}

QString inExpression(const QStringList& items)
{
    return QStringLiteral("in.(") + items.join(QLatin1Char(',')) + QLatin1Char(')');
}

QCoro::Task<> sendWrite(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    co_await sendChecked(std::move(client), std::move(request));
}
} // namespace

QList<Row> rowsOfAnswer(const QByteArray& body)
{
    auto parsed = Row::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (!parsed.is_array())
        throw SupabaseHttpException(200, QStringLiteral("The table service sent an answer that is not a list of rows"));
    QList<Row> rows;
    rows.reserve(qsizetype(parsed.size()));
    for (auto& row : parsed)
        rows.append(std::move(row));
    return rows;
}

QString filterValueText(const Row& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QByteArray jsonBody(const Row& json)
{
    const std::string text = json.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

TableQuery::TableQuery(std::shared_ptr<SupabaseClient> client, QString table)
    : client_(std::move(client))
    , table_(std::move(table))
{
}

TableQuery& TableQuery::select(const QString& columns)
{
    // The service reads the list without blanks; a quoted column name keeps its own.
    QString cleaned;
    bool quoted = false;
    for (const QChar c : columns) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c.isSpace() && !quoted)
            continue;
        cleaned += c;
    }
    columns_ = cleaned.isEmpty() ? QStringLiteral("*") : cleaned;
    return *this;
}

TableQuery& TableQuery::eq(const QString& column, const Row& value)
{
    filters_.append({column, QStringLiteral("eq.") + filterValueText(value)});
    return *this;
}

TableQuery& TableQuery::neq(const QString& column, const Row& value)
{
    filters_.append({column, QStringLiteral("neq.") + filterValueText(value)});
    return *this;
}

TableQuery& TableQuery::gte(const QString& column, const Row& value)
{
    filters_.append({column, QStringLiteral("gte.") + filterValueText(value)});
    return *this;
}

TableQuery& TableQuery::lt(const QString& column, const Row& value)
{
    filters_.append({column, QStringLiteral("lt.") + filterValueText(value)});
    return *this;
}

TableQuery& TableQuery::in(const QString& column, const QList<Row>& values)
{
    QStringList items;
    for (const Row& value : values)
        items.append(listItemText(value));
    inItems_.insert(int(filters_.size()), items);
    filters_.append({column, inExpression(items)});
    return *this;
}

TableQuery& TableQuery::order(const QString& column, OrderOptions options)
{
    QString clause = column + (options.ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
    if (options.nullsFirst)
        clause += *options.nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
    order_.append(clause);
    return *this;
}

TableQuery& TableQuery::limit(int count)
{
    limit_ = count;
    return *this;
}

void TableQuery::requireFilter(const QString& operation) const
{
    // Without a filter the service would change every row of the table; no caller means that.
    if (filters_.isEmpty())
        throw std::logic_error(QStringLiteral("Refusing to %1 every row of %2").arg(operation, table_).toStdString());
}

QList<std::pair<QString, QString>> TableQuery::queryItems() const
{
    QList<std::pair<QString, QString>> items = filters_;
    if (!order_.isEmpty())
        items.append({QStringLiteral("order"), order_.join(QLatin1Char(','))});
    if (limit_)
        items.append({QStringLiteral("limit"), QString::number(*limit_)});
    return items;
}

QCoro::Task<QList<Row>> TableQuery::fetch() const
{
    return fetchSplit(*this);
}

namespace {
QCoro::Task<qint64> countRows(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    const HttpResponse response = co_await sendChecked(client, std::move(request));
    // "0-0/350", or "*/0" when nothing matches; the total follows the slash.
    const QByteArray range = response.header("Content-Range");
    bool ok = false;
    const qint64 total = range.mid(range.lastIndexOf('/') + 1).toLongLong(&ok);
    if (!ok)
        throw SupabaseHttpException(response.status, QStringLiteral("The table service sent no count of the rows"));
    co_return total;
}
} // namespace

QCoro::Task<qint64> TableQuery::count() const
{
    HttpRequest request = readRequest(*this);
    request.query = filters_;
    request.query.prepend({QStringLiteral("select"), QStringLiteral("id")});
    request.query.append({QStringLiteral("limit"), QStringLiteral("1")});
    request.headers.append({QByteArrayLiteral("Prefer"), QByteArrayLiteral("count=exact")});
    return countRows(client_, std::move(request));
}

QCoro::Task<QList<Row>> TableQuery::fetchSplit(TableQuery query)
{
    HttpRequest request = readRequest(query);
    request.query.prepend({QStringLiteral("select"), query.columns_});
    const qsizetype bytes = encodedQueryBytes(request.query);
    // The longest "in" list of more than one item is the one to split.
    int longest = -1;
    for (auto it = query.inItems_.cbegin(); it != query.inItems_.cend(); ++it)
        if (it.value().size() > 1
            && (longest < 0 || encodedBytes(query.filters_[it.key()].second) > encodedBytes(query.filters_[longest].second)))
            longest = it.key();
    if (bytes <= tableQueryMaxBytes || longest < 0) {
        QCoro::Task<QList<Row>> reading = fetchPages(std::move(query));
        co_return co_await std::move(reading);
    }

    // Each part keeps every other parameter and as many items of the list as fit beside them.
    const QStringList items = query.inItems_.value(longest);
    const qsizetype budget = tableQueryMaxBytes - (bytes - encodedBytes(query.filters_[longest].second));
    QList<QStringList> parts {QStringList()};
    qsizetype used = encodedBytes(inExpression({}));
    for (const QString& item : items) {
        const qsizetype itemBytes = encodedBytes(item) + encodedBytes(QStringLiteral(","));
        if (!parts.last().isEmpty() && used + itemBytes > budget) {
            parts.append(QStringList());
            used = encodedBytes(inExpression({}));
        }
        parts.last().append(item);
        used += itemBytes;
    }
    QList<Row> rows;
    for (const QStringList& part : std::as_const(parts)) {
        TableQuery piece = query;
        piece.filters_[longest].second = inExpression(part);
        piece.inItems_[longest] = part;
        QCoro::Task<QList<Row>> reading = fetchSplit(std::move(piece));
        rows.append(co_await std::move(reading));
        if (query.limit_ && rows.size() >= *query.limit_)
            break;
    }
    if (query.limit_ && rows.size() > *query.limit_)
        rows.resize(*query.limit_);
    co_return rows;
}

namespace {
// The total after the slash of the answer's Content-Range ("0-249/1234", "*/0" when nothing
// matches); none when the answer carries no count.
std::optional<qint64> totalOf(const HttpResponse& response)
{
    const QByteArray range = response.header("Content-Range");
    const qsizetype slash = range.lastIndexOf('/');
    if (slash < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 total = range.mid(slash + 1).toLongLong(&ok);
    return ok ? std::optional<qint64>(total) : std::nullopt;
}
} // namespace

QCoro::Task<QList<Row>> TableQuery::fetchPages(TableQuery query)
{
    HttpRequest request = readRequest(query);
    request.query.prepend({QStringLiteral("select"), query.columns_});
    // The service cuts an answer at a row cap of its own (1000 by default, lower on some projects)
    // without saying so in the rows: the exact count it sends with the first answer tells whether
    // rows are left, and the first answer's length is the cap to page by.
    request.headers.append({QByteArrayLiteral("Prefer"), QByteArrayLiteral("count=exact")});
    const HttpResponse response = co_await sendChecked(query.client_, std::move(request));
    QList<Row> first = rowsOfAnswer(response.body);
    const std::optional<qint64> total = totalOf(response);
    std::optional<qint64> wanted = total;
    if (query.limit_)
        wanted = wanted ? std::min<qint64>(*wanted, *query.limit_) : std::optional<qint64>(*query.limit_);
    if (first.isEmpty())
        co_return first;
    if (total) {
        if (first.size() >= *wanted)
            co_return first;
    } else if (first.size() < tablePageRows || (query.limit_ && *query.limit_ <= first.size())) {
        // No count: only a page as long as the usual cap may have been cut.
        co_return first;
    }
    const qsizetype pageRows = first.size();

    // Pages only join up in a fixed order: the caller's, then the id; a row that moved to a later
    // page meanwhile is kept once.
    TableQuery ordered = query;
    if (std::none_of(ordered.order_.cbegin(), ordered.order_.cend(),
                     [](const QString& clause) { return clause.startsWith(QLatin1String("id.")); }))
        ordered.order_.append(QStringLiteral("id.asc"));
    ordered.limit_.reset();
    QList<Row> rows;
    QSet<QString> seen;
    for (qsizetype offset = 0;;) {
        HttpRequest page = readRequest(ordered);
        page.query.prepend({QStringLiteral("select"), ordered.columns_});
        page.query.append({QStringLiteral("limit"), QString::number(pageRows)});
        page.query.append({QStringLiteral("offset"), QString::number(offset)});
        QCoro::Task<QList<Row>> fetching = fetchRows(query.client_, std::move(page));
        const QList<Row> got = co_await std::move(fetching);
        for (const Row& row : got) {
            const Row id = row.is_object() ? row.value("id", Row()) : Row();
            if (!id.is_null()) {
                const QString key = filterValueText(id);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
            }
            rows.append(row);
        }
        offset += got.size();
        if (got.isEmpty() || (query.limit_ && rows.size() >= *query.limit_))
            break;
        // With the count, read on until every counted place was read; without it, while a page
        // comes back as long as the cap.
        if (total ? offset >= *total : got.size() < pageRows)
            break;
    }
    if (query.limit_ && rows.size() > *query.limit_)
        rows.resize(*query.limit_);
    co_return rows;
}

QCoro::Task<> TableQuery::insert(const Row& rowOrRows) const
{
    HttpRequest request = writeRequest(table_, "POST", "return=minimal");
    request.query = columnsParameter(rowOrRows);
    request.body = jsonBody(rowOrRows);
    return sendWrite(client_, std::move(request));
}

QCoro::Task<> TableQuery::upsert(const Row& rowOrRows) const
{
    HttpRequest request = writeRequest(table_, "POST", "resolution=merge-duplicates,return=minimal");
    request.query = columnsParameter(rowOrRows);
    request.body = jsonBody(rowOrRows);
    return sendWrite(client_, std::move(request));
}

QCoro::Task<> TableQuery::update(const Row& changes) const
{
    requireFilter(QStringLiteral("update"));
    HttpRequest request = writeRequest(table_, "PATCH", "return=minimal");
    request.query = queryItems();
    request.body = jsonBody(changes);
    return sendWrite(client_, std::move(request));
}

QCoro::Task<QList<Row>> TableQuery::updateReturning(const Row& changes) const
{
    requireFilter(QStringLiteral("update"));
    HttpRequest request = writeRequest(table_, "PATCH", "return=representation");
    request.query = queryItems();
    request.body = jsonBody(changes);
    return fetchRows(client_, std::move(request));
}

QCoro::Task<> TableQuery::delete_() const
{
    requireFilter(QStringLiteral("delete"));
    HttpRequest request = writeRequest(table_, "DELETE", "return=minimal");
    request.query = queryItems();
    return sendWrite(client_, std::move(request));
}

} // namespace merivane
