/*
 * Finds a company by name or NUI and makes it the selected one, and guards changes to a client's
 * data with a question. The dialog filters a fixed copy of the companies on each edit and leaves
 * only an id behind. showClientSearch() waits for the dialog, settles unsaved work, stores the
 * selection and only then opens the page. confirmClientChange() is separate: it asks once per
 * client and remembers agreement in confirmedClientsProvider. Both are coroutines, so they check
 * after waiting whether their widgets still exist.
 */
#include "features/companies/presentation/client_search.h"

#include "core/widgets/confirm_dialog.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"

#include "core/l10n/widget_l10n.h"
#include "core/async/errors.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "core/widgets/unsaved_work.h"
#include "core/widgets/loaded_value_for.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "routing/app_router.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Limits the rows built on each keystroke; a longer list is narrowed by typing more.
constexpr int maxMatches = 12;

// One wording for the dialog's title, its placeholder and the box in the top bar, so the three
// stay alike.
QString searchHint(const AppL10n& l10n) { return l10n.translate("ClientSearch", "Search clients…"); }

// One company of the results: a building icon, the name and, at the right, the NUI.
QPushButton* clientRow(const Company& company, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    auto* row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("clientRow"));
    row->setProperty("companyId", company.id);
    // Keeps a row from becoming the dialog's default button, which Enter would press.
    row->setAutoDefault(false);
    row->setCursor(Qt::PointingHandCursor);
    // showMatches() computes the height of the list from this 44, so both numbers have to change
    // together.
    row->setFixedHeight(44);
    row->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 8px; text-align: left; }"
                                      "QPushButton:hover { background: %1; }")
                           .arg(theme.hoverColor().name(QColor::HexArgb)));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(12);
    auto* icon = new QLabel(row);
    icon->setPixmap(iconOf(AppIcon::business, theme.colors().onSurfaceVariant, 20).pixmap(20, 20));
    auto* name = new ElidedLabel(company.name, row);
    setTextStyle(name, "bodyMedium");
    auto* nui = new QLabel(company.nui, row);
    nui->setObjectName(QStringLiteral("clientNui"));
    QFont mono = MonoTextStyle::mono(theme.text()).withSize(12.5).font();
    nui->setFont(mono);
    nui->setStyleSheet(QStringLiteral("color: %1;").arg(theme.colors().onSurfaceVariant.name()));
    // The labels lie on top of the button; letting the mouse through them gives the button the
    // click and the hover anywhere on the row.
    for (QWidget* w : {static_cast<QWidget*>(icon), static_cast<QWidget*>(name), static_cast<QWidget*>(nui)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    layout->addWidget(name, 1);
    layout->addWidget(nui);
    return row;
}

} // namespace

QList<Company> clientSearchMatches(const QList<Company>& companies, const QString& query)
{
    // Trimming turns a query of blanks into an empty one, and contains() is true for an empty
    // string, so the first companies not archived are listed before anything is typed.
    const QString q = query.trimmed().toLower();
    QList<Company> matches;
    for (const Company& c : companies) {
        // Counts matches, not companies looked at: with 40 matching companies the loop ends after
        // the twelfth, in list order and without ranking.
        if (matches.size() == maxMatches)
            break;
        if (c.isArchived)
            continue;
        if (c.name.contains(q, Qt::CaseInsensitive) || c.nui.contains(q))
            matches << c;
    }
    return matches;
}

