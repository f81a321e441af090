/*
 * Shows the postings a user enters by hand, one card per kind, and lets the user add and delete
 * them. build() watches the journal, sorts its entries by kind and hands each card its list, from
 * which the card makes its rows afresh. A card's "Add" goes through the tab's add() to a form that
 * builds the entry and stores it itself; its delete button asks first and then calls the tab's
 * remove(). Neither path touches the cards: they change when build() runs again with a new journal
 * value. The cards hold translated texts, so on a change of language they must be made again
 * before they get their entries.
 */
#include "features/reports/presentation/statement_data_tab.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/date_field.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/ledger/data/ledger_repositories.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The wording of one kind. The title also serves as an entry's description when the user leaves
// the note blank.
struct KindTexts {
    QString title;
    QString help;
    QString feeds;
};

// Translates at the moment of the call, so texts kept from an earlier call stay in the earlier
// language. Both the form and the card take their wording from here.
KindTexts textsOf(const AppL10n& t, StatementDataKind kind)
{
    // Several kinds feed the same statement lines; their shared texts are made once here so that
    // the cases cannot drift apart.
    const QString costOfSales = t.translate("StatementDataTab", "Cost of sales · Gross profit · Net profit");
    const QString equity = t.translate("StatementDataTab", "Share capital · Retained earnings · Dividends");
    const QString loans = t.translate("StatementDataTab", "Loans · Finance costs");
    const QString others = t.translate("StatementDataTab", "Other current assets · Other liabilities");
    const QString otherHelp = t.translate("StatementDataTab", "The two lines for what fits nowhere else.");
    switch (kind) {
    case StatementDataKind::openingStock:
        return {t.translate("StatementDataTab", "Opening stock"),
                t.translate("StatementDataTab", "What the stock was worth the day the period began. Without it, cost of sales and profit are not computed."),
                costOfSales};
    case StatementDataKind::closingStock:
        return {t.translate("StatementDataTab", "Stock count adjustment"),
                t.translate("StatementDataTab", "The difference between the counted stock and the books: positive raises stock, negative lowers it against cost of sales."),
                costOfSales};
    case StatementDataKind::capitalPaid:
        return {t.translate("StatementDataTab", "Capital"),
                t.translate("StatementDataTab", "Capital the owner paid in, by bank or cash."),
                equity};
    case StatementDataKind::dividend:
        return {t.translate("StatementDataTab", "Dividend"),
                t.translate("StatementDataTab", "Profit distributed to the owner."), equity};
    case StatementDataKind::loanReceived:
        return {t.translate("StatementDataTab", "Loan received"),
                t.translate("StatementDataTab", "Loans and overdrafts. The principal is a liability, not income."),
                loans};
    case StatementDataKind::loanPayment:
        return {t.translate("StatementDataTab", "Loan instalment"),
                t.translate("StatementDataTab", "One instalment, split: only the interest part is an expense."),
                loans};
    case StatementDataKind::taxPaid:
        return {t.translate("StatementDataTab", "Tax paid"),
                t.translate("StatementDataTab", "Corporate tax or advances paid to ATK, so the liability clears."),
                t.translate("StatementDataTab", "Taxes payable · Cash")};
    case StatementDataKind::otherAsset:
        return {t.translate("StatementDataTab", "Other current asset"), otherHelp, others};
    case StatementDataKind::otherLiability:
        return {t.translate("StatementDataTab", "Other liability"), otherHelp, others};
    }
    // Reached only by a value that has no case above; the caller then gets three empty strings.
    return {};
}

// The kinds whose absence is flagged in the error colour. An empty opening stock card is marked,
// while an empty dividend card is just empty.
bool isNeeded(StatementDataKind kind) { return kind == StatementDataKind::openingStock || kind == StatementDataKind::capitalPaid; }


