/*
 * Builds a card of four fixed steps and marks each one as accepted or pending from the company,
 * its till, whether it has coupons and the unit number typed. The constructor lays the steps out
 * in order, and addStep appends each step's circle and pill to two lists that refreshSteps later
 * reads by index. setCompany takes in new records and runs refreshSteps, as does a change of the
 * unit field. saveCode, started by Enter, the save button or leaving the code field, writes the
 * code through the repository and keeps the stored company for the next write.
 */
#include "features/fiscal/presentation/fiscal_guide_card.h"

#include "core/async/errors.h"
#include "core/config/app_config.h"
#include "core/data/versioned_update.h"
#include "core/l10n/widget_l10n.h"
#include "core/platform/url_launcher.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/data/newest_companies.h"
#include "features/fiscal/domain/fiscal_registration.h"
#include "features/fiscal/presentation/fiscal_status_card.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {
constexpr AppIcon routeIcon = AppIcon(0xeaf1);
} // namespace

// The order matters: the widgets of a step are made before addStep places them, and refreshSteps
// comes last. unit_, goToForm_ and issueSale_ have no initialiser in the class, and refreshSteps
// uses all three, so nothing may call it before they are set.
FiscalGuideCard::FiscalGuideCard(const AppL10n& t, std::function<void(const QString&)> onGoToForm, QWidget* parent)
    : QWidget(parent)
    , onGoToForm_(std::move(onGoToForm))
{
    setObjectName(QStringLiteral("fiscalGuideCard"));
    // A subclass of QWidget paints a stylesheet background when this attribute is set; without it
    // the card's fill and border would be missing.
    setAttribute(Qt::WA_StyledBackground);
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    // The id selector keeps the fill and border on the card; a bare rule would pass them on to its
    // child widgets as well.
    setStyleSheet(QStringLiteral("#fiscalGuideCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
                      .arg(c.surfaceContainerLow.name(), c.outlineVariant.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(12);

    addTitle(column, t);

    // Step 1: the code from EDI, saved onto the company.
    QWidget* codeBody = makeCodeBody(t, c);
    // The host in the hint comes from the same address that the "Open EDI" button opens, so the
    // two agree.
    addStep(column, 1, t.translate("FiscalGuideCard", "Request for fiscalisation in EDI"),
                    t.translate("FiscalGuideCard", "At %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK gives the unique fiscalisation code; write it here.")
                        .arg(AppConfig::ediPortalUrl().host()),
                    codeBody, nullptr);
    column->addWidget(divider(c));

    // Step 2: the unit number, the form's own.
    unit_ = new QLineEdit(this);
    unit_->setObjectName(QStringLiteral("guideUnit"));
    unit_->setPlaceholderText(t.translate("FiscalGuideCard", "Unit number"));
    unit_->setFixedWidth(200);
    unit_->setInputMethodHints(Qt::ImhDigitsOnly);
    // textChanged also fires when the text is set by code, so a number mirrored here from the form
    // refreshes the steps just as a typed one does.
    connect(unit_, &QLineEdit::textChanged, this, [this] { refreshSteps(); });
    addStep(column, 2, t.translate("FiscalGuideCard", "Unit number from ARBK"),
                    t.translate("FiscalGuideCard", "The number of the business unit (the shop) in the ARBK register; 1 for a single unit."),
                    unit_, nullptr);
    column->addWidget(divider(c));

    goToForm_ = new QPushButton(iconOf(AppIcon::arrowDownward, c.onSecondaryContainer, 18), t.translate("FiscalGuideCard", "Go to the form"), this);
    goToForm_->setObjectName(QStringLiteral("guideGoToForm"));
    connect(goToForm_, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, hence the check. The code is passed as it
        // stands in the field, trimmed, whether saved or not; the unit number is not passed, since
        // the page mirrors that field.
        if (onGoToForm_)
            onGoToForm_(code_->text().trimmed());
    });
    addStep(column, 3, t.translate("FiscalGuideCard", "Register the point of sale"),
                    t.translate("FiscalGuideCard", "The form below, prefilled with the code and the unit; ATK signs the certificate of this till."),
                    nullptr, goToForm_);
    column->addWidget(divider(c));

    issueSale_ = new QPushButton(iconOf(AppIcon::receipt, c.onSecondaryContainer, 18), t.translate("FiscalGuideCard", "Issue a sale"), this);
    issueSale_->setObjectName(QStringLiteral("guideIssueSale"));
    connect(issueSale_, &QPushButton::clicked, this, [this] {
        // The container is looked up at the click, not when the card is built, because the card is
        // made before it has its place in the window. With none found the click does nothing.
        if (ProviderContainer* container = providerContainerOf(this))
            container->read(goRouterProvider)->goNamed(toName(AppRoute::saleNew));
    });
    addStep(column, 4, t.translate("FiscalGuideCard", "Print the first coupon"),
                    t.translate("FiscalGuideCard", "Issue a sales invoice with its fiscal coupon and check the QR at ATK."),
                    nullptr, issueSale_);
    for (QPushButton* tonal : {goToForm_, issueSale_})
        tonal->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 18px; padding: 8px 16px; }")
                                 .arg(c.secondaryContainer.name(), c.onSecondaryContainer.name()));
    // Gives the pills their first text and tone and hides the button that does not apply yet;
    // before setCompany it works from a default company with no till.
    refreshSteps();
}

