/*
 * Shows one fiscal coupon as a card with its status, facts and QR code, and lets the user print
 * it, check it with the tax authority or send it again; a separate dialog previews the receipt
 * without a card. The constructor lays out widgets without texts, and build() fills them from the
 * watched providers and picks the till that the facts and printing rely on. A new coupon just
 * marks the card for another build. The printing, checking and preview coroutines can outlive
 * their widget, so each holds a guarded pointer and tests it after waiting.
 */
#include "features/fiscal/presentation/fiscal_coupon_card.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/pdf/qr_matrix.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/whole_number.h"
#include "core/utils/ui/pdf_pages.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/documents/fiscal_receipt_pdf.h"
#include "features/fiscal/actions/fiscal_controller.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {


QString documentName(const FiscalCoupon& coupon) { return QStringLiteral("kupon-%1.pdf").arg(coupon.couponId); }

QString receiptFailed(const AppL10n& l10n, const QString& error)
{
    return l10n.translate("FiscalCouponCard", "The receipt could not be made: %1").arg(error);
}

// The label column and the values in the figure style.
QWidget* factRows(const QList<Fact>& facts, int labelWidth)
{
    // Created without a parent; the layout that the caller adds it to takes it over.
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // The spare width goes to the values, so the labels keep their fixed width and long values
    // wrap beside them.
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const Fact& fact : facts) {
        auto* label = styledLabel(fact.label, "bodySmall", "muted");
        label->setFixedWidth(labelWidth);
        grid->addWidget(label, row, 0);
        auto* value = styledLabel(FactsCard::shownValue(fact.value), "mono");
        // The name contains the translated label, so for most rows it changes with the language.
        value->setObjectName(QStringLiteral("fact-") + fact.label);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        grid->addWidget(value, row, 1);
        ++row;
    }
    return holder;
}

QString replyText(const Row& reply, const char* key)
{
    // The contains() test has to come first: reading a missing key through operator[] of a const
    // JSON object is undefined.
    if (!reply.is_object() || !reply.contains(key))
        return {};
    const Row& value = reply[key];
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Unsigned is tested before integer because is_number_integer() is true for unsigned values
    // too, and one above the qint64 range would come out wrong through the signed branch.
    if (value.is_number_unsigned())
        return QString::number(value.get<quint64>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return QString::number(value.get<double>());
    // Null, booleans, arrays and nested objects count as no text.
    return {};
}

// Cents as the authority's citizen app shows them: 4720 → "47,20 €".
QString replyMoney(const Row& reply, const char* key)
{
    if (!reply.is_object() || !reply.contains(key) || !reply[key].is_number())
        return {};
    // QString::number() writes a point whatever the system locale is, so replacing it is enough to
    // get the comma. Thousands are not grouped: 472000 becomes "4720,00 €", and -250 becomes
    // "-2,50 €".
    return QString::number(reply[key].get<double>() / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" €");
}

} // namespace

// The coupon's QR code on white, whole pixels per module so that a phone reads it off the screen.
class CouponQr : public QWidget {
public:
    static constexpr int codeSize = 96;
    static constexpr int margin = 6;
    // The widget is a fixed square of 96 + 2 * 6 = 108 pixels, which leaves a white border around
    // the code.
    CouponQr() { setFixedSize(codeSize + 2 * margin, codeSize + 2 * margin); }
    void setText(const QString& text)
    {
        // An unchanged text is skipped just when it already has modules; a text that could not be
        // encoded is tried again on each call.
        if (text == text_ && !modules_.empty())
            return;
        text_ = text;
        // Cleared before encoding, so that a text that fails does not leave the previous coupon's
        // code on show.
        modules_.clear();
        try {
            modules_ = qrModules(text, QrLevel::medium);
        } catch (const AppException&) {
            // A text no code can hold leaves the box empty; the receipt reports it when printed.
        }
        update();
    }
    bool hasCode() const { return !modules_.empty(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::of(this).colors().outlineVariant, 1));
        painter.setBrush(Qt::white);
        // The half-pixel inset puts the one-pixel pen on whole pixels and keeps the outline inside
        // the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // Smoothing helps the rounded frame but would blur the edges between modules, so it is
        // switched off before the code is drawn.
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintQrModules(painter, modules_, rect(), codeSize, Qt::black);
    }

