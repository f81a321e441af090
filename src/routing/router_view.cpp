/*
 * Keeps a widget for each page of the router's stack, found by its page key, and shows the last
 * one. sync() runs at construction and on every changed(): it settles the shell frame, reuses or
 * builds the pages, drops those no longer listed and brings the top one forward. mayDrop() answers
 * the router's leave check beforehand with the same rule for reuse as sync(), so the two must
 * change together.
 */
#include "routing/router_view.h"

#include "core/widgets/unsaved_work.h"

#include <QLabel>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <set>

namespace merivane {

ShellFrame::ShellFrame(QWidget* parent)
    : QWidget(parent)
    , pageArea_(new QStackedWidget(this))
{
    pageArea_->setObjectName(QStringLiteral("shellPageArea"));
}

void ShellFrame::addPage(QWidget* page)
{
    pageArea_->addWidget(page);
}

void ShellFrame::showPage(QWidget* page)
{
    // A stacked widget can only make current a page it already holds, so an unknown one is added
    // first.
    if (pageArea_->indexOf(page) < 0)
        pageArea_->addWidget(page);
    pageArea_->setCurrentWidget(page);
}

QWidget* ShellFrame::currentPage() const
{
    return pageArea_->currentWidget();
}

RouterView::RouterView(GoRouter& router, QWidget* parent)
    : QWidget(parent)
    , router_(&router)
    , layout_(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("routerView"));
    connect(&router, &GoRouter::changed, this, &RouterView::sync);
    // A page that holds unsaved work asks before a navigation takes it away.
    QPointer<RouterView> self(this);
    // The guarded pointer lets a navigation go on when the view no longer exists.
    router.setLeaveCheck([self](const std::vector<RoutePage>& next, std::function<void()> proceed) {
        return !self || self->mayDrop(next, std::move(proceed));
    });
    // The router resolved its first location in its own constructor, before this view could hear
    // changed().
    sync();
}

RouterView::~RouterView()
{
    if (router_)
        router_->setLeaveCheck({});
}

bool RouterView::mayDrop(const std::vector<RoutePage>& next, std::function<void()> proceed)
{
    std::map<QString, QString> kept; // page key -> the arguments it is shown for next
    for (const RoutePage& page : next)
        kept[page.state.pageKey] = page.state.matchedLocation + QLatin1Char('?') + page.state.query;
    for (const auto& [key, shown] : pages_) {
        if (!shown.widget)
            continue;
        const auto it = kept.find(key);
        // A page survives if its key remains and either its arguments are equal or it can take new
        // ones through routeChanged(). Any other page is asked, and the first that holds the
        // navigation up ends the loop.
        const bool stays = it != kept.end() && (it->second == shown.arguments || dynamic_cast<RoutedPage*>(shown.widget.data()));
        if (!stays && !leaveOrAsk(shown.widget, proceed))
            return false;
    }
    return true;
}

QWidget* RouterView::currentPage() const
{
    if (!router_)
        return nullptr;
    const auto it = pages_.find(router_->pages().back().state.pageKey);
    return it == pages_.end() ? nullptr : it->second.widget.data();
}

void RouterView::discard(QWidget* widget)
{
    if (!widget)
        return;
    // Deleted later: the navigation may have been started by a button of this very page.
    widget->hide();
    widget->deleteLater();
}

void RouterView::sync()
{
    // While settling, the widgets stay as they are; the router emits changed() when that ends.
    if (!router_ || router_->settling())
        return;
    const std::vector<RoutePage>& pages = router_->pages();

    const RouteNode* neededShell = nullptr;
    for (const RoutePage& page : pages) {
        if (page.shell) {
            neededShell = page.shell;
            break;
        }
    }
    // The pages inside the old frame are its children and are deleted with it, so their entries
    // are erased first and new widgets are built for them below.
    if (frame_ && frameRoute_ != neededShell) {
        for (auto it = pages_.begin(); it != pages_.end();) {
            if (it->second.widget && frame_->isAncestorOf(it->second.widget))
                it = pages_.erase(it);
            else
                ++it;
        }
        discard(frame_);
        frame_ = nullptr;
        frameRoute_ = nullptr;
    }
    if (!frame_ && neededShell) {
        frame_ = neededShell->frame(*router_);
        frameRoute_ = neededShell;
        layout_->addWidget(frame_);
    }

    std::set<QString> keep;
    QWidget* top = nullptr;
    // Pages beneath the top get widgets too, so pop() finds them as they were left.
    for (const RoutePage& page : pages) {
        const QString& key = page.state.pageKey;
        keep.insert(key);
        const QString arguments = page.state.matchedLocation + QLatin1Char('?') + page.state.query;
        QWidget* widget = nullptr;
        if (auto it = pages_.find(key); it != pages_.end() && it->second.widget) {
            auto* routed = dynamic_cast<RoutedPage*>(it->second.widget.data());
            if (it->second.arguments == arguments || routed) {
                widget = it->second.widget;
                if (routed && it->second.arguments != arguments)
                    routed->routeChanged(page.state);
                it->second.arguments = arguments;
            } else {
                // Same key but other arguments, and no way to pass them on: the page is built
                // anew.
                discard(it->second.widget);
                pages_.erase(it);
            }
        }
        if (!widget) {
            widget = page.route ? page.route->builder(page.state) : router_->errorBuilder()(page.state);
            if (!widget)
                widget = new QLabel(page.state.name);
            pages_[key] = Shown {widget, arguments};
            if (page.shell && frame_)
                frame_->addPage(widget);
            else
                layout_->addWidget(widget);
        }
        top = widget;
    }
    // Runs after the loop above, when keep holds the key of every current page.
    for (auto it = pages_.begin(); it != pages_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        discard(it->second.widget);
        it = pages_.erase(it);
    }
    // A page outside the shell covers the frame, which stays alive while a lower page needs it.
    if (pages.back().shell && frame_) {
        frame_->showPage(top);
        layout_->setCurrentWidget(frame_);
    } else {
        layout_->setCurrentWidget(top);
    }
}

} // namespace merivane
