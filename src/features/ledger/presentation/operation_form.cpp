/*
 * Builds the input form for one operation, picking its fields by kind, around a single draft that
 * the fields write into. Field handlers change draft_ and call refresh(), which works out the
 * journal lines again and from them the message, the preview grid and the state of the Post
 * button. build() takes in the journal, the partners and the busy state and ends in the same
 * refresh(). post() turns the draft into an entry, hands it to the ledger controller and closes
 * the sheet once the write has succeeded.
 */
#include "features/ledger/presentation/operation_form.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/operations.h"
#include "features/ledger/actions/ledger_controller.h"
#include "features/partners/data/partner_repositories.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

// The switch has no default, so a compiler with enum warnings on reports a kind that was added
// without a case. The result is more than a caption: OperationsScreen passes it to the form, and
// post() hands it on to operationEntry().
QString operationTitle(const AppL10n& t, OperationKind kind)
{
    switch (kind) {
    case OperationKind::opening: return t.translate("OperationForm", "Opening balances");
    case OperationKind::compensation: return t.translate("OperationForm", "Offset");
    case OperationKind::transfer: return t.translate("OperationForm", "Moving money");
    case OperationKind::advanceIn: return t.translate("OperationForm", "Advance received");
    case OperationKind::advanceOut: return t.translate("OperationForm", "Advance paid");
    case OperationKind::yearClose: return t.translate("OperationForm", "Year-end closing");
    }
    return {};
}

// Shown under the title on the operation's card, not in the form. A new kind needs a case here as
// well as in operationTitle(), or its card has no description.
QString operationDescriptionText(const AppL10n& t, OperationKind kind)
{
    switch (kind) {
    case OperationKind::opening:
        return t.translate("OperationForm", "Account balances on the first day in Merivane. Any difference goes to 3100.");
    case OperationKind::compensation:
        return t.translate("OperationForm", "What a partner owes us and what we owe them cancel out.");
    case OperationKind::transfer:
        return t.translate("OperationForm", "Money from the till to the bank or back.");
    case OperationKind::advanceIn:
        return t.translate("OperationForm", "A buyer pays before the invoice.");
    case OperationKind::advanceOut:
        return t.translate("OperationForm", "We pay a supplier before their invoice.");
    case OperationKind::yearClose:
        return t.translate("OperationForm", "The year's revenue and expenses are closed to 3200, profit or loss of the year.");
    }
    return {};
}

namespace {
// QDateEdit includes both ends of its range: 1 January 2100 can be entered, 2 January 2100 cannot.
QDateEdit* dateField(QDate date, QWidget* parent)
{
    auto* edit = new DateField(date, parent);
    edit->setDateRange(QDate(2015, 1, 1), QDate(2100, 1, 1));
    return edit;
}
} // namespace

