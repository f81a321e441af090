/*
 * Runs a company's fiscal page: other users get a status card with the log export, staff get the
 * registration form and guide as well. Two subscriptions keep the company's device and whether it
 * has coupons, and mark the screen for a new build. The build combines them with the companies,
 * the staff flag and the controller's state, and picks one of four stacked pages. buildUi makes
 * the widgets for the current language and must have run before any field is used. submit checks
 * the form and hands it to the controller, whose loading state returns through build as busy_.
 */
#include "features/fiscal/presentation/fiscal_screen.h"

#include <algorithm>

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/actions/fiscal_controller.h"
#include "features/fiscal/presentation/fiscal_guide_card.h"
#include "features/fiscal/presentation/fiscal_status_card.h"
#include "features/fiscal/presentation/sef_log_dialog.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace merivane {

namespace {


// Indexes into stack_. They must keep the order in which buildUi adds the pages, or build would
// show the wrong one.
enum Page { loadingPage, emptyPage, statusLayout, registrationLayout };

// A small text box for a pasted PEM block. The font is set before the height is worked out,
// because the height is five of its lines plus 16: a line spacing of 13 gives 81 pixels.
QPlainTextEdit* pemField(const QString& objectName, QWidget* parent)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(objectName);
    QFont small = field->font();
    small.setPixelSize(11);
    field->setFont(small);
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 5 + 16);
    return field;
}

// Made hidden and empty; submit sets the text and shows or hides the line according to the
// problems it found.
QLabel* errorLine(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(parent).colors().error.name()));
    label->hide();
    return label;
}

} // namespace

// Turns the typed form into the request for the controller. Texts are trimmed and the numbers
// parsed on the way, so the form itself can keep exactly what was typed.
FiscalOnboarding onboardingOf(const FiscalRegistrationForm& form, const QString& companyId)
{
    FiscalOnboarding request;
    request.companyId = companyId;
    request.environment = form.environment;
    // A unit number that yields no value becomes 1, and the POS number below does the same.
    request.branchId = registrationNumberOf(form.unitNumber).value_or(1);
    request.posId = registrationNumberOf(form.posNumber).value_or(1);
    request.operatorId = form.operatorId.trimmed();
    request.location = form.location.trimmed();
    request.fiscalizationNo = form.fiscalizationNo.trimmed();
    // A blank application ID leaves the field of the request untouched instead of sending a number
    // for it.
    if (!form.applicationId.trimmed().isEmpty())
        request.applicationId = registrationNumberOf(form.applicationId);
    // Key and certificate go along in upload mode alone. Text pasted before the switch was turned
    // off again stays in the form but is not sent.
    if (form.uploadMode) {
        request.privateKeyPem = form.privateKeyPem.trimmed();
        request.certificatePem = form.certificatePem.trimmed();
    }
    return request;
}

