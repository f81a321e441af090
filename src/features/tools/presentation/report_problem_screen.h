#pragma once
// ReportProblemScreen: tells the service's support about a defect, wrong data, a stuck screen, a
// suggestion or anything else, through the hosted backend's "contact" function.
#include "core/state/consumer_widget.h"

#include <QCoro/QCoroTask>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class FilterChips;
class PageHeader;

// The kinds of report in their order, as labels in the interface's language.
QStringList problemKinds(const AppL10n& t);

class ReportProblemScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ReportProblemScreen(QWidget* parent = nullptr);
    int kind() const { return kind_; }
    bool isSending() const { return sending_; }
    void send();

protected:
    void build(WidgetRef& ref) override;

private:
    void buildTexts(const AppL10n& t);
    QCoro::Task<> sendReport();

    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
    int kind_ = 0;
    bool sending_ = false;

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QLabel* kindLabel_;
    QVBoxLayout* chipsHolder_;
    FilterChips* chips_ = nullptr;
    QLabel* descriptionLabel_;
    QPlainTextEdit* description_;
    QPushButton* sendButton_;
};

} // namespace merivane
