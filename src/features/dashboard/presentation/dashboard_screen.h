#pragma once
// DashboardScreen: the start page of the selected company: the Today card (checks, last month's
// VAT return, today's fiscal receipts, the next deadlines), quick actions, the month's figures
// against last month, six months from the books, the stock, the findings of the book checks, the
// latest invoices and the upcoming deadlines. Read-only: every figure is derived again at each build.
#include "core/state/consumer_widget.h"
#include "features/firm/domain/client_profile.h"
#include "features/dashboard/domain/dashboard_figures.h"
#include "core/widgets/today_tile.h"

#include <QColor>
#include <functional>

class QVBoxLayout;

namespace merivane {

class AppL10n;

// One figure tile.
struct DashboardTile {
    QString name;
    QString label;
    QString caption;
    QColor captionColour; // invalid: muted
    double amount = 0;
    QColor colour;
    std::optional<Comparison> comparison; // none: no comparison line
};

class DashboardScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);

    // "Wednesday, 5 March 2025": "EEEE, d MMMM yyyy" in the language, first character upper-cased.
    static QString longDate(QDate date, const QString& languageCode);
    // "+25 % vs last month", "no last month to compare".
    static QString comparisonText(const AppL10n& l10n, const Comparison& comparison);

    const DashboardFigures& figures() const { return figures_; }
    const QList<TodayRow>& todayRows() const { return todayRows_; }
    const QList<DashboardTile>& tiles() const { return tiles_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void goTo(const QString& route, const QMap<QString, QString>& parameters = {});
    void openCheckSheet();
    QWidget* emptyPage(const AppL10n& l10n);
    QWidget* header(const AppL10n& l10n, const Company& company, const ClientProfile& profile, const QString& languageCode);
    QWidget* quickActions(const AppL10n& l10n);
    QWidget* tileRow(const QList<DashboardTile>& tiles, const AppL10n& l10n);
    QWidget* chartAndStock(const AppL10n& l10n, const QString& languageCode, bool sefOnly);
    QWidget* recentAndDeadlines(const AppL10n& l10n);

    QList<TodayRow> todayRowsFor(const AppL10n& l10n, const Company& company, const ClientProfile& profile, const QString& languageCode);
    QList<DashboardTile> tilesFor(const AppL10n& l10n, const Company& company, const QString& languageCode);

    DashboardFigures figures_;
    QList<TodayRow> todayRows_;
    QList<DashboardTile> tiles_;
    QDateTime now_;
    QVBoxLayout* column_;
};

} // namespace merivane