FiscalScreen::FiscalScreen(QString companyId, bool inClientWorkspace, TillStaffOpener openTillStaff, QWidget* parent)
    : ConsumerWidget(parent)
    , companyId_(std::move(companyId))
    , inClientWorkspace_(inClientWorkspace)
    , openTillStaff_(std::move(openTillStaff))
{
    setObjectName(QStringLiteral("fiscalScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Tried here already, though a container may not be found yet; build tries again as long as
    // the device subscription is not active.
    watchOwnCompany();
}

// The page's widgets in the current language; a form already filled in keeps its values.
void FiscalScreen::buildUi(const AppL10n& t)
{
    // There is something to keep once a stack exists; on the first build this is empty and the
    // fields hold their defaults. It has to be read before the delete below, which destroys the
    // fields.
    const std::optional<FiscalRegistrationForm> typed = stack_ ? std::optional<FiscalRegistrationForm>(form()) : std::nullopt;
    // Deletes the pages with everything in them, so the members that point into the old stack must
    // all be assigned again below. The slots come back empty, and build fills them after this
    // returns.
    delete stack_;
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const QString exportText = t.translate("FiscalScreen", "Export the SEF log");
    // Makes one export button for each of the two layouts. The references it captures are used
    // during buildUi alone; the click handler keeps just the screen.
    const auto exportButton = [this, &c, &exportText](const QString& name) {
        auto* button = new QPushButton(iconOf(AppIcon::download, c.primary, 18), exportText);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this] {
            // Company and device are looked up at the click, so the handler needs no new
            // connection when the data changes, and does nothing while either is missing.
            if (company_ && device_)
                showSefLogExportDialog(this, companyId_, company_->name, *device_);
        });
        return button;
    };

    // Pages are added in the order of the Page enum: loading, not found, status, registration.
    stack_ = new QStackedWidget(this);
    auto* loading = new QWidget(stack_);
    loading->setObjectName(QStringLiteral("fiscalLoading"));
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* bar = new QProgressBar(loading);
    bar->setRange(0, 0);
    bar->setMaximumWidth(240);
    loadingColumn->addWidget(bar, 0, Qt::AlignCenter);
    stack_->addWidget(loading);
    auto* empty = new EmptyState(AppIcon::business, t.translate("FiscalScreen", "Company not found"),
                                 t.translate("FiscalScreen", "This company is not among your companies."),
                                 nullptr, stack_);
    empty->setObjectName(QStringLiteral("fiscalUnknownCompany"));
    stack_->addWidget(empty);

    // The status layout: the status card and, with a till, the export.
    auto* statusContent = new QWidget;
    auto* statusColumn = new QVBoxLayout(statusContent);
    statusColumn->setContentsMargins(0, 0, 0, 0);
    statusColumn->setSpacing(16);
    // Stays empty here; build puts a fresh status card into it for users who are not staff.
    statusSlot_ = new QVBoxLayout;
    statusColumn->addLayout(statusSlot_);
    statusExport_ = exportButton(QStringLiteral("fiscalExportStatus"));
    statusColumn->addWidget(statusExport_, 0, Qt::AlignLeft);
    statusColumn->addStretch(1);
    // Scrolled like the registration layout: a short window never squeezes the status card's steps
    // into each other.
    auto* statusScroll = new QScrollArea(stack_);
    statusScroll->setWidgetResizable(true);
    statusScroll->setFrameShape(QFrame::NoFrame);
    statusScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statusPage_ = new PageBody(statusContent, 720);
    statusPage_->setObjectName(QStringLiteral("fiscalStatusLayout"));
    statusScroll->setWidget(statusPage_);
    stack_->addWidget(statusScroll);

    // The registration layout.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(14);
    headerSlot_ = new QVBoxLayout;
    column->addLayout(headerSlot_);
    headerExport_ = exportButton(QStringLiteral("fiscalExportHeader"));
    // The header shows its actions again whenever it arranges them; the holder stays, the button
    // inside it follows the till.
    auto* exportHolder = new QWidget;
    auto* holderRow = new QHBoxLayout(exportHolder);
    holderRow->setContentsMargins(0, 0, 0, 0);
    holderRow->addWidget(headerExport_);
    // Inside the client workspace the header gets an empty function instead of the jump to the
    // company's edit page.
    header_ = new PageHeader(QStringLiteral("Velmorin"), QString(),
                             inClientWorkspace_ ? std::function<void()>() : std::function<void()>([this] {
                                 if (ProviderContainer* container = providerContainerOf(this))
                                     container->read(goRouterProvider)->goNamed(toName(AppRoute::companyEdit),
                                                                                {{QStringLiteral("companyId"), companyId_}});
                             }),
                             {exportHolder}, content);
    header_->setObjectName(QStringLiteral("fiscalHeader"));
    headerSlot_->addWidget(header_);
    message_ = new QLabel(content);
    message_->setObjectName(QStringLiteral("fiscalMessage"));
    message_->setWordWrap(true);
    message_->hide();
    column->addWidget(message_);
    cardSlot_ = new QVBoxLayout;
    column->addLayout(cardSlot_);
    technical_ = new SectionTitle(t.translate("FiscalScreen", "Technical registration (Merivane only)"), nullptr, content);
    technical_->setObjectName(QStringLiteral("fiscalTechnical"));
    column->addWidget(technical_);
    // The guide's callback leads to goToForm, which takes over the code it passes and scrolls down
    // to the form.
    guide_ = new FiscalGuideCard(t, [this](const QString& code) { goToForm(code); }, content);
    column->addWidget(guide_);
    auto* description = styledLabel(t.translate("FiscalScreen", "Fiscal coupons for sales to final consumers, signed and reported to ATK in real time, with the QR code the citizen scans."),
                                    "bodyMedium", "muted", content);
    description->setWordWrap(true);
    column->addWidget(description);
    registered_ = new SectionTitle(t.translate("FiscalScreen", "Point of sale registered"),
                                   nullptr, content);
    column->addWidget(registered_);
    factsSlot_ = new QVBoxLayout;
    column->addLayout(factsSlot_);
    registerTitle_ = new SectionTitle(QString(), nullptr, content);
    registerTitle_->setObjectName(QStringLiteral("fiscalRegisterTitle"));
    column->addWidget(registerTitle_);
    // Must come before the two connections below, because it creates unit_.
    registration_ = buildRegistrationCard();
    column->addWidget(registration_);
    column->addWidget(new SectionTitle(t.translate("FiscalScreen", "What you need"), nullptr, content));
    column->addWidget(buildNeedsCard());

    // The form's unit number and the guide's are one value.
    connect(unit_->input(), &QLineEdit::textChanged, guide_->unitField(), [this](const QString& text) {
        if (guide_->unitField()->text() != text)
            guide_->unitField()->setText(text);
    });
    connect(guide_->unitField(), &QLineEdit::textChanged, unit_->input(), [this](const QString& text) {
        if (unit_->text() != text)
            unit_->setText(text);
    });
    // The form's starting value was set before the fields were connected, so the guide has to be
    // given it once by hand.
    guide_->unitField()->setText(unit_->text());

    scroll_ = new QScrollArea(stack_);
    scroll_->setObjectName(QStringLiteral("fiscalRegistrationLayout"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(new PageBody(content, 760));
    stack_->addWidget(scroll_);

    // The stack is new after each rebuild, so it is added to the screen's own layout again. The
    // typed values go back last, when the fields and connections exist.
    layout()->addWidget(stack_);
    if (typed)
        setForm(*typed);
}

// This body runs before the base class deletes the child widgets, so the field can still be
// reached. The check covers a screen destroyed before buildUi made it.
FiscalScreen::~FiscalScreen()
{
    // The key never outlives the page.
    if (privateKey_)
        privateKey_->clear();
}

// The counterpart of form(): a field added to one must be added to the other, or its value is lost
// when the language changes.
void FiscalScreen::setForm(const FiscalRegistrationForm& form)
{
    // An exclusive group ignores unchecking its checked button. Restoring "prod" therefore leaves
    // "test" checked at first, and checking the "prod" segment then releases it. A value that
    // matches no segment leaves the selection as it was.
    for (QAbstractButton* segment : environment_->buttons())
        segment->setChecked(segment->property("value").toString() == form.environment);
    upload_->setValue(form.uploadMode);
    unit_->setText(form.unitNumber);
    pos_->setText(form.posNumber);
    operator_->setText(form.operatorId);
    location_->setText(form.location);
    fiscalizationNo_->setText(form.fiscalizationNo);
    applicationId_->setText(form.applicationId);
    privateKey_->setPlainText(form.privateKeyPem);
    certificate_->setPlainText(form.certificatePem);
    // Brings the hint and the visible fields into line with the restored upload mode.
    showForm();
}

// Creates the input fields that form, setForm and submit work on, and returns them wrapped in a
// card. It runs again with each buildUi, so the defaults set here are overwritten by setForm when
// there were typed values.
QWidget* FiscalScreen::buildRegistrationCard()
{
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    environment_ = new QButtonGroup(form);
    environment_->setExclusive(true);
    const QList<std::pair<QString, QString>> environments {{QStringLiteral("test"), t.translate("FiscalScreen", "ATK test")},
                                                           {QStringLiteral("prod"), t.translate("FiscalScreen", "Production")}};
    for (const auto& [value, label] : environments) {
        auto* segment = new QPushButton(label, form);
        segment->setObjectName(QStringLiteral("environment:") + value);
        segment->setCheckable(true);
        segment->setProperty("variant", QStringLiteral("segment"));
        // The value travels as a property, so form and setForm can identify a segment without
        // depending on its translated label.
        segment->setProperty("value", value);
        segment->setChecked(value == QLatin1String("test"));
        environment_->addButton(segment);
        segments->addWidget(segment);
    }
    segments->addStretch(1);
    column->addLayout(segments);

    const auto field = [form](const QString& name, const QString& label) {
        auto* f = new TextFormField(form);
        f->setObjectName(name);
        f->setLabel(label);
        return f;
    };
    const auto pair = [column](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        column->addLayout(row);
    };
    unit_ = field(QStringLiteral("unitNumber"), t.translate("FiscalScreen", "Unit number"));
    unit_->setText(QStringLiteral("1"));
    // A hint for on-screen keyboards; it does not keep other characters out, so the text still has
    // to be parsed later.
    unit_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    pos_ = field(QStringLiteral("posNumber"), t.translate("FiscalScreen", "POS number"));
    pos_->setText(QStringLiteral("1"));
    pos_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    pair(unit_, pos_);
    operator_ = field(QStringLiteral("operatorId"), t.translate("FiscalScreen", "Operator (employee)"));
    location_ = field(QStringLiteral("location"), t.translate("FiscalScreen", "Location of the point of sale"));
    pair(operator_, location_);

    auto* uploadRow = new QHBoxLayout;
    auto* uploadTexts = new QVBoxLayout;
    uploadTexts->addWidget(styledLabel(t.translate("FiscalScreen", "Upload key and certificate (PEM)"), "titleSmall", nullptr, form));
    uploadHint_ = styledLabel(QString(), "bodySmall", "muted", form);
    uploadHint_->setWordWrap(true);
    uploadTexts->addWidget(uploadHint_);
    uploadRow->addLayout(uploadTexts, 1);
    // The callback stores the new value before calling showForm, which reads it back from the
    // switch.
    upload_ = new AppSwitch(false, [this](bool on) {
        upload_->setValue(on);
        showForm();
    }, form);
    upload_->setObjectName(QStringLiteral("uploadMode"));
    uploadRow->addWidget(upload_, 0, Qt::AlignVCenter);
    column->addLayout(uploadRow);

    // The PEM fields share one parent so that showForm can show or hide them, labels and error
    // lines included, in one step.
    pemFields_ = new QWidget(form);
    auto* pemColumn = new QVBoxLayout(pemFields_);
    pemColumn->setContentsMargins(0, 0, 0, 0);
    pemColumn->addWidget(styledLabel(t.translate("FiscalScreen", "Private key (PEM)"), "labelMedium", "muted", pemFields_));
    privateKey_ = pemField(QStringLiteral("privateKey"), pemFields_);
    pemColumn->addWidget(privateKey_);
    privateKeyError_ = errorLine(QStringLiteral("privateKeyError"), pemFields_);
    pemColumn->addWidget(privateKeyError_);
    pemColumn->addWidget(styledLabel(t.translate("FiscalScreen", "Signed certificate (PEM)"),
                                     "labelMedium", "muted", pemFields_));
    certificate_ = pemField(QStringLiteral("certificate"), pemFields_);
    pemColumn->addWidget(certificate_);
    certificateError_ = errorLine(QStringLiteral("certificateError"), pemFields_);
    pemColumn->addWidget(certificateError_);
    column->addWidget(pemFields_);
    fiscalizationNo_ = field(QStringLiteral("fiscalizationNo"), t.translate("FiscalScreen", "Fiscalisation number (from EDI)"));
    fiscalizationNo_->setHint(t.translate("FiscalScreen", "EDI → Fiskalizimi → Kërkesë për Fiskalizim gives this number."));
    column->addWidget(fiscalizationNo_);
    applicationId_ = field(QStringLiteral("applicationId"), t.translate("FiscalScreen", "Application ID"));
    applicationId_->setHint(t.translate("FiscalScreen", "The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane's."));
    applicationId_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(applicationId_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    register_ = new QPushButton(iconOf(AppIcon::verified, c.onPrimary, 18), t.translate("FiscalScreen", "Register"), form);
    register_->setObjectName(QStringLiteral("register"));
    register_->setProperty("variant", QStringLiteral("filled"));
    // The spinner sits inside the button as its child. build shows it while busy_ is set and
    // disables the button at the same time.
    spinner_ = new ButtonSpinner(register_);
    spinner_->move(14, 10);
    spinner_->hide();
    connect(register_, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(register_);
    column->addLayout(actions);
    // Needs the switch, the hint, the PEM fields and the fiscalisation number, so it has to stay
    // after the creation of them all.
    showForm();
    auto* card = new AppCard(form);
    card->setObjectName(QStringLiteral("fiscalRegistration"));
    return card;
}

QWidget* FiscalScreen::buildNeedsCard()
{
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QStringList lines {
        t.translate("FiscalScreen", "The company's NUI, already on the company."),
        t.translate("FiscalScreen", "The fiscalisation number: in EDI, menu Fiskalizimi, \"Kërkesë për Fiskalizim\"."),
        t.translate("FiscalScreen", "Unit number and POS number: 1 and 1 for a single point of sale."),
        t.translate("FiscalScreen", "Start in the ATK test environment; switch to production once the coupons verify."),
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The number is filled in before the text is appended, so a percent sign in a translation
        // would not be taken for a placeholder. Index 0 gives "1. ".
        auto* line = styledLabel(QStringLiteral("%1. ").arg(i + 1) + lines[i], "bodyMedium", nullptr, list);
        line->setWordWrap(true);
        column->addWidget(line);
    }
    return new AppCard(list);
}

// Subscribes to the company's devices and coupons. Without a container or a company id it does
// nothing, and build calls it again later.
void FiscalScreen::watchOwnCompany()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || companyId_.isEmpty())
        return;
    // The callbacks may be invoked after the screen is gone, so each checks this pointer first.
    const QPointer<FiscalScreen> self(this);
    devices_ = container->read(fiscalDevicesRepositoryProvider)->watch(companyId_).listen([self](const QList<FiscalDevice>& devices) {
        if (!self)
            return;
        // Cleared before the search, so a device missing from the new list also disappears from
        // the page. The first device of this company is taken.
        self->device_.reset();
        for (const FiscalDevice& device : devices)
            if (device.companyId == self->companyId_) {
                self->device_ = device;
                break;
            }
        self->devicesKnown_ = true;
        self->markNeedsBuild();
    });
    coupons_ = container->read(fiscalCouponsRepositoryProvider)->watch(companyId_).listen([self](const QList<FiscalCoupon>& coupons) {
        if (!self)
            return;
        // The page needs to know just whether one coupon of this company exists, not how many.
        self->hasCoupons_ = std::any_of(coupons.begin(), coupons.end(),
                                        [&](const FiscalCoupon& coupon) { return coupon.companyId == self->companyId_; });
        self->markNeedsBuild();
    });
}

// Runs for each change of a watched provider and for each event of the two subscriptions. The
// order matters: widgets first, then the data, then the prefilled values, and last the choice of
// the page.
void FiscalScreen::build(WidgetRef& ref)
{
    if (!devices_.isActive() && !companyId_.isEmpty())
        watchOwnCompany();
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    // Must come before anything that touches a field or a slot, because buildUi creates them.
    if (l10n->localeName() != shownLanguage_) {
        shownLanguage_ = l10n->localeName();
        buildUi(t);
    }
    const AsyncValue<QList<Company>> companies = ref.watch(companiesStreamProvider);
    // Until the role is known the user counts as not staff, so the registration form does not show
    // up early.
    const bool staff = ref.watch(isStaffProvider).valueOr(false);
    busy_ = ref.watch(fiscalControllerProvider).isLoading();
    // Looked up afresh in each build, so a company that has left the list does not linger here.
    company_.reset();
    const QList<Company> allCompanies = companies.valueOr({});
    for (const Company& company : allCompanies)
        if (company.id == companyId_)
            company_ = company;

    // Opened by a link for another of the user's companies: that company becomes the selected one,
    // so the frame around the page (breadcrumb, header, active company) names the company shown.
    if (company_ && !selectionChecked_) {
        // Set before the timer fires, so this is tried once per screen and a company the user
        // selects later is not overridden.
        selectionChecked_ = true;
        QPointer<FiscalScreen> self(this);
        // Put off to the event loop so that the selection changes after this build has returned,
        // not in the middle of it. The screen and its container are looked up again at that point.
        QTimer::singleShot(0, this, [self] {
            ProviderContainer* container = self ? providerContainerOf(self) : nullptr;
            if (!container || container->read(selectedCompanyIdProvider) == self->companyId_)
                return;
            QCoro::connect(container->notifier(selectedCompanyIdProvider).select(self->companyId_), self.data(), [] {});
        });
    }
    // Done once, when the company is first known. Later builds would otherwise overwrite what
    // staff have typed, and after a change of language setForm has already restored the fields.
    if (company_ && !prefilled_) {
        prefilled_ = true;
        location_->setText(company_->city);
        if (!company_->fiscalizationCode.isEmpty())
            fiscalizationNo_->setText(company_->fiscalizationCode);
    }

    // Only staff register tills: anyone else waits for the company, and a company that is not
    // theirs shows as not found.
    if (!staff && !company_) {
        // "Not found" needs a finished list: while the companies are still loading, the loading
        // page stays.
        stack_->setCurrentIndex(companies.hasValue() && !companies.isLoading() ? emptyPage : loadingPage);
        return;
    }
    // Empties a slot and puts in the new widget, or leaves it empty for null. takeAt hands the
    // layout item to the caller, so it is deleted here; the widget goes through deleteLater, since
    // one of its own signals may still be running.
    const auto replaceIn = [](QVBoxLayout* slot, QWidget* widget) {
        while (QLayoutItem* item = slot->takeAt(0)) {
            if (QWidget* old = item->widget())
                old->deleteLater();
            delete item;
        }
        if (widget)
            slot->addWidget(widget);
    };
    if (!staff) {
        // The company is present here, because the check above has returned for anyone but staff
        // without one.
        replaceIn(statusSlot_, new FiscalStatusCard(*company_, device_, hasCoupons_, openTillStaff_));
        statusExport_->setVisible(device_.has_value());
        stack_->setCurrentIndex(statusLayout);
        return;
    }

    // Staff reach this part even when the company is not in the list, so each use of company_ from
    // here on has to allow for its absence.
    header_->setSubtitle(company_ ? company_->name : QString());
    // Needs both values because the click handler does; a button with just one of them would do
    // nothing.
    headerExport_->setVisible(device_.has_value() && company_.has_value());
    replaceIn(cardSlot_, company_ ? new FiscalStatusCard(*company_, device_, hasCoupons_, openTillStaff_) : nullptr);
    technical_->setVisible(company_.has_value());
    // The guide stays while there is no till or just one in the test environment, and goes once
    // the till is in production.
    const bool showGuide = company_ && (!device_ || !device_->isProduction());
    guide_->setVisible(showGuide);
    if (company_)
        guide_->setCompany(*company_, device_, hasCoupons_);
    registered_->setVisible(device_.has_value());
    // Stays null without a till, and replaceIn then just removes the old facts.
    QWidget* facts = nullptr;
    if (device_) {
        QList<Fact> rows {
            {t.translate("FiscalScreen", "Environment"),
             device_->isProduction() ? t.translate("FiscalScreen", "Production") : t.translate("FiscalScreen", "ATK test")},
            {t.translate("FiscalScreen", "SEF identifier"), device_->sefIdentifier()},
            {QStringLiteral("NUI"), QString::number(device_->businessId)},
            {t.translate("FiscalScreen", "Unit number"), QString::number(device_->branchId)},
            {t.translate("FiscalScreen", "POS number"), QString::number(device_->posId)},
        };
        // Operator and location can be empty; their rows are left out then instead of showing a
        // blank value.
        if (!device_->operatorId.isEmpty())
            rows.append({t.translate("FiscalScreen", "Operator (employee)"), device_->operatorId});
        if (!device_->location.isEmpty())
            rows.append({t.translate("FiscalScreen", "Location of the point of sale"), device_->location});
        // Tells just whether certificate text is present: "OK" for text, a dash for a missing or
        // empty value.
        rows.append({t.translate("FiscalScreen", "Signed certificate (PEM)"),
                     device_->certificatePem && !device_->certificatePem->isEmpty() ? QStringLiteral("OK") : QStringLiteral("—")});
        rows.append({t.translate("FiscalScreen", "Coupon no."), QString::number(device_->lastCouponId)});
        facts = new FactsCard(QString(), rows);
        facts->setObjectName(QStringLiteral("fiscalTillFacts"));
    }
    replaceIn(factsSlot_, facts);
    registerTitle_->setTitle(device_ ? t.translate("FiscalScreen", "Register")
                                     : t.translate("FiscalScreen", "Register the point of sale"));
    // busy_ comes from the controller's loading state, so the button is released by the build that
    // follows the end of the registration, whether it succeeded or failed.
    register_->setEnabled(!busy_);
    spinner_->setVisible(busy_);
    stack_->setCurrentIndex(registrationLayout);
}

// Fits the form to the upload switch: uploading shows the PEM fields, the other way asks for the
// fiscalisation number. Hidden fields keep their text, so switching back and forth loses nothing.
void FiscalScreen::showForm()
{
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const bool upload = upload_->value();
    uploadHint_->setText(upload ? t.translate("FiscalScreen", "If you already registered with ATK's onboarder tool, paste the two PEM files it exported.")
                                : t.translate("FiscalScreen", "The key is generated on our server, ATK signs the certificate. The key never leaves the server."));
    pemFields_->setVisible(upload);
    fiscalizationNo_->setVisible(!upload);
}

// Reads the fields exactly as typed. buildUi relies on that to restore them, and trimming and
// parsing are left to onboardingOf.
FiscalRegistrationForm FiscalScreen::form() const
{
    FiscalRegistrationForm form;
    // With no segment checked the form keeps the environment it was constructed with.
    if (QAbstractButton* checked = environment_->checkedButton())
        form.environment = checked->property("value").toString();
    form.uploadMode = upload_->value();
    form.unitNumber = unit_->text();
    form.posNumber = pos_->text();
    form.operatorId = operator_->text();
    form.location = location_->text();
    form.fiscalizationNo = fiscalizationNo_->text();
    form.applicationId = applicationId_->text();
    form.privateKeyPem = privateKey_->toPlainText();
    form.certificatePem = certificate_->toPlainText();
    return form;
}

// Brings the guide's code into the form and scrolls to the registration card.
void FiscalScreen::goToForm(const QString& code)
{
    if (!stack_)
        return;
    // Fills the number in just where the field is blank, so a number staff have typed is not
    // replaced.
    if (!code.isEmpty() && fiscalizationNo_->text().trimmed().isEmpty())
        fiscalizationNo_->setText(code);
    // Visibility is judged relative to this screen. When another page of the stack is current the
    // card is hidden and there is nothing to scroll to; the code has been taken over all the same.
    if (!registration_->isVisibleTo(this))
        return;
    // The card's top comes to one tenth of the visible height.
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int top = registration_->mapTo(scroll_->widget(), QPoint(0, 0)).y();
    // With the card at 900 and a viewport of 600 the target is 900 - 60 = 840. If the bar ends at
    // 700 it stops there, and a card near the top cannot push it below the minimum.
    const int target = qBound(bar->minimum(), top - scroll_->viewport()->height() / 10, bar->maximum());
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(300);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The bar is the context object, so the connection ends with it if buildUi replaces the page
    // during the animation.
    connect(animation, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& value) { bar->setValue(value.toInt()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Checks the form, shows each problem at its field and, when there is none, registers the till
// through the controller and reports the result.
QCoro::Task<> FiscalScreen::submit()
{
    // busy_ is refreshed by build, so this turns away a call made while a registration is known to
    // be running.
    if (busy_ || !stack_)
        co_return;
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const FiscalRegistrationForm current = form();
    const QList<RegistrationProblem> problems = registrationProblems(current);
    const QString required = t.translate("FiscalScreen", "Required");
    // Each error is set or cleared on every attempt, so marks from an earlier try disappear once
    // the field has been put right.
    fiscalizationNo_->setError(problems.contains(RegistrationProblem::fiscalizationNoRequired) ? std::optional<QString>(required)
                                                                                               : std::nullopt);
    privateKeyError_->setText(required);
    privateKeyError_->setVisible(problems.contains(RegistrationProblem::privateKeyRequired));
    certificateError_->setText(required);
    certificateError_->setVisible(problems.contains(RegistrationProblem::certificateRequired));
    applicationId_->setError(problems.contains(RegistrationProblem::applicationIdNotWhole)
                                 ? std::optional<QString>(t.translate("FiscalScreen", "The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane's."))
                                 : std::nullopt);
    // The problems are all shown at once before stopping, so they can be corrected in one go.
    if (!problems.isEmpty())
        co_return;
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // The registration can outlast the page. After the wait the members are reached through this
    // pointer; the translations remain available because the coroutine holds l10n itself.
    const QPointer<FiscalScreen> self(this);
    FiscalController& controller = container->notifier(fiscalControllerProvider);
    QCoro::Task<bool> onboarding = controller.onboard(onboardingOf(current, companyId_));
    const bool registered = co_await std::move(onboarding);
    if (!self)
        co_return;
    if (registered) {
        // The key is not kept once the till holds its certificate.
        self->privateKey_->clear();
        self->showMessage(t.translate("FiscalScreen", "Point of sale registered with ATK."), false);
    } else {
        // The reason is read from the controller's state, as the awaited result says just yes or
        // no.
        self->showMessage(container->read(fiscalControllerProvider).errorMessage(), true);
    }
}

// Shows the outcome in the line under the header. It stays until the next message replaces it or a
// change of language rebuilds the page.
void FiscalScreen::showMessage(const QString& text, bool failed)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    message_->setText(text);
    message_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 10px 14px; }")
                                .arg(failed ? c.errorContainer.name() : c.tertiaryContainer.name(),
                                     failed ? c.onErrorContainer.name() : c.onTertiaryContainer.name()));
    message_->show();
}

} // namespace merivane
