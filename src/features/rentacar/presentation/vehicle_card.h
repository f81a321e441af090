#pragma once
// VehicleCard: one fleet car with its state, its current or next rental, its specifications and the
// action that fits its state; compact on the dashboard. VehicleGlyph: the car's state icon.
#include "core/widgets/app_card.h"
#include "features/rentacar/domain/fleet_status.h"

#include <memory>

namespace merivane {

class AppL10n;

class VehicleGlyph : public QWidget {
    Q_OBJECT
public:
    explicit VehicleGlyph(VehicleState state, int size = 40, QWidget* parent = nullptr);
    VehicleState state() const { return state_; }
    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VehicleState state_;
    int size_;
};

class VehicleCard : public QWidget {
    Q_OBJECT
public:
    VehicleCard(FleetStatus status, bool compact, std::shared_ptr<const AppL10n> l10n, QWidget* parent = nullptr);
    const FleetStatus& status() const { return status_; }
    bool isCompact() const { return compact_; }
    AppCard* card() const { return card_; }

private:
    FleetStatus status_;
    bool compact_;
    AppCard* card_;
};

// The widget over which a card's dialogs open: the page that holds it, so a dialog and its outcome
// outlive a card rebuilt meanwhile.
QWidget* dialogContextOf(QWidget* widget);

} // namespace merivane
