/*
 * Shows one sale or purchase invoice as a page of header actions and cards, and runs the actions
 * started from it. A build copies what it needs from the providers into members such as detail_,
 * company_, coupons_ and busy_, then replaces the old page with a new one made from them. The
 * slots behind the buttons check those members again and start a coroutine with copies of the
 * data, since a rebuild may replace the members while a dialog or a save is pending. Coroutines
 * that use the screen after a wait hold a QPointer to it and test that first. Failures come back
 * as snack bars, and a return that failed is kept in keptReturn_ so that it can be finished.
 */
#include "features/invoices/presentation/invoice_detail_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/url_launcher.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/domain/invoice_sheet.h"
#include "features/fiscal/actions/fiscal_controller.h"
#include "features/fiscal/presentation/fiscal_coupon_card.h"
#include "features/invoices/data/firm_invoices.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/data/pos_checkout.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "features/invoices/domain/coupon_lines.h"
#include "features/invoices/domain/issue_rules.h"
#include "features/invoices/domain/line_rules.h"
#include "features/invoices/domain/return_credit.h"
#include "features/invoices/presentation/cancel_coupon_dialog.h"
#include "features/invoices/presentation/invoice_detail_dialogs.h"
#include "features/invoices/presentation/invoice_row.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/invoices/presentation/issue_checks.h"
#include "features/invoices/presentation/return_dialog.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"
#include "features/invoices/presentation/widgets/send_invoice_dialog.h"
#include "features/partners/data/partner_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Icons of the font that the shared list does not name.
constexpr AppIcon cardPaymentIcon = AppIcon(0xe8a1); // payment

// Time passed to showSnackBarFor when issuing, invoicing a delivery note or cancelling fails;
// those texts end with the controller's own error message and so can be long.
constexpr int failureMs = 8000;

// Makes a button whose look is chosen by the "variant" property; ink colours the icon, not the
// text. The names go through fromLatin1, so they have to stay within Latin-1. With a null parent,
// as buildHeader passes, the button has no owner until a layout or widget takes it.
QPushButton* iconActionButton(const char* name, const QString& text, AppIcon icon, const char* variant, const QColor& ink, QWidget* parent)
{
    auto* button = new QPushButton(iconOf(icon, ink, 18), text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Set before the button is first shown: a Qt style sheet that selects on a dynamic property is
    // not applied again by itself when the property changes later.
    button->setProperty("variant", QString::fromLatin1(variant));
    return button;
}

// Adds vertical centring to the horizontal alignment, because setAlignment replaces both
// directions at once. A one-line figure thus stays level with the middle of a description that
// wraps to two lines.
QLabel* cell(const QString& text, const char* style, Qt::Alignment align, QWidget* parent)
{
    auto* label = styledLabel(text, style, nullptr, parent);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// Builds the table of invoice lines out of separate row layouts, not a grid. The columns line up
// because the heading and the lines go through the same row helper with the same stretch factors,
// as long as no cell needs more than its share.
QWidget* linesCard(const AppL10n& t, const Invoice& invoice)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    const auto row = [](QWidget* parent, const QList<QWidget*>& cells) {
        // Created without a parent: column->addLayout takes ownership of it, and the cells already
        // belong to the content widget.
        auto* line = new QHBoxLayout;
        // One factor per column, so a row may hold at most five cells. The factors add up to 14:
        // of 700 free pixels the description gets 300 and the other four get 100 each.
        const int stretch[] = {6, 2, 2, 2, 2};
        for (int i = 0; i < cells.size(); ++i)
            line->addWidget(cells[i], stretch[i]);
        Q_UNUSED(parent);
        return line;
    };
    QList<QWidget*> head;
    // The order here has to match the order of the cells added per line below. The VAT heading is
    // a fixed text and stays the same in whatever language the user works.
    const QStringList labels {t.translate("InvoiceDetailScreen", "Description"), t.translate("InvoiceDetailScreen", "Qty"),
                              t.translate("InvoiceDetailScreen", "Unit price"), QStringLiteral("TVSH"), t.translate("InvoiceDetailScreen", "Net")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = styledLabel(labels[i].toUpper(), "labelSmall", "muted", content);
        label->setAlignment(i == 0 ? Qt::AlignLeft : Qt::AlignRight);
        head.append(label);
    }
    column->addLayout(row(content, head));
    for (const InvoiceLine& line : invoice.lines) {
        auto* rule = new QFrame(content);
        rule->setFrameShape(QFrame::HLine);
        rule->setObjectName(QStringLiteral("divider"));
        column->addWidget(rule);
        auto* description = styledLabel(line.description, "bodyMedium", nullptr, content);
        description->setWordWrap(true);
        // Limits a long description to two lines plus two pixels: with a line spacing of 18 that
        // is 38 pixels. Text beyond that is cut off without an ellipsis, since a QLabel does not
        // elide.
        description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
        column->addLayout(row(content, {description,
                                        cell(LineRules::stockText(line.quantity) + QLatin1Char(' ') + line.unit, "mono", Qt::AlignRight, content),
                                        cell(InvoiceSheet::unitPriceText(line), "mono", Qt::AlignRight, content),
                                        cell(labelOf(line.vatRate), "bodySmall", Qt::AlignRight, content),
                                        cell(formatMoney(line.net()), "monoStrong", Qt::AlignRight, content)}));
    }
    auto* card = new AppCard(content, AppCard::Options {0, {}, {}, 16});
    card->setObjectName(QStringLiteral("linesCard"));
    return card;
}

} // namespace