// The add dialog of one kind. It stores the entry itself and closes only once it is stored.
class StatementDataForm : public QWidget {
public:
    // kind decides which fields exist: interest_ is made only for a loan instalment and via_ only
    // when the kind moves money. Both stay null otherwise, and save() reads that null as "not
    // asked". The sheet is held by reference and is not owned.
    StatementDataForm(FormSheet& sheet, std::shared_ptr<const AppL10n> l10n, StatementDataKind kind, QString companyId, QDate today,
                      std::shared_ptr<EntityRepository<JournalEntry>> journal)
        : sheet_(sheet)
        , dialog_(sheet.dialog())
        , l10n_(std::move(l10n))
        , kind_(kind)
        , companyId_(std::move(companyId))
        , journal_(std::move(journal))
    {
        setObjectName(QStringLiteral("statementDataForm"));
        const AppL10n& t = *l10n_;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(styledLabel(textsOf(t, kind).title, "titleLarge"));
        // The add functions read kind_ and l10n_, so they may run only after the initialiser list
        // has set them. The order of the calls is the order on screen.
        addDateField(column, t, today);
        addAmountFields(column, t);
        note_ = new TextFormField;
        note_->setObjectName(QStringLiteral("note"));
        note_->setLabel(t.translate("StatementDataTab", "Note"));
        column->addWidget(note_);
        if (movesMoney(kind))
            addBankOrCash(column, t);
        error_ = styledLabel({}, "bodySmall", "error");
        error_->setObjectName(QStringLiteral("formError"));
        error_->setWordWrap(true);
        error_->hide();
        column->addWidget(error_);
        column->addLayout(buttonsRow(t));
    }

protected:
    // Focus is asked for on the next turn of the event loop, once the showing is dealt with. The
    // input is also the timer's context, so nothing runs if the field is destroyed before then.
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // The amount is what the user came to type; the date usually stays today.
        QTimer::singleShot(0, amount_->input(), [field = amount_->input()] { field->setFocus(); });
    }

