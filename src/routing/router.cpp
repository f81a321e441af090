/*
 * Turns a location text into a stack of pages and keeps that stack. go() and push() pass the
 * location to resolve(), which matches it against the route tree in pagesFor() and asks the
 * redirect, again and again until the location settles. navigate() then consults the leave check
 * before setStack() stores the result, rebuilds the flat page list and emits changed(); refresh()
 * goes to setStack() directly. The stack has at least one entry and each entry at least one page,
 * which location(), state() and canPop() rely on.
 */
#include "routing/router.h"

#include "core/async/errors.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

namespace merivane {

namespace {

// Empty parts are skipped, so "/" has no segments and "/sales//new" has the same two as
// "/sales/new".
QStringList segmentsOf(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString joinPath(const QString& parent, const QStringList& segments)
{
    // A route with the path "/" adds no segments and so stands at its parent's location, or at "/"
    // when there is no parent.
    if (segments.isEmpty())
        return parent.isEmpty() ? QStringLiteral("/") : parent;
    // A parent of "/" counts as empty here, so that "/" and "sales" give "/sales" and not
    // "//sales".
    const QString base = (parent.isEmpty() || parent == QLatin1String("/")) ? QString() : parent;
    return base + QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// "/sales/" and "sales" are "/sales"; an empty location is "/".
QString normalised(const QString& location)
{
    QUrl url(location.trimmed());
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Only path and query are carried over, so a fragment is dropped: "/sales/?a=1#top" becomes
    // "/sales?a=1".
    const QString query = url.query(QUrl::FullyEncoded);
    return query.isEmpty() ? path : path + QLatin1Char('?') + query;
}

// A shell takes up no part of the path, so its step repeats the location and pattern of its
// parent. The node points into the router's own route tree.
struct MatchStep {
    const RouteNode* node;
    QString matchedLocation;
    QString fullPath;
};

// Steps run from the outermost route to the innermost. The parameters are those of the whole path,
// so a parent page also sees the ones its child matched.
struct Match {
    std::vector<MatchStep> steps;
    QMap<QString, QString> parameters;
};

// Depth first, in the order of the table: the first route whose pattern covers the whole path wins.
bool matchRoutes(const std::vector<RouteNode>& nodes, const QStringList& segments, int position,
                 const QString& parentLocation, const QString& parentPattern, Match& match)
{
    for (const RouteNode& node : nodes) {
        if (node.kind == RouteNode::Kind::shell) {
            // Each branch works on a copy, so one that fails deeper down leaves no steps or
            // parameters behind for the next sibling.
            Match attempt = match;
            attempt.steps.push_back({&node, parentLocation, parentPattern});
            if (matchRoutes(node.routes, segments, position, parentLocation, parentPattern, attempt)) {
                match = std::move(attempt);
                return true;
            }
            continue;
        }
        const QStringList pattern = segmentsOf(node.path);
        if (position + pattern.size() > segments.size())
            continue;
        QMap<QString, QString> parameters = match.parameters;
        bool matches = true;
        for (int i = 0; i < pattern.size() && matches; ++i) {
            const QString& expected = pattern[i];
            // Decoded only after the path was split, so an encoded slash stays inside its segment:
            // "a%2Fb" is one parameter with the value "a/b".
            const QString actual = QUrl::fromPercentEncoding(segments[position + i].toUtf8());
            if (expected.startsWith(QLatin1Char(':')))
                parameters.insert(expected.mid(1), actual);
            else
                matches = expected == actual;
        }
        if (!matches)
            continue;
        Match attempt = match;
        attempt.parameters = parameters;
        const QString location = joinPath(parentLocation, segments.mid(position, pattern.size()));
        const QString fullPath = joinPath(parentPattern, pattern);
        attempt.steps.push_back({&node, location, fullPath});
        const int next = position + int(pattern.size());
        // A route that uses up the path wins without a look at its children. For "/sales/12/edit"
        // with the nested patterns "/sales", ":invoiceId" and "edit", the steps end at "/sales",
        // "/sales/12" and "/sales/12/edit".
        if (next == segments.size()
            || matchRoutes(node.routes, segments, next, location, fullPath, attempt)) {
            match = std::move(attempt);
            return true;
        }
    }
    return false;
}

QMap<QString, QString> queryParametersOf(const QString& query)
{
    QMap<QString, QString> parameters;
    const auto items = QUrlQuery(query).queryItems(QUrl::FullyDecoded);
    for (const auto& [name, value] : items) {
        // insert() would overwrite, so the check is what keeps the first value: "a=1&a=2" gives 1.
        if (!parameters.contains(name))
            parameters.insert(name, value);
    }
    return parameters;
}

// Maps each route name to its full pattern. Shells add nothing to the pattern, and routes without
// a name are left out though their children are still visited. Names must be unique across the
// whole tree.
void indexNames(const std::vector<RouteNode>& nodes, const QString& parentPattern, QMap<QString, QString>& index)
{
    for (const RouteNode& node : nodes) {
        if (node.kind == RouteNode::Kind::shell) {
            indexNames(node.routes, parentPattern, index);
            continue;
        }
        const QString fullPath = joinPath(parentPattern, segmentsOf(node.path));
        if (!node.name.isEmpty()) {
            Q_ASSERT_X(!index.contains(node.name), "GoRouter", "two routes share one name");
            index.insert(node.name, fullPath);
        }
        indexNames(node.routes, fullPath, index);
    }
}

} // namespace

RouteNode RouteNode::page(QString path, QString name, PageBuilder builder, std::vector<RouteNode> children)
{
    RouteNode node;
    node.path = std::move(path);
    node.name = std::move(name);
    node.builder = std::move(builder);
    node.routes = std::move(children);
    return node;
}

RouteNode RouteNode::shell(ShellFrameBuilder frame, std::vector<RouteNode> children)
{
    RouteNode node;
    node.kind = Kind::shell;
    node.frame = std::move(frame);
    node.routes = std::move(children);
    return node;
}

// Works on a temporary only, so it can be chained to page() in the route table without copying the
// node and its children.
RouteNode RouteNode::withPageKey(PageKeyFn key) &&
{
    pageKey = std::move(key);
    return std::move(*this);
}

GoRouter::GoRouter(Config config, QObject* parent)
    : QObject(parent)
    , config_(std::move(config))
{
    // The stack must be filled first: rebuildPages() reads it, and settling() asks about the
    // location of its last entry.
    stack_.push_back(resolve(config_.initialLocation));
    rebuildPages();
    wasSettling_ = settling();
}

bool GoRouter::settling() const
{
    return config_.settling && config_.settling(location());
}

GoRouter::~GoRouter() = default;

std::vector<RoutePage> GoRouter::pagesFor(const QString& location, const QString& error) const
{
    const QUrl url(location);
    const QString path = url.path(QUrl::FullyEncoded);
    const QString query = url.query(QUrl::FullyEncoded);

    RouterState base;
    base.uri = location;
    base.matchedLocation = path;
    base.query = query;
    base.queryParameters = queryParametersOf(query);

    Match match;
    // An error handed in skips the matching, so the error page is shown even for a location that
    // has a route.
    const bool found = error.isEmpty() && matchRoutes(config_.routes, segmentsOf(path), 0, QString(), QString(), match);
    if (!found) {
        RoutePage page;
        page.state = base;
        page.state.error = error.isEmpty() ? QStringLiteral("no routes for location: %1").arg(location) : error;
        page.state.pageKey = QStringLiteral("error:") + location;
        return {page};
    }
    std::vector<RoutePage> pages;
    // Holds the innermost shell passed so far. Pages that lie above the shell in the tree come
    // earlier in the steps and keep null.
    const RouteNode* shell = nullptr;
    for (const MatchStep& step : match.steps) {
        if (step.node->kind == RouteNode::Kind::shell) {
            shell = step.node;
            continue;
        }
        RoutePage page;
        page.route = step.node;
        page.shell = shell;
        page.state = base;
        page.state.matchedLocation = step.matchedLocation;
        page.state.name = step.node->name;
        page.state.fullPath = step.fullPath;
        page.state.pathParameters = match.parameters;
        // Called last, when the state already has its name, parameters and query, so that a key
        // function can use them.
        page.state.pageKey = step.node->pageKey ? step.node->pageKey(page.state) : step.matchedLocation;
        pages.push_back(std::move(page));
    }
    return pages;
}

// Follows redirects until one names no target or the location it was asked about. With the limit
// of 5, five redirects are followed and a sixth that points elsewhere ends on the error page. A
// location without a route is put to the redirect as well, since pagesFor() gives it an error
// page.
GoRouter::Resolved GoRouter::resolve(const QString& requested) const
{
    QString location = normalised(requested);
    for (int redirects = 0;;) {
        std::vector<RoutePage> pages = pagesFor(location);
        if (!config_.redirect)
            return {location, std::move(pages)};
        // The redirect sees the whole location: the deepest page's state, its path without the query.
        RouterState asked = pages.back().state;
        asked.matchedLocation = QUrl(location).path(QUrl::FullyEncoded);
        std::optional<QString> target;
        try {
            target = config_.redirect(asked);
        } catch (...) {
            // A redirect that throws becomes an error page at this location; the exception does
            // not reach the caller of go() or push().
            return {location, pagesFor(location, errorMessageOf(std::current_exception()))};
        }
        // Compared in normalised form, so an answer of "/sales/" for "/sales" counts as staying
        // and not as a further redirect.
        if (!target || normalised(*target) == location)
            return {location, std::move(pages)};
        // A redirect that keeps sending elsewhere ends on the error page instead of running forever.
        if (++redirects > config_.redirectLimit)
            return {location, pagesFor(location, QStringLiteral("too many redirects: more than %1, last to %2")
                                                     .arg(config_.redirectLimit)
                                                     .arg(normalised(*target)))};
        location = normalised(*target);
    }
}

void GoRouter::go(const QString& location)
{
    navigate({resolve(location)});
}

void GoRouter::goNamed(const QString& name, const QMap<QString, QString>& pathParameters,
                       const QMap<QString, QString>& queryParameters)
{
    go(namedLocation(name, pathParameters, queryParameters));
}

void GoRouter::push(const QString& location)
{
    Resolved pushed = resolve(location);
    // A pushed page is a page of its own, even when the same location is already on the stack.
    RoutePage top = pushed.pages.back();
    // Pushing "/sales/12" twice gives keys ending in "#push1" and "#push2". Only the innermost
    // page is pushed, without the parents of its route.
    top.state.pageKey += QStringLiteral("#push%1").arg(++pushCount_);
    pushed.pages = {top};
    std::vector<Resolved> stack = stack_;
    stack.push_back(std::move(pushed));
    navigate(std::move(stack));
}

void GoRouter::pushNamed(const QString& name, const QMap<QString, QString>& pathParameters,
                         const QMap<QString, QString>& queryParameters)
{
    push(namedLocation(name, pathParameters, queryParameters));
}

bool GoRouter::canPop() const
{
    return stack_.size() > 1 || stack_.front().pages.size() > 1;
}

void GoRouter::pop()
{
    if (!canPop())
        return;
    // Changed as a copy, because the leave check may hold the navigation up and the current stack
    // must then stay as it is.
    std::vector<Resolved> stack = stack_;
    if (stack.size() > 1) {
        stack.pop_back();
    } else {
        // Leaving the innermost page of a nested route shows its parent, which keeps its page.
        Resolved& base = stack.front();
        base.pages.pop_back();
        // Leaving "/sales/12/edit" gives "/sales/12", the part of the path that the parent
        // matched.
        base.location = base.pages.back().state.matchedLocation;
        for (RoutePage& page : base.pages)
            page.state.uri = base.location;
    }
    navigate(std::move(stack));
}

void GoRouter::refresh()
{
    if (refreshScheduled_)
        return;
    refreshScheduled_ = true;
    // Coalesced and deferred: the signal often fires from inside a provider's notification, and
    // several facts tend to change in one turn.
    QTimer::singleShot(0, this, [this]() {
        refreshScheduled_ = false;
        const QString current = location();
        Resolved again = resolve(current);
        // The same location has the same pages, unless the redirects could not settle before and
        // can now, or the other way round; then, as when the redirect sends elsewhere, go there.
        const bool wasSettling = std::exchange(wasSettling_, false);
        // This replaces the whole stack with one entry, so pushed pages go too, and it does not
        // pass the leave check. When nothing differs, the stack with its pushed pages is left
        // alone.
        if (again.location != current || again.pages.back().state.error != stack_.back().pages.back().state.error)
            setStack({std::move(again)});
        else if (wasSettling && !settling())
            Q_EMIT changed(); // the same pages, which the view can build now
        wasSettling_ = settling();
    });
}

// The inverse of matching: the pattern's fixed segments are copied and each ":name" is replaced by
// its value. "/sales/:invoiceId" with the value 12 gives "/sales/12".
QString GoRouter::namedLocation(const QString& name, const QMap<QString, QString>& pathParameters,
                                const QMap<QString, QString>& queryParameters) const
{
    QMap<QString, QString> index;
    indexNames(config_.routes, QString(), index);
    const auto it = index.constFind(name);
    if (it == index.cend())
        fail(QStringLiteral("unknown route name: %1").arg(name));
    QStringList segments;
    for (const QString& segment : segmentsOf(*it)) {
        if (!segment.startsWith(QLatin1Char(':'))) {
            segments << segment;
            continue;
        }
        const QString parameter = segment.mid(1);
        if (!pathParameters.contains(parameter))
            fail(QStringLiteral("route %1 needs the path parameter %2").arg(name, parameter));
        // Encoding turns a slash in the value into "%2F", so the value remains one segment;
        // matchRoutes() decodes it again.
        segments << QString::fromUtf8(QUrl::toPercentEncoding(pathParameters.value(parameter)));
    }
    QString location = joinPath(QString(), segments);
    if (!queryParameters.isEmpty()) {
        // Names and values are encoded before they are added, so that "&" or "=" inside a value
        // does not split the query.
        QUrlQuery query;
        for (auto q = queryParameters.cbegin(); q != queryParameters.cend(); ++q)
            query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(q.key())),
                               QString::fromUtf8(QUrl::toPercentEncoding(q.value())));
        location += QLatin1Char('?') + query.query(QUrl::FullyEncoded);
    }
    return location;
}

QString GoRouter::location() const
{
    return stack_.back().location;
}

void GoRouter::setStack(std::vector<Resolved> stack)
{
    // The page list is rebuilt before the signal, because listeners read pages() as soon as it
    // arrives.
    stack_ = std::move(stack);
    rebuildPages();
    Q_EMIT changed();
}

// The check sees the pages of the whole coming stack, not only the new ones. When it answers
// false, nothing changes until it calls proceed, which sets the stack without asking again.
void GoRouter::navigate(std::vector<Resolved> stack)
{
    if (leaveCheck_) {
        std::vector<RoutePage> next;
        for (const Resolved& resolved : stack)
            next.insert(next.end(), resolved.pages.begin(), resolved.pages.end());
        // The answer may come after the router is gone, so proceed holds a guarded pointer and its
        // own copy of the stack.
        QPointer<GoRouter> self(this);
        auto proceed = [self, stack]() {
            if (self)
                self->setStack(stack);
        };
        if (!leaveCheck_(next, std::move(proceed)))
            return;
    }
    setStack(std::move(stack));
}

void GoRouter::rebuildPages()
{
    pages_.clear();
    for (const Resolved& resolved : stack_)
        pages_.insert(pages_.end(), resolved.pages.begin(), resolved.pages.end());
}

} // namespace merivane