// draft_ is initialised before the body runs, so the fields take their starting values from it.
// Each field gets its value before its handler is connected; otherwise refresh() would run while
// message_, preview_ and post_ are still unset, and it uses them without a check. The sheet is
// held by reference and must outlive the form.
OperationForm::OperationForm(FormSheet& sheet, OperationKind kind, QString title, QString companyId, QDate today,
                             std::shared_ptr<const AppL10n> l10n, QWidget* parent)
    : ConsumerWidget(parent)
    , sheet_(sheet)
    , title_(std::move(title))
    , l10n_(std::move(l10n))
    , draft_(initialDraft(kind, companyId, today))
{
    setObjectName(QStringLiteral("operationForm"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(styledLabel(title_, "titleLarge", nullptr, this));

    if (kind != OperationKind::yearClose) {
        column->addWidget(fieldLabel(t.translate("OperationForm", "Date"), this));
        auto* date = dateField(draft_.date, this);
        date->setObjectName(QStringLiteral("date"));
        connect(date, &QDateEdit::dateChanged, this, [this](QDate day) {
            draft_.date = day;
            refresh();
        });
        column->addWidget(date);
    } else {
        column->addWidget(fieldLabel(t.translate("OperationForm", "Year"), this));
        auto* year = new QComboBox(this);
        year->setObjectName(QStringLiteral("year"));
        for (int y : closeYears(today))
            year->addItem(QString::number(y), y);
        // The item data holds the year as a number, so the draft's year is found by value and not
        // by its position in the list. Selecting it before connecting keeps the handler from
        // running here.
        year->setCurrentIndex(year->findData(draft_.year));
        connect(year, &QComboBox::currentIndexChanged, this, [this, year] {
            draft_.year = year->currentData().toInt();
            refresh();
        });
        column->addWidget(year);
    }
    if (kind == OperationKind::compensation || kind == OperationKind::advanceIn || kind == OperationKind::advanceOut)
        addPartnerField(column);
    if (kind == OperationKind::transfer) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(12);
        // account points at a field of draft_, so one lambda serves both boxes and each writes to
        // its own side. The pointer stays valid because draft_ is a member of the form, which is
        // also the context of the connection.
        for (auto [name, label, account] : {std::tuple {"from", t.translate("OperationForm", "From"), &draft_.fromAccount},
                                            std::tuple {"to", t.translate("OperationForm", "To"), &draft_.toAccount}}) {
            auto* holder = new QVBoxLayout;
            holder->addWidget(fieldLabel(label, this));
            auto* box = moneyAccountBox(QString::fromLatin1(name), *account);
            connect(box, &QComboBox::currentIndexChanged, this, [this, box, account] {
                *account = box->currentData().toString();
                refresh();
            });
            holder->addWidget(box);
            pair->addLayout(holder, 1);
        }
        column->addLayout(pair);
    }
    if (kind == OperationKind::advanceIn || kind == OperationKind::advanceOut) {
        column->addWidget(fieldLabel(t.translate("OperationForm", "Paid through"), this));
        auto* box = moneyAccountBox(QStringLiteral("paidThrough"), draft_.moneyAccount);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            draft_.moneyAccount = box->currentData().toString();
            refresh();
        });
        column->addWidget(box);
    }
    // The opening has its own amounts on every account row, and the closing has no amount to type,
    // so neither gets this single field.
    if (kind != OperationKind::opening && kind != OperationKind::yearClose) {
        column->addWidget(fieldLabel(t.translate("OperationForm", "Amount"), this));
        auto* amountRow = new QHBoxLayout;
        auto* amount = new QLineEdit(this);
        amount->setObjectName(QStringLiteral("amount"));
        amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        amount->setAlignment(Qt::AlignRight);
        // The text goes into the draft exactly as typed. Reading it as a number is left to
        // previewLines(), whose empty result is what disables Post.
        connect(amount, &QLineEdit::textChanged, this, [this](const QString& text) {
            draft_.amount = text;
            refresh();
        });
        amountRow->addWidget(amount, 1);
        amountRow->addWidget(styledLabel(QStringLiteral("€"), "bodyMedium", "muted", this));
        column->addLayout(amountRow);
    }
    if (kind == OperationKind::opening)
        addOpeningRows(column);

    message_ = styledLabel(QString(), "bodySmall", nullptr, this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    column->addWidget(message_);
    preview_ = new QWidget(this);
    preview_->setObjectName(QStringLiteral("preview"));
    previewGrid_ = new QGridLayout(preview_);
    previewGrid_->setContentsMargins(0, 4, 0, 4);
    previewGrid_->setHorizontalSpacing(12);
    previewGrid_->setVerticalSpacing(4);
    // The account name in column 1 takes the spare width, which pushes the debit and credit
    // columns to the right edge.
    previewGrid_->setColumnStretch(1, 1);
    // The space of the two lines every entry has is kept while there is nothing to show, so the
    // fields above do not move when the preview appears under the pointer's next click.
    {
        const AppTheme theme = AppTheme::of(this);
        const int lineHeight = QFontMetrics(MonoTextStyle::mono(theme.text()).font()).height() + 2;
        // Top margin, line, spacing, line, bottom margin. With a font height of 15 a line is 17,
        // so the minimum is 4 + 17 + 4 + 17 + 4 = 46. The margins and spacing set on previewGrid_
        // above must change together with this sum.
        preview_->setMinimumHeight(4 + lineHeight + previewGrid_->verticalSpacing() + lineHeight + 4);
        QSizePolicy policy = preview_->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        preview_->setSizePolicy(policy);
    }
    column->addWidget(preview_);

    post_ = new QPushButton(t.translate("OperationForm", "Post"), this);
    post_->setObjectName(QStringLiteral("post"));
    post_->setProperty("variant", QStringLiteral("filled"));
    connect(post_, &QPushButton::clicked, this, [this] { post(); });
    column->addWidget(post_, 0, Qt::AlignRight);
}

