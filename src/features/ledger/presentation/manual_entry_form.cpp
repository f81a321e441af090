/*
 * Turns typed lines into totals and into a journal entry, and wraps both in a form. The free
 * functions hold the rules and touch no widget; the form hands them the raw text of its fields.
 * Each change of an amount runs through refreshTotals(), which decides whether saving is possible.
 * save() then raises posting_ and starts posting(), a coroutine that waits for the journal, builds
 * the entry, posts it and closes the sheet on success. After each wait it has to check that the
 * form still exists.
 */
#include "features/ledger/presentation/manual_entry_form.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "core/state/loaded_value.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/operations.h"
#include "features/ledger/actions/ledger_controller.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

bool ManualEntryTotals::isUnbalanced() const { return std::abs(cents(debit - credit)) > 0.005; }
// An empty form balances too, 0 against 0, hence the second condition. Testing the debit is
// enough, since the credit equals it by then.
bool ManualEntryTotals::canSave() const { return !isUnbalanced() && debit != 0; }

// Each partial sum goes through cents(), not just the last one, so the binary remainders of sums
// such as 0.1 + 0.2 do not pile up over many lines. The label, the Save button and the check in
// save() all use this function and therefore agree.
ManualEntryTotals totalsOf(const QList<ManualLineInput>& lines)
{
    ManualEntryTotals totals;
    for (const ManualLineInput& line : lines) {
        totals.debit = cents(totals.debit + parseAmount(line.debit));
        totals.credit = cents(totals.credit + parseAmount(line.credit));
    }
    return totals;
}

// A picked suggestion is inserted as "code name", and cutting at the first blank gives the code
// back. Text without a blank is taken whole, and text of blanks alone becomes empty, which
// manualEntryOf() skips.
QString accountOfTyped(const QString& typed)
{
    // Leading blanks are dropped first, so " 1000" is still the code and the line is not lost.
    const QString text = typed.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

// The text is matched as typed, without trimming: "10" finds 1000 by its code but not 1100. An
// empty text is a prefix of every code and so returns all accounts that are not headers.
QList<Account> accountSuggestions(const QString& typed)
{
    const QString lower = typed.toLower();
    QList<Account> found;
    for (const Account& account : KosovoChart::accounts())
        if (!account.isHeader && (account.code.startsWith(typed) || account.name.contains(lower, Qt::CaseInsensitive)))
            found.append(account);
    return found;
}

// Depends on its arguments alone: the id, the date and the number are chosen by the caller.
JournalEntry manualEntryOf(const QString& id, const QString& companyId, const QDateTime& date,
                           const QString& description, const QList<ManualLineInput>& lines, int number)
{
    JournalEntry entry;
    entry.id = id;
    entry.companyId = companyId;
    entry.date = date;
    entry.description = description.trimmed();
    entry.source = JournalSource::manual;
    entry.number = number;
    for (const ManualLineInput& input : lines) {
        const QString account = accountOfTyped(input.account).trimmed();
        if (account.isEmpty())
            continue;
        // An amount that cannot be parsed becomes 0 here and does not stop the entry.
        entry.lines.append({account, parseAmountOrNull(input.debit).value_or(0), parseAmountOrNull(input.credit).value_or(0),
                            QString(), std::nullopt});
    }
    return entry;
}

namespace {
// Suggests accounts as "code name" while the user types into an account field.
void attachAccountSuggestions(QLineEdit* field)
{
    // Model and completer belong to the field and are destroyed with it.
    auto* model = new QStringListModel(field);
    auto* completer = new QCompleter(model, field);
    // accountSuggestions() has already filtered. The completer's own prefix filter would drop the
    // matches by name, because each item begins with its code.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(10);
    // The list opens over the rows below: framed and filled so it reads as a list of its own.
    QAbstractItemView* popup = completer->popup();
    // The style sheet below selects the list by this name, so the two must change together.
    popup->setObjectName(QStringLiteral("accountSuggestions"));
    const AppTheme theme = AppTheme::of(field);
    const AppColors& c = theme.colors();
    popup->setStyleSheet(QStringLiteral("QListView#accountSuggestions { background: %1; color: %2; border: 1px solid %3; padding: 4px; }"
                                        " QListView#accountSuggestions::item { padding: 6px 8px; }"
                                        " QListView#accountSuggestions::item:selected { background: %4; color: %5; }")
                             .arg(c.surfaceContainerLowest.name(), c.onSurface.name(), c.outline.name(), c.primaryContainer.name(),
                                  c.onPrimaryContainer.name()));
    field->setCompleter(completer);
    // textEdited fires for typing only. Picking a suggestion sets the text from code, so it does
    // not open the list again.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, model, completer](const QString& text) {
        QStringList items;
        for (const Account& account : accountSuggestions(text))
            items.append(account.code + QLatin1Char(' ') + account.name);
        // Filled before complete(), because the popup shows what the model holds at that moment.
        model->setStringList(items);
        if (field->hasFocus() && !items.isEmpty())
            completer->complete();
    });
}
} // namespace

