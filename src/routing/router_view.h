#pragma once
// RouterView shows the router's pages: the top page fills the view; pages of a shell route sit in
// the shell's frame, which stays while the user moves between them. A page lives as long as its key
// stays on the router's stack, so returning to the same location finds the same page. When a page
// keeps its key but its location's query changes, a RoutedPage is told; any other page is built
// again, so that it never shows the arguments of the location before.
#include "routing/router.h"

#include <QPointer>
#include <QWidget>

#include <map>

class QStackedLayout;
class QStackedWidget;

namespace merivane {

// The frame of a shell route. Subclasses put pageArea() into their layout; the view adds and
// shows the shell's pages there.
class ShellFrame : public QWidget {
    Q_OBJECT
public:
    explicit ShellFrame(QWidget* parent = nullptr);
    void addPage(QWidget* page);
    void showPage(QWidget* page);
    QWidget* currentPage() const;

protected:
    QStackedWidget* pageArea() const { return pageArea_; }

private:
    QStackedWidget* pageArea_;
};

class RouterView : public QWidget {
    Q_OBJECT
public:
    explicit RouterView(GoRouter& router, QWidget* parent = nullptr);
    ~RouterView() override;

    // The widget of the top page.
    QWidget* currentPage() const;
    // The frame of the shell route the top page sits in, or null.
    ShellFrame* shellFrame() const { return frame_; }

private:
    void sync();
    void discard(QWidget* widget);
    // Whether the pages that `next` drops may go now; see GoRouter::LeaveCheck.
    bool mayDrop(const std::vector<RoutePage>& next, std::function<void()> proceed);

    QPointer<GoRouter> router_;
    QStackedLayout* layout_;
    struct Shown {
        QPointer<QWidget> widget;
        QString arguments; // the matched location and query the page was built for
    };
    std::map<QString, Shown> pages_; // by page key
    QPointer<ShellFrame> frame_;
    const RouteNode* frameRoute_ = nullptr;
};

} // namespace merivane
