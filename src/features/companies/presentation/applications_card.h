#pragma once
// ApplicationsCard: the firm's own company applications that are not approved yet, with their
// state, the reviewer's note of a rejection and a way to withdraw a pending one; and the one rule
// for an application's status pill, which the staff's list of applications shares.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/app_pill.h"
#include "features/applications/domain/company_application.h"

#include <QList>

class QVBoxLayout;

namespace merivane {

struct ApplicationStatusPill {
    QString label;
    PillTone tone;
    bool operator==(const ApplicationStatusPill&) const = default;
};
// "Approved" (success), "Rejected" (danger), anything else "Under review" (warning).
ApplicationStatusPill applicationStatusPillOf(const AppL10n& l10n, const QString& status);
AppPill* applicationStatusPill(const AppL10n& l10n, const QString& status, QWidget* parent = nullptr);

// The muted line under an application's name: "NUI <nui>", the city, the modules' titles joined by
// ", " and the day it was sent, each only when there is one, joined by " · ".
QString applicationFactsLine(const AppL10n& l10n, const CompanyApplication& application);

// The applications the card lists: every one that is not approved, in the given order.
QList<CompanyApplication> applicationsToShow(const QList<CompanyApplication>& applications);

// Follows the firm's live list; takes no space when nothing is left to show.
class ApplicationsCard : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ApplicationsCard(QWidget* parent = nullptr);
    QList<CompanyApplication> shown() const { return shown_; }

protected:
    void build(WidgetRef& ref) override;

private:
    QWidget* rowFor(const AppL10n& l10n, const CompanyApplication& application);
    void withdraw(const QString& id);

    QList<CompanyApplication> shown_;
    QVBoxLayout* rows_;
    QWidget* body_;
};

} // namespace merivane
