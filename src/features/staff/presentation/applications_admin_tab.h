#pragma once
// ApplicationsAdminTab: every company application of every firm, for the service's staff, with
// the review of a pending one (approve or reject with a note). An approval invites the
// accountant the application names, or asks the reviewer for one.
#include "core/state/consumer_widget.h"
#include "features/applications/domain/company_application.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace merivane {

class AppL10n;

// The card's muted facts: the applicant's e-mail, "NUI <nui>", the city, the VAT line and the day
// it was sent, those that are there, joined by " · ".
QString applicationReviewFacts(const AppL10n& l10n, const CompanyApplication& application);
// "Business units: <name> · <city> · <address> · <number> · <activities>" of one unit, blanks left out.
QString applicationUnitLine(const AppL10n& l10n, const BusinessUnit& unit);

// Asks whether to approve or reject, with an optional note: the note (possibly empty) on
// confirmation, none when the dialog is closed in any other way.
QCoro::Task<std::optional<QString>> askReviewNote(QWidget* context, QString name, bool approve);

class ApplicationsAdminTab : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ApplicationsAdminTab(QWidget* parent = nullptr);
    bool isBusy() const { return busy_; }
    const QList<CompanyApplication>& applications() const { return applications_; }
    bool hasLoaded() const { return loaded_; }
    // Reads the list again.
    QCoro::Task<> reload();
    // Approves or rejects after the question; the list is read again afterwards in every case.
    QCoro::Task<> review(CompanyApplication application, bool approve);

protected:
    void build(WidgetRef& ref) override;

private:
    void showList();
    QWidget* cardFor(const AppL10n& t, const CompanyApplication& application);
    void openCertificate(const CompanyApplication& application);

    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    bool started_ = false;
    bool loaded_ = false;
    bool busy_ = false;
    QString failure_;
    QList<CompanyApplication> applications_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
};

} // namespace merivane
