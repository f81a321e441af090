/*
 * Shows staff the fiscalisation requests as a column of cards and carries out their decision on a
 * pending one. The first build starts reload, which draws the spinner and runs fetch; fetch stores
 * the rows or the error text, and render then redraws the page from those members. A decision runs
 * through review, which asks for a code or note in a form sheet, sends the answer to the
 * repository and reloads the list. Both coroutines hold a QPointer to the tab, since it may be
 * gone when they resume.
 */
#include "features/fiscal/presentation/fiscal_requests_admin_tab.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/fiscal/data/fiscal_requests_repository.h"
#include "features/fiscal/presentation/fiscal_status_card.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// What the review sheet closes with. Both texts are as typed; review trims them just before
// sending.
struct ReviewAnswer {
    // The field exists in every review form, even where it is hidden, so for a rejection or a till
    // this carries the code the request already had.
    QString fiscalizationCode;
    QString note;
};

// Just the exact value "phone" reads as a phone or tablet; any other value falls to the computer
// text.
QString whereOf(const AppL10n& t, const FiscalRequest& request)
{
    return request.detail("where") == QLatin1String("phone")
        ? t.translate("FiscalRequestsAdminTab", "On a phone or tablet")
        : t.translate("FiscalRequestsAdminTab", "On a computer (Mac/Windows)");
}

} // namespace