// Stores the address of the invoice and prepares an empty layout; the content arrives with the
// first build. kind_ comes from the route and may differ from the real kind of the invoice, so it
// serves goToList as a fallback until the invoice is found.
InvoiceDetailScreen::InvoiceDetailScreen(InvoiceKind kind, QString invoiceId, QWidget* parent)
    : ConsumerWidget(parent)
    , kind_(kind)
    , invoiceId_(std::move(invoiceId))
{
    setObjectName(QStringLiteral("invoiceDetailScreen"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

// Swaps the whole page. Deleting the old widget also removes it from the layout and destroys its
// children, so the scroll area starts anew after a rebuild. The deletion is immediate, so this
// must not run while a widget of the old page is still handling its own event.
void InvoiceDetailScreen::showPage(QWidget* page)
{
    delete page_;
    page_ = page;
    layout_->addWidget(page_);
}

// Refreshes the members, then picks one of three pages: the skeleton while another client is being
// selected, the empty state when the invoice cannot be found, or the invoice itself. Members that
// the slots read must be set before showPage puts new buttons in place.
void InvoiceDetailScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const auto invoices = ref.watch(invoicesStreamProvider);
    company_ = ref.watch(selectedCompanyProvider);
    const auto partners = ref.watch(partnersStreamProvider);
    const auto working = ref.watch(invoicesControllerProvider);
    const auto fiscalWorking = ref.watch(fiscalControllerProvider);
    // Covers both controllers, because an invoice save and a fiscal coupon work on the same
    // document. The header disables its changing actions while this is true, and their slots test
    // it once more.
    busy_ = working.isLoading() || fiscalWorking.isLoading();
    const QList<FiscalCoupon> coupons = ref.watch(invoiceCouponsProvider(invoiceId_));
    // A sorted copy for the coupon cards; invoiceDetailOf further down gets the list in the
    // provider's order. The stable sort keeps that order for coupons with an equal issuedAt, so
    // their cards do not swap places between builds.
    coupons_ = coupons;
    std::stable_sort(coupons_.begin(), coupons_.end(),
                     [](const FiscalCoupon& a, const FiscalCoupon& b) { return a.issuedAt < b.issuedAt; });
    const AppUserPtr user = ref.watch(currentUserProvider);
    userName_ = user ? user->name : QString();
    hasDevice_ = ref.watch(fiscalDeviceProvider).has_value();
    const QList<Invoice> all = invoices.valueOr({});

    std::optional<Invoice> invoice;
    for (const Invoice& candidate : all)
        if (candidate.id == invoiceId_)
            invoice = candidate;
    if (!invoice) {
        // Without detail_ the slots do nothing, and goToList falls back to the kind from the
        // route.
        detail_.reset();
        // An invoice of another client of the office: select that client, then show it.
        const auto office = ref.watch(firmInvoicesProvider);
        std::optional<QString> owner;
        const QList<Invoice> invoices = office.valueOr({});
        for (const Invoice& candidate : invoices)
            if (candidate.id == invoiceId_)
                owner = candidate.companyId;
        // Compared with the owner below: if the owner is already selected, another switch would
        // change nothing, so that case ends at the empty state instead of an endless skeleton.
        const std::optional<QString> selected = ref.read(selectedCompanyIdProvider);
        if (owner && owner != selected) {
            // Rebuilds that come while the switch is under way find the same id here and do not
            // schedule it a second time.
            if (switchingTo_ != *owner) {
                switchingTo_ = *owner;
                QPointer<InvoiceDetailScreen> self(this);
                const QString id = *owner;
                // Put off to the next turn of the event loop, because selecting a client changes
                // providers that this build is still reading. The id is copied into the lambda, as
                // the local variable is gone by then.
                QTimer::singleShot(0, this, [self, id] {
                    if (self)
                        QCoro::connect(self->ref().notifier(selectedCompanyIdProvider).select(id), self.data(), [] {});
                });
            }
            showPage(new PageBody(new SkeletonPage(2), 1180));
            return;
        }
        auto* missing = new EmptyState(AppIcon::searchOff, QString(),
                                       l10n_->translate("InvoiceDetailScreen", "The address may have changed."));
        missing->setObjectName(QStringLiteral("invoiceNotFound"));
        showPage(new PageBody(missing, 1180));
        return;
    }
    // Cleared before the search so that a partner from an earlier build cannot stay behind. It
    // remains empty when the partner is not in the list, and the PDF, the paper view and the
    // e-mail dialog receive it as an optional.
    partner_.reset();
    const QList<Partner> known = partners.valueOr({});
    for (const Partner& partner : known)
        if (partner.id == invoice->partnerId)
            partner_ = partner;
    // The header and the slots put their questions to this one value, so a button that is shown
    // and the check in its slot agree until the next build.
    detail_ = invoiceDetailOf(*invoice, all, coupons, company_.has_value());
    showPage(buildPage(*l10n_));
}

// Puts header and body into one scroll area. It needs detail_ to be set, because both builders
// dereference it without a test; build calls it right after filling it.
QWidget* InvoiceDetailScreen::buildPage(const AppL10n& t)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildHeader(t));
    column->addWidget(buildBody(t));
    // Takes up the spare height of a tall window, so that the cards keep their natural height and
    // stay at the top.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("invoiceDetailScroll"));
    // Lets the content follow the width of the viewport, so that long texts wrap instead of
    // keeping the size the content was created with.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new PageBody(content, 1000));
    return scroll;
}

