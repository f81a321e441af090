/*
 * Imitates a Supabase project in memory behind a local port, so the code under test speaks real
 * HTTP and WebSocket to it. onReadable gathers bytes per socket, cuts them into requests, records
 * them and passes them through handle to reply, which picks a planted failure, a route or one of
 * the imitated services. Row changes, whether a request or the test makes them, reach realtime
 * subscribers through broadcastChange. Tables, files, tokens and subscriptions are members of the
 * one object and are worked on from the Qt event loop without locks.
 */
#include "support/fake_supabase.h"

#include "core/data/versioned_update.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace merivane::testing {

namespace {
// The array gets its own copy of the bytes, because the dumped string is destroyed on return.
QByteArray bytesOf(const Row& json)
{
    const std::string text = json.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Gives the form in which filters and ids are compared: a string without its JSON quotes, anything
// else as JSON writes it. So the number 5 and the string "5" both give 5, and a null gives the
// four letters null, not an empty text.
QString textOf(const Row& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// A status outside the list, such as the 503 of a change set fault, still gets a phrase, so the
// status line keeps its three parts.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 414: return "URI Too Long";
    default: return "Status";
    }
}

// One filter of the table interface, "eq.x", "neq.x", "gte.x", "in.(a,"b,c")" or "is.null", tested on a row.
bool matchesFilter(const Row& row, const QString& column, const QString& expression)
{
    // Only the first dot separates, so an operand may hold dots itself: "eq.a.b" gives the
    // operator "eq" and the operand "a.b".
    const qsizetype dot = expression.indexOf(QLatin1Char('.'));
    const QString op = expression.left(dot);
    const QString operand = expression.mid(dot + 1);
    const std::string key = column.toStdString();
    // A column the row lacks reads as null. Null fails eq, neq, gte, lt and in, as it does in SQL,
    // and is selected by is.null.
    const Row value = row.contains(key) ? row[key] : Row();
    if (op == QLatin1String("eq"))
        return !value.is_null() && textOf(value) == operand;
    if (op == QLatin1String("neq"))
        return !value.is_null() && textOf(value) != operand;
    if (op == QLatin1String("gte")) {
        if (value.is_null())
            return false;
        // Numbers by value; texts (ISO-8601 moments written alike) by their text.
        return value.is_number() ? value.get<double>() >= operand.toDouble() : textOf(value) >= operand;
    }
    if (op == QLatin1String("lt")) {
        if (value.is_null())
            return false;
        // By value 9 is below 10, while as text "9" would sort after "10".
        return value.is_number() ? value.get<double>() < operand.toDouble() : textOf(value) < operand;
    }
    // Besides null this serves the truth values: is.true compares the operand with the JSON text
    // "true".
    if (op == QLatin1String("is"))
        return operand == QLatin1String("null") ? value.is_null() : textOf(value) == operand;
    if (op == QLatin1String("in")) {
        // Items are separated by commas outside double quotes; quoted items unescape \" and \\.
        QStringList items;
        QString current;
        bool quoted = false;
        // Drops the parentheses. From ("a,b",c) the loop then reads "a,b",c and finds two items,
        // a,b and c, since the first comma stands inside quotes.
        const QString inner = operand.mid(1, operand.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            const QChar c = inner[i];
            if (quoted && c == QLatin1Char('\\') && i + 1 < inner.size()) {
                // Takes the character after the backslash as it stands, so an escaped quote does
                // not end the quoted item.
                current += inner[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(',') && !quoted) {
                items.append(current);
                current.clear();
            } else {
                current += c;
            }
        }
        // The last item has no comma after it to close it. The test for empty keeps in.() a list
        // of no items instead of a list with one empty text.
        if (!inner.isEmpty())
            items.append(current);
        return !value.is_null() && items.contains(textOf(value));
    }
    return false;
}

// The hosted project's "version" column: 1 when a row is inserted without one, one more with every
// update of a row (its trigger). Only tables that hold the column count it.
void stampInserted(Row& row)
{
    // A version that comes with the row is kept, which lets a test start a row at a number of its
    // choice; an explicit null counts as none.
    if (!row.contains("version") || row["version"].is_null())
        row["version"] = 1;
}

// Counts from `old`, not from `row`, so a version sent along with the update is overridden: old 4
// and a sent 9 give 5. An old row without a whole-number version counts as 1 and becomes 2.
// Callers must copy the old row before they merge into it.
void stampUpdated(Row& row, const Row& old)
{
    const Row before = old.value("version", Row());
    row["version"] = (before.is_number_integer() ? before.get<qint64>() : 1) + 1;
}

// Query names that steer a request instead of naming a column. rest() neither checks them against
// the table's columns nor tests rows with them; a steering name missing here would be taken for a
// filter.
const QStringList notFilters {QStringLiteral("select"), QStringLiteral("order"), QStringLiteral("limit"),
                              QStringLiteral("offset"), QStringLiteral("columns"), QStringLiteral("on_conflict")};
} // namespace

// Gives the first value under that name. A missing name and an empty value both satisfy isEmpty(),
// which is what the callers test.
QString RecordedRequest::queryValue(const QString& name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return value;
    return {};
}

// Parsing runs with exceptions turned off, so an empty or malformed body becomes a null Row.
// Callers that need an object or an array have to check for it.
Row RecordedRequest::json() const
{
    auto parsed = Row::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? Row() : parsed;
}

FakeReply FakeReply::json(int status, const Row& body)
{
    return FakeReply {status, bytesOf(body), "application/json"};
}

// Builds the four-field error object of the table interface. `code` is what lets a client tell one
// refusal from another under the same HTTP status.
FakeReply FakeReply::queryError(int status, const QString& code, const QString& message)
{
    return json(status, Row {{"code", code.toStdString()}, {"details", nullptr}, {"hint", nullptr},
                             {"message", message.toStdString()}});
}

FakeSupabase::FakeSupabase()
    : server_(std::make_unique<QTcpServer>())
    , sockets_(std::make_unique<QWebSocketServer>(QStringLiteral("fake realtime"), QWebSocketServer::NonSecureMode))
{
    // Only the TCP server listens. The WebSocket server gets its connections from onReadable, so
    // HTTP and realtime share one port and one url().
    connect(server_.get(), &QTcpServer::newConnection, this, &FakeSupabase::onNewConnection);
    connect(sockets_.get(), &QWebSocketServer::newConnection, this, &FakeSupabase::onWebSocket);
    // Port 0 lets the system pick a free port, so several fakes can run side by side. The call
    // stands outside the assertion because Q_ASSERT drops its expression in builds without
    // assertions.
    const bool listening = server_->listen(QHostAddress::LocalHost, 0);
    Q_ASSERT(listening);
    Q_UNUSED(listening);
}

FakeSupabase::~FakeSupabase()
{
    // Disconnecting comes before abort(), which can emit `disconnected`: the handler would
    // otherwise take the socket out of the list this loop is walking. With the handler cut off,
    // deleteLater() has to be called here.
    for (QWebSocket* socket : std::as_const(webSockets_)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    // Plain HTTP sockets are the keys of buffers_, and their `disconnected` handler removes the
    // key, so the same order of steps holds here.
    for (auto it = buffers_.keyBegin(); it != buffers_.keyEnd(); ++it) {
        (*it)->disconnect(this);
        (*it)->abort();
        (*it)->deleteLater();
    }
}

QUrl FakeSupabase::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_->serverPort()));
}

