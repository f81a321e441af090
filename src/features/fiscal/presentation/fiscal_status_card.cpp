/*
 * Shows how far one company has come towards fiscal receipts, as four numbered steps with the
 * buttons that are open at each. build() has statusOf() combine the watched applications and
 * requests with the device and coupon flag held by the card, then replaces content_ as a whole.
 * The step methods return Step values whose widgets start out under content_; addSteps() moves
 * them into rows, and FiscalStepRow paints the circle and the connecting line beside them. Clicks
 * come after build() has returned, so handlers hold their own copies and a QPointer to the card,
 * not references to its locals.
 */
#include "features/fiscal/presentation/fiscal_status_card.h"

#include "core/config/deployment_settings.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/fiscal/data/fiscal_requests_repository.h"
#include "features/fiscal/domain/fiscal_status.h"
#include "features/fiscal/presentation/fiscal_request_dialogs.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// One shade for the header tile, the waiting requests, the notes, the active step's title and its
// circle in FiscalStepRow, so the things still under way match.
const QColor FiscalStatusCard::amber = QColor(0xE6, 0xB4, 0x22);

namespace {

QLabel* iconLabel(AppIcon icon, const QColor& colour, int pixels, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(iconOf(icon, colour, pixels).pixmap(pixels, pixels));
    label->setFixedSize(pixels, pixels);
    return label;
}

// A rounded, tinted line: a request's state, or the card's note.
class TintedBox : public QWidget {
public:
    // An invalid `border`, such as a default QColor(), means no outline. Both colours are fixed
    // here, so a box keeps the tint it was built with until build() makes a new one.
    TintedBox(QColor fill, QColor border, QWidget* parent)
        : QWidget(parent)
        , fill_(std::move(fill))
        , border_(std::move(border))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border_.isValid() ? QPen(border_, 1) : Qt::NoPen);
        painter.setBrush(fill_);
        // The half-pixel inset keeps a 1 px outline, which is centred on the path, wholly inside
        // the widget instead of cutting off its outer half.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    QColor fill_;
    QColor border_;
};

// The text for a point-of-sale request, for example "Bar · POS 2 · pending with Merivane" for name
// "Bar" and POS 2. A request neither pending nor approved gives an empty string, which makes
// requestBlock() write its own text, with the reason if the request was refused.
QString posLabelOf(const AppL10n& t, const FiscalRequest& request)
{
    const QString head = request.detail("name") + QStringLiteral(" · POS ") + QString::number(request.posId());
    if (request.isPending())
        return head + t.translate("FiscalStatusCard", " · pending with Merivane");
    if (request.isApproved())
        return head + t.translate("FiscalStatusCard", " · registered");
    return {};
}

} // namespace

// What a step method hands to addSteps(). `done` and `active` may both be false for a step whose
// turn has not come. `extra` and `action` are plain pointers: their Qt parent owns them, so
// copying a Step into the list copies no widget, and a null `action` means no button.
struct FiscalStatusCard::Step {
    QString title;
    QString detail;
    bool done = false;
    bool active = false;
    QList<QWidget*> extra;
    QWidget* action = nullptr;
};

