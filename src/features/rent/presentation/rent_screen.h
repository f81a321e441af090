#pragma once
// RentScreen: the selected company's leases in force, the month's rent run for every lease due in
// it, the month's figures for the WR return, and the lease editor.
#include "core/state/consumer_widget.h"
#include "features/rent/domain/rent_contract.h"

#include <QCoro/QCoroTask>
#include <QDate>

class QScrollArea;

namespace merivane {

class AppL10n;

class RentScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentScreen(QWidget* parent = nullptr);

    QDate month() const { return month_; }
    void setMonth(QDate month);
    // Posts the month's rent of every lease due in it, with every earlier month of those leases
    // not booked yet, and tells how it went.
    QCoro::Task<> post();

protected:
    void build(WidgetRef& ref) override;

private:
    void rebuild();
    QWidget* leaseCard(const RentContract& lease, const AppL10n& t);
    void edit(std::optional<RentContract> lease);

    QScrollArea* scroll_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<RentContract> leases_;
    QSet<QString> booked_;      // the rent entries of the journal
    bool journalKnown_ = false; // the journal has been read: only then is a month told posted or due
    QDate month_;
    bool busy_ = false;
};

} // namespace merivane
