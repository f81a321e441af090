#pragma once
// FleetBoard: every car of the fleet as a card, in the fleet's attention order, in a grid whose
// columns follow the window's width.
#include "core/state/consumer_widget.h"

#include <QPointer>

class QGridLayout;
class QVBoxLayout;

namespace merivane {

class VehicleCard;

class FleetBoard : public ConsumerWidget {
    Q_OBJECT
public:
    explicit FleetBoard(QWidget* parent = nullptr);
    // 3 columns from 1500 logical pixels of window width, 2 from 980, else 1.
    static int columnsFor(int windowWidth);
    int columns() const { return columns_; }
    QList<VehicleCard*> cards() const { return cards_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrange();

    QVBoxLayout* column_;
    QWidget* grid_;
    QGridLayout* gridLayout_;
    QWidget* empty_ = nullptr;
    QList<VehicleCard*> cards_;
    int columns_ = 0;
    QPointer<QObject> watchedWindow_;
};

// The empty fleet: "No vehicles yet" and the button that opens the editor for a new car.
QWidget* emptyFleet(const class AppL10n& l10n, QWidget* parent);

} // namespace merivane