// Only the frame is set up here; the content waits for build(), which needs a WidgetRef. The
// stretch is the sole layout item until then, and build() inserts the content at index 0 so that
// the stretch stays below it.
FiscalStatusCard::FiscalStatusCard(Company company, std::optional<FiscalDevice> device, bool hasCoupons, TillStaffOpener openTillStaff,
                                   QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
    , device_(std::move(device))
    , hasCoupons_(hasCoupons)
    , openTillStaff_(std::move(openTillStaff))
{
    setObjectName(QStringLiteral("fiscalStatusCard"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(20, 20, 20, 20);
    column_->addStretch(1); // a card given more height than it needs keeps its content at the top
}

// The background is painted by hand from the theme current at each paint, unlike the tinted boxes,
// whose colours are set when they are built.
void FiscalStatusCard::paintEvent(QPaintEvent*)
{
    const AppColors& c = AppTheme::of(this).colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.outlineVariant, 1));
    painter.setBrush(c.surfaceContainerLowest);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

// Gathers the facts and leaves the rules to fiscalStatusOf(). With no value from a provider the
// list counts as empty, so the card then reads as having no certificate and no requests instead of
// failing. Requests of other companies are filtered out, and the rest keep their order.
FiscalStatus FiscalStatusCard::statusOf(WidgetRef& ref) const
{
    const QList<CompanyApplication> applications = ref.watch(myApplicationsProvider).valueOr({});
    QList<FiscalRequest> requests;
    const QList<FiscalRequest> allRequests = ref.watch(fiscalRequestsProvider).valueOr({});
    for (const FiscalRequest& request : allRequests)
        if (request.companyId == company_.id)
            requests.append(request);
    bool hasCertificate = false;
    for (const CompanyApplication& application : applications) {
        if (application.companyId == company_.id) {
            // The first application of this company decides, even if a later one has a
            // certificate. A path that is set but empty counts as missing.
            hasCertificate = application.certificatePath && !application.certificatePath->isEmpty();
            break;
        }
    }
    return fiscalStatusOf(hasCertificate, company_.fiscalizationCode, device_, hasCoupons_, requests);
}

void FiscalStatusCard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const FiscalStatus s = statusOf(ref);
    const QString contact = DeploymentSettings::fiscalContactEmail();

    if (content_) {
        // Out of the tree at once (a button of it may be the one being handled), gone later.
        content_->hide();
        // Leaving the parent also takes the old content out of column_, and a search by object
        // name from the card no longer finds its "step1" or "stage" beside the new ones.
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    // The new content has to be in place before any step is built, because requestBlock(),
    // actionButton() and receiptStep() create their widgets under content_.
    content_ = new QWidget(this);
    column_->insertWidget(0, content_);
    auto* body = new QVBoxLayout(content_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(14);

    addHeader(body, t, s);
    // A step's place in this list gives its number and its object name, so moving one here renames
    // it: the till step is third and becomes "step3".
    const QList<Step> steps {certificateStep(t, s, contact), unitStep(ref, t, s), tillStep(ref, t, s), receiptStep(ref, t, s)};
    addSteps(body, steps);
    addNotes(body, t, s, contact);
}

// Header: the tile, the title with the company, the stage; the line that says who does the work.
void FiscalStatusCard::addHeader(QVBoxLayout* body, const AppL10n& t, const FiscalStatus& s)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* tile = new TintedBox(withAlpha(amber, 0.16), QColor(), content_);
    // The 24 px icon and the 8 px margins on either side fill the 40 px tile exactly: 8 + 24 + 8.
    tile->setFixedSize(40, 40);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(8, 8, 8, 8);
    tileLayout->addWidget(iconLabel(AppIcon::verifiedUser, amber, 24, tile));
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(t.translate("FiscalStatusCard", "Fiscalisation (ATK)"), "titleMedium", nullptr, content_));
    titles->addWidget(styledLabel(company_.name, "bodySmall", "muted", content_));
    header->addLayout(titles, 1);
    // Any stage other than live or in test reads "Under review". Only live gets the success tone;
    // the other two share the warning tone.
    const QString stageText = s.stage == FiscalStage::live      ? t.translate("FiscalStatusCard", "Live")
        : s.stage == FiscalStage::inTest                        ? t.translate("FiscalStatusCard", "In test")
                                                                : t.translate("FiscalStatusCard", "Under review");
    auto* pill = new AppPill(stageText, s.stage == FiscalStage::live ? PillTone::success : PillTone::warning, AppIcon::none, content_);
    pill->setObjectName(QStringLiteral("stage"));
    header->addWidget(pill, 0, Qt::AlignTop);
    body->addLayout(header);
    body->addWidget(wordWrappedLabel(t.translate("FiscalStatusCard", "Merivane handles the registration with ARBK and ATK for you. Here you see where it stands; there is nothing for you to fill in."),
                                     "bodyMedium", "muted", content_));
}

// A request's state on a tinted line: waiting (with a withdraw button), accepted or refused with the reason.
QWidget* FiscalStatusCard::requestBlock(WidgetRef& ref, const AppL10n& t, const FiscalRequest& request, const QString& label)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const QDate today = ref.read(clockProvider)->today();
    QPointer<FiscalStatusCard> self(this);
    auto repository = ref.read(fiscalRequestsRepositoryProvider);
    const bool rejected = request.isRejected();
    const QColor tone = rejected ? c.error : amber;
    // Only a refused request gets an outline; the others pass an invalid colour, which TintedBox
    // takes as none.
    auto* box = new TintedBox(rejected ? withAlpha(c.error, 0.08) : withAlpha(amber, 0.12),
                              rejected ? withAlpha(c.error, 0.5) : QColor(), content_);
    box->setObjectName(QStringLiteral("request-") + request.id);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(10, 6, 6, 6);
    line->setSpacing(8);
    const AppIcon icon = rejected ? AppIcon::error : request.isApproved() ? AppIcon::checkCircle : AppIcon::schedule;
    line->addWidget(iconLabel(icon, tone, 18, box));
    QString text = label;
    // The unit step passes no label, and neither does posLabelOf() for a refused request, so both
    // come through here. A request without a creation date shows today's date.
    if (text.isEmpty()) {
        if (rejected)
            text = t.translate("FiscalStatusCard", "Request not accepted: ") + request.reviewNote;
        else
            text = t.translate("FiscalStatusCard", "Request is with Merivane · sent ")
                + (request.createdAt ? formatDate(*request.createdAt) : formatDate(today));
    }
    auto* textLabel = wordWrappedLabel(text, "bodySmall", nullptr, box);
    textLabel->setObjectName(QStringLiteral("text"));
    line->addWidget(textLabel, 1);
    if (request.isPending()) {
        auto* withdraw = new QPushButton(t.translate("FiscalStatusCard", "Withdraw"), box);
        withdraw->setObjectName(QStringLiteral("withdraw"));
        withdraw->setProperty("variant", QStringLiteral("text"));
        // `request` refers into the FiscalStatus that build() holds as a local, which is gone by
        // the time of a click, so the handler takes a copy.
        const FiscalRequest target = request;
        // With the box as context the connection ends when the box is deleted. The inner lambda
        // captures nothing and gets its state as parameters, because a coroutine copies its
        // parameters into its own frame, while captures would stay in a temporary lambda that is
        // gone after the first suspension.
        QObject::connect(withdraw, &QPushButton::clicked, box, [self, repository, target]() {
            // A withdrawal that fails says so; the request and its block stay.
            [](QPointer<FiscalStatusCard> card, std::shared_ptr<FiscalRequestsRepository> store, FiscalRequest request) -> QCoro::Task<> {
                try {
                    // Nothing is redrawn here on success: the block stays on screen until the next
                    // build() replaces the content.
                    co_await store->withdraw(std::move(request));
                } catch (...) {
                    // The card may have been destroyed while the withdrawal was awaited, so the
                    // QPointer is tested only now. The message goes to the card and not to the
                    // box, which a rebuild may have deleted in the meantime.
                    if (card)
                        showSnackBar(card, errorMessageOf(std::current_exception()));
                }
            }(self, repository, target);
        });
        line->addWidget(withdraw);
    }
    return box;
}

