#pragma once
// FirmDashboardScreen: the accounting office's start of the month-end work: for the month being
// closed and its final deadline, where every client stands (cards with a search and one chip per
// board column), the office's progress with its ring, what is due today and this week, the four
// checklist steps across all clients, and quick actions. It writes nothing itself: closings are
// edited in the closing sheet, clients added through the new-client wizard.
#include "core/state/consumer_widget.h"
#include "core/widgets/today_tile.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/firm/domain/closing_board.h"

#include <QDateTime>

class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ClientCards;
class EmptyState;
class PageHeader;

class FirmDashboardScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit FirmDashboardScreen(QWidget* parent = nullptr);

    const ClosingBoard& board() const { return board_; }
    const QList<TodayRow>& todayRows() const { return todayRows_; }
    ClientCards* clientCards() const { return clientCards_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void goTo(const QString& route, const QMap<QString, QString>& parameters = {});
    void openClosingSheet(const CompanyClosing& entry);
    void openWizard();
    QWidget* hero(const AppL10n& l10n, const QString& languageCode);
    QWidget* stepBars(const AppL10n& l10n);
    QWidget* actionRail(const AppL10n& l10n, bool hasCompany);
    QList<TodayRow> todayRowsFor(const AppL10n& l10n, const QList<TaxAgreement>& agreements, const QString& languageCode);

    ClosingBoard board_;
    QList<TodayRow> todayRows_;
    QDateTime now_;
    QDate closingMonth_;
    QDate deadline_;

    QStackedWidget* pages_;
    QWidget* skeleton_;
    QWidget* empty_;
    EmptyState* emptyState_;
    QPushButton* apply_;
    QWidget* content_;
    PageHeader* header_;
    ClientCards* clientCards_;
    QVBoxLayout* rest_;
};

} // namespace merivane
