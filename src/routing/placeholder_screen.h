#pragma once
// PlaceholderScreen stands in for a screen that is not built yet: it shows the screen's name and
// the arguments the route gave it, so every route can be opened and tested.
#include <QVariantMap>
#include <QWidget>

#include <optional>

namespace merivane {

class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    // One argument: its name and value (an invalid QVariant for none).
    struct Argument {
        QString name;
        QVariant value;
    };
    PlaceholderScreen(QString screenName, QList<Argument> arguments, QWidget* parent = nullptr);

    QString screenName() const { return screenName_; }
    QVariantMap arguments() const;
    // A page that a wrapper screen shows inside itself.
    void setContent(QWidget* page);

    static QVariant optionalText(const std::optional<QString>& text)
    {
        return text ? QVariant(*text) : QVariant();
    }

private:
    QString screenName_;
    QList<Argument> arguments_;
};

} // namespace merivane