// Sets up nothing but the empty column. The contents come from render, which the first build
// reaches through reload.
FiscalRequestsAdminTab::FiscalRequestsAdminTab(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("fiscalRequestsAdminTab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// The first call starts the reading and returns, because reload has already rendered. Later calls
// redraw just for a change of language; new data is drawn by fetch itself.
void FiscalRequestsAdminTab::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    if (!started_) {
        started_ = true;
        reload();
        return;
    }
    // Redraws from the rows already held, so switching the language costs no new read.
    if (l10n->localeName() != shownLanguage_)
        render();
}

// Renders before fetching so the spinner is up during the read. The old rows_ stay in place
// meanwhile, but render checks loading_ first and does not show them.
void FiscalRequestsAdminTab::reload()
{
    loading_ = true;
    render();
    fetch();
}

QCoro::Task<> FiscalRequestsAdminTab::fetch()
{
    // The tab can be destroyed while the read is under way, so after the co_await members are
    // reached through this pointer, once it has been checked.
    QPointer<FiscalRequestsAdminTab> self(this);
    // Numbers each read so that the latest one wins. If a second reload starts while read 1 is
    // waiting, generation_ becomes 2, and when read 1 returns, 1 != 2 and its result is dropped.
    const quint64 generation = ++generation_;
    auto repository = ref().read(fiscalRequestsRepositoryProvider);
    // Stays without a value when the read throws. That is how render tells a failed read from a
    // list with no rows.
    std::optional<QList<FiscalRequest>> rows;
    QString error;
    try {
        rows = co_await repository->all();
    } catch (...) {
        error = errorMessageOf(std::current_exception());
    }
    // An outdated read leaves loading_ as it is: the newer read is still running and will clear
    // it.
    if (!self || generation != self->generation_)
        co_return;
    self->loading_ = false;
    // A failed read also replaces the earlier list with nothing, so the error page appears instead
    // of old rows.
    self->rows_ = rows;
    self->error_ = error;
    self->render();
}

// Rebuilds the whole content from the members. The order of the checks matters: loading first,
// then a list that is missing, then an empty one, and rows_ is dereferenced just after it is known
// to hold a value.
void FiscalRequestsAdminTab::render()
{
    const auto l10n = ref().read(appL10nProvider);
    const AppL10n& t = *l10n;
    // Remembered so that build can tell whether the language has changed since this drawing.
    shownLanguage_ = t.localeName();
    if (content_) {
        // Out of the tree at once (a button of it may be the one being handled), gone later.
        content_->hide();
        // Losing its parent also takes the old content out of column_, so the new one does not
        // share the space with it.
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    column_->addWidget(content_);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    if (loading_) {
        auto* spinner = new QProgressBar(content_);
        spinner->setObjectName(QStringLiteral("loading"));
        // Equal minimum and maximum make QProgressBar show a moving busy indicator instead of a
        // percentage.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedWidth(160);
        layout->addStretch(1);
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        layout->addStretch(1);
        return;
    }
    if (!rows_) {
        // A list that could not be read is not an empty one: staff would believe nothing waits.
        auto* retry = new QPushButton(t.translate("FiscalRequestsAdminTab", "Try again"));
        retry->setObjectName(QStringLiteral("retry"));
        retry->setProperty("variant", QStringLiteral("filled"));
        connect(retry, &QPushButton::clicked, this, [this] { reload(); });
        auto* state = new EmptyState(AppIcon::cloudOff, t.translate("FiscalRequestsAdminTab", "The requests could not be read"),
                                     error_, retry, content_);
        state->setObjectName(QStringLiteral("error"));
        layout->addWidget(state);
        return;
    }
    if (rows_->isEmpty()) {
        auto* state = new EmptyState(AppIcon::shield, t.translate("FiscalRequestsAdminTab", "No fiscalisation requests."),
                                     QString(), nullptr, content_);
        state->setObjectName(QStringLiteral("empty"));
        layout->addWidget(state);
        return;
    }
    auto* scroll = new QScrollArea(content_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    auto* cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    for (const FiscalRequest& request : *rows_)
        cards->addWidget(cardOf(request));
    // The stretch takes up the spare height, so a few cards stay at the top at their own size.
    cards->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll);
}

// Builds one card from a request. The card has no parent yet; render's layout adopts it when it is
// added. The reference points into rows_, so handlers that run later must hold copies.
QWidget* FiscalRequestsAdminTab::cardOf(const FiscalRequest& request)
{
    const auto l10n = ref().read(appL10nProvider);
    const AppL10n& t = *l10n;
    const AppColors& c = AppTheme::of(this).colors();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* tile = new QLabel(body);
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    QColor tint = FiscalStatusCard::amber;
    tint.setAlphaF(0.16);
    // HexArgb writes the transparency into the colour; the default form of name() would drop it
    // and give a solid tile.
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(tint.name(QColor::HexArgb)));
    tile->setPixmap(iconOf(request.isUnit() ? AppIcon::shield : AppIcon::pointOfSale, FiscalStatusCard::amber, 22).pixmap(22, 22));
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(request.companyName, "titleSmall", nullptr, body));
    // Parts without a value are left out before joining, so no separator stands beside an empty
    // gap. With no NUI and no e-mail the line is just the kind and the date.
    QStringList items {request.isUnit() ? t.translate("FiscalRequestsAdminTab", "Unit fiscalisation")
                                        : t.translate("FiscalRequestsAdminTab", "Till (POS)")};
    if (!request.nui.isEmpty())
        items << QStringLiteral("NUI ") + request.nui;
    if (!request.requestedByEmail.isEmpty())
        items << request.requestedByEmail;
    if (request.createdAt)
        items << formatDate(*request.createdAt);
    auto* meta = wordWrappedLabel(items.join(QStringLiteral(" · ")), "bodySmall", "muted", body);
    meta->setObjectName(QStringLiteral("meta"));
    titles->addWidget(meta);
    header->addLayout(titles, 1);
    // Anything neither pending nor approved gets the rejected pill.
    AppPill* pill = request.isPending()  ? new AppPill(t.translate("FiscalRequestsAdminTab", "Pending"), PillTone::warning)
        : request.isApproved()           ? new AppPill(t.translate("FiscalRequestsAdminTab", "Accepted"), PillTone::accent)
                                         : new AppPill(t.translate("FiscalRequestsAdminTab", "Rejected."), PillTone::danger);
    pill->setObjectName(QStringLiteral("status"));
    header->addWidget(pill, 0, Qt::AlignTop);
    column->addLayout(header);

    QString detail;
    if (request.isUnit()) {
        detail = request.fiscalizationCode.isEmpty()
            ? t.translate("FiscalRequestsAdminTab", "Merivane is on it; usually 1–3 working days")
            : t.translate("FiscalRequestsAdminTab", "Fiscalisation number (from EDI)") + QStringLiteral(": ")
                + request.fiscalizationCode;
    } else {
        // A till's line reads, for example, "Bar · POS 2 · On a computer (Mac/Windows) · Till not
        // registered yet"; an e-mail, if given, stands before the last part.
        detail = request.detail("name") + QStringLiteral(" · POS ") + QString::number(request.posId()) + QStringLiteral(" · ")
            + whereOf(t, request);
        if (!request.detail("email").isEmpty())
            detail += QStringLiteral(" · ") + request.detail("email");
        detail += QStringLiteral(" · ")
            + (request.hasDevice ? t.translate("FiscalRequestsAdminTab", "Till registered")
                                 : t.translate("FiscalRequestsAdminTab", "Till not registered yet"));
    }
    auto* detailLabel = wordWrappedLabel(detail, request.isUnit() ? "mono" : "bodyMedium", nullptr, body);
    detailLabel->setObjectName(QStringLiteral("detail"));
    column->addWidget(detailLabel);
    if (!request.note.isEmpty())
        column->addWidget(wordWrappedLabel(request.note, "bodySmall", nullptr, body));
    if (!request.reviewNote.isEmpty()) {
        auto* reviewLine = wordWrappedLabel(request.reviewedBy + QStringLiteral(": ") + request.reviewNote, "bodySmall", "muted", body);
        reviewLine->setObjectName(QStringLiteral("review"));
        column->addWidget(reviewLine);
    }

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    if (!request.isUnit()) {
        auto* open = new QPushButton(iconOf(AppIcon::openInNew, c.primary, 18),
                                     t.translate("FiscalRequestsAdminTab", "Register the till with ATK"), body);
        open->setObjectName(QStringLiteral("registerTill"));
        // The id is copied for the click handler, because the request itself lives in rows_, which
        // the next fetch replaces.
        const QString companyId = request.companyId;
        ProviderContainer* container = &ref().container();
        connect(open, &QPushButton::clicked, body, [container, companyId] {
            container->read(goRouterProvider)->goNamed(toName(AppRoute::clientFiscal), {{QStringLiteral("companyId"), companyId}});
        });
        actions->addWidget(open);
    }
    actions->addStretch(1);
    // A decided request offers no decision buttons; its pill and review note tell the outcome.
    if (request.isPending()) {
        auto* reject = new QPushButton(t.translate("FiscalRequestsAdminTab", "Reject"), body);
        reject->setObjectName(QStringLiteral("reject"));
        reject->setProperty("variant", QStringLiteral("text"));
        reject->setStyleSheet(QStringLiteral("color: %1;").arg(c.error.name()));
        // busy_ is read while the card is built, so a change to it takes effect with the next
        // render.
        reject->setEnabled(!busy_);
        auto* approve = new QPushButton(iconOf(AppIcon::check, c.onPrimary, 18), t.translate("FiscalRequestsAdminTab", "Approve"), body);
        approve->setObjectName(QStringLiteral("approve"));
        approve->setProperty("variant", QStringLiteral("filled"));
        approve->setEnabled(!busy_);
        // The request is captured by value, since the element of rows_ it came from may be
        // replaced before the click. With body as context the connection ends with the card.
        connect(reject, &QPushButton::clicked, body, [this, request] { review(request, false); });
        connect(approve, &QPushButton::clicked, body, [this, request] { review(request, true); });
        actions->addWidget(reject);
        actions->addWidget(approve);
    }
    column->addLayout(actions);
    auto* card = new AppCard(body);
    card->setObjectName(QStringLiteral("request-") + request.id);
    return card;
}