// Collects the allowed actions as buttons, puts the rarer ones in a menu and adds a row of facts
// with links to related documents. Buttons appear in the order in which they are added. An action
// that is not allowed is left out, while one that has to wait for a running save is shown
// disabled.
QWidget* InvoiceDetailScreen::buildHeader(const AppL10n& t)
{
    const InvoiceDetail& d = *detail_;
    const Invoice& invoice = d.invoice;
    const AppColors& c = AppTheme::of(this).colors();
    const QColor dark(0x24, 0x27, 0x2B);
    QList<QWidget*> actions;
    QPointer<InvoiceDetailScreen> self(this);
    // With idle true the button is disabled while a controller works. PDF, print and e-mail pass
    // false, as they read the invoice and do not change it. The slot is a pointer to a member
    // function, called through the QPointer; the click comes after this function has returned, so
    // the inner lambda captures by value.
    const auto add = [&](QPushButton* button, bool idle, auto slot) {
        if (idle)
            button->setEnabled(!busy_);
        connect(button, &QPushButton::clicked, this, [self, slot] {
            if (self)
                (self.data()->*slot)();
        });
        actions.append(button);
    };
    if (d.canIssue())
        add(iconActionButton("issue", t.translate("InvoiceDetailScreen", "Issue"), AppIcon::send, "filled", dark, nullptr), true, &InvoiceDetailScreen::issue);
    if (d.canRecordPayment())
        add(iconActionButton("recordPayment",
                             d.canRecordRefund() ? t.translate("InvoiceDetailScreen", "Record the refund")
                                                 : t.translate("InvoiceDetailScreen", "Record payment"),
                             cardPaymentIcon, "filled", dark, nullptr),
            true, &InvoiceDetailScreen::recordPayment);
    if (d.canMakeInvoice())
        add(iconActionButton("makeInvoice", t.translate("InvoiceDetailScreen", "Make invoice"), AppIcon::receipt, "filled", dark,
                             nullptr),
            true, &InvoiceDetailScreen::makeInvoice);
    // A return whose saving failed keeps its button even if canReturn has become false, because
    // pressing it again is the way to finish it. The sale id is compared so that a kept return
    // does not show up on another invoice.
    if (d.canReturn() || (keptReturn_ && keptReturn_->saleId == d.invoice.id))
        add(iconActionButton("returnGoods", t.translate("InvoiceDetailScreen", "Return"), AppIcon::undo, "outlined", c.onSurface, nullptr), true,
            &InvoiceDetailScreen::returnGoods);
    if (d.canPrint()) {
        add(iconActionButton("savePdf", QStringLiteral("PDF"), AppIcon::pictureAsPdf, "outlined", c.onSurface, nullptr), false, &InvoiceDetailScreen::savePdf);
        add(iconActionButton("printPdf", t.translate("InvoiceDetailScreen", "Print"), AppIcon::print, "outlined", c.onSurface, nullptr), false,
            &InvoiceDetailScreen::print);
        add(iconActionButton("sendEmail", t.translate("InvoiceDetailScreen", "Send by email"), AppIcon::mail, "outlined", c.onSurface,
                             nullptr),
            false, &InvoiceDetailScreen::sendByEmail);
    }
    if (d.canFiscalise())
        add(iconActionButton("fiscalize", t.translate("InvoiceDetailScreen", "Issue fiscal coupon"), AppIcon::qrCode, "filled", dark,
                             nullptr),
            true, &InvoiceDetailScreen::fiscalize);

    auto* more = new QToolButton;
    more->setObjectName(QStringLiteral("invoiceMenu"));
    more->setToolTip(t.translate("InvoiceDetailScreen", "More"));
    more->setIcon(iconOf(AppIcon::moreVert, c.onSurface, 20));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    // The button is the parent because QToolButton::setMenu does not take ownership; this way the
    // menu goes when the page is replaced.
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("invoiceMenuItems"));
    // Added without a condition, so the menu is not empty even when neither cancelling nor
    // deleting is allowed.
    menu->addAction(t.translate("InvoiceDetailScreen", "Edit"), this, [self] {
        if (self)
            self->edit();
    })->setObjectName(QStringLiteral("edit"));
    if (d.canCancel())
        menu->addAction(t.translate("InvoiceDetailScreen", "Cancel invoice"), this, [self] {
            if (self)
                self->cancel();
        })->setObjectName(QStringLiteral("cancel"));
    if (d.canDelete())
        menu->addAction(t.translate("InvoiceDetailScreen", "Delete"), this, [self] {
            if (self)
                self->delete_();
        })->setObjectName(QStringLiteral("delete"));
    more->setMenu(menu);
    actions.append(more);

    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* pageHeader = new PageHeader(invoice.number + QStringLiteral(" · ") + invoice.partnerName, QString(), [self] {
        if (self)
            self->goToList();
    }, actions);
    column->addWidget(pageHeader);

    auto* facts = new QHBoxLayout;
    facts->setSpacing(10);
    facts->addWidget(new StatusPill(t, invoice, ref().read(clockProvider)->today()));
    // The label appears when the type differs from what localDocType gives for this kind, so an
    // ordinary document carries no extra text.
    if (invoice.type() != localDocType(invoice.kind)) {
        auto* type = styledLabel(infoOf(invoice.type()).label, "labelLarge", "muted", header);
        type->setObjectName(QStringLiteral("typeLabel"));
        facts->addWidget(type);
    }
    // Adds a text button that opens a related document under the sale route. The lambda copies the
    // id, because the reference points into detail_, which the next build replaces.
    const auto link = [&](const char* name, const QString& text, const QString& id) {
        auto* button = new QPushButton(text, header);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("variant", QStringLiteral("text"));
        connect(button, &QPushButton::clicked, this, [self, id] {
            if (self)
                self->goTo(toName(AppRoute::saleDetail), id);
        });
        facts->addWidget(button);
    };
    // A delivery note links to the invoice made from it, and an invoice links back to its note;
    // linkedIsInvoice tells which side this page is on.
    if (d.linked)
        link("linkedInvoice",
             (d.linkedIsInvoice ? t.translate("InvoiceDetailScreen", "Invoiced as ")
                                : t.translate("InvoiceDetailScreen", "From delivery note "))
                 + d.linked->number,
             d.linked->id);
    auto* dates = new ElidedLabel(formatDate(invoice.date) + QStringLiteral(" · ") + t.translate("InvoiceDetailScreen", "Due date").toLower()
                                      + QLatin1Char(' ') + formatDate(invoice.dueOn()),
                                  header);
    setTextStyle(dates, "bodySmall", "muted");
    dates->setObjectName(QStringLiteral("invoiceDates"));
    // The stretch gives the dates the width left over in the row. As the label elides, a narrow
    // window shortens the dates instead of squeezing the pill and the links.
    facts->addWidget(dates, 1);
    if (d.returnedSale)
        link("returnedSale", t.translate("InvoiceDetailScreen", "Return of ") + d.returnedSale->number, d.returnedSale->id);
    for (const Invoice& back : d.returns)
        link("returnLink", t.translate("InvoiceDetailScreen", "Returned with ") + back.number, back.id);
    column->addLayout(facts);
    return header;
}