// The route icon, the title and the line under it.
void FiscalGuideCard::addTitle(QVBoxLayout* column, const AppL10n& t)
{
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setPixmap(iconOf(routeIcon, FiscalStatusCard::amber, 22).pixmap(22, 22));
    titleRow->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(t.translate("FiscalGuideCard", "How to get fiscalised"), "titleMedium", nullptr, this));
    titles->addWidget(styledLabel(t.translate("FiscalGuideCard", "Four steps, in order; each turns green when done."),
                                  "bodySmall", "muted", this));
    titleRow->addLayout(titles, 1);
    column->addLayout(titleRow);
}

QFrame* FiscalGuideCard::divider(const AppColors& c)
{
    // The frame has no shape set, so what shows is its one-pixel-high background.
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
    return line;
}

// One step: the circle with its number or a check, the title with its pill, the hint, the body
// and the action.
void FiscalGuideCard::addStep(QVBoxLayout* column, int number, const QString& title, const QString& hint, QWidget* body, QWidget* action)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* circle = new QLabel(QString::number(number), this);
    circle->setObjectName(QStringLiteral("guideCircle%1").arg(number));
    circle->setFixedSize(28, 28);
    circle->setAlignment(Qt::AlignCenter);
    // Step n is found at index n - 1 here and in pills_, so addStep must run once per step, in the
    // order 1 to 4.
    circles_ << circle;
    row->addWidget(circle, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->addWidget(styledLabel(title, "titleSmall", nullptr, this), 1);
    // Starts without text; refreshSteps sets the label and the tone.
    auto* pill = new AppPill(QString(), PillTone::warning, AppIcon::none, this);
    pill->setObjectName(QStringLiteral("guideStep%1").arg(number));
    pills_ << pill;
    head->addWidget(pill);
    texts->addLayout(head);
    auto* hintLabel = styledLabel(hint, "bodySmall", "muted", this);
    hintLabel->setWordWrap(true);
    texts->addWidget(hintLabel);
    if (body) {
        texts->addSpacing(8);
        texts->addWidget(body);
    }
    if (action) {
        texts->addSpacing(8);
        // With left alignment the button keeps its own width instead of filling the column.
        texts->addWidget(action, 0, Qt::AlignLeft);
    }
    row->addLayout(texts, 1);
    column->addLayout(row);
}

