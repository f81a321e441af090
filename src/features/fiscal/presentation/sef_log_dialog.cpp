/*
 * Lets a user pick a period and saves one company's coupons and device configuration changes for
 * it as files. The constructor proposes the current month up to today, and the picker can replace
 * that period until an export starts. An export reads coupons, devices and changes in turn, has
 * FiscalLog narrow them and turn them into tables, and hands the result to downloadFile. The busy
 * flag keeps a second export from starting meanwhile. The coroutines can outlive the dialog, so
 * they hold it through a QPointer and test it after waiting.
 */
#include "features/fiscal/presentation/sef_log_dialog.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/date_range_picker.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"
#include "features/audit/data/audit_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/documents/fiscal_log_pdf.h"
#include "features/fiscal/domain/fiscal_log.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// The parent supplies the translations, the theme and the provider container, so all of these are
// looked up through it and not through the dialog under construction.
SefLogExportDialog::SefLogExportDialog(QString companyId, QString companyName, FiscalDevice device, QWidget* parent)
    : QDialog(parent)
    , companyId_(std::move(companyId))
    , companyName_(std::move(companyName))
    , device_(std::move(device))
{
    setObjectName(QStringLiteral("sefLogExportDialog"));
    setModal(true);
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    setWindowTitle(t.translate("SefLogDialog", "Export the SEF log"));
    ProviderContainer* container = parent ? providerContainerOf(parent) : nullptr;
    // Without a container there is no clock to ask, and the first day the picker offers stands in
    // for today.
    const QDate today = container ? container->read(clockProvider)->today() : QDate(2026, 1, 1);
    // Opened on 17 March 2026, the dialog proposes 1 to 17 March 2026 and lets the picker go up to
    // 31 December 2027.
    first_ = QDate(today.year(), today.month(), 1);
    last_ = today;
    latest_ = QDate(today.year() + 1, 12, 31);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("SefLogDialog", "Export the SEF log"), "titleLarge", nullptr, this));
    auto* explanation = styledLabel(
        t.translate("SefLogDialog", "Every coupon of a period and the device configuration changes, as CSV or PDF, for ATK on request (Technical requirements art. 25)."),
        "bodyMedium", "muted", this);
    explanation->setWordWrap(true);
    explanation->setFixedWidth(440);
    column->addWidget(explanation);
    period_ = new QPushButton(this);
    period_->setObjectName(QStringLiteral("sefLogPeriod"));
    period_->setIcon(iconOf(AppIcon::calendar, c.primary, 18));
    period_->setCursor(Qt::PointingHandCursor);
    // The returned task is dropped here: a QCoro task starts at once and runs on by itself, so
    // nobody has to await it. The export buttons below rely on the same.
    connect(period_, &QPushButton::clicked, this, [this] { choosePeriod(); });
    column->addWidget(period_, 0, Qt::AlignLeft);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("sefLogError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 8px 12px; }")
                              .arg(c.errorContainer.name(), c.onErrorContainer.name()));
    error_->hide();
    column->addWidget(error_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("SefLogDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    csv_ = new QPushButton(iconOf(AppIcon::tableRows, c.primary, 18), QStringLiteral("CSV"), this);
    csv_->setObjectName(QStringLiteral("sefLogCsv"));
    connect(csv_, &QPushButton::clicked, this, [this] { exportAs(false); });
    actions->addWidget(csv_);
    pdf_ = new QPushButton(iconOf(AppIcon::pictureAsPdf, c.onPrimary, 18), QStringLiteral("PDF"), this);
    pdf_->setObjectName(QStringLiteral("sefLogPdf"));
    pdf_->setProperty("variant", QStringLiteral("filled"));
    connect(pdf_, &QPushButton::clicked, this, [this] { exportAs(true); });
    actions->addWidget(pdf_);
    column->addLayout(actions);
    // No button of the dialog answers Enter on its own: the period is not an action.
    for (QPushButton* button : {period_, csv_, pdf_, cancel})
        button->setAutoDefault(false);
    // Needs period_ to exist, since it writes the period on that button; the two dates themselves
    // are already set.
    setPeriod(first_, last_);
}

// Keeps the dates and the button's text in step, so the period should change only through here.
// The order of the two days is not checked: the caller passes the earlier one first.
void SefLogExportDialog::setPeriod(QDate first, QDate last)
{
    first_ = first;
    last_ = last;
    const auto l10n = l10nFor(parentWidget());
    period_->setText(l10n->translate("SefLogDialog", "Period") + QStringLiteral(": ") + formatDate(first) + QStringLiteral(" – ")
                     + formatDate(last));
}

QCoro::Task<> SefLogExportDialog::choosePeriod()
{
    // The dialog can be destroyed while the picker is open, and then `this` must not be touched
    // after the wait.
    const QPointer<SefLogExportDialog> self(this);
    // The log starts with the fiscal rules of 2026.
    const QDate earliest(2026, 1, 1);
    QCoro::Task<std::optional<std::pair<QDate, QDate>>> picking =
        showDateRangePicker(this, {first_, last_}, earliest, latest_);
    const std::optional<std::pair<QDate, QDate>> chosen = co_await std::move(picking);
    // No chosen range leaves the period as it was.
    if (self && chosen)
        self->setPeriod(chosen->first, chosen->second);
}

// Cancel stays enabled, so the dialog can be closed in the middle of an export; exportAs has to
// expect that after every wait.
void SefLogExportDialog::setBusy(bool busy)
{
    busy_ = busy;
    period_->setEnabled(!busy);
    csv_->setEnabled(!busy);
    pdf_->setEnabled(!busy);
}

// An empty text hides the bar, which is how a new export clears the message of the last one.
void SefLogExportDialog::showError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

QCoro::Task<> SefLogExportDialog::exportAs(bool pdf)
{
    ProviderContainer* container = providerContainerOf(this);
    // The method is public, so a call can arrive while the buttons are disabled; it ends here
    // without a second export.
    if (busy_ || !container)
        co_return;
    // Set before the first wait, as from there on the event loop can deliver another click.
    setBusy(true);
    showError(QString());
    const QPointer<SefLogExportDialog> self(this);
    // Copies live in the coroutine's own frame: the reads and tables below use them without
    // touching members of a dialog that may be gone.
    const QString companyId = companyId_;
    const QString companyName = companyName_;
    const FiscalDevice device = device_;
    const FiscalLogPeriod period = FiscalLogPeriod::ofDays(first_, last_);
    try {
        // The dialog's company's own coupons and tills, whichever company is selected.
        Stream<QList<FiscalCoupon>> couponStream = container->read(fiscalCouponsRepositoryProvider)->watch(companyId);
        // The repository offers a stream that is watched; the export needs just one value of it.
        QCoro::Task<QList<FiscalCoupon>> readingCoupons = firstValueOf(std::move(couponStream));
        const QList<FiscalCoupon> allCoupons = co_await std::move(readingCoupons);
        Stream<QList<FiscalDevice>> deviceStream = container->read(fiscalDevicesRepositoryProvider)->watch(companyId);
        QCoro::Task<QList<FiscalDevice>> readingDevices = firstValueOf(std::move(deviceStream));
        const QList<FiscalDevice> devices = co_await std::move(readingDevices);
        // A failed read of the changes stops the export: the log must never claim "no changes"
        // when they could not be read. Every change of the period, however many.
        QCoro::Task<QList<AuditEntry>> readingChanges =
            container->read(auditRepositoryProvider)->list(companyId, period.from, QStringLiteral("fiscal_devices"), 0);
        const QList<AuditEntry> allChanges = co_await std::move(readingChanges);
        // Closed during the reads, the dialog saves no file.
        if (!self)
            co_return;
        // The changes were requested from the period's start without an end, so changesIn below
        // has to apply the period to them, as couponsIn does to the coupons.
        const QList<FiscalCoupon> coupons = FiscalLog::couponsIn(allCoupons, companyId, period);
        const ReportTable couponTable = FiscalLog::logTable(coupons, companyName, device, devices, period);
        const ReportTable changeTable = FiscalLog::deviceChangesTable(FiscalLog::changesIn(allChanges, period));
        const QString base = FiscalLog::baseName(period);
        // A PDF holds both tables in one file, while CSV takes one file for each table.
        if (pdf) {
            QCoro::Task<QString> saving = downloadFile(self, FiscalLogPdf::log(couponTable, changeTable), DownloadKind::pdf, base);
            co_await std::move(saving);
        } else {
            QCoro::Task<QString> saving = downloadFile(self, couponTable.toCsv(), DownloadKind::csv, base);
            co_await std::move(saving);
            // A period without configuration changes gives the coupon file alone. Otherwise the
            // suffix keeps the two names apart.
            if (self && !changeTable.rows.isEmpty()) {
                QCoro::Task<QString> savingChanges =
                    downloadFile(self, changeTable.toCsv(), DownloadKind::csv, base + QStringLiteral("-arka"));
                co_await std::move(savingChanges);
            }
        }
        if (self) {
            self->setBusy(false);
            self->accept();
        }
        // Success leaves here; only a failure reaches the end of the method, where the buttons are
        // enabled again for another try with the dialog still open.
        co_return;
    } catch (...) {
        if (self)
            self->showError(errorMessageOf(std::current_exception()));
    }
    if (self)
        self->setBusy(false);
}

// Without a context it completes at once and shows nothing.
QCoro::Task<> showSefLogExportDialog(QWidget* context, QString companyId, QString companyName, FiscalDevice device)
{
    if (!context)
        co_return;
    auto* dialog = new SefLogExportDialog(std::move(companyId), std::move(companyName), std::move(device), context->window());
    // The dialog frees itself on closing, whether by Cancel or after an export, so nothing here
    // deletes it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    showScrimBehind(dialog);
    dialog->open();
    // open() returns immediately; awaiting the end is what keeps the caller's task pending until
    // the dialog closes.
    DialogEnd ending(dialog);
    co_await ending;
}

} // namespace merivane
