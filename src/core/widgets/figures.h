#pragma once
// Key figures: StatTile (one labelled value), FactsCard (label and value pairs) and TotalsBlock
// (right-aligned total lines).
#include "core/theme/app_icons.h"
#include "core/widgets/app_card.h"

namespace merivane {

class StatTile : public AppCard {
    Q_OBJECT
public:
    StatTile(const QString& label, const QString& value, AppIcon icon, const QColor& valueColor = QColor(),
             QWidget* parent = nullptr);
};

struct Fact {
    QString label;
    QString value;
};

// Empty values show "–"; values can be selected for copying.
class FactsCard : public AppCard {
    Q_OBJECT
public:
    FactsCard(const QString& title, const QList<Fact>& facts, QWidget* parent = nullptr);
    static QString shownValue(const QString& value);
};

struct TotalLine {
    QString label;
    QString value;
    bool strong = false;
};

class TotalsBlock : public QWidget {
    Q_OBJECT
public:
    explicit TotalsBlock(const QList<TotalLine>& lines, QWidget* parent = nullptr);
};

} // namespace merivane