// The companies are a copy taken at opening, so a change to the live list does not reach an open
// dialog.
ClientSearchDialog::ClientSearchDialog(QList<Company> companies, QWidget* parent)
    : QDialog(parent)
    , companies_(std::move(companies))
{
    setObjectName(QStringLiteral("clientSearchDialog"));
    const auto l10n = l10nFor(parent);
    setWindowTitle(searchHint(*l10n));
    setFixedWidth(560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("clientSearchQuery"));
    field_->setPlaceholderText(searchHint(*l10n));
    setSearchIcon(field_, AppTheme::of(parent).colors().onSurfaceVariant);
    field_->setMinimumHeight(40);
    layout->addWidget(field_);

    list_ = new QWidget;
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("clientSearchList"));
    scroll->setWidget(list_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);

    none_ = styledLabel(l10n->translate("ClientSearch", "No client matches"),
                        "bodyMedium", "muted", this);
    none_->setObjectName(QStringLiteral("clientSearchNone"));
    none_->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(none_);

    connect(field_, &QLineEdit::textChanged, this, &ClientSearchDialog::showMatches);
    // Enter takes the top row, so a query narrowed to one client needs no mouse.
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (!matches_.isEmpty())
            choose(matches_.first().id);
    });
    // Called by hand because textChanged comes only with an edit; without it the dialog would open
    // with no rows.
    showMatches();
    field_->setFocus();
}

// Recomputes the matches and replaces all rows, then shows either the list or the "no match" line,
// never both.
void ClientSearchDialog::showMatches()
{
    matches_ = clientSearchMatches(companies_, field_->text());
    // takeAt() hands over the item but deletes nothing, so the widget and the item are released
    // separately. The trailing stretch has no widget, hence the test.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // deleteLater() waits for the event loop; hiding at once keeps the old rows from
            // showing among the new ones until then.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const Company& company : std::as_const(matches_)) {
        QPushButton* row = clientRow(company, list_);
        // The lambda holds its own copy of the id, as matches_ is replaced by the next edit.
        connect(row, &QPushButton::clicked, this, [this, id = company.id] { choose(id); });
        rows_->addWidget(row);
    }
    rows_->addStretch(1);
    scroll_->setVisible(!matches_.isEmpty());
    // The list grows with its rows up to 420, then scrolls.
    scroll_->setFixedHeight(qMin(420, int(matches_.size()) * 44 + 2));
    none_->setVisible(matches_.isEmpty());
    // Fits the dialog's height to the new list; its width is fixed.
    adjustSize();
}

// The id is stored before accept(), so whoever waits for the dialog's end can read it. A dismissed
// dialog leaves it empty, which the caller takes as no choice.
void ClientSearchDialog::choose(const QString& id)
{
    chosenId_ = id;
    accept();
}

void ClientSearchDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the query field: with no match it must leave the dialog open.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted so the key goes no further; a match has already been chosen by the field's
        // returnPressed. Other keys, such as Escape, keep the dialog's usual behaviour.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Each wait below can outlast the calling widget, so context is tested again before it is used.
// Any missing piece ends the search without a message.
QCoro::Task<> showClientSearch(QPointer<QWidget> context)
{
    // The companies as loaded: a search opened before the list arrived would find nothing.
    auto loading = loadedValueFor(context, companiesStreamProvider);
    const std::optional<QList<Company>> companies = co_await std::move(loading);
    if (!companies)
        co_return;
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return;
    // The dialog is a child of the window and may be destroyed with it during the wait; the
    // QPointer then reads null and the id below stays empty.
    QPointer<ClientSearchDialog> dialog = new ClientSearchDialog(*companies, context->window());
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog.data());
    co_await ending;
    const QString id = dialog ? dialog->chosenId() : QString();
    if (dialog)
        dialog->deleteLater();
    if (id.isEmpty() || !context)
        co_return;
    // Another client's books take the place of the work in hand: unsaved work is asked about first.
    auto settling = settleUnsavedWork(QPointer<QWidget>(context->window()));
    // Nothing has been selected yet at this point, so a user who keeps the unsaved work also keeps
    // the present client.
    if (!co_await std::move(settling) || !context)
        co_return;
    // Awaited before the navigation, so the client page opens with its company already selected.
    co_await container->notifier(selectedCompanyIdProvider).select(id);
    if (!context)
        co_return;
    const auto router = container->read(goRouterProvider);
    router->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), id}});
}