// Stacks the cards from top to bottom: view buttons, lines, coupons, totals, payments, note. Parts
// without content are left out. Without a selected client the view buttons and the coupon cards
// are missing too, because both need the company's data.
QWidget* InvoiceDetailScreen::buildBody(const AppL10n& t)
{
    const InvoiceDetail& d = *detail_;
    const Invoice& invoice = d.invoice;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QPointer<InvoiceDetailScreen> self(this);
    if (company_) {
        auto* views = new QHBoxLayout;
        auto* asInvoice = new QPushButton(iconOf(AppIcon::description, AppTheme::of(this).colors().onSurface, 18),
                                          t.translate("InvoiceDetailScreen", "View as invoice"), body);
        asInvoice->setObjectName(QStringLiteral("viewAsInvoice"));
        connect(asInvoice, &QPushButton::clicked, this, [self] {
            if (self)
                self->viewAsInvoice();
        });
        views->addWidget(asInvoice);
        if (d.saleCoupon) {
            auto* asCoupon = new QPushButton(iconOf(AppIcon::receipt, AppTheme::of(this).colors().onSurface, 18),
                                             t.translate("InvoiceDetailScreen", "View as coupon"), body);
            asCoupon->setObjectName(QStringLiteral("viewAsCoupon"));
            // Copied for the click handler: d refers to detail_, and that value may be replaced
            // before the user clicks. The preview shows the coupon and the company as they were at
            // this build.
            const FiscalCoupon sale = *d.saleCoupon;
            const Company company = *company_;
            connect(asCoupon, &QPushButton::clicked, this, [self, sale, company] {
                if (self)
                    QCoro::connect(showCouponPreview(self, sale, company), self.data(), [] {});
            });
            views->addWidget(asCoupon);
        }
        views->addStretch(1);
        column->addLayout(views);
    }
    column->addWidget(linesCard(t, invoice));
    if (company_) {
        // One card per coupon of the invoice, oldest first; each refers to the invoice's sale coupon.
        for (const FiscalCoupon& coupon : coupons_)
            column->addWidget(new FiscalCouponCard(coupon, *company_, d.saleCoupon));
    }
    QList<TotalLine> totals;
    for (const DetailTotal& line : detailTotals(t, invoice))
        totals.append({line.label, formatMoney(line.amount), line.strong});
    auto* totalsCard = new AppCard(new TotalsBlock(totals));
    totalsCard->setObjectName(QStringLiteral("totalsCard"));
    column->addWidget(totalsCard);
    if (!invoice.payments.isEmpty()) {
        QList<Fact> payments;
        for (const Payment& payment : invoice.payments) {
            // The return credit is tested first, since cash and bank divide up whatever remains
            // and would otherwise claim it. A bank payment with a reference reads as amount,
            // "Bank" and reference, parted by dots; without a reference the last part is dropped.
            const QString via = isReturnCredit(payment) ? t.translate("InvoiceDetailScreen", "Return")
                                : payment.isCash()   ? t.translate("InvoiceDetailScreen", "Cash")
                                                     : t.translate("InvoiceDetailScreen", "Bank");
            QString value = formatMoney(payment.amount) + QStringLiteral(" · ") + via;
            if (!payment.reference.isEmpty())
                value += QStringLiteral(" · ") + payment.reference;
            payments.append({payment.date.toString(QStringLiteral("dd.MM.yyyy")), value});
        }
        auto* card = new FactsCard(t.translate("InvoiceDetailScreen", "Paid"), payments);
        card->setObjectName(QStringLiteral("paymentsCard"));
        column->addWidget(card);
    }
    if (!invoice.note.isEmpty()) {
        auto* card = new FactsCard(QString(), {{t.translate("InvoiceDetailScreen", "Note"), invoice.note}});
        card->setObjectName(QStringLiteral("noteCard"));
        column->addWidget(card);
    }
    return body;
}

// Goes to a named route. An empty id stands for a route without parameters, as goToList uses it;
// otherwise the id travels under "invoiceId", the name the route's parameter has to carry.
void InvoiceDetailScreen::goTo(const QString& route, const QString& invoiceId)
{
    QMap<QString, QString> parameters;
    if (!invoiceId.isEmpty())
        parameters.insert(QStringLiteral("invoiceId"), invoiceId);
    ref().read(goRouterProvider)->goNamed(route, parameters);
}