// A step's button, filled for the step's main action.
QPushButton* FiscalStatusCard::actionButton(const QString& text, AppIcon icon, const char* name, bool filled, std::function<void()> onClick)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    // The icon is rendered in a fixed colour, so it has to be picked here to suit the button:
    // onPrimary on a filled one, primary otherwise.
    auto* button = new QPushButton(iconOf(icon, filled ? c.onPrimary : c.primary, 18), text, content_);
    button->setObjectName(QString::fromLatin1(name));
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    // With content_ as context, `onClick` is dropped together with the content it was built for.
    QObject::connect(button, &QPushButton::clicked, content_, std::move(onClick));
    return button;
}

// A step's main button, which opens `open` over the card for the company as the step was built.
QPushButton* FiscalStatusCard::companyActionButton(const QString& text, AppIcon icon, const char* name,
                                                   std::function<void(QWidget*, const Company&)> open)
{
    // `open` receives the card and not content_, since a rebuild replaces content_ while the card
    // stays. If the card itself is gone, the click does nothing.
    QPointer<FiscalStatusCard> self(this);
    const Company company = company_;
    return actionButton(text, icon, name, true, [self, company, open = std::move(open)] {
        if (self)
            open(self, company);
    });
}

// The business certificate, sent with the application.
FiscalStatusCard::Step FiscalStatusCard::certificateStep(const AppL10n& t, const FiscalStatus& s, const QString& contact)
{
    Step step;
    step.title = t.translate("FiscalStatusCard", "Business certificate");
    // A finished unit settles this step too: with hasCertificate false and unitDone true it is
    // ticked and reads "Sent with the application". The contact address shows only while both are
    // false.
    step.done = s.hasCertificate || s.unitDone;
    step.active = !step.done;
    step.detail = !s.hasCertificate && !s.unitDone
        ? t.translate("FiscalStatusCard", "Missing: send it to ") + contact
        : t.translate("FiscalStatusCard", "Sent with the application");
    return step;
}