// Replaces the column list alone; rows already stored and the key stay. An empty list means that
// columns are not checked at all.
void FakeSupabase::defineTable(const QString& table, const QStringList& columns)
{
    tables_[table].columns = columns;
}

// Sets the columns by which putRow and write() decide whether a row is new or already there. Rows
// stored earlier are not compared again.
void FakeSupabase::setPrimaryKey(const QString& table, const QStringList& columns)
{
    tables_[table].key = columns;
}

// A table without declared columns accepts any column, and so counts versions too. Declaring
// columns without "version" turns the counting off.
bool FakeSupabase::Table::versioned() const
{
    return columns.isEmpty() || columns.contains(QStringLiteral("version"));
}

// Two rows are the same record when each key column is present in both and equal, type included: 1
// and "1" differ. A row with a missing or null key column matches nothing and is therefore
// inserted.
bool FakeSupabase::Table::sameKey(const Row& a, const Row& b) const
{
    for (const QString& column : key) {
        const std::string name = column.toStdString();
        const auto inA = a.find(name);
        const auto inB = b.find(name);
        // Testing `a` for null is enough: a null in `b` alone already fails the comparison of
        // values.
        if (inA == a.end() || inB == b.end() || inA->is_null() || *inA != *inB)
            return false;
    }
    return true;
}

// Returns a copy that later writes do not touch. An unknown table gives an empty list and is not
// created by asking.
QList<Row> FakeSupabase::rows(const QString& table) const
{
    return tables_.value(table).rows;
}

// The test's own way to store a row, as if another client had written it: subscribers hear of it.
// An existing row is replaced whole, so columns left out are gone, while an upsert over HTTP
// merges.
void FakeSupabase::putRow(const QString& table, const Row& row)
{
    Table& stored = tables_[table];
    auto& rows = stored.rows;
    // A version the test gives is kept as it is, so a test can set up a stale or a skipped number;
    // without one the row counts on from the version it replaces.
    const bool givesVersion = row.contains("version") && !row["version"].is_null();
    for (auto& existing : rows)
        if (stored.sameKey(existing, row)) {
            const Row old = existing;
            existing = row;
            if (stored.versioned() && !givesVersion)
                stampUpdated(existing, old);
            broadcastChange(table, QStringLiteral("UPDATE"), existing, old);
            return;
        }
    // The row is stamped where it is stored, and sent from there, so subscribers see the version
    // the table holds.
    rows.append(row);
    if (stored.versioned())
        stampInserted(rows.last());
    broadcastChange(table, QStringLiteral("INSERT"), rows.last(), Row::object());
}

// Goes by the "id" column, whatever key the table was given, and takes the first match. An id that
// is not there changes nothing and sends nothing.
void FakeSupabase::removeRow(const QString& table, const QString& id)
{
    auto& rows = tables_[table].rows;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (textOf(rows[i].value("id", Row())) == id) {
            const Row old = rows.takeAt(i);
            broadcastChange(table, QStringLiteral("DELETE"), Row::object(), old);
            return;
        }
}

// A second handler under the same name replaces the first. One named commit_change_set takes the
// place of the built-in applyChangeSet.
void FakeSupabase::setRpc(const QString& name, std::function<FakeReply(const Row&)> handler)
{
    rpcs_[name] = std::move(handler);
}

void FakeSupabase::setFunction(const QString& name, FakeHandler handler)
{
    functions_[name] = std::move(handler);
}

