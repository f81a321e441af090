/*
 * Shows one month's rental figures for the cars and exports that same table. Each build fetches
 * the language, assets and rentals, recalculates table_ and puts it into the widgets, which are
 * made anew only when the language has changed. The month stepper leads back through setMonth into
 * another build, while the export buttons pass copies of the current table_ to a coroutine.
 * Widgets therefore only mirror table_ and month_, and nothing is calculated in them.
 */
#include "features/rentacar/presentation/reports_page.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/report_grid.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/rent_report.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The strings are matched to the members of AppL10nLike by position, so their order must follow
// the struct. Only the title carries the month.
AppL10nLike labelsOf(const AppL10n& t, QDate month)
{
    const QString shown = formatMonth(month, t.localeName());
    return AppL10nLike {
        t.translate("ReportsPage", "Reports") + QStringLiteral(" · ") + shown,
        t.translate("ReportsPage", "Utilization"),
        t.translate("ReportsPage", "Vehicle"),
        t.translate("ReportsPage", "Rented days"),
        t.translate("ReportsPage", "Utilization"),
        t.translate("ReportsPage", "Revenue"),
        QStringLiteral("Km"),
        t.translate("ReportsPage", "Depreciation"),
        t.translate("ReportsPage", "Result"),
        t.translate("ReportsPage", "Totals"),
    };
}

} // namespace

// Only the empty column is made here. The parts inside it stay null until the first build, which
// finds language_ empty and calls rebuildTexts.
ReportsPage::ReportsPage(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("reportsPage"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
}

void ReportsPage::setMonth(QDate month)
{
    // Any day stands for its month: 17 March becomes 1 March. An invalid date stays invalid, and
    // build then falls back to the current month.
    month_ = QDate(month.year(), month.month(), 1);
    buildNow();
}

void ReportsPage::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    const QDateTime now = ref.read(clockProvider)->now();
    if (!month_.isValid())
        month_ = QDate(now.date().year(), now.date().month(), 1);
    // A list that has not arrived counts as empty; a later failure keeps the last one.
    const auto assetsState = ref.watch(assetsStreamProvider);
    const auto rentalsState = ref.watch(rentalsStreamProvider);
    const QList<FixedAsset>* assets = assetsState.valueOrNull();
    const QList<VehicleRental>* rentals = rentalsState.valueOrNull();
    const QList<FixedAsset> cars = assets ? RentReport::carsOf(*assets, month_.year(), month_.month()) : QList<FixedAsset>();
    // Calculated before rebuildTexts, because a new grid is constructed from table_, and kept as a
    // member so that an export writes what is shown.
    table_ = RentReport::withPercents(RentReport::table(labelsOf(t, month_), cars, rentals ? *rentals : QList<VehicleRental>(),
                                                       month_.year(), month_.month(), now));

    // Must come before the lines below: stepper_, section_ and empty_ are null until this has run
    // once.
    if (language_ != t.localeName())
        rebuildTexts(t);
    stepper_->setMonth(month_, formatMonth(month_, t.localeName()));
    const bool hasCars = !cars.isEmpty();
    // The grid and the empty state share the page, and exactly one of them is shown. This runs on
    // every build because freshly made parts have no visibility set yet.
    section_->setVisible(hasCars);
    empty_->setVisible(!hasCars);
    if (hasCars) {
        grid_->setTable(table_);
        // The height grows with the row count: 5 rows give 34 * 5 + 92 = 262.
        grid_->setFixedHeight(34 * int(table_.rows.size()) + 92);
    }
}