private:
    void addDateField(QVBoxLayout* column, const AppL10n& t, QDate today)
    {
        column->addWidget(styledLabel(t.translate("StatementDataTab", "Date"), "labelMedium", "muted"));
        date_ = new DateField(today);
        date_->setObjectName(QStringLiteral("date"));
        date_->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
        column->addWidget(date_);
    }

    // The amount, and for a loan instalment the part of it that is interest.
    void addAmountFields(QVBoxLayout* column, const AppL10n& t)
    {
        const Validators validators(l10n_);
        amount_ = moneyField("amount", t.translate("StatementDataTab", "Amount"));
        // The validators are copied into the check, because the local object is gone by the time
        // the user types.
        amount_->setCheck([validators](const QString& text) { return validators.amount(text); });
        column->addWidget(amount_);
        // For the other kinds interest_ stays null, so save() neither validates it nor reads it
        // and posts an interest of 0.
        if (kind_ != StatementDataKind::loanPayment)
            return;
        interest_ = moneyField("interest", t.translate("StatementDataTab", "of which interest"));
        // Filled in beforehand so that an instalment that is all principal can be saved without
        // touching this field.
        interest_->setText(QStringLiteral("0"));
        // A negative interest would give an entry whose debits and credits differ.
        const auto l10n = l10n_;
        // Only values below zero are refused here: -5 gives the message, 0 and 5 pass. The shared
        // pointer is captured so that the texts live as long as the check.
        interest_->setCheck([l10n](const QString& text) -> std::optional<QString> {
            if (parseAmount(text) < 0)
                return l10n->translate("StatementDataTab", "Not a valid number");
            return std::nullopt;
        });
        column->addWidget(interest_);
    }

    // Whether the money went through the bank or the till.
    void addBankOrCash(QVBoxLayout* column, const AppL10n& t)
    {
        const QString bank = t.translate("StatementDataTab", "Bank");
        const QString cash = t.translate("StatementDataTab", "Cash");
        // The label says where the money went: "Bank" while on, "Cash" while off.
        auto self = std::make_shared<QPointer<AppToggleRow>>();
        // The callback is handed over before there is a row to point at, so it finds the row
        // through a shared holder that is filled right after construction. Until then the holder
        // is null and the callback does nothing. The holder keeps only a QPointer, so the row and
        // its callback do not keep each other alive.
        via_ = new AppToggleRow(bank, QString(), true, [self, bank, cash](bool on) {
            if (*self)
                if (auto* label = (*self)->findChild<QLabel*>(QStringLiteral("toggleLabel")))
                    label->setText(on ? bank : cash);
        });
        *self = via_;
        via_->setObjectName(QStringLiteral("viaBank"));
        column->addWidget(via_);
    }

    QHBoxLayout* buttonsRow(const AppL10n& t)
    {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* cancel = new QPushButton(t.translate("StatementDataTab", "Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setProperty("variant", QStringLiteral("text"));
        save_ = new QPushButton(t.translate("StatementDataTab", "Save"));
        save_->setObjectName(QStringLiteral("save"));
        save_->setProperty("variant", QStringLiteral("filled"));
        buttons->addWidget(cancel);
        buttons->addWidget(save_);
        // Cancel stays enabled during a save. It only dismisses the sheet and does not stop a
        // write that has begun.
        connect(cancel, &QPushButton::clicked, this, [this] { sheet_.dismiss(); });
        connect(save_, &QPushButton::clicked, this, [this] { save(); });
        return buttons;
    }

    // Builds the common part of the amount and interest fields; each caller sets its own check.
    // The input hint merely suggests a keyboard to the platform, so it is the check that decides
    // whether a text is accepted.
    TextFormField* moneyField(const char* name, const QString& label)
    {
        auto* field = new TextFormField;
        field->setObjectName(QString::fromLatin1(name));
        field->setLabel(label);
        field->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        field->addTrailing(styledLabel(QStringLiteral("€"), "bodyMedium", "muted"));
        return field;
    }

    // Validates, builds the entry, locks the form and starts the write, then returns without
    // waiting. The outcome arrives in the callback at the end, which unlocks the form and either
    // closes the sheet or shows the error.
    void save()
    {
        // Keeps one form from having two writes under way at once, even if save() is reached by
        // some way other than the disabled button.
        if (saving_)
            return;
        const bool valid = interest_ ? validateAll({amount_, interest_}) : validateAll({amount_});
        if (!valid)
            return;
        const QString note = note_->text().trimmed();
        // The amount is the whole sum and the interest a part of it: an instalment of 500 with 40
        // interest passes 500 and 40, not 460 and 40. A note of blanks only is replaced by the
        // kind's title, which is stored in the language of that moment. A kind without the bank or
        // cash choice passes true.
        const JournalEntry entry = StatementData::post(companyId_, date_->date(), kind_, note.isEmpty() ? textsOf(*l10n_, kind_).title : note,
                                                       via_ ? via_->toggle()->value() : true, parseAmount(amount_->text()),
                                                       interest_ ? parseAmount(interest_->text()) : 0);
        // Locked before the write starts, because a QCoro task begins running as soon as it is
        // called.
        saving_ = true;
        save_->setEnabled(false);
        error_->hide();
        // Captures nothing and takes its arguments by value. They then live in the coroutine
        // itself, whereas captures would vanish with this lambda when save() returns. The write
        // therefore does not depend on the form still existing.
        auto storing = [](std::shared_ptr<EntityRepository<JournalEntry>> journal, JournalEntry entry) -> QCoro::Task<std::optional<QString>> {
            std::exception_ptr failure;
            try {
                QCoro::Task<> writing = journal->upsert(entry);
                co_await std::move(writing);
            } catch (...) {
                // The exception is kept and turned into a message below, so the callback receives
                // one type for both outcomes: no text for success, a text for failure.
                failure = std::current_exception();
            }
            if (failure)
                co_return errorMessageOf(failure);
            co_return std::nullopt;
        };
        // The form is the context of the connection, so the callback is not run once the form is
        // destroyed.
        QCoro::connect(storing(journal_, entry), this, [this](const std::optional<QString>& failure) {
            // Unlocked on either outcome. After a failure the sheet stays open with its fields as
            // typed, and the user can try again.
            saving_ = false;
            save_->setEnabled(true);
            if (!failure) {
                // A sheet dismissed while the write ran has finished already.
                if (dialog_ && dialog_->isVisible())
                    sheet_.close(true);
                return;
            }
            error_->setText(l10n_->translate("StatementDataTab", "The entry could not be saved: %1").arg(*failure));
            error_->show();
        });
    }

    FormSheet& sheet_;
    // Becomes null when the dialog is destroyed, which the reference above cannot show. Check it
    // before using sheet_ after a wait.
    QPointer<QDialog> dialog_;
    std::shared_ptr<const AppL10n> l10n_;
    StatementDataKind kind_;
    QString companyId_;
    std::shared_ptr<EntityRepository<JournalEntry>> journal_;
    bool saving_ = false;
    DateField* date_;
    TextFormField* amount_;
    TextFormField* interest_ = nullptr;
    TextFormField* note_;
    AppToggleRow* via_ = nullptr;
    QLabel* error_;
    QPushButton* save_;
};

} // namespace