private:
    QString text_;
    std::vector<std::vector<bool>> modules_;
};

// Falls back to the first till when none has the coupon's device id, and gives nothing just for an
// empty list. The card can therefore print as soon as the company has some till, whereas
// showCouponPreview() insists on a matching id.
std::optional<FiscalDevice> couponTill(const FiscalCoupon& coupon, const QList<FiscalDevice>& tills)
{
    for (const FiscalDevice& till : tills)
        if (till.id == coupon.deviceId)
            return till;
    if (tills.isEmpty())
        return std::nullopt;
    return tills.first();
}

QList<Fact> atkVerifyFacts(const Row& reply, const AppL10n& l10n)
{
    QList<Fact> facts {{l10n.translate("FiscalCouponCard", "Business"), replyText(reply, "BusinessName")},
                       {QStringLiteral("NUI"), replyText(reply, "BusinessID")},
                       {l10n.translate("FiscalCouponCard", "Fiscal coupon"), replyText(reply, "CouponID")},
                       {l10n.translate("FiscalCouponCard", "Total"), replyMoney(reply, "Total")},
                       {QStringLiteral("TVSH"), replyMoney(reply, "TotalTax")}};
    // The authority's answer: a time that is no whole number of seconds within range is left out.
    const std::optional<qint64> seconds = reply.is_object() && reply.contains("Time") ? wholeOf<qint64>(reply["Time"]) : std::nullopt;
    // Without usable seconds this is a default QDateTime, which is invalid, so the one check below
    // also covers a missing time.
    const QDateTime time = seconds ? QDateTime::fromSecsSinceEpoch(*seconds) : QDateTime();
    if (time.isValid())
        facts.append({l10n.translate("FiscalCouponCard", "Time"), formatDateTime(time.toLocalTime())});
    return facts;
}