void InvoiceDetailScreen::goToList()
{
    // The invoice's own kind decides, once it is found; the address only until then.
    const InvoiceKind kind = detail_ ? detail_->invoice.kind : kind_;
    goTo(toName(kind == InvoiceKind::sale ? AppRoute::sales : AppRoute::purchases));
}

// Opens the editor that belongs to the real kind of the invoice, not to the kind in the address.
void InvoiceDetailScreen::edit()
{
    if (!detail_)
        return;
    const AppRoute detail = detail_->isSale ? AppRoute::saleDetail : AppRoute::purchaseDetail;
    // The editor's route name is the detail route's name with "Edit" appended. It is put together
    // as text, so the compiler does not notice when a route is renamed.
    goTo(toName(detail) + QStringLiteral("Edit"), detail_->invoice.id);
}

// Repeats the conditions of the button, as the state may have changed since it was drawn. The
// coroutine gets a copy of the invoice. QCoro::connect ties the callback to this screen, not the
// coroutine, which goes on when the screen is destroyed; hence the QPointer tests inside.
void InvoiceDetailScreen::issue()
{
    if (detail_ && !busy_ && detail_->canIssue())
        QCoro::connect(issuing(detail_->invoice), this, [] {});
}

// Issuing here runs the same rules as the editor: the stock check of a sale, the asset rule and
// the fixed assets of a purchase.
QCoro::Task<> InvoiceDetailScreen::issuing(Invoice invoice)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // Changes the local copy, so the checks below see the invoice as it will be saved. detail_
    // keeps the old status until the watched list delivers a new one, and a refused check leaves
    // nothing to undo.
    invoice.status = InvoiceStatus::issued;
    QList<InvoiceLine> assetLines;
    bool becameExpense = false;
    if (invoice.kind == InvoiceKind::sale) {
        // The version from before the status change, handed to the stock check along with the
        // changed copy.
        const std::optional<Invoice> stored = detail_ ? std::optional<Invoice>(detail_->invoice) : std::nullopt;
        QCoro::Task<bool> checking = stockAllows(QPointer<QWidget>(this), invoice, stored);
        const bool allowed = co_await checking;
        // A refusal ends the action without a message from here.
        if (!allowed || !self)
            co_return;
    } else {
        // The invoice is moved into the rule and put back from its result on the next line, so
        // nothing may read it in between. The result may carry changed lines, and it is this
        // version that gets saved.
        AssetRuleResult ruled = IssueRules::applyAssetRule(std::move(invoice));
        invoice = std::move(ruled.invoice);
        assetLines = std::move(ruled.assetLines);
        becameExpense = ruled.becameExpense;
    }
    // Saved before the fixed assets, so that a failed save cannot leave assets behind for an
    // invoice that was not issued.
    QCoro::Task<bool> saving = container->notifier(invoicesControllerProvider).issue(invoice);
    const bool saved = co_await saving;
    if (!self)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    if (!saved) {
        showSnackBarFor(self, l10n->translate("InvoiceDetailScreen", "The invoice was not issued: ")
                                  + container->read(invoicesControllerProvider).errorMessage(),
                        failureMs);
        co_return;
    }
    // Empty for a sale, since the asset rule ran for a purchase alone. Storing reports failure by
    // an exception, unlike the controller, which returns false. The invoice stays issued in that
    // case, so the message asks the user to add the asset by hand, and the notice about the
    // expense is skipped.
    if (!assetLines.isEmpty()) {
        try {
            QCoro::Task<> storing = storeFixedAssets(container, invoice, assetLines, invoice.companyId, IssueRules::purchaseWords(*l10n));
            co_await storing;
        } catch (...) {
            if (self)
                showSnackBarFor(self, l10n->translate("InvoiceDetailScreen", "The invoice is saved, but not its fixed asset: add it under fixed assets."),
                                expenseNoticeMs);
            co_return;
        }
    }
    if (becameExpense && self)
        showSnackBarFor(self, IssueRules::expenseMessage(*l10n), expenseNoticeMs);
}

// Also serves refunds: the header changes the button's label when canRecordRefund holds, but the
// slot and the dialog are the same. The dialog's answer is ignored here; the page follows the
// watched invoice list.
void InvoiceDetailScreen::recordPayment()
{
    if (detail_ && !busy_ && detail_->canRecordPayment()) {
        QCoro::Task<bool> paying = showPaymentDialog(this, detail_->invoice);
        QCoro::connect(std::move(paying), this, [](bool) {});
    }
}

// Needs the company in addition to the usual checks, because the new invoice takes its number
// prefix and its VAT status from there.
void InvoiceDetailScreen::makeInvoice()
{
    if (detail_ && company_ && !busy_ && detail_->canMakeInvoice())
        QCoro::connect(makingInvoice(detail_->invoice, *company_), this, [] {});
}

// Asks the controller to turn the delivery note into an invoice and, when that works, opens the
// new invoice in the editor, not on its detail page.
QCoro::Task<> InvoiceDetailScreen::makingInvoice(Invoice note, Company company)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    QCoro::Task<std::optional<Invoice>> making =
        container->notifier(invoicesControllerProvider).invoiceFromDeliveryNote(note, company.invoicePrefix, company.isVatRegistered);
    const std::optional<Invoice> made = co_await making;
    if (!self)
        co_return;
    if (made) {
        self->goTo(toName(AppRoute::saleDetail) + QStringLiteral("Edit"), made->id);
        co_return;
    }
    const AsyncValue<Void> state = container->read(invoicesControllerProvider);
    // No invoice and no error is a possible outcome too; it ends without a message and the page
    // stays as it is.
    if (state.hasError()) {
        const auto l10n = container->read(appL10nProvider);
        showSnackBarFor(self, l10n->translate("InvoiceDetailScreen", "The invoice was not made: ") + state.errorMessage(),
                        failureMs);
    }
}