// One kind's card: title with "Add", help, what it feeds, and its entries.
class StatementDataCard : public QWidget {
public:
    // Builds the parts that do not change. The rows, the mark and the placeholder's wording are
    // settled by showEntries(), so a new card needs that call before it is shown; build() makes it
    // right after makeCards().
    StatementDataCard(StatementDataTab* tab, StatementDataKind kind, const AppL10n& t)
        : tab_(tab)
        , kind_(kind)
    {
        setObjectName(QStringLiteral("card:") + toName(kind));
        const KindTexts texts = textsOf(t, kind);
        // Taken from the tab because the card has no parent yet; makeCards() adds it to the layout
        // only after this constructor.
        const AppColors colours = AppTheme::of(tab).colors();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 14, 16, 14);
        column->setSpacing(6);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        mark_ = new QLabel;
        mark_->setObjectName(QStringLiteral("neededMark"));
        mark_->setPixmap(iconOf(AppIcon::fiberManualRecord, colours.error, 10).pixmap(10, 10));
        head->addWidget(mark_);
        head->addWidget(styledLabel(texts.title, "titleMedium"), 1);
        auto* add = new QPushButton(iconOf(AppIcon::add, colours.primary, 18), t.translate("StatementDataTab", "Add"));
        add->setObjectName(QStringLiteral("add"));
        add->setProperty("variant", QStringLiteral("text"));
        add->setCursor(Qt::PointingHandCursor);
        head->addWidget(add);
        column->addLayout(head);
        auto* help = styledLabel(texts.help, "bodySmall", "muted");
        help->setWordWrap(true);
        column->addWidget(help);
        auto* feeds = styledLabel(t.translate("StatementDataTab", "Feeds") + QStringLiteral(": ") + texts.feeds, "labelSmall", "primary");
        feeds->setWordWrap(true);
        column->addWidget(feeds);
        rows_ = new QVBoxLayout;
        rows_->setSpacing(2);
        column->addLayout(rows_);
        placeholder_ = styledLabel(t.translate("StatementDataTab", "No entry yet."), "bodySmall", "muted");
        placeholder_->setObjectName(QStringLiteral("placeholder"));
        placeholder_->setWordWrap(true);
        placeholder_->setContentsMargins(10, 8, 10, 8);
        // The selector must match the object name set above, or the dashed border disappears.
        placeholder_->setStyleSheet(QStringLiteral("QLabel#placeholder { border: 1px dashed palette(mid); border-radius: 10px; }"));
        column->addWidget(placeholder_);
        // Both wordings are kept because showEntries() switches between them and has no
        // translations at hand.
        waiting_ = t.translate("StatementDataTab", "A statement is waiting for this; without it some lines show as not computed.");
        empty_ = placeholder_->text();
        deleteTip_ = t.translate("StatementDataTab", "Delete");
        connect(add, &QPushButton::clicked, this, [this] { QCoro::connect(tab_->add(kind_), this, [] {}); });
    }

    // Replaces all rows rather than comparing old with new. An empty list is valid and brings back
    // the placeholder.
    void showEntries(const QList<JournalEntry>& entries)
    {
        // takeAt() hands over the layout item but leaves its widget a child of the card, so both
        // need deleting. The row is deleted later because one of its own signals may still be
        // running, and hidden now so that it is not seen beside the new rows until then.
        while (QLayoutItem* item = rows_->takeAt(0)) {
            if (QWidget* row = item->widget()) {
                row->hide();
                row->deleteLater();
            }
            delete item;
        }
        const AppColors colours = AppTheme::of(this).colors();
        for (const JournalEntry& entry : entries)
            rows_->addWidget(entryRow(entry, colours));
        // With no entries, opening stock gets the mark, the waiting text and the error colour,
        // while a dividend gets the muted "No entry yet." With one entry, neither shows a mark or
        // a placeholder.
        const bool marked = isNeeded(kind_) && entries.isEmpty();
        marked_ = marked;
        mark_->setVisible(marked);
        placeholder_->setVisible(entries.isEmpty());
        placeholder_->setText(marked ? waiting_ : empty_);
        setTextStyle(placeholder_, "bodySmall", marked ? "error" : "muted");
        // The border is painted from marked_, so the card itself has to be repainted, not just its
        // labels.
        update();
    }

    bool isMarked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor border = marked_ ? c.error : c.outlineVariant;
        if (marked_)
            border.setAlphaF(0.5);
        painter.setPen(QPen(border, 1));
        painter.setBrush(c.surfaceContainerLowest);
        // A one pixel pen is centred on its path, so the rectangle is drawn in by half a pixel. On
        // a card 300 wide the path runs from 0.5 to 299.5 and the line fills the outermost pixels
        // without being cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }

