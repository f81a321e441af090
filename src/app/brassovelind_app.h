#pragma once
// The root view: the one window of the application. It follows the theme mode and the language
// chosen in the preferences and shows the current page.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"

class QStackedLayout;
class QLabel;

namespace merivane {

class BrassovelindApp : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BrassovelindApp(QWidget* parent = nullptr);

    // The title is the product's name in every language.
    static QString title() { return QStringLiteral("Merivane"); }
    // The supported UI languages, in order.
    static QStringList supportedLocales() { return supportedAppLocales(); }

protected:
    void build(WidgetRef& ref) override;

private:
    QStackedLayout* pages_ = nullptr;
    QLabel* placeholder_ = nullptr;
};

} // namespace merivane