void InvoiceDetailScreen::returnGoods()
{
    // A kept return for this sale may go ahead although canReturn says no, in line with the
    // condition that shows the button.
    const bool finishing = keptReturn_ && detail_ && keptReturn_->saleId == detail_->invoice.id;
    if (detail_ && company_ && !busy_ && (detail_->canReturn() || finishing))
        QCoro::connect(returning(detail_->invoice, *company_, detail_->returnable), this, [] {});
}

// Asks what is returned, books the refund and then opens the return document. When the refund
// throws, the choice and the id are kept in keptReturn_, and the next press skips the dialog and
// repeats the refund with exactly those values.
QCoro::Task<> InvoiceDetailScreen::returning(Invoice sale, Company company, QMap<QString, double> returnable)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    std::optional<ReturnChoice> choice;
    QString returnId;
    // The same id is used again, so the second attempt speaks of the same return instead of
    // starting another one. The choice must stay the same too, which is why the user is not asked
    // again.
    if (keptReturn_ && keptReturn_->saleId == sale.id) {
        choice = keptReturn_->choice;
        returnId = keptReturn_->returnId;
    } else {
        auto asking = showReturnDialog(this, sale, returnable);
        choice = co_await std::move(asking);
        returnId = newId();
    }
    if (!choice || !self)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QString notSaved = l10n->translate("InvoiceDetailScreen", "The sale was not saved: ");
    PosSale done;
    try {
        auto refunding = PosCheckout::refund(*container, company, choice->method, choice->quantities, sale, returnId);
        done = co_await std::move(refunding);
    } catch (...) {
        if (self) {
            // Stored together with the sale's id, which is what the header, the slot and the next
            // attempt compare before using it.
            self->keptReturn_ = KeptReturn {sale.id, returnId, *choice};
            QString why = errorMessageOf(std::current_exception());
            // The sentence about pressing the button again follows directly, so a full stop is
            // added when the error text lacks one and is not doubled when it has one.
            if (!why.endsWith(u'.'))
                why += u'.';
            showSnackBar(self, notSaved + why
                                   + l10n->translate("InvoiceDetailScreen", " Press “Return” again to finish it."));
            // keptReturn_ is a plain member that no provider reports, so the header has to be
            // rebuilt by hand to show the button for finishing the return.
            self->markNeedsBuild();
        }
        co_return;
    }
    if (!self)
        co_return;
    // Reached whenever the refund came back without an exception, also when it carries an error
    // text. That case is told below but is not kept for another attempt.
    self->keptReturn_.reset();
    double credit = 0;
    double refund = 0;
    // The payments of a return are negative, so subtracting them gives positive sums. Payments of
    // -30 as return credit and -20 in cash make credit 30 and refund 20.
    for (const Payment& payment : done.invoice.payments)
        (isReturnCredit(payment) ? credit : refund) -= payment.amount;
    const QString recorded = l10n->translate("InvoiceDetailScreen", "Return ") + done.invoice.number;
    // An error text comes before the success messages. Sums under half a cent count as zero, since
    // they are doubles and would print as 0.00. Credit 30 with refund 20 names both amounts;
    // credit 50 with refund 0 names just the lowered debt; credit 0 says that the money left the
    // till.
    if (done.error)
        showSnackBar(self, notSaved + *done.error);
    else if (credit < 0.005)
        showSnackBar(self, recorded
                               + l10n->translate("InvoiceDetailScreen", " recorded: the goods are back in stock and the money left the till."));
    else if (refund < 0.005)
        showSnackBar(self, recorded
                               + l10n->translate("InvoiceDetailScreen", " recorded: the goods are back in stock and what the customer owes is lowered by ")
                               + formatMoney(cents(credit)) + u'.');
    else
        showSnackBar(self, recorded
                               + l10n->translate("InvoiceDetailScreen", " recorded: the goods are back in stock, what the customer owes is lowered by ")
                               + formatMoney(cents(credit))
                               + l10n->translate("InvoiceDetailScreen", " and ") + formatMoney(cents(refund))
                               + l10n->translate("InvoiceDetailScreen", " left the till."));
    self->goTo(toName(AppRoute::saleDetail), done.invoice.id);
}

// Does not look at busy_, because printing leaves the invoice unchanged and may run beside a save.
void InvoiceDetailScreen::print()
{
    if (detail_ && company_ && detail_->canPrint())
        QCoro::connect(printing(*company_, detail_->invoice, partner_, detail_->saleCoupon), this, [] {});
}

QCoro::Task<> InvoiceDetailScreen::printing(Company company, Invoice invoice, std::optional<Partner> partner,
                                            std::optional<FiscalCoupon> coupon)
{
    // Held by the coroutine until the job ends. The language is copied as well, because a rebuild
    // may replace l10n_ while the print dialog is open.
    std::shared_ptr<PdfService> service = pdfServiceFor(this);
    const auto l10n = l10n_;
    if (!service || !l10n)
        co_return;
    // Builds the document when the service asks for it, on the page size passed in. It captures
    // copies and not the screen, so it stays usable after the page has been rebuilt or closed.
    PdfLayout layout = [company, invoice, l10n, partner, coupon](PdfPageSetup format) {
        return InvoicePdf::build(company, invoice, l10n, partner, coupon, format.size);
    };
    try {
        auto printingJob = service->print(this, QString(), std::move(layout));
        co_await std::move(printingJob);
    } catch (...) {
        // A document that cannot be laid out is not reported by the page; nothing was printed.
    }
}