// Works on a copy and hands it to setState(), so the change goes through the notifier. Adding an
// id twice leaves the set as it was.
void ConfirmedClients::add(const QString& companyId)
{
    QSet<QString> ids = state();
    ids.insert(companyId);
    setState(std::move(ids));
}

// Kept alive because the guard only reads this provider: the agreed ids have to last between two
// questions even when nobody watches it.
const NotifierProvider<ConfirmedClients> confirmedClientsProvider =
    NotifierProvider<ConfirmedClients>("confirmedClientsProvider").keepAlive();

namespace {

// The name is appended to the translated text, so a translation has to keep the space at its end.
QDialog* clientChangeQuestion(const AppL10n& l10n, const QString& name, QWidget* parent)
{
    const Question question = questionDialog(parent, l10n, l10n.translate("ClientSearch", "Working on ") + name,
                                             l10n.translate("ClientSearch", "What you change now is saved to this client's books. Continue?"),
                                             l10n.translate("ClientSearch", "Continue"));
    question.dialog->setObjectName(QStringLiteral("clientChangeGuard"));
    question.title->setObjectName(QStringLiteral("guardTitle"));
    question.buttons.cancel->setObjectName(QStringLiteral("guardCancel"));
    question.buttons.proceed->setObjectName(QStringLiteral("guardContinue"));
    return question.dialog;
}

} // namespace

// The cases that need no question are settled first, from the layout down to a client already
// agreed to. Only an explicit yes is remembered, so after a refusal the next attempt asks again.
QCoro::Task<bool> confirmClientChange(QPointer<QWidget> context)
{
    if (!context)
        co_return false;
    if (!ResponsiveContext::isCompact(context))
        co_return true;
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return true;
    const AppUserPtr user = container->read(currentUserProvider);
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!user || user->isOwner() || !company)
        co_return true;
    // Keyed by company id, so switching to another client asks anew, while coming back to an
    // agreed one does not.
    if (container->read(confirmedClientsProvider).contains(company->id))
        co_return true;

    QCoro::Task<bool> asking = askToConfirm(context, clientChangeQuestion(*l10nFor(context), company->name, context->window()));
    const bool yes = co_await asking;
    if (!yes)
        co_return false;
    // Recorded only after the answer, under the company that was named in the question, even if
    // the selection changed while it was open.
    container->notifier(confirmedClientsProvider).add(company->id);
    co_return true;
}

ClientSearchField::ClientSearchField(QWidget* parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("clientSearchField"));
    const auto l10n = l10nFor(parent);
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    setFixedSize(260, 38);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    setStyleSheet(QStringLiteral("QPushButton#clientSearchField { background: %1; border: 1px solid %2; border-radius: 10px;"
                                 " text-align: left; padding: 0; }"
                                 "QPushButton#clientSearchField:hover { border-color: %3; }")
                      .arg(c.surfaceContainerLow.name(), c.outlineVariant.name(), c.outline.name()));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 8, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(iconOf(AppIcon::search, c.onSurfaceVariant, 18).pixmap(18, 18));
    auto* hint = styledLabel(searchHint(*l10n), "bodyMedium", "muted", this);
    auto* keys = new QLabel(QStringLiteral("⌘ K"), this);
    keys->setObjectName(QStringLiteral("searchKeyHint"));
    keys->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 5px; padding: 1px 5px; color: %2;"
                                       " font-size: 11px; }")
                            .arg(c.outlineVariant.name(), c.onSurfaceVariant.name()));
    // As in the result rows, the labels let the mouse through, so the whole box acts as one
    // button.
    for (QWidget* w : {static_cast<QWidget*>(icon), static_cast<QWidget*>(hint), static_cast<QWidget*>(keys)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    layout->addWidget(hint, 1);
    layout->addWidget(keys, 0, Qt::AlignVCenter);
    // The returned task is dropped on purpose: it starts running at once and goes on by itself,
    // while the QPointer made from this tells it when the field is gone.
    connect(this, &QPushButton::clicked, this, [this] { showClientSearch(this); });
}

} // namespace merivane