FiscalCouponCard::FiscalCouponCard(FiscalCoupon coupon, Company company, std::optional<FiscalCoupon> referenced, QWidget* parent)
    : ConsumerWidget(parent)
    , coupon_(std::move(coupon))
    , company_(std::move(company))
    , referenced_(std::move(referenced))
{
    setObjectName(QStringLiteral("fiscalCouponCard"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(10);
    heading_ = styledLabel(QString(), "titleMedium");
    heading_->setObjectName(QStringLiteral("couponHeading"));
    headingRow->addWidget(heading_);
    pill_ = new AppPill(QString(), PillTone::neutral);
    pill_->setObjectName(QStringLiteral("couponStatus"));
    headingRow->addWidget(pill_);
    headingRow->addStretch(1);
    column->addLayout(headingRow);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    // Holds the single facts block, which showFacts() throws away and makes anew on each build;
    // the stretch gives it the width left beside the fixed QR box.
    factsSlot_ = new QVBoxLayout;
    factsSlot_->setContentsMargins(0, 0, 0, 0);
    body->addLayout(factsSlot_, 1);
    qr_ = new CouponQr;
    qr_->setObjectName(QStringLiteral("couponQr"));
    body->addWidget(qr_, 0, Qt::AlignTop);
    column->addLayout(body);

    receiptError_ = styledLabel(QString(), "bodySmall");
    receiptError_->setObjectName(QStringLiteral("receiptError"));
    receiptError_->setWordWrap(true);
    // Hidden until a print fails; printReceipt() is what shows it and hides it again.
    receiptError_->setVisible(false);
    column->addWidget(receiptError_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    print_ = new QPushButton;
    print_->setObjectName(QStringLiteral("printCoupon"));
    print_->setProperty("variant", QStringLiteral("outlined"));
    verify_ = new QPushButton;
    verify_->setObjectName(QStringLiteral("verifyCoupon"));
    verify_->setProperty("variant", QStringLiteral("outlined"));
    resend_ = new QPushButton;
    resend_->setObjectName(QStringLiteral("resendCoupon"));
    resend_->setProperty("variant", QStringLiteral("filled"));
    for (QPushButton* button : {print_, verify_, resend_}) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(content));

    // The card is the context of the connection, so the callback is dropped if the card goes away
    // first. The coroutine itself may still be running then, which is why it checks for the card
    // on its own.
    connect(print_, &QPushButton::clicked, this, [this] { QCoro::connect(printReceipt(), this, [] {}); });
    connect(verify_, &QPushButton::clicked, this, [this] { QCoro::connect(verify(), this, [] {}); });
    connect(resend_, &QPushButton::clicked, this, [this] {
        // The container is looked up at the click, and without one the click does nothing. The
        // result is ignored here; build() disables the button while the controller reports that it
        // is loading.
        if (ProviderContainer* container = providerContainerOf(this))
            QCoro::connect(container->notifier(fiscalControllerProvider).retry(coupon_), this, [](bool) {});
    });
}

void FiscalCouponCard::setCoupon(const FiscalCoupon& coupon, const std::optional<FiscalCoupon>& referenced)
{
    // Both coupons are compared by value, so passing in equal data again does not rebuild the
    // card. The company from the constructor is left as it is.
    if (coupon == coupon_ && referenced == referenced_)
        return;
    coupon_ = coupon;
    referenced_ = referenced;
    markNeedsBuild();
}

void FiscalCouponCard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AsyncValue<QList<FiscalDevice>> tills = ref.watch(fiscalDevicesStreamProvider);
    const bool busy = ref.watch(fiscalControllerProvider).isLoading();
    // Has to be set before showFacts() and the button rules below, which read it. While the stream
    // has no value the list is empty, so the SEF row and the print and verify buttons stay away
    // until a till arrives.
    till_ = couponTill(coupon_, tills.valueOr({}));
    const AppColors colors = AppTheme::of(this).colors();

    heading_->setText(coupon_.isCancel() ? l10n->translate("FiscalCouponCard", "Cancellation coupon")
                                         : l10n->translate("FiscalCouponCard", "Fiscal coupon"));
    if (coupon_.isFiscalized()) {
        pill_->setLabel(l10n->translate("FiscalCouponCard", "Reported to ATK"));
        pill_->setTone(PillTone::success);
    } else if (coupon_.isOffline()) {
        pill_->setLabel(l10n->translate("FiscalCouponCard", "OFFLINE · not yet reported"));
        pill_->setTone(PillTone::warning);
    } else {
        // This is the remaining case: a coupon that is neither fiscalized nor offline is shown as
        // rejected, whatever its status text says.
        pill_->setLabel(l10n->translate("FiscalCouponCard", "Rejected by ATK"));
        pill_->setTone(PillTone::danger);
    }
    showFacts(*l10n);
    qr_->setText(coupon_.qrCode);

    print_->setText(l10n->translate("FiscalCouponCard", "Print coupon"));
    print_->setIcon(iconOf(AppIcon::print, colors.primary, 18));
    print_->setVisible(till_.has_value());
    verify_->setText(l10n->translate("FiscalCouponCard", "Verify at ATK"));
    verify_->setIcon(iconOf(AppIcon::verified, colors.primary, 18));
    // Offered for a reported coupon of a till that is not in production, which agrees with the
    // test environment named in the dialog's note.
    verify_->setVisible(till_ && !till_->isProduction() && coupon_.isFiscalized());
    resend_->setText(l10n->translate("FiscalCouponCard", "Resend"));
    resend_->setIcon(iconOf(AppIcon::refresh, QColor(0x24, 0x27, 0x2B), 18));
    // Covers offline and rejected coupons alike, since both are not yet fiscalized.
    resend_->setVisible(!coupon_.isFiscalized());
    resend_->setEnabled(!busy);
    receiptError_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 8px 10px;")
                                     .arg(colors.onErrorContainer.name(), colors.errorContainer.name()));
}