// The unit at the business register and the request to the tax authority, with that request's state.
FiscalStatusCard::Step FiscalStatusCard::unitStep(WidgetRef& ref, const AppL10n& t, const FiscalStatus& s)
{
    Step step;
    step.title = t.translate("FiscalStatusCard", "Unit at ARBK and request at ATK");
    step.done = s.unitDone;
    step.active = !s.unitDone;
    // The detail follows the code and the tick follows unitDone, so the number can appear before
    // the step is ticked.
    step.detail = s.hasCode ? t.translate("FiscalStatusCard", "Fiscalisation number: ") + company_.fiscalizationCode
                            : t.translate("FiscalStatusCard", "Merivane is on it; usually 1–3 working days");
    if (s.unitRequest && !s.unitDone)
        step.extra.append(requestBlock(ref, t, *s.unitRequest, QString()));
    // The block above and this button are decided separately. While a unit request is pending the
    // button is withheld, so that no second one is started from here; with a request present but
    // not pending, both appear.
    if (!s.unitDone && !s.unitPending)
        step.action = companyActionButton(t.translate("FiscalStatusCard", "Apply for fiscalisation"),
                                          AppIcon::send, "applyUnit", showFiscalUnitRequestDialog);
    return step;
}

// The till registered with the tax authority, and the requests of its points of sale.
FiscalStatusCard::Step FiscalStatusCard::tillStep(WidgetRef& ref, const AppL10n& t, const FiscalStatus& s)
{
    Step step;
    step.title = t.translate("FiscalStatusCard", "Till registered with ATK");
    step.done = s.hasDevice;
    // Until the unit is done this step is neither done nor active and gets the plain outlined
    // circle. Once it is done and there is no device, the step becomes the active one.
    step.active = s.unitDone && !s.hasDevice;
    // With branch 1 and POS 2 outside production this reads "Unit 1 · POS 2 · ATK test".
    step.detail = device_ ? t.translate("FiscalStatusCard", "Unit ") + QString::number(device_->branchId) + QStringLiteral(" · POS ")
            + QString::number(device_->posId) + QStringLiteral(" · ")
            + (s.isProduction ? t.translate("FiscalStatusCard", "Production") : t.translate("FiscalStatusCard", "ATK test"))
                          : t.translate("FiscalStatusCard", "Opens once ATK accepts the request");
    // An approved request is left out once the device exists, as the detail line then names the
    // till. Pending and refused ones stay even then, for example for a further point of sale.
    for (const FiscalRequest& request : s.posRequests)
        if (!(request.isApproved() && s.hasDevice))
            step.extra.append(requestBlock(ref, t, request, posLabelOf(t, request)));
    if (s.unitDone && !s.hasDevice && !s.posPending)
        step.action = companyActionButton(t.translate("FiscalStatusCard", "Apply for a POS (till)"),
                                          AppIcon::pointOfSale, "applyPos", showFiscalPosRequestDialog);
    return step;
}