private:
    // One entry: its date, description and amount, and the button that deletes it after asking.
    QWidget* entryRow(const JournalEntry& entry, const AppColors& colours)
    {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("entry:") + entry.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(10);
        auto* date = styledLabel(formatDate(entry.date), "mono", "muted");
        line->addWidget(date);
        auto* description = new ElidedLabel(entry.description);
        description->setObjectName(QStringLiteral("description"));
        line->addWidget(description, 1);
        // Debits and credits are equal in a balanced entry, so the debit total alone gives its
        // amount.
        auto* amount = styledLabel(formatMoney(entry.totalDebit()), "mono");
        amount->setObjectName(QStringLiteral("amount"));
        line->addWidget(amount);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("delete"));
        remove->setIcon(iconOf(AppIcon::delete_, colours.error, 18));
        remove->setToolTip(deleteTip_);
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        // Names the entry in the confirmation: description, separator and amount, or the amount
        // alone when the description is blank, so that the text never starts with a separator.
        const QString record = entry.description.trimmed().isEmpty() ? formatMoney(entry.totalDebit())
                                                                      : entry.description.trimmed() + QStringLiteral(" · ") + formatMoney(entry.totalDebit());
        // The id and the text are copied because the entry belongs to a list that may be gone by
        // the time of the click. The card, not the row, is the context of the confirmation, so the
        // answer still arrives if a journal change replaces the rows while the question is open.
        connect(remove, &QToolButton::clicked, this, [this, id = entry.id, record] {
            QCoro::connect(confirmDeletion(QPointer<QWidget>(this), record), this, [this, id](bool confirmed) {
                if (confirmed)
                    QCoro::connect(tab_->remove(id), this, [] {});
            });
        });
        line->addWidget(remove);
        return row;
    }

    // Not owned. The card becomes a child of this tab when it is added to the layout, so the tab
    // outlives it.
    StatementDataTab* tab_;
    StatementDataKind kind_;
    QLabel* mark_;
    QVBoxLayout* rows_;
    QLabel* placeholder_;
    QString waiting_;
    QString empty_;
    QString deleteTip_;
    bool marked_ = false;
};