void InvoiceDetailScreen::savePdf()
{
    if (detail_ && company_ && detail_->canPrint())
        QCoro::connect(savingPdf(*company_, detail_->invoice, partner_, detail_->saleCoupon), this, [] {});
}

// Builds the PDF, hands it to the service to be saved and then offers to open it. Building and
// saving share one try block, so both failures give the same message.
QCoro::Task<> InvoiceDetailScreen::savingPdf(Company company, Invoice invoice, std::optional<Partner> partner,
                                             std::optional<FiscalCoupon> coupon)
{
    QPointer<InvoiceDetailScreen> self(this);
    std::shared_ptr<PdfService> service = pdfServiceFor(this);
    ProviderContainer* container = providerContainerOf(this);
    const auto l10n = l10n_;
    if (!service || !l10n || !container)
        co_return;
    QString path;
    try {
        // The same document, on the same paper, as the e-mail attaches: text and embedded fonts.
        auto building = InvoicePdf::build(company, invoice, l10n, partner, coupon, InvoicePdf::a4);
        const QByteArray bytes = co_await std::move(building);
        // Tested between the two waits, because share is called with this screen.
        if (!self)
            co_return;
        auto sharing = service->share(this, invoiceAttachmentName(invoice.number), bytes);
        path = co_await std::move(sharing);
    } catch (...) {
        if (self)
            showSnackBar(self, l10n->translate("InvoiceDetailScreen", "The PDF was not saved: ")
                                   + errorMessageOf(std::current_exception()));
        co_return;
    }
    // An empty path without an exception means there is no file to open, so the action ends
    // quietly.
    if (!self || path.isEmpty())
        co_return;
    // Native separators are for display; the unchanged path is what is opened later.
    const Question question = questionDialog(this, *l10n, l10n->translate("InvoiceDetailScreen", "PDF saved"),
                                             QDir::toNativeSeparators(path), l10n->translate("InvoiceDetailScreen", "Open it"));
    question.dialog->setObjectName(QStringLiteral("pdfSaved"));
    // The file is already saved at this point, so "Close" declines opening it and undoes nothing.
    question.buttons.cancel->setText(l10n->translate("InvoiceDetailScreen", "Close"));
    auto asking = askToConfirm(QPointer<QWidget>(this), question.dialog);
    if (!co_await std::move(asking) || !self)
        co_return;
    if (!container->read(urlLauncherProvider)->openSavedFile(path))
        showSnackBar(self, l10n->translate("InvoiceDetailScreen", "The PDF could not be opened"));
}

// Does not ask canPrint, unlike printing, saving and sending, so an invoice that may not be
// printed yet can still be looked at.
void InvoiceDetailScreen::viewAsInvoice()
{
    if (!detail_ || !company_)
        return;
    auto* paper = new InvoicePaper(detail_->invoice, *company_, partner_, detail_->saleCoupon);
    QCoro::connect(showInvoiceFullScreen(this, paper), this, [] {});
}

// Has the same condition as printing, because the dialog sends the document that savePdf would
// write.
void InvoiceDetailScreen::sendByEmail()
{
    if (detail_ && company_ && detail_->canPrint())
        QCoro::connect(showSendInvoiceDialog(this, *company_, detail_->saleCoupon, detail_->invoice, partner_), this, [] {});
}

void InvoiceDetailScreen::fiscalize()
{
    if (detail_ && !busy_ && detail_->canFiscalise())
        QCoro::connect(fiscalizing(detail_->invoice, hasDevice_), this, [] {});
}

// Asks for the payment type and has the controller issue the coupon. Success is not announced: the
// new coupon reaches the page through the watched coupon list, and a failure is told with the
// controller's message.
QCoro::Task<> InvoiceDetailScreen::fiscalizing(Invoice invoice, bool hasDevice)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // Checked before the payment type is asked, so the user does not answer a question whose
    // answer could not be used.
    if (!hasDevice) {
        auto telling = showNoTillMessage(this, invoice.companyId);
        co_await std::move(telling);
        co_return;
    }
    auto asking = askFiscalPaymentType(this);
    const std::optional<QString> code = co_await std::move(asking);
    if (!code || !self)
        co_return;
    QCoro::Task<bool> issuingCoupon = container->notifier(fiscalControllerProvider).fiscalize(couponDocumentOf(invoice), *code);
    const bool issued = co_await issuingCoupon;
    if (!issued && self)
        showSnackBar(self, container->read(fiscalControllerProvider).errorMessage());
}

// A purchase is cancelled at once, without a reason. A sale goes through a dialog that asks for
// one and may have a coupon to cancel first.
void InvoiceDetailScreen::cancel()
{
    if (!detail_ || !detail_->canCancel())
        return;
    if (!detail_->isSale) {
        QCoro::connect(cancellingInvoice(detail_->invoice), this, [] {});
        return;
    }
    // Empty when there is no sale coupon or when a cancel coupon already exists; then the
    // authority is left out and the invoice alone is cancelled. This lets the user repeat a
    // cancellation whose coupon part worked but whose invoice part failed.
    const std::optional<FiscalCoupon> receipt = detail_->hasCancelCoupon ? std::nullopt : detail_->saleCoupon;
    QCoro::connect(cancelling(detail_->invoice, receipt), this, [] {});
}

