#pragma once
// GoRouter: the application's navigation. Routes have names and path patterns ("/sales/:invoiceId"),
// may nest (a child's path is relative to its parent) and may sit inside a shell route whose frame
// stays while its pages change. Every navigation first asks the redirect function where to go; a
// refresh signal asks it again for the current location. The router holds the navigation state;
// RouterView turns it into widgets.
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace merivane {

class GoRouter;
class ShellFrame;

// What a page is given: the location it was opened for and what was read from it.
struct RouterState {
    QString uri;             // the whole location: "/sales/new?proforma=1"
    QString matchedLocation; // the part of the path this page matched, without the query: "/sales/new"
    QString name;            // the route's name; empty on the error page
    QString fullPath;        // the route's full pattern: "/sales/:invoiceId/edit"
    QString query;           // the query text without "?": "proforma=1"
    QMap<QString, QString> pathParameters;
    QMap<QString, QString> queryParameters; // the first value of each name
    QString pageKey;         // pages with the same key are the same page
    QString error;           // why the error page is shown; empty elsewhere

    // The path parameter, or the empty text when the route has none of that name.
    QString pathParameter(const QString& name) const { return pathParameters.value(name); }
    std::optional<QString> queryParameter(const QString& name) const
    {
        const auto it = queryParameters.constFind(name);
        return it == queryParameters.cend() ? std::nullopt : std::optional<QString>(*it);
    }
};

using PageBuilder = std::function<QWidget*(const RouterState&)>;
using PageKeyFn = std::function<QString(const RouterState&)>;
using ShellFrameBuilder = std::function<ShellFrame*(GoRouter&)>;
// Where to go instead of the location of the state, or none to stay.
using RedirectFn = std::function<std::optional<QString>(const RouterState&)>;

// One node of the route tree: a page route (path, name, builder, children) or a shell route
// (a frame around the pages of its children).
struct RouteNode {
    enum class Kind { page, shell };
    Kind kind = Kind::page;
    QString path;
    QString name;
    PageBuilder builder;
    PageKeyFn pageKey; // null: the page's matched location
    ShellFrameBuilder frame;
    std::vector<RouteNode> routes;

    static RouteNode page(QString path, QString name, PageBuilder builder, std::vector<RouteNode> children = {});
    static RouteNode shell(ShellFrameBuilder frame, std::vector<RouteNode> children);
    RouteNode withPageKey(PageKeyFn key) &&;
};

// One page of the navigation stack, top last.
struct RoutePage {
    RouterState state;
    const RouteNode* route = nullptr; // null: the error page
    const RouteNode* shell = nullptr; // the shell route the page sits in, or null
};

// Pages that want to follow a change of their location's query while keeping their key
// (the same page, new arguments) implement this next to QWidget.
class RoutedPage {
public:
    virtual ~RoutedPage() = default;
    virtual void routeChanged(const RouterState& state) = 0;
};

class GoRouter : public QObject {
    Q_OBJECT
public:
    struct Config {
        std::vector<RouteNode> routes;
        RedirectFn redirect;
        PageBuilder errorBuilder;
        QString initialLocation = QStringLiteral("/");
        int redirectLimit = 5;
        // While this holds for the current location, the redirect cannot decide yet (the session is
        // still being read, say): a page built now would only be thrown away, so none is shown.
        std::function<bool(const QString& location)> settling;
    };

    explicit GoRouter(Config config, QObject* parent = nullptr);
    ~GoRouter() override;

    // Replaces the whole stack with the pages of the location.
    void go(const QString& location);
    void goNamed(const QString& name, const QMap<QString, QString>& pathParameters = {},
                 const QMap<QString, QString>& queryParameters = {});
    // Puts the location's page on top of the current pages; pop() returns to them.
    void push(const QString& location);
    void pushNamed(const QString& name, const QMap<QString, QString>& pathParameters = {},
                   const QMap<QString, QString>& queryParameters = {});
    bool canPop() const;
    // Removes the top page: a pushed page, else the innermost page of a nested route.
    void pop();
    // Asks the redirect again for the current location, on the next turn of the event loop.
    void refresh();

    // Asked before go, push or pop replaces the pages with `next`: true to go on at once; false
    // when the pages must stay for now, in which case it calls `proceed` once they may go (or
    // never, when the user chose to stay). A refresh never asks: what the redirect decides (a
    // sign-out) happens at once.
    using LeaveCheck = std::function<bool(const std::vector<RoutePage>& next, std::function<void()> proceed)>;
    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }

    // The location of a named route with its parameters filled in; fails with AppException for an
    // unknown name or a missing path parameter.
    QString namedLocation(const QString& name, const QMap<QString, QString>& pathParameters = {},
                          const QMap<QString, QString>& queryParameters = {}) const;

    // The location of the top page.
    QString location() const;
    const RouterState& state() const { return pages_.back().state; }
    const std::vector<RoutePage>& pages() const { return pages_; }
    const PageBuilder& errorBuilder() const { return config_.errorBuilder; }
    // Whether the pages of the current location may still change without a navigation; changed()
    // follows when that ends.
    bool settling() const;

Q_SIGNALS:
    // The pages changed; emitted after every navigation that changed them.
    void changed();

private:
    struct Resolved {
        QString location;
        std::vector<RoutePage> pages;
    };
    Resolved resolve(const QString& location) const;
    std::vector<RoutePage> pagesFor(const QString& location, const QString& error = {}) const;
    void setStack(std::vector<Resolved> stack);
    // setStack for the user's own navigation, after the leave check.
    void navigate(std::vector<Resolved> stack);
    void rebuildPages();

    Config config_;
    std::vector<Resolved> stack_; // the base location first, then every pushed one
    std::vector<RoutePage> pages_;
    int pushCount_ = 0;
    bool refreshScheduled_ = false;
    bool wasSettling_ = false;
    LeaveCheck leaveCheck_;
};

} // namespace merivane