// Sets up only an empty column. The cards need translations and are therefore made in build().
StatementDataTab::StatementDataTab(QString companyId, QWidget* parent)
    : ConsumerWidget(parent)
    , companyId_(std::move(companyId))
{
    setObjectName(QStringLiteral("statementDataTab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
}

// The page's introduction and one card per kind, with their texts in the user's language.
void StatementDataTab::makeCards(const AppL10n& l10n)
{
    // The widget is deleted before the item that gives access to it. The stretch at the end has no
    // widget, and deleting null does nothing.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The map still points at the cards just deleted and must be emptied before build() goes
    // through it.
    cards_.clear();
    auto* intro = styledLabel(l10n.translate("StatementDataTab", "What cannot be read from the books: capital, loans, taxes paid, stock counts. Each "
                                        "entry is a posting, so the statements use it at once."),
                              "bodyMedium", "muted");
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);
    column_->addWidget(intro);
    // The list of kinds sets the order on the page; the map serves only to find a card by its
    // kind.
    for (const StatementDataKind kind : allStatementDataKinds()) {
        auto* card = new StatementDataCard(this, kind, l10n);
        cards_.insert(kind, card);
        column_->addWidget(card);
    }
    column_->addStretch(1);
}

void StatementDataTab::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    if (language_ != l10n->localeName()) {
        // The texts are set when the cards are made: a change of language makes them again.
        language_ = l10n->localeName();
        // Must come before the entries are handed out below, since new cards start without rows
        // and with their mark undecided.
        makeCards(*l10n);
    }
    const AsyncValue<QList<JournalEntry>> journal = ref.watch(journalStreamProvider);
    // While the journal has no value, an empty list stands in for it and the cards show their
    // placeholders.
    const QMap<StatementDataKind, QList<JournalEntry>> byKind = statementDataByKind(journal.value().value_or(QList<JournalEntry>()));
    // Goes through the cards and not the groups, so that a kind that has just lost its last entry
    // gets an empty list and clears its row.
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it)
        it.value()->showEntries(byKind.value(it.key()));
}

// Opens the form for one kind and waits until the sheet is done. Without a provider container
// nothing opens.
QCoro::Task<> StatementDataTab::add(StatementDataKind kind)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->now().date();
    auto journal = container->read(journalRepositoryProvider);
    const QString companyId = companyId_;
    // Captures copies and shared pointers but not the tab, so the form does not rely on the tab's
    // members.
    FormBuilder builder = [l10n, kind, companyId, today, journal](FormSheet& sheet) {
        return new StatementDataForm(sheet, l10n, kind, companyId, today, journal);
    };
    // 400 of content between the dialog's margins of 24.
    QCoro::Task<std::optional<bool>> showing = showFormSheet<bool>(this, 448, std::move(builder));
    // The result is not needed, as the form has stored the entry before it closes the sheet with
    // true.
    co_await std::move(showing);
}

// Takes the id by value because a coroutine may go on after the caller's own string is gone.
// Asking the user is the card's part; this deletes at once.
QCoro::Task<> StatementDataTab::remove(QString entryId)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    auto journal = container->read(journalRepositoryProvider);
    // The tab can be destroyed while the deletion runs, so after the wait it is reached only
    // through this pointer. The translations are fetched beforehand for the same reason.
    QPointer<StatementDataTab> self(this);
    std::exception_ptr failure;
    try {
        QCoro::Task<> deleting = journal->deleteIn(companyId_, entryId);
        co_await std::move(deleting);
    } catch (...) {
        failure = std::current_exception();
    }
    // Success shows no message here. A failure is reported only if the tab still exists to show it
    // on.
    if (failure && self)
        showSnackBar(self, l10n->translate("StatementDataTab", "The entry could not be deleted: %1")
                               .arg(errorMessageOf(failure)));
}

} // namespace merivane