// The first receipt, and once the till is registered the way to its employees and staff.
FiscalStatusCard::Step FiscalStatusCard::receiptStep(WidgetRef& ref, const AppL10n& t, const FiscalStatus& s)
{
    Step step;
    step.title = t.translate("FiscalStatusCard", "First receipt");
    // Coupons alone tick this step, whatever the device says. The detail tests them first for the
    // same reason, then the device.
    step.done = hasCoupons_;
    step.active = s.hasDevice && !hasCoupons_;
    step.detail = hasCoupons_ ? t.translate("FiscalStatusCard", "Receipts are issued and reported to ATK")
        : s.hasDevice ? t.translate("FiscalStatusCard", "Next: add the employees and give them a PIN at the till")
                      : t.translate("FiscalStatusCard", "Ring up a sale at the till and the receipt comes out with a QR");
    if (s.hasDevice && !hasCoupons_) {
        // A Step holds a single action widget, so the two buttons share one row. Adding them to
        // its layout moves them from content_ to the row, and addSteps() then moves the row as a
        // whole.
        auto* row = new QWidget(content_);
        auto* buttons = new QHBoxLayout(row);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(8);
        // `ref` is meant for the build, and the click comes later, so the handler keeps a pointer
        // to the container, which has to outlive the button. The router is read from it at the
        // click.
        auto container = &ref.container();
        buttons->addWidget(actionButton(t.translate("FiscalStatusCard", "Employees"), AppIcon::people, "employees", false, [container] {
            container->read(goRouterProvider)->goNamed(toName(AppRoute::payroll));
        }));
        // The opener is optional; without one the button is left out, so that an empty function is
        // never called.
        if (openTillStaff_)
            buttons->addWidget(
                companyActionButton(t.translate("FiscalStatusCard", "Till staff"), AppIcon::badge, "tillStaff", openTillStaff_));
        buttons->addStretch(1);
        step.action = row;
    }
    return step;
}

// The steps one under another, each beside its numbered circle.
void FiscalStatusCard::addSteps(QVBoxLayout* body, const QList<Step>& steps)
{
    auto* stepsColumn = new QVBoxLayout;
    // No spacing between rows: the gap sits inside each row as the bottom margin of its texts, so
    // that the connecting line, which a row can paint only within its own height, spans the gap
    // too.
    stepsColumn->setSpacing(0);
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        auto* texts = new QWidget(content_);
        auto* textColumn = new QVBoxLayout(texts);
        // With four steps, the first three get 18 px below and the last gets 0.
        textColumn->setContentsMargins(0, 4, 0, i + 1 < steps.size() ? 18 : 0);
        textColumn->setSpacing(2);
        auto* title = styledLabel(step.title, "titleSmall", nullptr, texts);
        title->setObjectName(QStringLiteral("title"));
        if (step.active) {
            title->setStyleSheet(QStringLiteral("color: %1;").arg(amber.name()));
        }
        textColumn->addWidget(title);
        auto* detail = wordWrappedLabel(step.detail, "bodySmall", "muted", texts);
        detail->setObjectName(QStringLiteral("detail"));
        textColumn->addWidget(detail);
        for (QWidget* block : step.extra) {
            textColumn->addSpacing(8);
            // Moves the block from content_ to this step's texts, which own it from now on; it is
            // still deleted with content_ at the next build().
            block->setParent(texts);
            textColumn->addWidget(block);
        }
        if (step.action) {
            textColumn->addSpacing(8);
            step.action->setParent(texts);
            textColumn->addWidget(step.action, 0, Qt::AlignLeft);
        }
        // Numbers count from 1: for i = 3 of four steps the row shows 4, is named "step4" and is
        // the last, so it paints no line below its circle.
        auto* row = new FiscalStepRow(i + 1, step.done, step.active, i + 1 == steps.size(), texts, content_);
        row->setObjectName(QStringLiteral("step%1").arg(i + 1));
        stepsColumn->addWidget(row);
    }
    body->addLayout(stepsColumn);
}