// Shows "code name" but carries the bare code as item data, which is what the handlers store in
// the draft. Callers connect after this returns, so the initial selection does not reach them. A
// code that is not among moneyAccounts() leaves the box with nothing selected.
QComboBox* OperationForm::moneyAccountBox(const QString& objectName, const QString& selected)
{
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    for (const Account& account : moneyAccounts())
        box->addItem(account.code + QLatin1Char(' ') + account.name, account.code);
    box->setCurrentIndex(box->findData(selected));
    return box;
}

// The draft gets a partner only when a suggestion is picked, because the choice needs an id and
// the text holds just a name. Typing a full name by hand does not choose anyone.
void OperationForm::addPartnerField(QLayout* column)
{
    const AppL10n& t = *l10n_;
    column->addWidget(fieldLabel(t.translate("OperationForm", "Partner"), this));
    partnerField_ = new QLineEdit(this);
    partnerField_->setObjectName(QStringLiteral("partner"));
    auto* names = new QStringListModel(partnerField_);
    auto* completer = new QCompleter(names, partnerField_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    partnerField_->setCompleter(completer);
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this, completer](const QModelIndex& index) {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(completer->completionModel());
        // The popup's rows are those of the filtered model: its first row may be row 7 of all
        // names. Mapped back to the source, the row is an index into partners_, because build()
        // fills the names in that same order. Sorting or filtering the names there would pick the
        // wrong partner.
        const int row = proxy ? proxy->mapToSource(index).row() : index.row();
        if (row >= 0 && row < partners_.size()) {
            draft_.partner = PartnerChoice {partners_.at(row).id, partners_.at(row).name};
            refresh();
        }
    });
    // Typing something else than the chosen partner's name takes the choice back, so the entry is
    // never posted for a partner the field no longer shows.
    connect(partnerField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (draft_.partner && draft_.partner->name != text) {
            draft_.partner.reset();
            refresh();
        }
    });
    column->addWidget(partnerField_);
}

