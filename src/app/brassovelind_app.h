#pragma once
// The root view: the one window of the application. It follows the theme mode and the language
// chosen in the preferences and shows the router's current page.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"

class QStackedLayout;

namespace merivane {

class GoRouter;
class RouterView;

class BrassovelindApp : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BrassovelindApp(QWidget* parent = nullptr);

    // The title is the product's name in every language.
    static QString title() { return QStringLiteral("Merivane"); }
    // The supported UI languages, in order.
    static QStringList supportedLocales() { return supportedAppLocales(); }

    // The view of the router's pages.
    RouterView* routerView() const { return routerView_; }

    // Takes the size, position and maximised state the window had when it was last closed, from
    // the preferences of its container; before the window is shown.
    void restoreKeptGeometry();

protected:
    void build(WidgetRef& ref) override;
    // Work not saved asks first; the window's geometry is kept for the next run.
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedLayout* pages_ = nullptr;
    std::shared_ptr<GoRouter> router_;
    RouterView* routerView_ = nullptr;
    class SessionEndWatcher* sessionEnd_ = nullptr;
    QString qtLanguage_; // the language of the Qt translation installed last
};

} // namespace merivane
