#pragma once
// LanguageMenu: a button with a globe and the current language code that opens a menu of the three
// interface languages, each named in its own language.
#include "core/state/consumer_widget.h"

class QToolButton;
class QMenu;

namespace merivane {

struct LanguageChoice {
    QString locale;
    QString name;
};

class LanguageMenu : public ConsumerWidget {
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);
    // "sq" Shqip, "en" English, "sr" Srpski, in this order.
    static QList<LanguageChoice> choices();
    // The name of a language in its own language; empty for a language outside the three.
    static QString nameOf(const QString& locale);
    QToolButton* button() const { return button_; }
    QMenu* menu() const { return menu_; }

protected:
    void build(WidgetRef& ref) override;

private:
    QToolButton* button_;
    QMenu* menu_;
};

} // namespace merivane