// Routes are tried in the order they were added, and the first whose method and prefix fit
// answers. A narrow prefix must therefore be added before a wider one that covers it.
void FakeSupabase::addRoute(const QByteArray& method, const QString& pathPrefix, FakeHandler handler)
{
    routes_.append({method, pathPrefix, std::move(handler)});
}

// Each entry answers one request and is then gone. Two entries for the same path fail the next two
// requests in the order they were added, and the third gets its normal answer.
void FakeSupabase::failNext(const QByteArray& method, const QString& pathPrefix, FakeReply reply)
{
    failures_.append({method, pathPrefix, std::move(reply)});
}

// Compares the decoded path without its query. Requests are recorded before they are answered, so
// delayed and failed ones count too.
int FakeSupabase::count(const QByteArray& method, const QString& pathPrefix) const
{
    return int(std::count_if(requests_.begin(), requests_.end(), [&](const RecordedRequest& r) {
        return r.method == method && r.path.startsWith(pathPrefix);
    }));
}

// A missing file and an empty one both give empty bytes; hasFile tells them apart.
QByteArray FakeSupabase::storedFile(const QString& bucket, const QString& path) const
{
    return files_.value(bucket + QLatin1Char('/') + path).bytes;
}

bool FakeSupabase::hasFile(const QString& bucket, const QString& path) const
{
    return files_.contains(bucket + QLatin1Char('/') + path);
}

// One entry per subscription, so a topic joined over two connections appears twice. A join that is
// being held does not appear until it is answered.
QStringList FakeSupabase::joinedTopics() const
{
    QStringList topics;
    for (const auto& s : subscriptions_)
        topics.append(s.topic);
    return topics;
}

// Looks at the table name alone: a binding for a single event or with a filter counts as
// listening.
bool FakeSupabase::listensTo(const QString& table) const
{
    return std::any_of(subscriptions_.begin(), subscriptions_.end(), [&table](const Subscription& s) {
        return std::any_of(s.bindings.begin(), s.bindings.end(), [&table](const Binding& b) { return b.table == table; });
    });
}

int FakeSupabase::realtimeConnectionCount() const
{
    return int(webSockets_.size());
}

void FakeSupabase::dropConnections()
{
    for (QWebSocket* socket : std::as_const(webSockets_))
        socket->abort();
    // The keys are copied first, because abort() makes the `disconnected` handler remove entries
    // from buffers_ during the loop.
    const auto sockets = buffers_.keys();
    for (QTcpSocket* socket : sockets)
        socket->abort();
}

void FakeSupabase::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Being a key of buffers_ marks the socket as plain HTTP. It leaves the map when it closes
        // or is handed to the WebSocket server.
        buffers_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeSupabase::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = buffers_[socket];
    // An empty buffer means that no request is half read, so the bytes waiting in the socket begin
    // a new one.
    if (buffer.isEmpty()) {
        // A realtime connection starts as an HTTP upgrade request; the WebSocket server takes the
        // socket over before anything of it has been read.
        const QByteArray head = socket->peek(4096);
        if (head.startsWith("GET /realtime/") && head.toLower().contains("upgrade: websocket")) {
            // From here on the WebSocket server works with this socket. The handlers set in
            // onNewConnection have to go first, or they would read its frames as HTTP and delete
            // it on closing.
            socket->disconnect(this);
            // `buffer` refers to the entry removed here and must not be used afterwards, hence the
            // return.
            buffers_.remove(socket);
            sockets_->handleConnection(socket);
            return;
        }
    }
    buffer += socket->readAll();
    // One read may bring several requests or only part of one. Each pass takes one complete
    // request off the front; an unfinished one stays in the buffer until more bytes arrive.
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        RecordedRequest request;
        // Measures the line as sent, with the target still percent-encoded, since that is the
        // length requestLineLimit_ is compared with. Trimming removes the carriage return that
        // splitting at line feeds leaves.
        request.requestLineBytes = int(lines.value(0).trimmed().size());
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QByteArray target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            // HTTP header names ignore case, so they are stored in lower case and looked up that
            // way, as in "apikey" and "prefer".
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.insert(name, value);
            if (name == "content-length")
                length = value.toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a length of 20,
        // the request is complete at 124 bytes. Until then nothing has been removed, so the next
        // read simply parses the head again.
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        // The request is taken off before it is answered, so what is left begins with the next
        // one.
        buffer.remove(0, headEnd + 4 + length);
        const QUrl url(QString::fromLatin1(target), QUrl::StrictMode);
        request.path = url.path(QUrl::FullyDecoded);
        // The query is split while still encoded, so that an encoded & or = inside a value does
        // not cut it: name=eq.a%26b arrives as the single value "eq.a&b".
        for (const QString& pair : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            const auto decode = [](const QString& s) {
                // A plus stands for a space and is replaced before decoding; afterwards it could
                // no longer be told from a real plus sent as %2B.
                return QUrl::fromPercentEncoding(s.toLatin1().replace('+', ' '));
            };
            // Without an equals sign `eq` is -1: left(-1) then gives the whole pair as the name,
            // and the value is null.
            request.query.append({decode(pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1))});
        }
        // Recording and the signal come before the answer, so a test can wait for a request whose
        // reply is still being delayed.
        requests_.append(request);
        Q_EMIT requestReceived();
        const int delay = delayMs_ ? delayMs_(request) : 0;
        if (delay > 0) {
            // The client may close the connection before the timer fires; the guarded pointer is
            // null by then and the answer is dropped. The request is captured by value because the
            // local one ends with this pass.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(delay, this, [this, guarded, request]() {
                if (guarded)
                    handle(guarded, request);
            });
        } else {
            handle(socket, request);
        }
    }
}