// Step 1's body: the code field with its save button and spinner, the EDI button and the error line.
QWidget* FiscalGuideCard::makeCodeBody(const AppL10n& t, const AppColors& c)
{
    auto* codeRow = new QWidget(this);
    auto* codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(8);
    code_ = new QLineEdit(codeRow);
    code_->setObjectName(QStringLiteral("guideCode"));
    code_->setPlaceholderText(t.translate("FiscalGuideCard", "Unique fiscalisation code"));
    // Focus leaving the field reaches eventFilter, which saves. After Enter, that second call
    // finds the write still running or the code already stored and returns at once; after a failed
    // save it tries again.
    code_->installEventFilter(this);
    connect(code_, &QLineEdit::returnPressed, this, [this] { saveCode(); });
    save_ = new QToolButton(code_);
    save_->setObjectName(QStringLiteral("guideSaveCode"));
    save_->setToolTip(t.translate("FiscalGuideCard", "Save"));
    save_->setIcon(iconOf(AppIcon::save, c.primary, 18));
    save_->setAutoRaise(true);
    save_->setCursor(Qt::PointingHandCursor);
    connect(save_, &QToolButton::clicked, this, [this] { saveCode(); });
    spinner_ = new ButtonSpinner(code_, 16, c.primary);
    spinner_->hide();
    // A layout set on the line edit itself puts the button and the spinner inside the field, and
    // the stretch pushes them to its right edge. They take turns there: saveCode hides one and
    // shows the other.
    auto* trailing = new QHBoxLayout(code_);
    trailing->setContentsMargins(0, 0, 6, 0);
    trailing->addStretch(1);
    trailing->addWidget(save_);
    trailing->addWidget(spinner_);
    codeLayout->addWidget(code_, 1);
    auto* edi = new QPushButton(iconOf(AppIcon::openInNew, c.primary, 18), t.translate("FiscalGuideCard", "Open EDI"), codeRow);
    edi->setObjectName(QStringLiteral("guideOpenEdi"));
    connect(edi, &QPushButton::clicked, this, [this] {
        // The address comes from the settings, never from a row.
        if (ProviderContainer* container = providerContainerOf(this))
            container->read(urlLauncherProvider)->open(AppConfig::ediPortalUrl());
    });
    codeLayout->addWidget(edi);
    auto* codeBody = new QWidget(this);
    auto* codeColumn = new QVBoxLayout(codeBody);
    codeColumn->setContentsMargins(0, 0, 0, 0);
    codeColumn->addWidget(codeRow);
    error_ = new QLabel(codeBody);
    error_->setObjectName(QStringLiteral("guideCodeError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(c.error.name()));
    error_->hide();
    codeColumn->addWidget(error_);
    return codeBody;
}

// Takes over the newest records and redraws the steps. The first call also opens the way for
// saveCode, which does nothing until hasCompany_ is true.
void FiscalGuideCard::setCompany(const Company& company, const std::optional<FiscalDevice>& device, bool hasCoupons)
{
    // A code saved elsewhere shows up; typing is not overwritten by unrelated changes.
    const bool codeChanged = !hasCompany_ || company.fiscalizationCode != company_.fiscalizationCode;
    // codeChanged compares with the company held so far, so it must be worked out before company_
    // is replaced. With "A1" held and "A12" half typed, a record that changes just the name leaves
    // "A12" alone, while one with the code "B7" replaces it. Equal text is skipped because setText
    // would move the cursor to the end.
    if (codeChanged && code_->text() != company.fiscalizationCode)
        code_->setText(company.fiscalizationCode);
    company_ = company;
    device_ = device;
    hasCoupons_ = hasCoupons;
    hasCompany_ = true;
    refreshSteps();
}

// Reads the pill's label, so the answer is in the language shown; a step outside 1 to 4 gives an
// empty string.
QString FiscalGuideCard::stepState(int step) const
{
    return step >= 1 && step <= pills_.size() ? pills_[step - 1]->label() : QString();
}

void FiscalGuideCard::refreshSteps()
{
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const FiscalGuideSteps steps = fiscalGuideSteps(company_, device_, hasCoupons_, unit_->text());
    // In step order, as circles_ and pills_ are: done[2], the till, belongs to step 3.
    const bool done[] = {steps.code, steps.unit, steps.till, steps.coupon};
    QColor lightAmber = FiscalStatusCard::amber;
    lightAmber.setAlphaF(0.22);
    for (int i = 0; i < 4 && i < pills_.size(); ++i) {
        pills_[i]->setLabel(done[i] ? t.translate("FiscalGuideCard", "Accepted") : t.translate("FiscalGuideCard", "Pending"));
        pills_[i]->setTone(done[i] ? PillTone::success : PillTone::warning);
        circles_[i]->setText(done[i] ? QStringLiteral("✓") : QString::number(i + 1));
        // HexArgb keeps the 22 % opacity in the colour's name; plain name() would drop it and give
        // solid amber. The radius of 14 is half of the circle's 28 pixels, which makes it round.
        circles_[i]->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 14px; font-weight: 700; }")
                                       .arg(done[i] ? c.tertiaryContainer.name() : lightAmber.name(QColor::HexArgb),
                                            done[i] ? c.onTertiaryContainer.name() : c.onSurface.name()));
    }
    // Without a till the unit can be edited and step 3 offers the form. With a till the unit is
    // locked, and step 4's button shows until there is a coupon; with both, neither button shows.
    unit_->setEnabled(!device_);
    goToForm_->setVisible(!device_);
    issueSale_->setVisible(device_.has_value() && !hasCoupons_);
}