// Takes the request by value because the coroutine outlives the click: the render further down
// discards the card, and with it the handler that held the request.
QCoro::Task<> FiscalRequestsAdminTab::review(FiscalRequest request, bool approve)
{
    QPointer<FiscalRequestsAdminTab> self(this);
    // The translations and the repository are fetched before the first wait, so the steps after it
    // do not need the tab to reach them.
    const auto l10n = ref().read(appL10nProvider);
    auto repository = ref().read(fiscalRequestsRepositoryProvider);
    // A code is asked for in one case of four: approving a unit. Rejections and till requests get
    // the note alone.
    const bool askCode = approve && request.isUnit();
    const QString code = request.fiscalizationCode;
    const QString company = request.companyName;
    // The builder captures its values by copy and so does not depend on the tab or on the card
    // that was clicked.
    const FormBuilder builder = [l10n, approve, askCode, code, company](FormSheet& sheet) -> QWidget* {
        const AppL10n& t = *l10n;
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("reviewDialog"));
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        const QString verb = approve ? t.translate("FiscalRequestsAdminTab", "Approve") : t.translate("FiscalRequestsAdminTab", "Reject");
        column->addWidget(styledLabel(verb + QStringLiteral(" · ") + company, "titleLarge", nullptr, form));
        auto* number = new TextFormField(form);
        number->setObjectName(QStringLiteral("fiscalizationCode"));
        number->setLabel(t.translate("FiscalRequestsAdminTab", "Fiscalisation number from ATK"));
        number->setHint(t.translate("FiscalRequestsAdminTab", "Written onto the company; step 2 turns green for the business."));
        number->setText(code);
        number->setVisible(askCode);
        column->addWidget(number);
        // The zero timer moves the focus request to a later turn of the event loop, after the
        // builder has handed its form over. The input is checked again then, as the sheet may
        // already have closed.
        if (askCode)
            QTimer::singleShot(0, number->input(), [input = QPointer<QLineEdit>(number->input())] {
                if (input)
                    input->setFocus();
            });
        column->addWidget(styledLabel(t.translate("FiscalRequestsAdminTab", "Note to the applicant"), "labelMedium", "muted", form));
        auto* note = new QPlainTextEdit(form);
        note->setObjectName(QStringLiteral("note"));
        note->setFixedHeight(note->fontMetrics().lineSpacing() * 3 + 20);
        column->addWidget(note);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* cancel = new QPushButton(t.translate("FiscalRequestsAdminTab", "Cancel"), form);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setProperty("variant", QStringLiteral("text"));
        auto* confirm = new QPushButton(verb, form);
        confirm->setObjectName(QStringLiteral("confirm"));
        confirm->setProperty("variant", QStringLiteral("filled"));
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        column->addLayout(buttons);
        // Cancel closes the sheet without a ReviewAnswer, which ends review below with nothing
        // sent.
        QObject::connect(cancel, &QPushButton::clicked, form, [&sheet] { sheet.dismiss(); });
        QObject::connect(confirm, &QPushButton::clicked, form,
                         [&sheet, number, note] { sheet.close(ReviewAnswer {number->text(), note->toPlainText()}); });
        return form;
    };
    QCoro::Task<std::optional<ReviewAnswer>> closed = showFormSheet<ReviewAnswer>(this, 420, builder);
    const std::optional<ReviewAnswer> answer = co_await std::move(closed);
    // From here on the tab is reached through self; without an answer neither busy_ nor the list
    // is touched.
    if (!answer || !self)
        co_return;
    // Rendering right after setting busy_ disables the decision buttons on the cards, so no second
    // decision starts from them while this one is being sent.
    self->busy_ = true;
    self->render();
    QString message;
    try {
        co_await repository->review(request.id, approve, answer->fiscalizationCode.trimmed(), answer->note.trimmed());
        message = approve ? l10n->translate("FiscalRequestsAdminTab", "Request approved")
                          : l10n->translate("FiscalRequestsAdminTab", "Request rejected");
    } catch (...) {
        message = errorMessageOf(std::current_exception());
    }
    // The decision has been sent by now even if the tab is gone; just the message and the reload
    // are skipped.
    if (!self)
        co_return;
    showSnackBar(self, message);
    // Cleared before the reload, because the cards drawn after it take their enabled state from
    // busy_. A failed decision reloads too, so the list shows what the repository holds.
    self->busy_ = false;
    self->reload();
}

} // namespace merivane