void FakeSupabase::handle(QTcpSocket* socket, const RecordedRequest& request)
{
    // The answer is worked out when it is sent, not when the request came in: a delayed request
    // sees the tables as they are after the delay.
    const FakeReply answer = reply(request);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
    if (!answer.contentType.isEmpty())
        out += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto& [name, value] : answer.headers)
        out += name + ": " + value + "\r\n";
    // The connection stays open after the answer, so the client depends on Content-Length to know
    // where the body ends, also for an empty one.
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    out += answer.body;
    socket->write(out);
}

// The order of the tests decides who answers. Planted failures come first, then the line limit and
// the test's routes, and only then the key check and the imitated services; a route therefore also
// answers requests without a key.
FakeReply FakeSupabase::reply(const RecordedRequest& request)
{
    for (qsizetype i = 0; i < failures_.size(); ++i) {
        const auto& [method, prefix, failure] = failures_[i];
        if (method == request.method && request.path.startsWith(prefix)) {
            // `failure` refers into the list entry, so it is copied before removeAt() destroys
            // that entry.
            FakeReply answer = failure;
            failures_.removeAt(i);
            return answer;
        }
    }
    // Stands in for a proxy that refuses long addresses, with an HTML body instead of JSON as such
    // a proxy would send. A limit of 0 turns it off.
    if (requestLineLimit_ > 0 && request.requestLineBytes > requestLineLimit_)
        return FakeReply {414, "<html><body>414 Request-URI Too Large</body></html>", "text/html"};
    for (const auto& [method, prefix, handler] : routes_)
        if (method == request.method && request.path.startsWith(prefix))
            return handler(request);
    if (request.header("apikey") != publishableKey().toUtf8())
        return FakeReply::json(401, Row {{"message", "Invalid API key"}});
    static const QString restPrefix = QStringLiteral("/rest/v1/");
    static const QString rpcPrefix = QStringLiteral("/rest/v1/rpc/");
    static const QString functionPrefix = QStringLiteral("/functions/v1/");
    // Must be tested before the table prefix, which also fits: "/rest/v1/rpc/x" would otherwise be
    // looked up as a table called "rpc/x".
    if (request.path.startsWith(rpcPrefix)) {
        const QString name = request.path.mid(rpcPrefix.size());
        if (!rpcs_.contains(name) && name == QLatin1String("commit_change_set"))
            return applyChangeSet(request.json());
        if (!rpcs_.contains(name))
            return FakeReply::queryError(404, QStringLiteral("PGRST202"),
                                         QStringLiteral("Could not find the function public.%1 in the schema cache").arg(name));
        return rpcs_[name](request.json());
    }
    if (request.path.startsWith(restPrefix))
        return rest(request, request.path.mid(restPrefix.size()));
    if (request.path.startsWith(functionPrefix)) {
        const QString name = request.path.mid(functionPrefix.size());
        if (!functions_.contains(name))
            return FakeReply::json(404, Row {{"error", "Requested function was not found"}});
        return functions_[name](request);
    }
    if (request.path.startsWith(QLatin1String("/storage/v1/")))
        return storage(request);
    return FakeReply::json(404, Row {{"message", "no route"}});
}

