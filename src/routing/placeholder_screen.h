#pragma once
// PlaceholderScreen stands in for a screen that is not built yet: it shows the page's title in the
// user's language and keeps the arguments the route gave it, so every route can be opened and
// tested. A placeholder outside the application shell has a back button, so it is never a dead end.
#include "core/state/consumer_widget.h"

#include <QVariantMap>

#include <optional>

class QPushButton;

namespace merivane {

class EmptyState;

class PlaceholderScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // One argument: its name and value (an invalid QVariant for none).
    struct Argument {
        QString name;
        QVariant value;
    };
    enum class Frame { insideShell, standalone };
    PlaceholderScreen(QString screenName, QList<Argument> arguments, Frame frame = Frame::insideShell,
                      QWidget* parent = nullptr);

    QString screenName() const { return screenName_; }
    QVariantMap arguments() const;
    // A page that a wrapper screen shows inside itself.
    void setContent(QWidget* page);

    static QVariant optionalText(const std::optional<QString>& text)
    {
        return text ? QVariant(*text) : QVariant();
    }

protected:
    void build(WidgetRef& ref) override;

private:
    void goBack();

    QString screenName_;
    QList<Argument> arguments_;
    QPushButton* back_ = nullptr;
    EmptyState* state_;
};

} // namespace merivane