// One row per account: code, name, debit and credit in columns 0 to 3. The handlers index
// draft_.opening by row, so that list must have one element for each of openingAccounts(), in the
// same order.
void OperationForm::addOpeningRows(QLayout* column)
{
    const AppL10n& t = *l10n_;
    // Created without a parent because the scroll area takes ownership in setWidget() below.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 8, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    const QList<Account> accounts = openingAccounts();
    for (int i = 0; i < accounts.size(); ++i) {
        grid->addWidget(styledLabel(accounts.at(i).code, "mono", nullptr, rows), i, 0);
        auto* name = new ElidedLabel(accounts.at(i).name, rows);
        grid->addWidget(name, i, 1);
        for (int side = 0; side < 2; ++side) {
            auto* field = new QLineEdit(rows);
            field->setObjectName((side == 0 ? QStringLiteral("debit") : QStringLiteral("credit")) + accounts.at(i).code);
            field->setPlaceholderText(side == 0 ? t.translate("OperationForm", "Debit") : t.translate("OperationForm", "Credit"));
            field->setAlignment(Qt::AlignRight);
            field->setFixedWidth(120);
            field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            // i and side are captured by value, since the loop variables are gone by the time the
            // user types.
            connect(field, &QLineEdit::textChanged, this, [this, i, side](const QString& text) {
                (side == 0 ? draft_.opening[i].debit : draft_.opening[i].credit) = text;
                refresh();
            });
            grid->addWidget(field, i, 2 + side);
        }
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(260);
    column->addWidget(scroll);
}

// A stream that has no value yet counts as an empty list. New journal entries can change what an
// open form would post, so this ends in refresh() even when no field was touched.
void OperationForm::build(WidgetRef& ref)
{
    journal_ = ref.watch(journalStreamProvider).valueOr({});
    partners_ = ref.watch(partnersStreamProvider).valueOr({});
    busy_ = ref.watch(ledgerControllerProvider).isLoading();
    if (partnerField_) {
        QStringList names;
        for (const Partner& partner : partners_)
            names.append(partner.name);
        // The cast relies on addPartnerField() having given the completer a QStringListModel;
        // kinds without a partner field skip this block.
        auto* model = static_cast<QStringListModel*>(partnerField_->completer()->model());
        // setStringList() resets the model, which would disturb suggestions that are open, so it
        // is called only when the names differ.
        if (model->stringList() != names)
            model->setStringList(names);
    }
    refresh();
}

// An empty result from previewLines() is the form's one test for "not ready": it hides the preview
// and disables Post, so what can be posted is also what is shown.
void OperationForm::refresh()
{
    const AppL10n& t = *l10n_;
    const QList<JournalLine> lines = previewLines(draft_, journal_);
    QString message;
    const char* colour = "muted";
    if (hasSameAccounts(draft_)) {
        message = t.translate("OperationForm", "Choose two different accounts.");
        colour = "error";
    } else if (draft_.kind == OperationKind::yearClose) {
        // The closing's id is fixed per company and year, so an entry with this id in the journal
        // means that the year was closed before.
        const QString closeId = Operations::yearCloseId(draft_.companyId, draft_.year);
        if (lines.isEmpty())
            message = t.translate("OperationForm", "This year has no revenue or expenses to close.");
        else if (std::any_of(journal_.begin(), journal_.end(), [&](const JournalEntry& e) { return e.id == closeId; }))
            message = t.translate("OperationForm", "This year was closed before; the new entry replaces the old one.");
    }
    message_->setText(message);
    setTextStyle(message_, "bodySmall", colour);
    message_->setVisible(!message.isEmpty());

    // Deleting a layout item does not delete its widget, so both go; otherwise the old labels
    // would stay visible under the new ones.
    while (QLayoutItem* item = previewGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < lines.size(); ++row) {
        const JournalLine& line = lines.at(row);
        // A code the chart does not know still gets a readable row, with the line's own
        // description in place of the account name.
        const std::optional<Account> account = KosovoChart::byCode(line.account);
        previewGrid_->addWidget(styledLabel(line.account, "mono", nullptr, preview_), row, 0);
        previewGrid_->addWidget(new ElidedLabel(account ? account->name : line.description, preview_), row, 1);
        auto* debit = styledLabel(line.debit > 0 ? formatMoney(line.debit) : QString(), "mono", nullptr, preview_);
        auto* credit = styledLabel(line.credit > 0 ? formatMoney(line.credit) : QString(), "mono", nullptr, preview_);
        debit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        credit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        debit->setMinimumWidth(100);
        credit->setMinimumWidth(100);
        previewGrid_->addWidget(debit, row, 2);
        previewGrid_->addWidget(credit, row, 3);
    }
    preview_->setVisible(!lines.isEmpty());
    // busy_ is the controller's state as of the last build(), while posting_ is set by this form
    // at once, so both are needed to close the gap between a click and the next build.
    post_->setEnabled(!busy_ && !posting_ && !lines.isEmpty());
}

void OperationForm::post()
{
    if (busy_ || posting_)
        return;
    // Built from the draft and journal of this moment, not from the preview, and checked for lines
    // once more before anything is sent.
    const JournalEntry entry = operationEntry(draft_, title_, journal_, newId());
    if (entry.lines.isEmpty())
        return;
    posting_ = true;
    refresh();
    QCoro::Task<bool> posted = ref().notifier(ledgerControllerProvider).post(entry);
    // With the form as context, the callback does not run if the form is destroyed first. A false
    // result leaves the draft as it was and enables Post again for another try; after close() the
    // form is not touched any more.
    QCoro::connect(std::move(posted), this, [this](bool written) {
        posting_ = false;
        if (written) {
            sheet_.close(true);
            return;
        }
        refresh();
    });
}

} // namespace merivane
