/*
 * Builds the produce dialog and runs the production. showProduceBookDialog creates the dialog, has
 * the form build its widgets, sizes it and waits for its end. The setters behind the controls
 * change a field and call sync(), which writes the fields back into the widgets, so the fields
 * hold the state and not the widgets. runProduce() copies those fields into a BookRun, hands it to
 * BookService::run and then either shows the error in the form or accepts the dialog. The form can
 * be deleted while one of its coroutines waits, so both go on through a QPointer afterwards.
 */
#include "features/books/presentation/produce_book_dialog.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pick_table.h"
#include "core/widgets/controls.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/books/data/book_service.h"
#include "features/companies/data/companies_repository.h"
#include "features/books/presentation/books_screen.h"
#include "features/books/domain/periods.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace merivane {

namespace {

// Below this width of the form the choices stand above the source instead of beside it.
constexpr int sideBySideFrom = 720;
// Both bounds serve twice in showProduceBookDialog: as the dialog's maximum size and as the cap on
// its opening size.
constexpr int dialogMaxWidth = 1000;
constexpr int dialogMaxHeight = 820;

// One half of a two-way switch. The halves share no button group: a click toggles only the pressed
// button, and the sync() that follows in the click handler sets both from the state.
QPushButton* segment(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("variant", QStringLiteral("segment"));
    button->setCheckable(true);
    // Push buttons in a QDialog are auto-default, so without this Enter could press one of them.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Equal stretch gives both buttons the same width. The row has no parent until the caller adds it
// to a layout.
QHBoxLayout* segmentRow(QPushButton* first, QPushButton* second)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

// Puts a caption above an input. Adding the input to the column moves it under the new box,
// whatever parent it was created with.
QWidget* field(const QString& label, QWidget* input, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = styledLabel(label, "labelLarge", "muted", box);
    title->setBuddy(input);
    column->addWidget(title);
    column->addWidget(input);
    return box;
}

// The month's short name as the language writes it in its month-and-year form: "Jan", "shk", "feb".
QString monthChipLabel(int month, const QString& language)
{
    // Day and year only make the date valid. The cut to three letters relies on the month being
    // written first: "January 2000" gives "Jan".
    const QString written = formatMonth(QDate(2000, month, 1), language);
    return written.left(3);
}

} // namespace

QString booksProducedText(const AppL10n& t, int count)
{
    return t.translate("ProduceBookDialog", "%n books produced", nullptr, count);
}

// Creates no controls; those come with the first build(). Until then the widget pointers are null,
// which is why sync(), arrange() and preferredHeight() check them.
ProduceBookForm::ProduceBookForm(QDialog* dialog, QWidget* parent)
    : ConsumerWidget(parent)
    , dialog_(dialog)
{
    setObjectName(QStringLiteral("produceBookForm"));
}

// The controls and the default period are made once, with l10n_ as the mark that this has
// happened. A later build only refreshes the clients, so the user's choices survive it.
void ProduceBookForm::build(WidgetRef& ref)
{
    if (!l10n_) {
        l10n_ = ref.read(appL10nProvider);
        // The closing month: the month before the current one.
        const QDate closing = Periods::closingMonth(ref.read(clockProvider)->today());
        // The year comes from the closing month and not from today: in January the closing month
        // is December of the year before.
        year_ = closing.year();
        months_ = {closing.month()};
        buildUi(*l10n_, ref.read(clockProvider)->today().year());
    }
    // sync() has to follow, because refilling the dropdown loses its selection and sync() restores
    // it from companyId_.
    fillCompanies(ref.watch(firmCompaniesProvider));
    sync();
}

// Stacks the title, the scrolling choices, the error line and the actions. Only the choices
// scroll, so the error and the Produce button stay in sight in a low window.
void ProduceBookForm::buildUi(const AppL10n& t, int currentYear)
{
    const AppColors& c = AppTheme::of(this).colors();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(12);

    addTitle(root, t);

    // Created without a parent; setWidget() below hands it to the scroll area, which then owns it.
    auto* inner = new QWidget;
    split_ = new QBoxLayout(QBoxLayout::LeftToRight, inner);
    split_->setContentsMargins(0, 4, 0, 4);
    split_->setSpacing(24);

    split_->addWidget(makeChoices(inner, t, currentYear), 1);
    split_->addWidget(makeSource(inner, t), 1);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("produceScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The selectors reach the area, its viewport and the inner widget, so that the dialog's own
    // background shows through all three.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    scroll_->setWidget(inner);
    root->addWidget(scroll_, 1);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("produceError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 8px 12px; }")
                              .arg(c.errorContainer.name(), c.onErrorContainer.name()));
    error_->hide();
    root->addWidget(error_);

    addActions(root, t);
    // Sets a first direction from the present width; preferredHeight() and resizeEvent() decide it
    // again.
    arrange(width());
}

// The title with the close button, and the line under it.
void ProduceBookForm::addTitle(QVBoxLayout* root, const AppL10n& t)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    auto* top = new QHBoxLayout;
    auto* title = styledLabel(t.translate("ProduceBookDialog", "Produce book"), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("title"));
    top->addWidget(title, 1);
    auto* close = new QPushButton(iconOf(AppIcon::close, c.onSurfaceVariant, 20), QString(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setProperty("variant", QStringLiteral("text"));
    close->setAutoDefault(false);
    close->setToolTip(t.translate("ProduceBookDialog", "Close"));
    connect(close, &QPushButton::clicked, dialog_, &QDialog::reject);
    top->addWidget(close, 0, Qt::AlignTop);
    root->addLayout(top);
    auto* line = styledLabel(t.translate("ProduceBookDialog", "Load the rows and produce the official layout, monthly or quarterly."),
                             "bodyMedium", "muted", this);
    line->setWordWrap(true);
    root->addWidget(line);
}

// The choices: the book, the client, the division, the year and the months.
QWidget* ProduceBookForm::makeChoices(QWidget* inner, const AppL10n& t, int currentYear)
{
    auto* choices = new QWidget(inner);
    choices->setObjectName(QStringLiteral("choices"));
    auto* left = new QVBoxLayout(choices);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(14);
    book_ = new QComboBox(choices);
    book_->setObjectName(QStringLiteral("book"));
    // The data behind each entry is the string that chooseBook() takes and sync() looks up. "both"
    // is no BookKind, so it is written out and kept in its own flag.
    book_->addItem(bookKindLabel(t, BookKind::purchases), toName(BookKind::purchases));
    book_->addItem(bookKindLabel(t, BookKind::sales), toName(BookKind::sales));
    book_->addItem(t.translate("ProduceBookDialog", "Both books"), QStringLiteral("both"));
    // activated comes only from a choice by the user, so the setCurrentIndex() calls in sync() do
    // not lead back here.
    connect(book_, &QComboBox::activated, this, [this] { chooseBook(book_->currentData().toString()); });
    left->addWidget(field(t.translate("ProduceBookDialog", "Book"), book_, choices));
    client_ = new QComboBox(choices);
    client_->setObjectName(QStringLiteral("client"));
    client_->setPlaceholderText(t.translate("ProduceBookDialog", "Choose the client"));
    connect(client_, &QComboBox::activated, this, [this] { chooseCompany(client_->currentData().toString()); });
    left->addWidget(field(t.translate("ProduceBookDialog", "Client"), client_, choices));
    left->addWidget(groupCaption(t.translate("ProduceBookDialog", "Division"), choices));
    monthly_ = segment(t.translate("ProduceBookDialog", "Monthly"), "monthly", choices);
    quarterlyButton_ = segment(t.translate("ProduceBookDialog", "Quarterly"), "quarterly", choices);
    // clicked, unlike toggled, is not emitted by setChecked(), so sync() can set the buttons
    // without calling the setters again.
    connect(monthly_, &QPushButton::clicked, this, [this] { setQuarterly(false); });
    connect(quarterlyButton_, &QPushButton::clicked, this, [this] { setQuarterly(true); });
    left->addLayout(segmentRow(monthly_, quarterlyButton_));
    yearBox_ = new QComboBox(choices);
    yearBox_->setObjectName(QStringLiteral("year"));
    // Six entries, the current year first: 2025 down to 2020, for example. The default year is the
    // current or the previous one, so it is in the list.
    for (int year = currentYear; year >= currentYear - 5; --year)
        yearBox_->addItem(QString::number(year), year);
    connect(yearBox_, &QComboBox::activated, this, [this] { setYear(yearBox_->currentData().toInt()); });
    left->addWidget(field(t.translate("ProduceBookDialog", "Year"), yearBox_, choices));
    left->addWidget(groupCaption(t.translate("ProduceBookDialog", "Months"), choices));
    auto* chips = new QWidget(choices);
    auto* flow = new FlowLayout(chips, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int month = 1; month <= 12; ++month) {
        auto* chip = new QPushButton(monthChipLabel(month, t.localeName()), chips);
        chip->setObjectName(QStringLiteral("month:%1").arg(month));
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        chip->setCursor(Qt::PointingHandCursor);
        // The month is captured by value, since the loop variable is gone when the chip is
        // clicked.
        connect(chip, &QPushButton::clicked, this, [this, month] { toggleMonth(month); });
        flow->addWidget(chip);
        // Appended in calendar order, because sync() finds the chip of a month at index month - 1.
        monthChips_.append(chip);
    }
    left->addWidget(chips);
    auto* note = styledLabel(t.translate("ProduceBookDialog", "One book for each. With the quarterly division the months chosen set the quarters."),
                             "bodySmall", "muted", choices);
    note->setWordWrap(true);
    left->addWidget(note);
    left->addStretch(1);
    return choices;
}

// The source of the rows: the registered invoices or uploaded documents.
QWidget* ProduceBookForm::makeSource(QWidget* inner, const AppL10n& t)
{
    auto* source = new QWidget(inner);
    source->setObjectName(QStringLiteral("source"));
    auto* right = new QVBoxLayout(source);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(14);
    right->addWidget(groupCaption(t.translate("ProduceBookDialog", "Source of the rows"), source));
    registered_ = segment(t.translate("ProduceBookDialog", "From registered invoices"), "fromInvoices", source);
    documents_ = segment(t.translate("ProduceBookDialog", "From documents"), "fromDocuments", source);
    connect(registered_, &QPushButton::clicked, this, [this] { setUploadSource(false); });
    connect(documents_, &QPushButton::clicked, this, [this] { setUploadSource(true); });
    right->addLayout(segmentRow(registered_, documents_));
    // Starts empty; sync() writes the text that fits the source and the client.
    sourceNote_ = styledLabel(QString(), "bodyMedium", "muted", source);
    sourceNote_->setObjectName(QStringLiteral("sourceNote"));
    sourceNote_->setWordWrap(true);
    right->addWidget(sourceNote_);
    // The box gets an empty label here and its text from sync(). The continuation is empty because
    // pickFile() handles its own result.
    uploadBox_ = new UploadBox(QString(), [this] {
        QCoro::Task<> picking = pickFile();
        QCoro::connect(std::move(picking), this, [] {});
    }, AppIcon::upload, 96, source);
    uploadBox_->setObjectName(QStringLiteral("uploadBox"));
    right->addWidget(uploadBox_);
    right->addStretch(1);
    return source;
}

// Cancel and produce.
void ProduceBookForm::addActions(QVBoxLayout* root, const AppL10n& t)
{
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("ProduceBookDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, dialog_, &QDialog::reject);
    actions->addWidget(cancel);
    produce_ = new QPushButton(t.translate("ProduceBookDialog", "Produce"), this);
    produce_->setObjectName(QStringLiteral("produce"));
    produce_->setProperty("variant", QStringLiteral("filled"));
    produce_->setAutoDefault(false);
    // runProduce() reports success and failure itself, so nothing is left for the continuation to
    // do.
    connect(produce_, &QPushButton::clicked, this, [this] {
        QCoro::Task<> producing = runProduce();
        QCoro::connect(std::move(producing), this, [] {});
    });
    actions->addWidget(produce_);
    root->addLayout(actions);
}

// Keeps a copy sorted by name, ignoring case and following the locale, and fills the dropdown from
// it with the id as data. An unchanged list returns early and leaves the dropdown alone.
void ProduceBookForm::fillCompanies(const QList<Company>& companies)
{
    if (companies == companies_)
        return;
    companies_ = companies;
    std::sort(companies_.begin(), companies_.end(),
              [](const Company& a, const Company& b) { return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0; });
    const QSignalBlocker blocker(client_);
    client_->clear();
    for (const Company& company : std::as_const(companies_))
        client_->addItem(company.name, company.id);
}

// Looks the id up anew at each call, so a client that has left the list counts as not chosen even
// though companyId_ still holds its id.
std::optional<Company> ProduceBookForm::chosenCompany() const
{
    if (!companyId_)
        return std::nullopt;
    for (const Company& company : companies_)
        if (company.id == *companyId_)
            return company;
    return std::nullopt;
}

// Needs a client still in the list, at least one month and no run under way; with documents as the
// source, a table must have been read too. sync() enables the button by this and runProduce()
// checks it again.
bool ProduceBookForm::canProduce() const
{
    return !busy_ && chosenCompany() && !months_.isEmpty() && (!upload_ || table_);
}

// False before the first build, when there is no layout yet.
bool ProduceBookForm::isSideBySide() const { return split_ && split_->direction() == QBoxLayout::LeftToRight; }

// isHidden() tells whether the label itself was hidden, so the text is also found while the dialog
// is not on screen. Empty when no error is shown.
QString ProduceBookForm::errorText() const { return error_ && !error_->isHidden() ? error_->text() : QString(); }

// With "both" kind_ keeps its last value, which sync() and runProduce() then ignore. An unknown
// name falls back to purchases.
void ProduceBookForm::chooseBook(const QString& value)
{
    both_ = value == QLatin1String("both");
    if (!both_)
        kind_ = bookKindFromName(value).value_or(BookKind::purchases);
    sync();
}

// A client outside VAT files its books by quarter, a VAT-registered one by month; the user may
// change the division afterwards.
void ProduceBookForm::chooseCompany(const QString& companyId)
{
    companyId_ = companyId;
    // An id that is not in the list leaves the division as it was. Choosing a client again
    // overwrites a division set by hand.
    if (const std::optional<Company> company = chosenCompany())
        quarterly_ = !company->isVatRegistered;
    sync();
}

void ProduceBookForm::setQuarterly(bool quarterly)
{
    quarterly_ = quarterly;
    sync();
}

void ProduceBookForm::setYear(int year)
{
    year_ = year;
    sync();
}

// Months stay in the order of the clicks, not of the calendar: starting from 12, clicking 3 and
// then 1 gives 12, 3, 1, and the run receives them that way. Removing the last month is allowed
// and disables Produce.
void ProduceBookForm::toggleMonth(int month)
{
    if (months_.contains(month))
        months_.removeAll(month);
    else
        months_.append(month);
    sync();
}

// A table already read is kept when the source changes, so switching back to documents finds it
// again.
void ProduceBookForm::setUploadSource(bool upload)
{
    upload_ = upload;
    sync();
}

// Replaces any earlier table and clears an earlier error. It uses l10n_ and error_, so the form
// must have been built.
void ProduceBookForm::setTable(ImportedTable table)
{
    // Counted before the move below, which takes the rows out of the parameter.
    const qsizetype rows = table.rows.size();
    table_ = std::move(table);
    fileLabel_ = QString::number(rows) + QLatin1Char(' ') + l10n_->translate("ProduceBookDialog", "rows");
    error_->hide();
    sync();
}

// Writes the whole state into the widgets, so a setter need not know which of them it affects.
// produce_ is created last, so a null one means that the controls are not complete and there is
// nothing to update.
void ProduceBookForm::sync()
{
    if (!produce_)
        return;
    const AppL10n& t = *l10n_;
    {
        // The blockers last to the end of this scope, so that writing the state back is not
        // announced as a change of selection.
        const QSignalBlocker blockBook(book_);
        book_->setCurrentIndex(book_->findData(both_ ? QStringLiteral("both") : toName(kind_)));
        const QSignalBlocker blockClient(client_);
        // Index -1 selects nothing and lets the placeholder show; findData() also returns it for a
        // client no longer in the list.
        client_->setCurrentIndex(companyId_ ? client_->findData(*companyId_) : -1);
        const QSignalBlocker blockYear(yearBox_);
        yearBox_->setCurrentIndex(yearBox_->findData(year_));
    }
    // Clicking the half that is already on switches it off in Qt; setting both here turns it on
    // again.
    monthly_->setChecked(!quarterly_);
    quarterlyButton_->setChecked(quarterly_);
    for (int month = 1; month <= 12; ++month)
        monthChips_.at(month - 1)->setChecked(months_.contains(month));
    registered_->setChecked(!upload_);
    documents_->setChecked(upload_);
    if (upload_) {
        sourceNote_->setText(t.translate("ProduceBookDialog", "An Excel or CSV list: date, number, partner, NUI, VAT number and the bases by rate (18 %, 8 %, "
                                    "exempt) or a total. It is mapped into the ATK columns."));
    } else if (const std::optional<Company> company = chosenCompany()) {
        const QString layout = company->isVatRegistered ? QStringLiteral("TVSH") : t.translate("ProduceBookDialog", "Exempt / 0 %");
        sourceNote_->setText(t.translate("ProduceBookDialog", "The invoices on file for the client, in the %1 layout.")
                                 .arg(layout));
    } else {
        sourceNote_->setText(t.translate("ProduceBookDialog", "Choose the client"));
    }
    uploadBox_->setVisible(upload_);
    uploadBox_->setLabel(table_ ? fileLabel_ : t.translate("ProduceBookDialog", "Choose file"));
    produce_->setEnabled(canProduce());
}

// Takes the form's height hint and replaces the scroll area's share with the full height of the
// content. With a hint of 500, a share of 200 and content of 400 the result is 500 - 200 + 400 + 4
// = 704.
int ProduceBookForm::preferredHeight(int width)
{
    if (!scroll_)
        return sizeHint().height();
    // Must come before measuring, since stacked columns need more height than columns side by
    // side.
    arrange(width);
    QWidget* inner = scroll_->widget();
    // 48 is the root layout's left and right margin, 24 each. The width matters because the notes
    // and the month chips wrap.
    const int innerWidth = width - 48;
    const int content = inner->hasHeightForWidth() ? inner->heightForWidth(innerWidth) : inner->sizeHint().height();
    return sizeHint().height() - scroll_->sizeHint().height() + content + 4;
}

// A width of 720 puts the columns side by side, 719 stacks them. A resize can arrive before the
// first build, when split_ is still null.
void ProduceBookForm::arrange(int width)
{
    if (!split_)
        return;
    const auto direction = width >= sideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (split_->direction() != direction)
        split_->setDirection(direction);
}

void ProduceBookForm::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    arrange(width());
}

QCoro::Task<> ProduceBookForm::pickFile()
{
    const QPointer<ProduceBookForm> self(this);
    // The callback holds the guarded pointer instead of this, so a message that arrives after the
    // form is gone is dropped.
    QCoro::Task<std::optional<ImportedTable>> picking = pickTable(this, [self](const QString& message) {
        if (self) {
            self->error_->setText(message);
            self->error_->show();
        }
    });
    std::optional<ImportedTable> table = co_await std::move(picking);
    // Without a result the table read earlier stays in use.
    if (self && table)
        self->setTable(std::move(*table));
}

// Each book is stored as soon as it is made. A failure stops the run: the books stored before it
// stay, the dialog tells the error and how many there are, and Produce can be pressed again.
QCoro::Task<> ProduceBookForm::runProduce()
{
    ProviderContainer* container = providerContainerOf(this);
    const std::optional<Company> company = chosenCompany();
    if (!canProduce() || !container || !company)
        co_return;
    // Set before the first wait: sync() then disables Produce, and a second call ends at
    // canProduce() above.
    busy_ = true;
    error_->hide();
    sync();
    // The run gets its own copy of the choices, so changing them in the form while it works does
    // not affect it.
    BookRun run;
    run.company = *company;
    run.kinds = both_ ? QList<BookKind> {BookKind::sales, BookKind::purchases} : QList<BookKind> {kind_};
    run.months = months_;
    run.quarterly = quarterly_;
    run.year = year_;
    if (upload_)
        run.upload = table_;
    // Shared with the service so that the count is still known when the run ends in an exception,
    // which returns no value.
    const auto stored = std::make_shared<int>(0);
    const auto l10n = l10n_;
    const QPointer<ProduceBookForm> self(this);
    const QPointer<QDialog> dialog(dialog_);
    std::optional<QString> failure;
    try {
        QCoro::Task<> running = BookService::run(Ref(*container, {}), std::move(run), stored);
        co_await std::move(running);
    } catch (...) {
        // Only noted here; whether there is still a form to show it in is checked below.
        failure = errorMessageOf(std::current_exception());
    }
    // From here on members are reached through self, since this may be dangling after the wait.
    if (!self)
        co_return;
    self->busy_ = false;
    if (failure) {
        self->error_->setText(l10n->translate("ProduceBookDialog", "Producing stopped: %1. Books stored before the error: %2.")
                                  .arg(*failure)
                                  .arg(*stored));
        self->error_->show();
        self->sync();
        co_return;
    }
    self->sync();
    if (dialog) {
        // Read before accept(), which closes the dialog and sets off its deletion. The message
        // appears on the window behind it.
        QWidget* page = dialog->parentWidget();
        dialog->accept();
        if (page)
            showSnackBar(page, booksProducedText(*l10n, *stored));
    }
}

// Completes when the dialog has ended, or at once without a context. The dialog belongs to the
// window and deletes itself on closing.
QCoro::Task<> showProduceBookDialog(QWidget* context)
{
    if (!context)
        co_return;
    QWidget* window = context->window();
    auto* dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("produceBookDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dialog is passed twice: as the one that the form closes and as its parent.
    auto* form = new ProduceBookForm(dialog, dialog);
    layout->addWidget(form);
    dialog->setWindowTitle(l10nFor(context)->translate("ProduceBookDialog", "Produce book"));
    dialog->setMaximumSize(dialogMaxWidth, dialogMaxHeight);
    // As wide as the window allows up to the dialog's maximum; as high as the content needs, the
    // rest scrolls.
    const int width = std::min(dialogMaxWidth, std::max(320, window->width() - 48));
    // Measuring needs the controls; unbuilt, preferredHeight() would return only the hint of an
    // empty form.
    form->buildNow();
    const int needed = form->preferredHeight(width);
    // The smallest of the three wins: in a window 700 high, content needing 760 gets 652 and
    // scrolls, while content needing 500 gets 500.
    dialog->resize(width, std::min({dialogMaxHeight, std::max(360, window->height() - 48), needed}));
    showScrimBehind(dialog);
    // open() returns at once, unlike exec(); the wait for the end is the co_await below.
    dialog->open();
    DialogEnd ending(dialog);
    co_await ending;
}

} // namespace merivane