// Replaces the bar, the section and the empty state one after another. Deleting a widget also
// deletes its children and takes it out of the column, so the fixed positions 0, 1 and 2 stay
// right as long as each part is deleted just before its successor is inserted.
void ReportsPage::rebuildTexts(const AppL10n& t)
{
    language_ = t.localeName();
    const AppColors colors = AppTheme::of(this).colors();
    delete bar_;
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("reportsBar"));
    auto* flow = new FlowLayout(bar_, 12, 8);
    stepper_ = new MonthStepper(month_, formatMonth(month_, t.localeName()), [this](QDate month) { setMonth(month); }, bar_);
    stepper_->setObjectName(QStringLiteral("monthStepper"));
    flow->addWidget(stepper_);
    auto* excel = new QPushButton(iconOf(AppIcon::tableChart, colors.primary, 18), QStringLiteral("Excel"), bar_);
    excel->setObjectName(QStringLiteral("exportExcel"));
    excel->setAutoDefault(false);
    connect(excel, &QPushButton::clicked, this, [this] { exportAs(DownloadKind::xlsx); });
    flow->addWidget(excel);
    auto* csv = new QPushButton(iconOf(AppIcon::download, colors.primary, 18), QStringLiteral("CSV"), bar_);
    csv->setObjectName(QStringLiteral("exportCsv"));
    csv->setAutoDefault(false);
    connect(csv, &QPushButton::clicked, this, [this] { exportAs(DownloadKind::csv); });
    flow->addWidget(csv);
    column_->insertWidget(0, bar_);

    delete section_;
    section_ = new QWidget(this);
    section_->setObjectName(QStringLiteral("utilization"));
    auto* inside = new QVBoxLayout(section_);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(8);
    sectionTitle_ = new SectionTitle(t.translate("ReportsPage", "Utilization"), nullptr, section_);
    inside->addWidget(sectionTitle_);
    grid_ = new ReportGrid(table_, {}, section_);
    grid_->setObjectName(QStringLiteral("reportGrid"));
    inside->addWidget(grid_);
    // The legal basis reads in Albanian whatever the language of the interface.
    note_ = styledLabel(QStringLiteral("UA MIPT nr. 11/2023, neni 4: çdo veturë e regjistruar dhe e siguruar (autopërgjegjësi), jo mbi "
                                       "200 000 km, me histori mirëmbajtjeje; libër i kontratave me kohën e dorëzimit dhe të kthimit; "
                                       "qiramarrësi me patentë të vlefshme. Vetura është aset afatgjatë: zhvlerësim 20 % në vit "
                                       "(Ligji 06/L-105, neni 16)."),
                        "bodySmall", "muted", section_);
    note_->setObjectName(QStringLiteral("reportNote"));
    // Without wrapping, the label would ask for the width of the whole paragraph on one line.
    note_->setWordWrap(true);
    inside->addWidget(note_);
    column_->insertWidget(1, section_);

    delete empty_;
    empty_ = new EmptyState(AppIcon::barChart, t.translate("ReportsPage", "No vehicles yet"), QString(), nullptr, this);
    empty_->setObjectName(QStringLiteral("reportsEmpty"));
    column_->insertWidget(2, empty_);
}

void ReportsPage::exportAs(DownloadKind kind)
{
    // Before the first build there is neither a language nor a calculated table to export.
    if (!l10n_)
        return;
    const QString name = RentReport::fileNameOf(month_.year(), month_.month());
    QCoro::connect(save(QPointer<ReportsPage>(this), table_, name, kind, l10n_), this, [] {});
}

// Static, with every parameter taken by value, because the page may be destroyed or move to
// another month while the coroutine waits. The copies live in the coroutine's frame, and `page`
// turns null once the widget is gone.
QCoro::Task<> ReportsPage::save(QPointer<ReportsPage> page, ReportTable table, QString baseName, DownloadKind kind,
                                std::shared_ptr<const AppL10n> l10n)
{
    // A cancelled dialog saves nothing and says nothing; only a failed write is reported.
    try {
        auto saving = downloadTable(page, table, baseName, kind);
        co_await std::move(saving);
    } catch (...) {
        // Checked after the wait: without a page there is nowhere to show the message, and the
        // error is dropped.
        if (page)
            showSnackBar(page, l10n->translate("ReportsPage", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

} // namespace merivane