void FiscalCouponCard::showFacts(const AppL10n& l10n)
{
    // The numbers are padded to a fixed width, so coupon 42 shows as 0000000042 and daily number 7
    // as 0007.
    QList<Fact> facts {{l10n.translate("FiscalCouponCard", "Coupon no."), zeroPadded(coupon_.couponId, 10)},
                       {l10n.translate("FiscalCouponCard", "Daily no."), zeroPadded(coupon_.dailyNo, 4)},
                       {QStringLiteral("NUIKF"), coupon_.verificationNo},
                       {l10n.translate("FiscalCouponCard", "Date"), formatDateTime(coupon_.issuedAt)}};
    if (coupon_.transactionNo)
        facts.append({l10n.translate("FiscalCouponCard", "ATK transaction"), *coupon_.transactionNo});
    if (till_)
        facts.append({l10n.translate("FiscalCouponCard", "SEF identifier"), till_->sefIdentifier()});
    if (coupon_.isCancel()) {
        facts.append({l10n.translate("FiscalCouponCard", "Document"), zeroPadded(coupon_.referenceNo, 10)});
        if (!coupon_.reason.isEmpty())
            facts.append({l10n.translate("FiscalCouponCard", "Reason (recorded)"), coupon_.reason});
    }
    // The rows differ from coupon to coupon, so the block is replaced as a whole. Without the
    // delete, the old rows would stay in the slot above the new ones.
    delete facts_;
    facts_ = new QWidget;
    auto* column = new QVBoxLayout(facts_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(factRows(facts, 130));
    if (!coupon_.error.isEmpty()) {
        auto* error = styledLabel(coupon_.error, "bodySmall");
        error->setObjectName(QStringLiteral("couponError"));
        error->setWordWrap(true);
        error->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().error.name()));
        column->addWidget(error);
    }
    factsSlot_->addWidget(facts_);
}

QCoro::Task<> FiscalCouponCard::printReceipt()
{
    if (!till_)
        co_return;
    // The card can be destroyed while printing is awaited; this pointer then turns null, whereas
    // the bare this would dangle.
    const QPointer<FiscalCouponCard> self(this);
    const auto l10n = l10nFor(this);
    const std::shared_ptr<PdfService> service = pdfServiceFor(this);
    // Copied before the first wait because setCoupon() or a build may change the members
    // meanwhile, and the print should keep to the coupon that was clicked.
    const Company company = company_;
    const FiscalCoupon coupon = coupon_;
    const FiscalDevice till = *till_;
    const std::optional<FiscalCoupon> referenced = referenced_;
    // Only the sale's own receipt is printed again as a copy; a cancellation or a return prints as issued.
    const bool copy = coupon.type == QLatin1String("sale");
    // Captures by value, so the layout can be run later without the card. The page setup it is
    // handed is ignored.
    const PdfLayout layout = [company, copy, coupon, till, referenced](PdfPageSetup) {
        return FiscalReceiptPdf::buildInBackground(company, copy, coupon, till, referenced);
    };
    QString error;
    try {
        QCoro::Task<bool> printing = service->print(this, documentName(coupon), layout);
        // The bool result is dropped; an exception is what counts as a failure to report.
        co_await std::move(printing);
    } catch (...) {
        error = errorMessageOf(std::current_exception());
    }
    if (!self)
        co_return;
    receiptError_->setText(error.isEmpty() ? QString() : receiptFailed(*l10n, error));
    // A print that succeeds also clears the message left by an earlier failed one.
    receiptError_->setVisible(!error.isEmpty());
}

