/*
 * Shows the office's bank names and stores the edits to them one at a time. build() takes a newly
 * delivered list into shown_, and showList() turns that into rows. The buttons lead, after a name
 * dialog or a confirmation where there is one, to a change wrapped as a function from list to
 * list, which enqueue() puts in line. runEdits() applies each function to shown_ only when its
 * turn comes, then saves the result. While it runs, saving_ keeps a second run from starting and
 * delivered lists from replacing shown_.
 */
#include "features/settings/presentation/banks_section.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/firm/data/banks_repository.h"
#include "features/law/domain/default_banks.h"
#include "features/settings/domain/bank_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {
Q_LOGGING_CATEGORY(lcBanks, "merivane.banks")

QToolButton* iconButton(AppIcon icon, const QString& tip, const QColor& colour, const char* name)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(iconOf(icon, colour, 18));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Save and Enter close the sheet with the text exactly as typed, and Cancel dismisses it. Trimming
// and the blank check happen later, in withBankAdded() and withBankRenamed(), so a blank name also
// closes the dialog and then stores nothing.
class BankNameForm : public QWidget {
public:
    BankNameForm(FormSheet& sheet, const AppL10n& l10n, const QString& title, const QString& current)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 20, 24, 16);
        column->setSpacing(14);
        column->addWidget(styledLabel(title, "titleLarge"));
        auto* field = new TextFormField;
        field->setObjectName(QStringLiteral("bankName"));
        field->setLabel(l10n.bankName());
        field->setText(current);
        column->addWidget(field);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* cancel = new QPushButton(l10n.cancel());
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setProperty("variant", QStringLiteral("text"));
        auto* save = new QPushButton(l10n.save());
        save->setObjectName(QStringLiteral("save"));
        save->setProperty("variant", QStringLiteral("filled"));
        buttons->addWidget(cancel);
        buttons->addWidget(save);
        column->addLayout(buttons);
        FormSheet* closer = &sheet;
        connect(cancel, &QPushButton::clicked, this, [closer] { closer->dismiss(); });
        connect(save, &QPushButton::clicked, this, [closer, field] { closer->close(field->text()); });
        connect(field, &TextFormField::submitted, this, [closer, field] { closer->close(field->text()); });
        // Queued, so that the focus is set on a later turn of the event loop, once this
        // constructor has returned and the form can be placed in its sheet.
        QMetaObject::invokeMethod(field->input(), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
};

} // namespace

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle while the dialog is open.
QCoro::Task<std::optional<QString>> askBankName(QWidget* context, QString title, QString current)
{
    const auto l10n = l10nFor(context);
    auto asking = showFormSheet<QString>(context, 420, [l10n, title, current](FormSheet& sheet) {
        return new BankNameForm(sheet, *l10n, title, current);
    });
    co_return co_await std::move(asking);
}