bool FiscalGuideCard::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the field saves what was typed.
    if (watched == code_ && event->type() == QEvent::FocusOut)
        saveCode();
    // The event is passed on, not swallowed, so the line edit still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

// The signal handlers drop the returned task: a QCoro task starts at once and runs on without its
// handle. Failures of the write are therefore caught inside, as those callers await nothing.
QCoro::Task<> FiscalGuideCard::saveCode()
{
    const QString code = code_->text().trimmed();
    ProviderContainer* container = providerContainerOf(this);
    // Trimming comes first, so " A1 " over a stored "A1" counts as unchanged and writes nothing.
    // saving_ keeps a second trigger from starting another write while one runs.
    if (!hasCompany_ || saving_ || !container || code == company_.fiscalizationCode)
        co_return;
    // The card can be destroyed while the write is awaited; after that its members are reached
    // through self, not this.
    const QPointer<FiscalGuideCard> self(this);
    saving_ = true;
    save_->hide();
    spinner_->show();
    error_->hide();
    Company changed = company_;
    changed.fiscalizationCode = code; // an empty code clears it
    std::optional<QString> failure;
    std::optional<Company> stored;
    try {
        // Only the code is written, on the company as this card read it.
        const std::shared_ptr<CompaniesRepository> repository = container->read(companiesRepositoryProvider);
        // Held by shared pointers in the coroutine, the repository and this object stay alive if
        // the card goes during the wait, and the container is not needed again. The stored company
        // is thus reported even when the card is gone.
        const std::shared_ptr<NewestCompanies> newest = container->read(newestCompaniesProvider);
        QCoro::Task<Company> writing = repository->update(company_, changed);
        stored = co_await std::move(writing);
        newest->wrote(*stored);
    } catch (...) {
        // An exception from wrote lands here as well, so stored and failure can both be set.
        failure = userMessageOf(std::current_exception(), *l10nFor(self ? self.data() : nullptr));
    }
    if (!self)
        co_return;
    self->saving_ = false;
    // setCompany may have brought in another company during the wait; the id check keeps this
    // result from replacing it.
    if (stored && stored->id == self->company_.id)
        self->company_ = *stored; // a second change starts from what this one stored
    self->spinner_->hide();
    self->save_->show();
    // A failed save keeps the typed code and says why.
    if (failure) {
        self->error_->setText(*failure);
        self->error_->show();
    }
}

} // namespace merivane
