#pragma once
// CompaniesHomeScreen: the office's start page: the companies the user works with as cards (a
// click opens one), the way to add one, the firm's own applications, and a first-steps panel for
// a user without any company. MyBusinessScreen: finds (or makes) the office's own company, selects
// it and opens its dashboard.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/card_grid_access.h"
#include "core/widgets/app_pill.h"
#include "features/companies/domain/company.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class PageHeader;

// The facts line of a company's card: the non-empty ones of legal form, city and "NUI <nui>", and
// the VAT state, joined by " · ".
QString companyFactsLine(const AppL10n& l10n, const Company& company);
// The pills of a company's card: "Invited" (neutral) for another firm's company, then one accent
// pill per module in the company's order.
QList<std::pair<QString, PillTone>> companyCardPills(const AppL10n& l10n, const Company& company, const QString& ownFirm);

// The cards of the shown companies, painted (only those in view) in a grid: columns at most 520
// wide from a window of 760 on, else one column up to 800; 112 tall, 12 apart. From the keyboard:
// the arrow keys move between cards and Enter opens one.
class CompanyCardsView : public QWidget, public PaintedCards {
    Q_OBJECT
public:
    static constexpr int cardHeight = 112;
    static constexpr int gap = 12;

    explicit CompanyCardsView(std::function<void(const Company&)> onOpen, QWidget* parent = nullptr);
    void setCompanies(QList<Company> companies, QString ownFirm, std::shared_ptr<const AppL10n> l10n);
    const QList<Company>& companies() const { return companies_; }
    // Where the card of the company at that place stands.
    QRect cardRect(int index) const;
    int columns() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    int cardCount() const override { return int(companies_.size()); }
    int cardColumns() const override { return columns(); }
    QRect cardArea(int index) const override { return cardRect(index); }
    QString cardName(int index) const override;
    void openCard(int index) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int columnsFor(int width) const;
    int indexAt(const QPoint& point) const;
    void paintCard(QPainter& painter, const Company& company, const QRect& rect, bool hovered) const;

    std::function<void(const Company&)> onOpen_;
    QList<Company> companies_;
    QString ownFirm_;
    std::shared_ptr<const AppL10n> l10n_;
    int hovered_ = -1;
};

// The empty state of a user without companies: three steps and the button that starts the wizard.
class FirstCompany : public QWidget {
    Q_OBJECT
public:
    FirstCompany(const AppL10n& l10n, std::function<void()> onApply, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CompaniesHomeScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit CompaniesHomeScreen(QWidget* parent = nullptr);
    CompanyCardsView* cards() const { return cards_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void openWizard();

    QString search_;
    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QPushButton* officeBoard_;
    QPushButton* add_;
    QLineEdit* searchField_;
    QStackedWidget* body_;
    QWidget* loading_;
    QWidget* firstHolder_;
    QLabel* noMatchText_;
    QWidget* noMatch_;
    CompanyCardsView* cards_;
    QLabel* closingNote_;
};

// Opens the office's own company once both the company list and the recorded office company
// have arrived; a failure shows "My business" with the failure's text.
// "My business": opens the office's own company. The firm's only company becomes the office's own
// only when the user says so: the page asks once, naming it; "No, it is a client" is remembered.
class MyBusinessScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit MyBusinessScreen(QWidget* parent = nullptr);
    bool hasStarted() const { return started_; }
    // The message of the state shown instead of the company (a failure, an unanswered question, no
    // own business yet); empty while loading.
    QString stateMessage() const;

protected:
    void build(WidgetRef& ref) override;

private:
    QCoro::Task<> open();
    // 1: yes, it is the office's own; 2: no, it is a client; 0: not answered.
    QCoro::Task<int> askAbout(Company candidate);

    bool started_ = false;
    std::optional<QString> error_;
    std::optional<Company> unanswered_; // the question about it was closed without an answer
    bool noOwnCompany_ = false;         // none recorded, and none can be made here
    QStackedWidget* body_;
    QWidget* errorHolder_;
};

} // namespace merivane