QCoro::Task<> FiscalCouponCard::verify()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // The request to the authority may take longer than the card lives; in that case the answer is
    // discarded and no dialog opens.
    const QPointer<FiscalCouponCard> self(this);
    const auto l10n = container->read(appL10nProvider);
    const std::shared_ptr<FiscalService> service = container->read(fiscalServiceProvider);
    Row reply;
    QString error;
    try {
        QCoro::Task<Row> asking = service->verifyAtAtk(coupon_);
        reply = co_await std::move(asking);
    } catch (...) {
        // A failure does not end the action: its text goes into the same dialog, which then shows
        // the error in place of the facts.
        error = errorMessageOf(std::current_exception());
    }
    if (!self)
        co_return;
    const AppL10n& t = *l10n;
    const AppColors colors = AppTheme::of(this).colors();
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("verifyCouponDialog"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(12);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("verifyIcon"));
    // A theme without a valid tertiary colour uses the secondary one for the success icon.
    const QColor ink = error.isEmpty() ? (colors.tertiary.isValid() ? colors.tertiary : colors.secondary) : colors.error;
    icon->setPixmap(iconOf(error.isEmpty() ? AppIcon::verified : AppIcon::error, ink, 40).pixmap(40, 40));
    column->addWidget(icon);
    const QString title = error.isEmpty() ? t.translate("FiscalCouponCard", "ATK knows this coupon")
                                          : t.translate("FiscalCouponCard", "ATK did not confirm the coupon");
    dialog->setWindowTitle(title);
    auto* heading = styledLabel(title, "titleLarge");
    heading->setObjectName(QStringLiteral("questionTitle"));
    column->addWidget(heading);
    if (error.isEmpty()) {
        column->addWidget(factRows(atkVerifyFacts(reply, t), 110));
        auto* note = styledLabel(t.translate("FiscalCouponCard", "This is how ATK reads the QR code, as the citizen app does (test environment)."),
                                 "bodySmall", "muted");
        note->setObjectName(QStringLiteral("verifyNote"));
        note->setWordWrap(true);
        column->addWidget(note);
    } else {
        auto* text = styledLabel(error, "bodyMedium");
        text->setObjectName(QStringLiteral("verifyError"));
        text->setWordWrap(true);
        column->addWidget(text);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(t.translate("FiscalCouponCard", "Close"));
    close->setObjectName(QStringLiteral("close"));
    close->setProperty("variant", QStringLiteral("text"));
    // With autoDefault left on, Enter in a QDialog could press this button.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    column->addLayout(row);
    // Leaves room at the window's edges: a window 400 wide gives 368, and from 452 upwards the
    // minimum stays at 420.
    dialog->setMinimumWidth(qMin(420, window()->width() - 32));
    QPointer<QDialog> shown(dialog);
    showScrimBehind(dialog);
    // open() returns at once, unlike exec(), so no nested event loop runs; the coroutine waits on
    // DialogEnd below instead.
    dialog->open();
    DialogEnd ending(dialog);
    co_await ending;
    // The dialog is a child of the card and dies with it, hence the check. If the card lives on,
    // the closed dialog has to be deleted here, or it would remain as a hidden child.
    if (shown)
        shown->deleteLater();
}

namespace {

// The receipt's page as a picture as wide as the dialog allows, scrolled when it is longer.
QWidget* receiptPages(const QByteArray& bytes, int width)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("couponPages"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const PdfPages pages(bytes);
    for (int i = 0; i < pages.count(); ++i) {
        const QSizeF size = pages.pageSize(i);
        // PDF sizes are in points, 72 to the inch. A page 200 wide in a width of 372 has scale
        // 1.86 and is rendered at 267.84 dpi, giving 744 pixels, which show as 372 at ratio 2. A
        // page without width keeps scale 1 and avoids the division by zero.
        const double scale = size.width() > 0 ? width / size.width() : 1.0;
        const double ratio = 2.0; // sharp on high-density screens too
        QImage image = pages.render(i, 72.0 * scale * ratio);
        // Without the ratio the label would show the picture at twice the intended width.
        image.setDevicePixelRatio(ratio);
        auto* page = new QLabel;
        page->setObjectName(QStringLiteral("couponPage"));
        page->setPixmap(QPixmap::fromImage(image));
        page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column->addWidget(page);
    }
    column->addStretch(1);
    scroll->setWidget(holder);
    // Lets the holder follow the width of the viewport, so the pages stay centred in it.
    scroll->setWidgetResizable(true);
    return scroll;
}

} // namespace