FakeReply FakeSupabase::rest(const RecordedRequest& request, const QString& name)
{
    // With anyTable_ set, a table comes into being when it is first named, empty and without a
    // column list, and so accepts any column.
    if (anyTable_ && !tables_.contains(name))
        tables_[name] = Table {};
    if (!tables_.contains(name))
        return FakeReply::queryError(404, QStringLiteral("PGRST205"),
                                     QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(name));
    Table& table = tables_[name];
    // An unknown filter column is refused before anything is read or written, as a database would
    // do; matchesFilter alone would only see a null and quietly select nothing.
    for (const auto& [column, expression] : request.query)
        if (!notFilters.contains(column) && !table.columns.isEmpty() && !table.columns.contains(column))
            return FakeReply::queryError(400, QStringLiteral("42703"),
                                         QStringLiteral("column %1.%2 does not exist").arg(name, column));
    if (request.method == "POST")
        return write(request, table, name);
    // Filters are joined by "and", and a column may appear twice: day=gte.2024-01-01 with
    // day=lt.2024-02-01 selects January. Without filters each row is selected.
    const auto selected = [&](const Row& row) {
        for (const auto& [column, expression] : request.query)
            if (!notFilters.contains(column) && !matchesFilter(row, column, expression))
                return false;
        return true;
    };
    if (request.method == "GET") {
        QList<Row> rows;
        for (const Row& row : std::as_const(table.rows))
            if (selected(row))
                rows.append(row);
        const QStringList order = request.queryValue(QStringLiteral("order")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The clauses are applied from last to first with a stable sort, so the first one rules.
        // For "city,name" the rows are sorted by name, then by city, and rows of one city keep
        // their order by name.
        for (auto clause = order.rbegin(); clause != order.rend(); ++clause) {
            const QStringList parts = clause->split(QLatin1Char('.'));
            const std::string key = parts.value(0).toStdString();
            const bool descending = parts.contains(QStringLiteral("desc"));
            // The service's default puts nulls last when ascending and first when descending.
            const bool nullsFirst = parts.contains(QStringLiteral("nullsfirst"))
                || (descending && !parts.contains(QStringLiteral("nullslast")));
            std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
                const Row va = a.value(key, Row());
                const Row vb = b.value(key, Row());
                // Two nulls count as equal, which a sort's comparison must answer with false. With
                // one null, `a` comes first exactly when it is the null and nulls go first, or
                // when it is not and they go last.
                if (va.is_null() || vb.is_null())
                    return va.is_null() != vb.is_null() && (va.is_null() == nullsFirst);
                return descending ? vb < va : va < vb;
            });
        }
        // Counted before paging, because an exact count speaks of all selected rows and not of the
        // page.
        const qsizetype total = rows.size();
        const QString offset = request.queryValue(QStringLiteral("offset"));
        if (!offset.isEmpty())
            rows = rows.mid(offset.toInt());
        const QString limit = request.queryValue(QStringLiteral("limit"));
        if (!limit.isEmpty())
            rows = rows.mid(0, limit.toInt());
        // A cap of the server's own, applied after the client's limit and without an error. Asking
        // for 500 rows under a cap of 100 gives 100, so a client that wants them all has to go on
        // by offset.
        if (rowCap_ > 0)
            rows = rows.mid(0, rowCap_);
        const QString select = request.queryValue(QStringLiteral("select"));
        Row out = Row::array();
        for (const Row& row : std::as_const(rows)) {
            if (select.isEmpty() || select == QLatin1String("*")) {
                out.push_back(row);
                continue;
            }
            Row picked = Row::object();
            // A selected column that the row lacks is sent as null, so each row of the answer has
            // the same columns.
            for (const QString& column : select.split(QLatin1Char(',')))
                picked[column.toStdString()] = row.value(column.toStdString(), Row());
            out.push_back(std::move(picked));
        }
        FakeReply answer = FakeReply::json(200, out);
        if (request.header("prefer").contains("count=exact")) {
            const qsizetype from = offset.toInt();
            const QByteArray range = out.empty() ? QByteArray("*")
                                                 : QByteArray::number(from) + '-' + QByteArray::number(from + qsizetype(out.size()) - 1);
            answer.headers.append({"Content-Range", range + '/' + QByteArray::number(total)});
        }
        return answer;
    }
    if (request.method == "PATCH" || request.method == "DELETE") {
        const Row changes = request.json();
        // Checked before the loop below, so an update naming an unknown column changes no row.
        if (request.method == "PATCH" && !table.columns.isEmpty())
            for (const auto& item : changes.items())
                if (!table.columns.contains(QString::fromStdString(item.key())))
                    return FakeReply::queryError(400, QStringLiteral("PGRST204"),
                                                 QStringLiteral("Could not find the '%1' column of '%2' in the schema cache")
                                                     .arg(QString::fromStdString(item.key()), name));
        Row changed = Row::array();
        // `i` moves on only past a row that stays. After a removal the next row has slid into the
        // same place and must be tested there.
        for (qsizetype i = 0; i < table.rows.size();) {
            if (!selected(table.rows[i])) {
                ++i;
                continue;
            }
            // A copy, taken before the merge: the version is counted from it and subscribers
            // receive it as the old record.
            const Row old = table.rows[i];
            if (request.method == "DELETE") {
                table.rows.removeAt(i);
                broadcastChange(name, QStringLiteral("DELETE"), Row::object(), old);
                continue;
            }
            table.rows[i].update(changes);
            if (table.versioned())
                stampUpdated(table.rows[i], old);
            broadcastChange(name, QStringLiteral("UPDATE"), table.rows[i], old);
            changed.push_back(table.rows[i]);
            ++i;
        }
        // An update whose filters match nothing still answers 200, with an empty array. This is
        // how a caller learns that a condition such as version=eq.3 no longer held.
        if (request.header("prefer").contains("return=representation"))
            return FakeReply::json(200, changed);
        return FakeReply {204, {}, {}};
    }
    return FakeReply::json(405, Row {{"message", "method not allowed"}});
}

FakeReply FakeSupabase::write(const RecordedRequest& request, Table& table, const QString& name)
{
    const Row body = request.json();
    // A single object is wrapped, so one row and many take the same path.
    const Row incoming = body.is_array() ? body : Row::array({body});
    // The client must ask for merging. Without this preference a row whose key is already stored
    // is answered with a conflict.
    const bool merge = request.header("prefer").contains("resolution=merge-duplicates");
    // The whole batch is checked before the first row is stored, so an invalid body or an unknown
    // column leaves the table as it was.
    for (const Row& row : incoming) {
        if (!row.is_object())
            return FakeReply::queryError(400, QStringLiteral("PGRST102"), QStringLiteral("Invalid body"));
        if (!table.columns.isEmpty())
            for (const auto& item : row.items())
                if (!table.columns.contains(QString::fromStdString(item.key())))
                    return FakeReply::queryError(400, QStringLiteral("PGRST204"),
                                                 QStringLiteral("Could not find the '%1' column of '%2' in the schema cache")
                                                     .arg(QString::fromStdString(item.key()), name));
    }
    Row stored = Row::array();
    for (const Row& row : incoming) {
        // The incoming row is the first argument, the side sameKey tests for null. Rows appended
        // earlier from the same batch are found as well.
        auto existing = std::find_if(table.rows.begin(), table.rows.end(), [&](const Row& r) { return table.sameKey(row, r); });
        if (existing == table.rows.end()) {
            table.rows.append(row);
            if (table.versioned())
                stampInserted(table.rows.last());
            broadcastChange(name, QStringLiteral("INSERT"), table.rows.last(), Row::object());
            stored.push_back(table.rows.last());
        } else if (merge) {
            const Row old = *existing;
            // Merging overwrites the columns that were sent and keeps the others.
            existing->update(row);
            if (table.versioned())
                stampUpdated(*existing, old);
            broadcastChange(name, QStringLiteral("UPDATE"), *existing, old);
            stored.push_back(*existing);
        } else {
            return FakeReply::queryError(409, QStringLiteral("23505"),
                                         QStringLiteral("duplicate key value violates unique constraint \"%1_pkey\"").arg(name));
        }
    }
    // The stored rows are returned, not the sent ones, so the caller learns the version each row
    // now has.
    if (request.header("prefer").contains("return=representation"))
        return FakeReply::json(201, stored);
    return FakeReply {201, {}, {}};
}

