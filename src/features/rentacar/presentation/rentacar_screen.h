#pragma once
// RentACarScreen: the page of the rent-a-car business: the header with its three actions, a row of
// tabs (dashboard, calendar, fleet, contracts, customers, reports, settings, archive), the chosen
// tab's view and what the law asks of a rental business. The page scrolls as one list.
#include "core/state/consumer_widget.h"

#include <QPointer>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace merivane {

enum class RentTab { dashboard, calendar, fleet, contracts, customers, reports, settings, archive };

// The legal requirements of a rental business, in Albanian in every language.
class RentLawCard : public QWidget {
    Q_OBJECT
public:
    explicit RentLawCard(const class AppL10n& l10n, QWidget* parent = nullptr);
};

class RentACarScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentACarScreen(QWidget* parent = nullptr);
    RentTab tab() const { return tab_; }
    void selectTab(RentTab tab);
    QWidget* tabView() const { return view_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void showTab();

    RentTab tab_ = RentTab::dashboard;
    QString language_;
    QVBoxLayout* column_;
    QWidget* header_ = nullptr;
    QWidget* chips_ = nullptr;
    QList<QPushButton*> chipButtons_;
    QVBoxLayout* viewSlot_;
    QPointer<QWidget> view_;
    QWidget* law_ = nullptr;
};

} // namespace merivane
