#pragma once
// One line of a dashboard's Today card (the company's and the office's): an icon and a title in the
// line's colour, a second line, and an action that the whole line and its button run.
#include "core/theme/app_icons.h"

#include <QColor>
#include <QFrame>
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

// A thin divider above; the first line carries a bar of its colour along the left edge and a
// semi-bold title, the others a title of `otherWeight` (400 normal, 500 medium).
class TodayTile : public QFrame {
    Q_OBJECT
public:
    TodayTile(const TodayRow& row, bool first, const QColor& muted, const QString& titleStyle, int otherWeight = 400,
              QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> action_;
};

} // namespace merivane
