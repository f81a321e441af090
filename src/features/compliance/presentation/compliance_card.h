#pragma once
// ComplianceCard: the findings of the book checks for the selected company, under a heading that
// counts them with one chip per severity; each finding a card with its message and the legal
// provision behind it, leading on a tap to the page where it is put right.
#include "core/state/consumer_widget.h"
#include "features/compliance/domain/compliance_checks.h"

#include <functional>

class QVBoxLayout;

namespace merivane {

class SectionTitle;

class ComplianceCard : public ConsumerWidget {
    Q_OBJECT
public:
    // `limit`: the most findings listed (the heading and the chips still count every one).
    explicit ComplianceCard(int limit, QWidget* parent = nullptr);
    int limit() const { return limit_; }
    // The findings of the last build, all of them.
    const QList<ComplianceIssue>& findings() const { return findings_; }
    // Runs before a tap on a finding changes the page (a sheet holding the card closes itself).
    void setBeforeNavigate(std::function<void()> beforeNavigate) { beforeNavigate_ = std::move(beforeNavigate); }

protected:
    void build(WidgetRef& ref) override;

private:
    void showFindings(const AppL10n& l10n);
    QWidget* chipsFor(const AppL10n& l10n);
    QWidget* rowFor(const AppL10n& l10n, const ComplianceIssue& issue);
    QWidget* nothingToFlag(const AppL10n& l10n);

    int limit_;
    std::function<void()> beforeNavigate_;
    QList<ComplianceIssue> findings_;
    QVBoxLayout* column_;
};

} // namespace merivane
