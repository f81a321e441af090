#pragma once
// UnitsEditor: edits a company's business units, one card each (name, city, address, unit number
// and what the unit does). It keeps no list of its own: every edit hands the whole new list to the
// owner, who stores it and gives it back with setUnits.
#include "core/state/consumer_widget.h"
#include "features/business_units/domain/business_unit.h"

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class UnitCard;

class UnitsEditor : public ConsumerWidget {
    Q_OBJECT
public:
    struct Options {
        bool required = false;   // labels marked with " *"
        bool showErrors = false; // marks and the error line, only while required too
    };
    UnitsEditor(QList<BusinessUnit> units, std::function<void(QList<BusinessUnit>)> onChanged, Options options,
                QWidget* parent = nullptr);

    // The owner's list; an empty list shows one blank unit.
    void setUnits(QList<BusinessUnit> units);
    void setOptions(Options options);
    // The units as shown (the placeholder for an empty list).
    const QList<BusinessUnit>& shownUnits() const { return shown_; }
    // Whether the error line is shown.
    bool showsError() const;

protected:
    void build(WidgetRef& ref) override;

private:
    void change(QList<BusinessUnit> units);
    void refresh();

    std::function<void(QList<BusinessUnit>)> onChanged_;
    Options options_;
    QList<BusinessUnit> owned_;
    QList<BusinessUnit> shown_;
    QLabel* title_;
    QLabel* explanation_;
    QVBoxLayout* cardsLayout_;
    QList<UnitCard*> cards_;
    QPushButton* add_;
    QLabel* error_;
};

} // namespace merivane
