#pragma once
// DeadlinesScreen: what the selected company owes the tax authority in one month (the instalments
// of its agreements and the calendar's returns, each with its days left), the calendar deadlines
// ticked done on this device, and the agreements section below.
#include "core/state/consumer_widget.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/companies/domain/company.h"
#include "features/declarations/domain/deadline_facts.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QSet>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AgreementsSection;

class DeadlinesScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DeadlinesScreen(QWidget* parent = nullptr);

    QDate month() const { return month_; }
    void setMonth(QDate month);
    QSet<QString> doneKeys() const { return done_; }
    // Ticks or clears a calendar deadline of the selected company and stores the company's ticks.
    void setDone(const QString& key, bool done);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* deadlineCard(const Deadline& deadline, const AppL10n& t, bool compact);
    QCoro::Task<> storeDone(QString companyId, QSet<QString> keys, QString key, bool done);

    QVBoxLayout* top_;
    AgreementsSection* section_;
    std::shared_ptr<const AppL10n> l10n_;
    std::optional<Company> company_;
    QList<Employee> employees_;
    QList<RentContract> leases_;
    QList<TaxAgreement> agreements_;
    QDateTime now_;
    QDate month_;
    QSet<QString> done_;
    std::optional<QString> doneCompany_;
    bool compact_ = false;
};

} // namespace merivane