ManualEntryForm::ManualEntryForm(FormSheet& sheet, QString companyId, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                                 QWidget* parent)
    : ConsumerWidget(parent)
    , sheet_(sheet)
    , companyId_(std::move(companyId))
    , date_(std::move(now))
    , l10n_(std::move(l10n))
{
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("ManualEntryForm", "Manual entry"), "titleLarge", nullptr, this));

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    description_->setPlaceholderText(t.translate("ManualEntryForm", "Description"));
    // The day and the range are set before dateChanged is connected, so opening the form leaves
    // date_ with its time of day. Opened at 14:30 it posts 14:30; picking another day and then
    // going back gives midnight.
    dateEdit_ = new DateField(date_.date(), this);
    dateEdit_->setObjectName(QStringLiteral("date"));
    dateEdit_->setDateRange(QDate(2015, 1, 1), QDate(2100, 1, 1));
    dateEdit_->setFixedWidth(160);
    dateEdit_->setToolTip(t.translate("ManualEntryForm", "Date"));
    // A picked day replaces the moment of opening with that day's local midnight.
    connect(dateEdit_, &QDateEdit::dateChanged, this, [this](QDate day) { date_ = localMidnight(day); });
    head->addWidget(description_, 1);
    head->addWidget(dateEdit_);
    column->addLayout(head);

    linesLayout_ = new QVBoxLayout;
    linesLayout_->setSpacing(8);
    column->addLayout(linesLayout_);
    // Two lines are enough for one debit and one credit. The totals label, the warning and the
    // Save button do not exist yet, so addLine() must not set an amount: textChanged would run
    // refreshTotals() on pointers that are not set.
    addLine();
    addLine();

    auto* add = new QPushButton(iconOf(AppIcon::add, AppTheme::of(this).colors().primary, 18),
                                t.translate("ManualEntryForm", "Add line"), this);
    add->setObjectName(QStringLiteral("addLine"));
    add->setProperty("variant", QStringLiteral("text"));
    connect(add, &QPushButton::clicked, this, [this] { addLine(); });
    column->addWidget(add, 0, Qt::AlignLeft);

    totals_ = styledLabel(QString(), "mono", nullptr, this);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setAlignment(Qt::AlignRight);
    column->addWidget(totals_);
    imbalance_ = styledLabel(t.translate("ManualEntryForm", "Debit and credit must be equal"),
                             "bodySmall", "error", this);
    imbalance_->setObjectName(QStringLiteral("imbalance"));
    imbalance_->setAlignment(Qt::AlignRight);
    column->addWidget(imbalance_);

    save_ = new QPushButton(t.translate("ManualEntryForm", "Save"), this);
    save_->setObjectName(QStringLiteral("save"));
    save_->setProperty("variant", QStringLiteral("filled"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    column->addWidget(save_, 0, Qt::AlignRight);
    // Comes last because it uses all three widgets created above. With empty fields it hides the
    // warning and disables Save.
    refreshTotals();
}

void ManualEntryForm::build(WidgetRef& ref)
{
    // Watched so the controller stays alive while the form may post through it.
    ref.watch(ledgerControllerProvider);
}

void ManualEntryForm::addLine()
{
    const AppL10n& t = *l10n_;
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Taken before the line is appended, so the first line's fields are account0, debit0 and
    // credit0. Lines are never removed, which keeps the names unique.
    const int index = int(lines_.size());
    LineFields fields {new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)};
    fields.account->setObjectName(QStringLiteral("account%1").arg(index));
    fields.account->setPlaceholderText(t.translate("ManualEntryForm", "Account"));
    attachAccountSuggestions(fields.account);
    for (auto [field, name, hint] : {std::tuple {fields.debit, "debit", t.translate("ManualEntryForm", "Debit")},
                                     std::tuple {fields.credit, "credit", t.translate("ManualEntryForm", "Credit")}}) {
        field->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));
        field->setPlaceholderText(hint);
        field->setFixedWidth(130);
        field->setAlignment(Qt::AlignRight);
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // textChanged also covers text set from code. The account field is not connected, as it
        // has no part in the totals.
        connect(field, &QLineEdit::textChanged, this, [this] { refreshTotals(); });
    }
    row->addWidget(fields.account, 1);
    row->addWidget(fields.debit);
    row->addWidget(fields.credit);
    linesLayout_->addLayout(row);
    lines_.append(fields);
}