// Applies a list of changes as one transaction: it works on the tables in place, restores them if
// a change is refused, and sends the changes to subscribers only once the whole set is in.
FakeReply FakeSupabase::applyChangeSet(const Row& params)
{
    const QString setId = textOf(params.value("p_id", Row()));
    const Row changes = params.value("p_changes", Row::array());
    // This fault strikes before anything is applied or the set's id is noted, so sending the same
    // set again applies it. Faults are used up from the front of the list, one at a time.
    if (!changeSetFaults_.isEmpty() && changeSetFaults_.first() == ChangeSetFault::beforeApplying) {
        changeSetFaults_.removeFirst();
        return FakeReply::json(503, Row {{"message", "service unavailable"}});
    }
    // A set is applied once per id. A client that never got its reply can send the set again and
    // learns from "repeated" that the first attempt went through.
    if (appliedChangeSets_.contains(setId))
        return FakeReply::json(200, Row {{"applied", true}, {"repeated", true}});
    if (setId.isEmpty() || !changes.is_array())
        return FakeReply::queryError(400, QStringLiteral("22023"), QStringLiteral("a change set needs an id and a list of changes"));
    // Cheap to take, since Qt containers share their data until one side is written to. Restoring
    // it also removes tables that anyTable_ created during the set.
    const QMap<QString, Table> before = tables_;
    struct Event {
        QString table;
        QString type;
        Row record;
        Row old;
    };
    // Held back until the set has succeeded, so subscribers do not hear of changes that are then
    // undone. Each entry keeps copies of the row as it stood right after its own change.
    QList<Event> events;
    // Restoring the tables invalidates `table` and `existing`, so each refusal has to return at
    // once.
    const auto refuse = [&](FakeReply reply) {
        tables_ = before;
        return reply;
    };
    for (const Row& change : changes) {
        const QString op = textOf(change.value("op", Row()));
        const QString name = textOf(change.value("table", Row()));
        const Row id = change.value("id", Row());
        const Row company = change.value("company_id", Row());
        if (anyTable_ && !tables_.contains(name))
            tables_[name] = Table {};
        if (!tables_.contains(name))
            return refuse(FakeReply::queryError(403, QStringLiteral("42501"), QStringLiteral("table %1 is not written by change sets").arg(name)));
        Table& table = tables_[name];
        const Row row = change.value("row", Row::object());
        if (!table.columns.isEmpty())
            for (const auto& item : row.items())
                if (!table.columns.contains(QString::fromStdString(item.key())))
                    return refuse(FakeReply::queryError(400, QStringLiteral("42703"),
                                                        QStringLiteral("column %1 of %2 does not exist").arg(QString::fromStdString(item.key()), name)));
        // Goes by id, and by company where the stored row has that column; the key set with
        // setPrimaryKey plays no part. An update that names another company's record therefore
        // finds nothing and is answered as removed.
        const auto sameRecord = [&](const Row& stored) {
            if (stored.value("id", Row()) != id)
                return false;
            const auto storedCompany = stored.find("company_id");
            return storedCompany == stored.end() || *storedCompany == company;
        };
        auto existing = std::find_if(table.rows.begin(), table.rows.end(), sameRecord);
        if (op == QLatin1String("upsert")) {
            if (existing == table.rows.end()) {
                table.rows.append(row);
                if (table.versioned())
                    stampInserted(table.rows.last());
                events.append({name, QStringLiteral("INSERT"), table.rows.last(), Row::object()});
            } else {
                const Row old = *existing;
                existing->update(row);
                if (table.versioned())
                    stampUpdated(*existing, old);
                events.append({name, QStringLiteral("UPDATE"), *existing, old});
            }
        } else if (op == QLatin1String("update")) {
            // Both conflicts carry the code MV409; the hint "removed" tells a missing record from
            // one that was changed.
            if (existing == table.rows.end())
                return refuse(FakeReply::json(400, Row {{"code", "MV409"}, {"message", "the record was removed"},
                                                        {"details", name.toStdString()}, {"hint", "removed"}}));
            const qint64 version = change.value("version", Row(0)).get<qint64>();
            const Row stored = *existing;
            const qint64 storedVersion = stored.value("version", Row(0)).is_number_integer() ? stored["version"].get<qint64>() : 0;
            // The change is current when the table counts no versions, when it names no version
            // (absent reads as 0), or when its version is the stored one. A change made from
            // version 4 is not current once the row stands at 5.
            const bool current = !table.versioned() || version == 0 || storedVersion == version;
            // A stale change that holdsChanges finds already present is passed over: no new
            // version, no event, and the rest of the set goes on.
            if (!current && holdsChanges(stored, row))
                continue;
            // A stale version alone does not refuse the change. It is refused only if the stored
            // row also fails the comparison with `base`; otherwise its columns are merged in and
            // the version rises from the stored number, so 5 becomes 6.
            if (!current && !holdsColumnsOf(stored, change.value("base", Row::object())))
                return refuse(FakeReply::json(400, Row {{"code", "MV409"}, {"message", "the record changed"},
                                                        {"details", name.toStdString()}, {"hint", nullptr}}));
            existing->update(row);
            if (table.versioned())
                stampUpdated(*existing, stored);
            events.append({name, QStringLiteral("UPDATE"), *existing, stored});
        } else if (op == QLatin1String("delete")) {
            // A record that is already gone is no error, so a delete can be repeated under a new
            // set id.
            for (qsizetype i = 0; i < table.rows.size();) {
                if (!sameRecord(table.rows[i])) {
                    ++i;
                    continue;
                }
                events.append({name, QStringLiteral("DELETE"), Row::object(), table.rows.takeAt(i)});
            }
        } else {
            return refuse(FakeReply::queryError(400, QStringLiteral("22023"), QStringLiteral("unknown change %1").arg(op)));
        }
    }
    // Noted only after the last change went in, so a refused set may be sent again under the same
    // id.
    appliedChangeSets_.append(setId);
    for (const Event& event : std::as_const(events))
        broadcastChange(event.table, event.type, event.record, event.old);
    // Here the set is applied and its id noted, yet the client sees a failure. Sending it again
    // gets the "repeated" answer. A set that is refused or repeated returns earlier and leaves
    // this fault waiting.
    if (!changeSetFaults_.isEmpty() && changeSetFaults_.first() == ChangeSetFault::replyLost) {
        changeSetFaults_.removeFirst();
        return FakeReply::json(503, Row {{"message", "upstream connect error"}});
    }
    return FakeReply::json(200, Row {{"applied", true}, {"repeated", false}});
}