// Works in three steps: find the coupon's till, build the receipt, then show it. A missing
// context, container or till ends it silently, while a receipt that cannot be built is reported in
// a snack bar and no dialog opens.
QCoro::Task<> showCouponPreview(QWidget* context, FiscalCoupon coupon, Company company)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const QPointer<QWidget> caller(context);
    const auto l10n = container->read(appL10nProvider);
    const std::shared_ptr<PdfService> service = pdfServiceFor(context);
    std::optional<FiscalDevice> till;
    try {
        const auto repository = container->read(fiscalDevicesRepositoryProvider);
        // Takes the first list the stream delivers; later changes to the tills do not reach an
        // open preview.
        QCoro::Task<QList<FiscalDevice>> reading = firstValueOf(repository->watch(company.id));
        const QList<FiscalDevice> tills = co_await std::move(reading);
        for (const FiscalDevice& candidate : tills)
            if (candidate.id == coupon.deviceId)
                till = candidate;
    } catch (...) {
        // Tills that cannot be read leave nothing to show, as a coupon of an unknown till does.
    }
    // The caller may have gone during the wait, so it is tested here and again after the receipt
    // is built, before it is used as a parent.
    if (!till || !caller)
        co_return;
    QByteArray bytes;
    QString error;
    try {
        // The preview asks for the copy whatever the coupon's type, whereas printReceipt() does so
        // for sales alone, and it passes no referenced coupon.
        QCoro::Task<QByteArray> building = FiscalReceiptPdf::buildInBackground(company, true, coupon, *till);
        bytes = co_await std::move(building);
    } catch (...) {
        error = errorMessageOf(std::current_exception());
    }
    if (!caller)
        co_return;
    if (!error.isEmpty()) {
        showSnackBar(caller, receiptFailed(*l10n, error));
        co_return;
    }

    const AppL10n& t = *l10n;
    QWidget* window = caller->window();
    auto* dialog = new QDialog(caller);
    dialog->setObjectName(QStringLiteral("couponPreview"));
    dialog->setWindowTitle(documentName(coupon));
    dialog->setAttribute(Qt::WA_StyledBackground);
    dialog->setStyleSheet(QStringLiteral("#couponPreview { background: rgba(0, 0, 0, 222); }"));
    const int width = qMin(420, window->width() - 32);
    const int height = qMin(820, window->height() - 32);
    dialog->resize(width, height);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(12);
    QWidget* pages = nullptr;
    try {
        // At a dialog width of 420 the pictures are 372 wide: the margins take 32 and 16 stay
        // spare. Horizontal scrolling is off, so a wider picture would be cut. Should the bytes
        // not render, the error text takes the place of the pages and the dialog still opens.
        pages = receiptPages(bytes, width - 48);
    } catch (...) {
        pages = styledLabel(receiptFailed(t, errorMessageOf(std::current_exception())), "bodyMedium");
    }
    column->addWidget(pages, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(t.translate("FiscalCouponCard", "Close"));
    close->setObjectName(QStringLiteral("close"));
    close->setProperty("variant", QStringLiteral("text"));
    close->setStyleSheet(QStringLiteral("QPushButton { color: white; }"));
    auto* print = new QPushButton(iconOf(AppIcon::print, QColor(0x24, 0x27, 0x2B), 18), t.translate("FiscalCouponCard", "Print coupon"));
    print->setObjectName(QStringLiteral("printCoupon"));
    print->setProperty("variant", QStringLiteral("filled"));
    for (QPushButton* button : {close, print}) {
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    column->addLayout(row);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    const QString name = documentName(coupon);
    // The lambda holds its own bytes and service, so the print button sends the very receipt on
    // show and does not build it again.
    QObject::connect(print, &QPushButton::clicked, dialog, [service, dialog, name, bytes] {
        // The preview stays open while the receipt prints.
        QCoro::connect(service->print(dialog, name, fixedPdfLayout(bytes)), dialog, [](bool) {});
    });
    QPointer<QDialog> shown(dialog);
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog);
    co_await ending;
    // The dialog belongs to the caller's widget and may already have been deleted with it.
    if (shown)
        shown->deleteLater();
}

} // namespace merivane