// Reads the fields afresh on each call, in the order of the lines, and leaves parsing to
// totalsOf() and manualEntryOf().
QList<ManualLineInput> ManualEntryForm::lineInputs() const
{
    QList<ManualLineInput> inputs;
    for (const LineFields& fields : lines_)
        inputs.append({fields.account->text(), fields.debit->text(), fields.credit->text()});
    return inputs;
}

// The one place that enables or disables Save. It has to run after each change of an amount and
// whenever posting_ changes while the form stays open.
void ManualEntryForm::refreshTotals()
{
    const AppL10n& t = *l10n_;
    const ManualEntryTotals totals = totalsOf(lineInputs());
    totals_->setText(t.translate("ManualEntryForm", "Debit") + QLatin1Char(' ') + formatMoney(totals.debit) + QStringLiteral(" · ")
                     + t.translate("ManualEntryForm", "Credit") + QLatin1Char(' ') + formatMoney(totals.credit));
    imbalance_->setVisible(totals.isUnbalanced());
    save_->setEnabled(totals.canSave() && !posting_);
}

// Checks the conditions again and does not rely on the button's state alone.
void ManualEntryForm::save()
{
    if (posting_ || !totalsOf(lineInputs()).canSave())
        return;
    // Raised before the coroutine starts, so a second click during the wait returns at the check
    // above and no second entry is posted.
    posting_ = true;
    refreshTotals();
    // posting() reports its errors and resets the form itself, so nothing remains to be done when
    // it ends.
    QCoro::connect(posting(), this, [] {});
}

// The entry takes the number after the journal as loaded: a journal still loading would give it
// the number of an entry that is already there.
QCoro::Task<> ManualEntryForm::posting()
{
    // The sheet can be closed during either wait. self is then null and no member may be used.
    QPointer<ManualEntryForm> self(this);
    // Stays false when anything in the try block throws, so the sheet remains open.
    bool written = false;
    try {
        auto loading = loadedValueOf(ref().container(), journalStreamProvider);
        const QList<JournalEntry> journal = co_await std::move(loading);
        if (!self)
            co_return;
        // The id and the number are drawn anew on each attempt, so a retry counts from the journal
        // as it stands then.
        const JournalEntry entry = manualEntryOf(newId(), companyId_, date_, description_->text(), lineInputs(), nextEntryNumber(journal));
        QCoro::Task<bool> posted = ref().notifier(ledgerControllerProvider).post(entry);
        written = co_await std::move(posted);
    } catch (...) {
        // The text comes from the member l10n_, so the check covers the message as well as its
        // parent widget.
        if (self)
            showSnackBar(self, l10n_->translate("ManualEntryForm", "The journal could not be read: ")
                                   + errorMessageOf(std::current_exception()));
    }
    // Reached after success, refusal and exception alike. A form closed while post() was running
    // ends here, and the entry is not withdrawn.
    if (!self)
        co_return;
    // Must be cleared before refreshTotals() below, which would otherwise keep Save disabled.
    posting_ = false;
    if (written) {
        // This true is what LedgerScreen waits for to show its message. The form may be destroyed
        // with the sheet, so the coroutine returns without touching a member again.
        sheet_.close(true);
        co_return;
    }
    refreshTotals();
}

} // namespace merivane