FakeReply FakeSupabase::storage(const RecordedRequest& request)
{
    static const QString objectPrefix = QStringLiteral("/storage/v1/object/");
    static const QString signPrefix = QStringLiteral("/storage/v1/object/sign/");
    const auto notFound = []() {
        return FakeReply::json(404, Row {{"statusCode", "404"}, {"error", "not_found"}, {"message", "Object not found"}});
    };
    // Tested before the plain object prefix, which also fits: "sign" would otherwise be taken for
    // a bucket. The remaining key is "bucket/path", the form in which files_ stores it.
    if (request.path.startsWith(signPrefix)) {
        const QString key = request.path.mid(signPrefix.size());
        if (request.method == "GET") {
            const QString token = request.queryValue(QStringLiteral("token"));
            // A token opens the file it was issued for; with another file's path it is refused.
            if (signedTokens_.value(token) != key)
                return FakeReply::json(400, Row {{"statusCode", "400"}, {"error", "InvalidJWT"}, {"message", "invalid token"}});
            return FakeReply {200, files_.value(key).bytes, files_.value(key).contentType};
        }
        if (!files_.contains(key))
            return notFound();
        // Each request for a link gets a new token, and earlier ones go on working. The request's
        // body is not read, so a lifetime asked for there has no effect.
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        signedTokens_.insert(token, key);
        // Slashes stay as they are to keep the path's segments, and the rest is encoded.
        // onReadable decodes the path, so the download arrives with the same key.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(key, "/"));
        // The link begins at "/object/sign/", without "/storage/v1"; the client has to put that
        // part in front.
        return FakeReply::json(200, Row {{"signedURL", QString(QStringLiteral("/object/sign/") + encoded + QStringLiteral("?token=") + token).toStdString()}});
    }
    if (!request.path.startsWith(objectPrefix))
        return notFound();
    const QString key = request.path.mid(objectPrefix.size());
    if (request.method == "POST" || request.method == "PUT") {
        // Replacing a file takes the header x-upsert: true, for PUT as well as POST. The conflict
        // shows in the body's statusCode, 409, while the HTTP status is 400.
        if (files_.contains(key) && request.header("x-upsert") != "true")
            return FakeReply::json(400, Row {{"statusCode", "409"}, {"error", "Duplicate"}, {"message", "The resource already exists"}});
        files_.insert(key, StoredFile {request.body, request.header("content-type")});
        return FakeReply::json(200, Row {{"Key", key.toStdString()}});
    }
    if (request.method == "GET") {
        if (!files_.contains(key))
            return notFound();
        return FakeReply {200, files_.value(key).bytes, files_.value(key).contentType};
    }
    if (request.method == "DELETE") {
        Row removed = Row::array();
        // The address names the bucket and the body lists the files: bucket "docs" with "a/b.pdf"
        // removes "docs/a/b.pdf". Files that are not there are left out of the answer without an
        // error.
        for (const auto& prefix : request.json().value("prefixes", Row::array())) {
            const QString path = key + QLatin1Char('/') + textOf(prefix);
            if (files_.remove(path) > 0)
                removed.push_back(Row {{"name", textOf(prefix).toStdString()}});
        }
        return FakeReply::json(200, removed);
    }
    return notFound();
}

void FakeSupabase::onWebSocket()
{
    while (QWebSocket* socket = sockets_->nextPendingConnection()) {
        webSockets_.append(socket);
        // Never lowered when a connection closes, unlike the size of webSockets_, so a test can
        // tell a reconnect from a connection that stayed.
        ++realtimeConnectionsOpened_;
        lastRealtimeUrl_ = socket->requestUrl();
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { onRealtimeText(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket]() {
            webSockets_.removeAll(socket);
            // Subscriptions end with their connection; a client that comes back has to join again
            // to receive changes.
            subscriptions_.removeIf([socket](const Subscription& s) { return s.socket == socket; });
            socket->deleteLater();
        });
    }
}