// The authority cancels the receipt first; the invoice is cancelled only when that worked.
QCoro::Task<> InvoiceDetailScreen::cancelling(Invoice invoice, std::optional<FiscalCoupon> receipt)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    auto asking = showCancelCouponDialog(this, userName_, receipt, invoice);
    const std::optional<CancelDecision> decision = co_await std::move(asking);
    if (!decision || !self)
        co_return;
    // The label in the language the user works in is recorded as the cancellation's reason.
    const std::optional<QString> reason = decision->label(*l10n);
    // The receipt decides whether the authority is involved at all. If it refuses, the function
    // ends here with the stored invoice untouched, as nothing but a local copy exists so far.
    if (receipt) {
        QCoro::Task<bool> cancellingCoupon = container->notifier(fiscalControllerProvider).cancel(couponDocumentOf(invoice), *reason);
        const bool cancelled = co_await cancellingCoupon;
        if (!self)
            co_return;
        if (!cancelled) {
            showSnackBarFor(self, l10n->translate("InvoiceDetailScreen", "The coupon was not cancelled at ATK, nor the invoice: ")
                                      + container->read(fiscalControllerProvider).errorMessage(),
                            failureMs);
            co_return;
        }
    }
    // Written after the coupon step, so a refused coupon leaves the note alone. It is also outside
    // the retry loop of cancellingInvoice, so repeated attempts do not add the reason twice.
    invoice.note = cancelledNote(invoice.note, *reason);
    // A failed coupon cancellation has already returned, so a receipt at this point means that its
    // coupon is cancelled at the authority.
    auto storing = cancellingInvoice(invoice, receipt.has_value());
    co_await std::move(storing);
}

// Cancels the invoice and tells a failure. After its coupon was cancelled at the authority the
// failure is a question that says so and offers to cancel the invoice again, until that works or
// the user closes it.
QCoro::Task<> InvoiceDetailScreen::cancellingInvoice(Invoice invoice, bool couponCancelled)
{
    QPointer<InvoiceDetailScreen> self(this);
    for (;;) {
        // Looked up again in each round, because the screen may have gone while the question was
        // open; a missing screen gives a null container and ends the loop.
        ProviderContainer* container = self ? providerContainerOf(self) : nullptr;
        if (!container)
            co_return;
        QCoro::Task<bool> storing = container->notifier(invoicesControllerProvider).cancel(invoice);
        const bool cancelled = co_await storing;
        if (cancelled || !self)
            co_return;
        const auto l10n = container->read(appL10nProvider);
        // Read before the question opens, while the controller's state still belongs to this
        // attempt.
        const QString reason = container->read(invoicesControllerProvider).errorMessage();
        // Nothing was changed at the authority, so a message is enough and the user can start the
        // cancellation over from the menu.
        if (!couponCancelled) {
            showSnackBarFor(self, l10n->translate("InvoiceDetailScreen", "The invoice was not cancelled: ") + reason,
                            failureMs);
            co_return;
        }
        const Question question = questionDialog(
            self->window(), *l10n, l10n->translate("InvoiceDetailScreen", "The coupon was cancelled, the invoice was not"),
            l10n->translate("InvoiceDetailScreen", "The fiscal coupon was cancelled at ATK, but the invoice was not cancelled here. Cancel the invoice again so the books "
                       "match ATK."),
            l10n->translate("InvoiceDetailScreen", "Cancel the invoice again"), 460);
        question.dialog->setObjectName(QStringLiteral("invoiceCancelFailed"));
        question.buttons.cancel->setText(l10n->translate("InvoiceDetailScreen", "Close"));
        question.buttons.proceed->setObjectName(QStringLiteral("retryInvoiceCancel"));
        auto* why = styledLabel(reason, "bodySmall", "error", question.dialog);
        why->setObjectName(QStringLiteral("invoiceCancelReason"));
        // A QLabel detects rich text by itself, so an error message containing angle brackets
        // could be shown as markup; plain text shows it as written.
        why->setTextFormat(Qt::PlainText);
        why->setWordWrap(true);
        question.body->addWidget(why);
        QCoro::Task<bool> asking = askToConfirm(QPointer<QWidget>(self), question.dialog);
        const bool again = co_await asking;
        // Closing the question leaves the invoice uncancelled. Once detail_ knows of the cancel
        // coupon, cancel() passes no receipt and repeats just the invoice part.
        if (!again || !self)
            co_return;
    }
}

void InvoiceDetailScreen::delete_()
{
    if (detail_ && detail_->canDelete())
        QCoro::connect(deleting(detail_->invoice), this, [] {});
}

// A failed deletion is not reported as done: the page stays and tells why.
QCoro::Task<> InvoiceDetailScreen::deleting(Invoice invoice)
{
    QPointer<InvoiceDetailScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // A draft may have no number yet, and a number of blanks counts as none; the question then
    // names the partner, so the user can still tell what is being deleted.
    const QString record = invoice.number.trimmed().isEmpty() ? invoice.partnerName : invoice.number;
    auto asking = confirmDeletion(QPointer<QWidget>(this), record);
    if (!co_await std::move(asking) || !self)
        co_return;
    QCoro::Task<bool> removing = container->notifier(invoicesControllerProvider).delete_(invoice);
    const bool removed = co_await removing;
    if (!self)
        co_return;
    // Leaves the page on success, because the invoice is gone and a rebuild here would end at the
    // empty state.
    if (removed)
        self->goToList();
    else
        showSnackBar(self, container->read(invoicesControllerProvider).errorMessage());
}

} // namespace merivane
