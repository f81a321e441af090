#pragma once
// One line of a dashboard's Today card (the company's and the office's): an icon and a title in the
// line's colour, a second line, and an action that the whole line and its button run; and the card
// that holds them.
#include "core/theme/app_icons.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

namespace merivane {

struct TodayRow {
    QString name; // the row's object name: "checks", "vat", "fiscal", "deadline"
    char16_t icon = 0;
    QString title;
    QString subtitle;
    QString trailing;
    QColor colour;
    QString actionLabel;
    std::function<void()> action;
};

class AppL10n;

// A thin divider above; the first line carries a bar of its colour along the left edge and a
// semi-bold title, the others a medium-weight title.
class TodayTile : public QFrame {
    Q_OBJECT
public:
    TodayTile(const TodayRow& row, bool first, const QColor& muted, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> action_;
};

// The Today card: a calendar icon, "Today" and, muted, what the card is for with `today`'s date,
// above one tile per row, the first one marked. `muted` is the theme's muted text colour.
QWidget* todayCard(const AppL10n& l10n, QDate today, const QList<TodayRow>& rows, const QColor& muted);

} // namespace merivane