// Starts with the default names, so there is a list to show and edit before the stream has
// delivered one. The texts stay empty here and are set by build(), which runs again when the
// language changes.
BanksSection::BanksSection(QWidget* parent)
    : ConsumerWidget(parent)
    , shown_(defaultBankNames())
{
    setObjectName(QStringLiteral("banksSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    addButton_ = new QPushButton;
    addButton_->setObjectName(QStringLiteral("addBank"));
    addButton_->setProperty("variant", QStringLiteral("chip"));
    addButton_->setCursor(Qt::PointingHandCursor);
    title_ = new SectionTitle(QString(), addButton_);
    column->addWidget(title_);

    auto* content = new QWidget;
    auto* card = new QVBoxLayout(content);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(10);
    hint_ = styledLabel(QString(), "bodyMedium", "muted");
    hint_->setWordWrap(true);
    card->addWidget(hint_);
    auto* rowsHolder = new QWidget;
    rows_ = new QVBoxLayout(rowsHolder);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    card->addWidget(rowsHolder);
    restoreButton_ = new QPushButton;
    restoreButton_->setObjectName(QStringLiteral("restoreBanks"));
    restoreButton_->setProperty("variant", QStringLiteral("text"));
    card->addWidget(restoreButton_, 0, Qt::AlignLeft);
    column->addWidget(new AppCard(content));

    connect(addButton_, &QPushButton::clicked, this, [this] { askAndAdd(); });
    connect(restoreButton_, &QPushButton::clicked, this, [this] { restore(); });
}

void BanksSection::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    teamId_ = user ? user->teamId : std::nullopt;
    // Each new delivery of the stream replaces the working copy, unless edits are still being
    // stored (their lists lead until the stream brings the stored one); after a failure the last
    // list received stays.
    const AsyncValue<QStringList> banks = ref.watch(firmBanksProvider);
    // build() also runs for a change of language or user, so only a list that differs from the
    // last delivery counts. Say A was delivered and an edit has just stored B: a change of
    // language before the stream brings B still sees A, which is not new, and B stays on screen.
    // As lastDelivered_ starts empty, an empty first delivery leaves the default names in place.
    if (const QStringList* list = banks.valueOrNull(); list && *list != lastDelivered_) {
        lastDelivered_ = *list;
        if (!saving_)
            shown_ = *list;
    }
    title_->setTitle(l10n->translate("BanksSection", "Banks"));
    addButton_->setText(QStringLiteral("+  ") + l10n->addBank());
    hint_->setText(l10n->banksHint());
    restoreButton_->setText(l10n->translate("BanksSection", "Restore the licensed banks"));
    const bool enabled = teamId_.has_value();
    addButton_->setEnabled(enabled);
    restoreButton_->setEnabled(enabled);
    showList();
}

// Rebuilds all rows from shown_, so it has to run after each change of shown_ or teamId_. Without
// a team id the names still show, but their buttons are disabled.
void BanksSection::showList()
{
    while (QLayoutItem* item = rows_->takeAt(0)) {
        // takeAt() hands over the layout item but not its widget, so both are disposed of here.
        // The widget goes later because one of its buttons may still be delivering a signal.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const auto l10n = l10nFor(this);
    const AppColors& c = AppTheme::of(this).colors();
    const bool enabled = teamId_.has_value();
    for (int i = 0; i < shown_.size(); ++i) {
        // The handlers below keep the name, not the index: the rows may be rebuilt while a dialog
        // is open, and an index could then mean another bank.
        const QString name = shown_.at(i);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("bankRow"));
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(0, 0, 0, 0);
        rowColumn->setSpacing(0);
        auto* line = new QFrame;
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
        rowColumn->addWidget(line);
        auto* inner = new QHBoxLayout;
        inner->setContentsMargins(4, 6, 0, 6);
        inner->setSpacing(12);
        auto* icon = new QLabel;
        icon->setPixmap(iconOf(AppIcon::accountBalance, c.onSurfaceVariant, 20).pixmap(20, 20));
        inner->addWidget(icon);
        auto* label = styledLabel(name, "bodyLarge");
        label->setObjectName(QStringLiteral("bankName"));
        inner->addWidget(label, 1);
        auto* edit = iconButton(AppIcon::edit, l10n->change(), c.onSurfaceVariant, "renameBank");
        auto* remove = iconButton(AppIcon::delete_, l10n->delete_(), c.error, "deleteBank");
        edit->setEnabled(enabled);
        remove->setEnabled(enabled);
        inner->addWidget(edit);
        inner->addWidget(remove);
        rowColumn->addLayout(inner);
        connect(edit, &QToolButton::clicked, this, [this, name] { askAndRename(name); });
        // Inside this handler a bare remove would mean the button declared above, hence the
        // explicit this-> for the method. The section is the context of the connection, so an
        // answer that comes after its destruction is dropped.
        connect(remove, &QToolButton::clicked, this, [this, name] {
            QCoro::connect(confirmDeletion(QPointer<QWidget>(this), name), this, [this, name](bool confirmed) {
                if (confirmed)
                    this->remove(name);
            });
        });
        rows_->addWidget(row);
    }
}

QCoro::Task<> BanksSection::askAndAdd()
{
    // The section can be destroyed while the dialog is open. The guarded pointer turns null then,
    // and the answer is ignored.
    QPointer<BanksSection> self(this);
    const auto l10n = l10nFor(this);
    auto asking = askBankName(this, l10n->addBank(), QString());
    const std::optional<QString> typed = co_await std::move(asking);
    if (self && typed)
        self->add(*typed);
}

// The old name is a copy that stays fixed while the dialog is open. If an earlier edit removes
// that bank in the meantime, the rename finds no match and leaves the names as they are.
QCoro::Task<> BanksSection::askAndRename(QString name)
{
    QPointer<BanksSection> self(this);
    const auto l10n = l10nFor(this);
    auto asking = askBankName(this, l10n->change(), name);
    const std::optional<QString> typed = co_await std::move(asking);
    if (self && typed)
        self->rename(name, *typed);
}

void BanksSection::add(const QString& typed)
{
    enqueue([typed](const QStringList& shown) { return withBankAdded(shown, typed); });
}

void BanksSection::rename(const QString& oldName, const QString& typed)
{
    enqueue([oldName, typed](const QStringList& shown) { return withBankRenamed(shown, oldName, typed); });
}

// A name that is already gone leaves the list unchanged, but the list is still saved.
void BanksSection::remove(const QString& name)
{
    enqueue([name](const QStringList& shown) { return std::optional<QStringList>(withBankDeleted(shown, name)); });
}

// Saves an empty list, which stands for the default names: runEdits() shows those once it is
// stored. Deleting the last remaining bank ends the same way.
void BanksSection::restore()
{
    enqueue([](const QStringList&) { return std::optional<QStringList>(QStringList()); });
}

// Only starts a run when none is active; otherwise the running loop picks the edit up. With "A"
// and "B" added in quick succession, B waits until A is stored and is then applied to the list
// that contains A.
void BanksSection::enqueue(Edit edit)
{
    if (!teamId_)
        return;
    pending_.push_back(std::move(edit));
    if (!saving_)
        runEdits();
}

// The task starts running at the call, so saving_ is set before enqueue() returns. enqueue() has
// also checked the team id that is dereferenced below. The repository and the id are locals, as
// they are needed even if the section goes away during a save.
QCoro::Task<> BanksSection::runEdits()
{
    QPointer<BanksSection> self(this);
    saving_ = true;
    const std::shared_ptr<BanksRepository> repository = ref().read(banksRepositoryProvider);
    const QString teamId = *teamId_;
    while (self && !self->pending_.empty()) {
        // Taken out of the queue before the wait, since further edits may be appended during it. A
        // failed edit is therefore not tried again.
        const Edit edit = std::move(self->pending_.front());
        self->pending_.pop_front();
        const std::optional<QStringList> next = edit(self->shown_);
        // A blank name gives no list: nothing is saved and the next edit follows.
        if (!next)
            continue;
        try {
            auto saving = repository->save(teamId, *next);
            co_await std::move(saving);
            if (!self)
                co_return;
            // Stored: the next edit starts from this list, whatever the stream has delivered.
            self->shown_ = next->isEmpty() ? defaultBankNames() : *next;
            self->showList();
        } catch (...) {
            // The list stays as it was; the stream keeps the stored one. The user hears of it in
            // their own words; the service's text goes only to the log.
            qCWarning(lcBanks) << "the bank list was not saved:" << errorMessageOf(std::current_exception());
            // The section may have gone during the failed save as well, so this check comes before
            // the message that needs it as a parent. Otherwise the loop goes on with the next
            // edit, from the unchanged list.
            if (!self)
                co_return;
            const auto l10n = l10nFor(self);
            showSnackBar(self, l10n->translate("BanksSection", "The bank list was not saved. Check the connection and try again."));
        }
    }
    // Nothing suspends between finding the queue empty and this line, so no edit can slip in and
    // be left waiting.
    if (self)
        self->saving_ = false;
}

} // namespace merivane