// While the till is not live, what that means for its receipts; then whom to ask.
void FiscalStatusCard::addNotes(QVBoxLayout* body, const AppL10n& t, const FiscalStatus& s, const QString& contact)
{
    // A live till needs no note. In test the receipts come out but do not count; at any other
    // stage the text says the receipt is not fiscal yet.
    if (s.stage != FiscalStage::live) {
        auto* note = new TintedBox(withAlpha(amber, 0.12), QColor(), content_);
        note->setObjectName(QStringLiteral("stageNote"));
        auto* line = new QHBoxLayout(note);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(10);
        line->addWidget(iconLabel(AppIcon::info, amber, 18, note), 0, Qt::AlignTop);
        line->addWidget(wordWrappedLabel(
                            s.stage == FiscalStage::inTest
                                ? t.translate("FiscalStatusCard", "The till is on ATK's test environment: receipts come out but do not count yet. Merivane moves it to production after verification.")
                                : t.translate("FiscalStatusCard", "Until then the till works, but the receipt is not fiscal. We email you as soon as it opens."),
                            "bodySmall", nullptr, note),
                        1);
        body->addWidget(note);
    }
    auto* questions = styledLabel(t.translate("FiscalStatusCard", "Questions? ") + contact, "bodySmall", "muted", content_);
    questions->setObjectName(QStringLiteral("questions"));
    body->addWidget(questions);
}

// Lays the content out to the right of the painted circle: 28 px for the circle's column and a 12
// px gap, so texts start at x = 40. A change of the circle's size in paintEvent() has to be
// matched here.
FiscalStepRow::FiscalStepRow(int number, bool done, bool active, bool last, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , number_(number)
    , done_(done)
    , active_(active)
    , last_(last)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(28 + 12, 0, 0, 0);
    layout->addWidget(content);
}

void FiscalStepRow::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 27 px circle set in by half a pixel, so it is centred in the 28 px column.
    const QRectF circle(0.5, 0.5, 27, 27);
    if (!last_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(done_ ? c.tertiary : c.outlineVariant);
        // The line is 2 px wide at x = 13 to 15, the middle of the column. In a row 80 px high it
        // starts at 30, just under the circle, is 48 long and ends at 78, 2 px short of the next
        // row. Its colour tells whether this step is done, not the next one.
        painter.drawRect(QRectF(13, 30, 2, height() - 32));
    }
    // Done wins over active, and the check takes the place of the number, hence the early return.
    if (done_) {
        paintCheckDisc(painter, circle, c.tertiary, c.onTertiary, 18);
        return;
    }
    QFont font = theme.text().labelLarge.font();
    painter.setFont(font);
    if (active_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(FiscalStatusCard::amber);
        painter.drawEllipse(circle);
        // The fill needed no pen; this one is for the number drawn at the end. Each branch has to
        // leave the pen in the colour meant for its number.
        painter.setPen(QColor(0x1F, 0x17, 0x00));
    } else {
        painter.setPen(QPen(c.outline, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The 1.5 px pen reaches 0.75 px beyond the path, so the circle is drawn a little smaller:
        // its path starts at 1, and its outer edge at 0.25 stays inside the widget.
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(c.onSurfaceVariant);
    }
    painter.drawText(circle, Qt::AlignCenter, QString::number(number_));
}

} // namespace merivane