void FakeSupabase::sendRealtime(QWebSocket* socket, const Row& message)
{
    socket->sendTextMessage(QString::fromStdString(message.dump()));
}

void FakeSupabase::onRealtimeText(QWebSocket* socket, const QString& text)
{
    const Row message = Row::parse(text.toStdString(), nullptr, false);
    // A message is an array of five: join reference, reference, topic, event and payload. Other
    // texts are ignored and not recorded.
    if (!message.is_array() || message.size() != 5)
        return;
    // Recorded before the silent and held cases, so a test can see what the client sent even when
    // it gets no answer.
    realtimeMessages_.append(message);
    Q_EMIT realtimeMessageReceived();
    if (realtimeSilent_)
        return;
    // A held join is neither answered nor subscribed yet, so changes made in the meantime do not
    // reach it.
    if (joinsHeld_ && message[3] == "phx_join") {
        heldJoins_.append({socket, message});
        return;
    }
    answerRealtime(socket, message);
}

void FakeSupabase::setJoinsHeld(bool held)
{
    joinsHeld_ = held;
    if (held)
        return;
    // The list is emptied before the first answer goes out, and the joins are answered in the
    // order they came. Those whose connection has closed since are passed over.
    for (const auto& [socket, message] : std::exchange(heldJoins_, {}))
        if (socket && webSockets_.contains(socket))
            answerRealtime(socket, message);
}

// Answers heartbeats, joins and leaves; other events get no reply.
void FakeSupabase::answerRealtime(QWebSocket* socket, const Row& message)
{
    const Row& joinRef = message[0];
    const Row& ref = message[1];
    const QString topic = textOf(message[2]);
    const QString event = textOf(message[3]);
    const Row& payload = message[4];
    // Both references are sent back unchanged, because the client uses them to match the reply to
    // its request.
    const auto replyOk = [&](const Row& response) {
        sendRealtime(socket, Row::array({joinRef, ref, topic.toStdString(), "phx_reply", {{"status", "ok"}, {"response", response}}}));
    };
    if (event == QLatin1String("heartbeat")) {
        replyOk(Row::object());
    } else if (event == QLatin1String("phx_join")) {
        Subscription subscription {socket, topic, joinRef, {}};
        Row answered = Row::array();
        for (const auto& change : payload["config"].value("postgres_changes", Row::array())) {
            // Ids come from one counter for all connections, so no two bindings share one. A
            // binding that names no event listens to all of them.
            Binding binding {nextBindingId_++, textOf(change.value("event", Row("*"))), textOf(change.value("table", Row(""))),
                             change.contains("filter") ? textOf(change["filter"]) : QString()};
            subscription.bindings.append(binding);
            Row entry = change;
            // The reply repeats each requested binding with its id. broadcastChange later names
            // only the ids, and the client finds its listeners by them.
            entry["id"] = binding.id;
            answered.push_back(entry);
        }
        // A second join of a topic on the same connection replaces the first; keeping both would
        // deliver each change twice.
        subscriptions_.removeIf([&](const Subscription& s) { return s.socket == socket && s.topic == topic; });
        subscriptions_.append(subscription);
        replyOk(Row {{"postgres_changes", answered}});
    } else if (event == QLatin1String("phx_leave")) {
        subscriptions_.removeIf([&](const Subscription& s) { return s.socket == socket && s.topic == topic; });
        // A join still held is dropped too, or releasing it later would subscribe a topic the
        // client has already left.
        heldJoins_.removeIf([&](const auto& held) { return held.first == socket && textOf(held.second[2]) == topic; });
        replyOk(Row::object());
    }
}

// Sends a change at most once per subscription, with the ids of all its bindings that match. A
// subscription without a matching binding gets nothing.
void FakeSupabase::broadcastChange(const QString& table, const QString& type, const Row& record, const Row& oldRecord)
{
    for (const Subscription& subscription : std::as_const(subscriptions_)) {
        Row ids = Row::array();
        for (const Binding& binding : subscription.bindings) {
            if (binding.table != table || (binding.event != QLatin1String("*") && binding.event != type))
                continue;
            if (!binding.filter.isEmpty()) {
                // "company_id=eq.c1" splits at the first equals sign into the column and "eq.c1",
                // the form that matchesFilter takes.
                const qsizetype eq = binding.filter.indexOf(QLatin1Char('='));
                // A deletion has an empty new record, so its filter is tested on the old row. For
                // an update the new row counts: one that has just moved out of the filter is not
                // reported.
                const Row& row = type == QLatin1String("DELETE") ? oldRecord : record;
                if (!matchesFilter(row, binding.filter.left(eq), binding.filter.mid(eq + 1)))
                    continue;
            }
            ids.push_back(binding.id);
        }
        if (ids.empty())
            continue;
        // The commit time is the same for each change, so it cannot be used to order them.
        const Row data {{"schema", "public"}, {"table", table.toStdString()}, {"commit_timestamp", "2024-03-05T10:00:00Z"},
                        {"type", type.toStdString()}, {"record", record}, {"old_record", oldRecord},
                        {"columns", Row::array()}, {"errors", nullptr}};
        // The second place is null because this message answers no request; the join reference
        // ties it to the join it belongs to.
        sendRealtime(subscription.socket, Row::array({subscription.joinRef, nullptr, subscription.topic.toStdString(),
                                                      "postgres_changes", {{"ids", ids}, {"data", data}}}));
    }
}

} // namespace merivane::testing
