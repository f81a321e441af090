/*
 * Shows a company's audit log as a filterable list, with paging, export and a check of the hash
 * chain. build() turns the company, span and table into a key and starts load() when that key
 * changes; the action and the search only narrow what is loaded. Loads, older pages and exports
 * write to shared members and then call showEntries(), which derives the rows, texts and button
 * states from them. The coroutines hold a QPointer to the screen and test it after each wait that
 * leads back to it. The model formats its rows once, and the delegate paints from those strings.
 */
#include "features/audit/presentation/audit_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/snack_bar.h"
#include "features/audit/data/audit_repository.h"
#include "features/companies/data/companies_repository.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr int rowHeight = 64;

// These raw table names are also the values sent to the table_name filter. auditTableLabel() knows
// more tables than are listed here; entries of those show up while no table is chosen.
const QStringList& menuTables()
{
    static const QStringList tables {
        QStringLiteral("invoices"),        QStringLiteral("items"),          QStringLiteral("partners"),
        QStringLiteral("employees"),       QStringLiteral("payslips"),       QStringLiteral("journal_entries"),
        QStringLiteral("bank_transactions"), QStringLiteral("fiscal_coupons"), QStringLiteral("pos_shifts"),
        QStringLiteral("companies")};
    return tables;
}

QString systemActor(const AppL10n& t)
{
    return t.translate("AuditScreen", "System (background job)");
}

// Trimming drops the space left over when an entry has no label, or when the table name is empty.
QString documentOf(const AppL10n& t, const AuditEntry& entry)
{
    return QString(auditTableLabel(t, entry.tableName) + QLatin1Char(' ') + entry.label).trimmed();
}

// Updates use the short summary of up to four changes, as a row has little room;
// auditExportTable() asks for up to 99.
QString descriptionOf(const AppL10n& t, const AuditEntry& entry)
{
    if (entry.action == QLatin1String("update"))
        return entry.summary();
    const QString table = auditTableLabel(t, entry.tableName);
    if (entry.isInsert())
        return t.translate("AuditScreen", "%1 %2 was created").arg(table, entry.label);
    return t.translate("AuditScreen", "%1 %2 was deleted").arg(table, entry.label);
}

// Paints one row as a card: time, actor, the action pill, the document and the description.
class AuditRowDelegate : public QStyledItemDelegate {
public:
    // The view is parent and source of font and theme alike; as its child, the delegate cannot
    // outlive it.
    explicit AuditRowDelegate(QWidget* view)
        : QStyledItemDelegate(view)
        , view_(view)
    {
    }

    // The height does not depend on the entry, which the list's uniform item sizes require. The 6
    // pixels beyond rowHeight become the gap between two cards.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), rowHeight + 6};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(view_);
        const AppColors& c = theme.colors();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The half pixels put the 1-pixel outline on whole pixels. Of the 70 pixels of an item,
        // 3.5 above and 2.5 below stay free, which leaves a card of 64.
        const QRectF card = QRectF(option.rect).adjusted(0.5, 3.5, -0.5, -2.5);
        const bool hovered = option.state & QStyle::State_MouseOver;
        painter->setPen(QPen(c.outlineVariant, 1));
        painter->setBrush(hovered ? c.surfaceContainerHigh : c.surfaceContainerLow);
        painter->drawRoundedRect(card, 10, 10);

        // The columns are laid out from left to right, each starting at the right edge of the one
        // before. Their fixed widths make the columns line up from row to row; the description
        // takes what is left, or nothing in a narrow window.
        QRect area = card.toRect().adjusted(14, 6, -14, -6);
        QFont base = view_->font();
        QFont mono(monoFamily());
        mono.setPixelSize(12);
        painter->setPen(c.onSurfaceVariant);
        painter->setFont(mono);
        const int middle = area.center().y();
        const QRect atRect(area.left(), middle - 10, 128, 20);
        painter->drawText(atRect, Qt::AlignVCenter | Qt::AlignLeft, index.data(AuditEntriesModel::AtRole).toString());

        painter->setFont(base);
        const QRect actorRect(atRect.right() + 8, middle - 10, 180, 20);
        painter->drawText(actorRect, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data(AuditEntriesModel::ActorRole).toString(), Qt::ElideRight,
                                                            actorRect.width()));

        // The model stores the tone as an int so that it fits a QVariant; the cast here undoes the
        // one in setRows().
        const PillTone tone = PillTone(index.data(AuditEntriesModel::ActionToneRole).toInt());
        const auto [fill, ink] = AppPill::coloursOf(tone, theme);
        const QRect pillSlot(actorRect.right() + 8, middle - 11, 96, 22);
        QFont pillFont = base;
        pillFont.setPixelSize(11);
        pillFont.setWeight(QFont::DemiBold);
        painter->setFont(pillFont);
        const QString action = index.data(AuditEntriesModel::ActionRole).toString();
        // The pill hugs its text with 10 pixels on either side but stays within 96. The document
        // column starts after the slot, not the pill, so a short action does not pull it to the
        // left.
        const int pillWidth = qMin(pillSlot.width(), painter->fontMetrics().horizontalAdvance(action) + 20);
        const QRect pill(pillSlot.left(), pillSlot.top(), pillWidth, pillSlot.height());
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(pill, 11, 11);
        painter->setPen(ink);
        painter->drawText(pill, Qt::AlignCenter, action);

        QFont strong = base;
        strong.setWeight(QFont::DemiBold);
        painter->setFont(strong);
        painter->setPen(c.onSurface);
        const QRect documentRect(pillSlot.right() + 8, middle - 10, 220, 20);
        painter->drawText(documentRect, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data(AuditEntriesModel::DocumentRole).toString(),
                                                            Qt::ElideRight, documentRect.width()));

        painter->setFont(base);
        painter->setPen(c.onSurfaceVariant);
        const QRect describe(documentRect.right() + 12, area.top(), qMax(0, area.right() - documentRect.right() - 12), area.height());
        const QFontMetrics metrics(base);
        // The text area is 52 pixels high (64 less 6 above and below), so a line spacing of 17
        // gives three lines and one of 20 gives two. At least one line is drawn even with a very
        // large font.
        const int lines = qMax(1, qMin(3, describe.height() / metrics.lineSpacing()));
        QString text = index.data(AuditEntriesModel::DescriptionRole).toString();
        // At most three lines: the last one ends in an ellipsis when the text goes on.
        QStringList shown;
        QString rest = text;
        for (int line = 0; line < lines && !rest.isEmpty(); ++line) {
            // The last permitted line takes the whole rest and elides it; an earlier line that
            // fits ends the loop without wrapping.
            if (line == lines - 1 || metrics.horizontalAdvance(rest) <= describe.width()) {
                shown << metrics.elidedText(rest, Qt::ElideRight, describe.width());
                rest.clear();
                break;
            }
            // Cuts back to the previous space until the line fits: "total gross: 100" is tried at
            // 16 characters, then 12 ("total gross:"), then 5 ("total"). With no space left it
            // goes on one character at a time. The cut stays at 1 or more, so the loop moves
            // forward even when the column has no width.
            int cut = rest.size();
            while (cut > 1 && metrics.horizontalAdvance(rest.left(cut)) > describe.width())
                cut = rest.lastIndexOf(QLatin1Char(' '), cut - 1) > 0 ? rest.lastIndexOf(QLatin1Char(' '), cut - 1) : cut - 1;
            shown << rest.left(cut);
            rest = rest.mid(cut).trimmed();
        }
        // Wrapping is done by hand, so the block's height is known from the line count and the
        // text can be centred vertically around the middle of the card.
        const int height = int(shown.size()) * metrics.lineSpacing();
        QRect block(describe.left(), describe.center().y() - height / 2, describe.width(), height);
        painter->drawText(block, Qt::AlignLeft | Qt::AlignTop, shown.join(QLatin1Char('\n')));
        painter->restore();
    }

private:
    QWidget* view_;
};

} // namespace

// Related tables share one label, such as bank accounts and bank transactions. A table without a
// label shows its raw name, so an entry of a new table still says where it belongs.
QString auditTableLabel(const AppL10n& t, const QString& table)
{
    if (table == QLatin1String("invoices"))
        return t.translate("AuditScreen", "Invoice");
    if (table == QLatin1String("items"))
        return t.translate("AuditScreen", "Items");
    if (table == QLatin1String("partners"))
        return t.translate("AuditScreen", "Customers & suppliers");
    if (table == QLatin1String("employees"))
        return t.translate("AuditScreen", "Employees");
    if (table == QLatin1String("payslips"))
        return t.translate("AuditScreen", "Payroll");
    if (table == QLatin1String("journal_entries"))
        return t.translate("AuditScreen", "Ledger");
    if (table == QLatin1String("bank_accounts") || table == QLatin1String("bank_transactions"))
        return t.translate("AuditScreen", "Bank & cash");
    if (table == QLatin1String("fixed_assets"))
        return t.translate("AuditScreen", "Fixed assets");
    if (table == QLatin1String("rent_contracts"))
        return t.translate("AuditScreen", "Rent");
    if (table == QLatin1String("fiscal_coupons") || table == QLatin1String("fiscal_devices"))
        return QStringLiteral("Velmorin");
    if (table == QLatin1String("pos_shifts") || table == QLatin1String("pos_cashiers"))
        return t.translate("AuditScreen", "Till");
    if (table == QLatin1String("declarations"))
        return t.translate("AuditScreen", "Declarations");
    if (table == QLatin1String("companies"))
        return t.translate("AuditScreen", "Company");
    return table;
}

// An unknown action comes back as it is stored, rather than as an empty pill.
QString auditActionLabel(const AppL10n& t, const QString& action)
{
    if (action == QLatin1String("insert"))
        return t.translate("AuditScreen", "Created");
    if (action == QLatin1String("update"))
        return t.translate("AuditScreen", "Changed");
    if (action == QLatin1String("delete"))
        return t.translate("AuditScreen", "Deleted");
    return action;
}

// Builds the exported table from entries that are already filtered. The cells of a row must follow
// the order of the columns above. The last cell is filled for updates only, with up to 99 changes;
// for a created or deleted row the action and document cells carry the information.
ReportTable auditExportTable(const AppL10n& t, const QList<AuditEntry>& shown)
{
    ReportTable table;
    table.title = t.translate("AuditScreen", "Audit log");
    table.subtitle = t.translate("AuditScreen", "Who, when, what changed");
    table.columns = {
        {t.translate("AuditScreen", "Date"), ColumnKind::text, 16},
        {t.translate("AuditScreen", "User"), ColumnKind::text, 24},
        {t.translate("AuditScreen", "Action"), ColumnKind::text, 10},
        {t.translate("AuditScreen", "Document"), ColumnKind::text, 30},
        {t.translate("AuditScreen", "What happened"), ColumnKind::text, 60},
    };
    for (const AuditEntry& entry : shown) {
        table.rows.append(ReportRow {
            formatDateTime(entry.at),
            entry.actorEmail.isEmpty() ? systemActor(t) : entry.actorEmail,
            auditActionLabel(t, entry.action),
            documentOf(t, entry),
            entry.action == QLatin1String("update") ? entry.summary(99) : QString(),
        });
    }
    return table;
}

AuditEntriesModel::AuditEntriesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Formats the texts of each row up front, so painting and scrolling only read finished strings.
// The price is that a change of language needs a new call. Rows of shown_ and entries_ match by
// index, so both have to be replaced within the same reset.
void AuditEntriesModel::setRows(const AppL10n& t, QList<AuditEntry> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    shown_.clear();
    shown_.reserve(entries_.size());
    for (const AuditEntry& entry : std::as_const(entries_)) {
        Shown row;
        row.at = formatDateTime(entry.at);
        row.actor = entry.actorEmail.isEmpty() ? systemActor(t) : entry.actorEmail;
        row.action = auditActionLabel(t, entry.action);
        row.tone = int(entry.isInsert() ? PillTone::success : entry.isDelete() ? PillTone::danger : PillTone::neutral);
        row.document = documentOf(t, entry);
        row.description = descriptionOf(t, entry);
        shown_.append(row);
    }
    endResetModel();
}

int AuditEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant AuditEntriesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_.size())
        return {};
    const Shown& row = shown_[index.row()];
    switch (role) {
    // The delegate draws from the custom roles; this joined text is what assistive tools read and
    // what the view holds as the row's plain text.
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString(row.document + QStringLiteral(" · ") + row.description);
    case AtRole: return row.at;
    case ActorRole: return row.actor;
    case ActionRole: return row.action;
    case ActionToneRole: return row.tone;
    case DocumentRole: return row.document;
    case DescriptionRole: return row.description;
    default: return {};
    }
}

// Creates only the model; the page's widgets need the language and come with buildUi(), called
// from build(). That is why the setters and showEntries() check their widgets for null: they may
// run before the first build.
AuditScreen::AuditScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("auditScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new AuditEntriesModel(this);
}

// The page's widgets in the current language; the filters and what was loaded carry over.
void AuditScreen::buildUi(const AppL10n& t)
{
    // The old page goes first, and the make functions below then point the widget members at new
    // widgets. The model belongs to the screen rather than the page, so it survives and is
    // attached to the new list.
    delete body_;
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(makeHeader(t, c, content));
    column->addWidget(makeVerificationCard(content));
    column->addWidget(makeFilters(t, c, content));
    column->addWidget(makeList(t, content), 1);
    column->addLayout(makeFooter(t, c, content));

    // A short window scrolls the page as one rather than squeezing the list or its empty state.
    body_ = scrollingPageBody(content, 1400, this);
    body_->setObjectName(QStringLiteral("auditPage"));
    layout()->addWidget(body_);
    // No chosen table is looked up as an empty text, which is the data of the first item. Setting
    // the index from code does not emit activated, so restoring the filter starts no load.
    tables_->setCurrentIndex(qMax(0, tables_->findData(table_.value_or(QString()))));
    // A non-empty text fires textChanged and with it showEntries(), so the header, list and footer
    // must exist by now.
    search_->setText(searchText_);
    showEntries();
    showVerification();
}

// The title and what the log is, with verifying the chain and the two exports.
PageHeader* AuditScreen::makeHeader(const AppL10n& t, const AppColors& c, QWidget* content)
{
    verify_ = new QPushButton(iconOf(AppIcon::verified, c.primary, 18), t.translate("AuditScreen", "Verify the chain"));
    verify_->setObjectName(QStringLiteral("auditVerify"));
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    // Errors would be lost with it, so verifyChain() and the other coroutines catch them and turn
    // them into text.
    connect(verify_, &QPushButton::clicked, this, [this] { verifyChain(); });
    csv_ = new QPushButton(iconOf(AppIcon::download, c.primary, 18), QStringLiteral("CSV"));
    csv_->setObjectName(QStringLiteral("auditCsv"));
    connect(csv_, &QPushButton::clicked, this, [this] { exportAs(false); });
    excel_ = new QPushButton(iconOf(AppIcon::gridOn, c.primary, 18), QStringLiteral("Excel"));
    excel_->setObjectName(QStringLiteral("auditExcel"));
    connect(excel_, &QPushButton::clicked, this, [this] { exportAs(true); });
    header_ = new PageHeader(
        t.translate("AuditScreen", "Audit log"),
        t.translate("AuditScreen", "Every change in the books: who made it, when, and what changed from what to what. Rows cannot be edited or deleted; the hash chain shows if anyone tries."),
        {}, {verify_, csv_, excel_}, content);
    return header_;
}

// Where the last check of the hash chain stands; hidden until the chain is verified.
QWidget* AuditScreen::makeVerificationCard(QWidget* content)
{
    verifyCard_ = new QFrame(content);
    verifyCard_->setObjectName(QStringLiteral("auditVerification"));
    auto* cardRow = new QHBoxLayout(verifyCard_);
    cardRow->setContentsMargins(14, 12, 14, 12);
    cardRow->setSpacing(12);
    verifyIcon_ = new QLabel(verifyCard_);
    cardRow->addWidget(verifyIcon_);
    verifyText_ = new QLabel(verifyCard_);
    verifyText_->setObjectName(QStringLiteral("auditVerificationText"));
    verifyText_->setWordWrap(true);
    cardRow->addWidget(verifyText_, 1);
    verifyCard_->hide();
    return verifyCard_;
}

// The span, the document, the action and the search.
QWidget* AuditScreen::makeFilters(const AppL10n& t, const AppColors& c, QWidget* content)
{
    // The filters wrap onto further lines in a narrow window rather than lie over each other.
    auto* filtersBox = new QWidget(content);
    filtersBox->setObjectName(QStringLiteral("auditFilters"));
    auto* filters = new FlowLayout(filtersBox, 12, 10);
    spans_ = new FilterChips({{toName(AuditSpan::week), t.translate("AuditScreen", "Last 7 days")},
                              {toName(AuditSpan::month), t.translate("AuditScreen", "Last 30 days")},
                              {toName(AuditSpan::year), t.translate("AuditScreen", "This year")},
                              {toName(AuditSpan::all), t.translate("AuditScreen", "All time")}},
                             toName(span_), [this](const QString& value) {
                                 // The chips deal in strings, so the chosen one is matched back to
                                 // its span by name. The names from toName() therefore have to
                                 // stay distinct.
                                 for (AuditSpan span : {AuditSpan::week, AuditSpan::month, AuditSpan::year, AuditSpan::all})
                                     if (toName(span) == value)
                                         setSpan(span);
                             }, content);
    spans_->setObjectName(QStringLiteral("auditSpans"));
    filters->addWidget(spans_);
    tables_ = new QComboBox(content);
    tables_->setObjectName(QStringLiteral("auditTable"));
    tables_->setFixedWidth(220);
    tables_->setToolTip(t.translate("AuditScreen", "Document"));
    tables_->addItem(t.translate("AuditScreen", "Document") + QStringLiteral(": ") + t.translate("AuditScreen", "All"), QString());
    for (const QString& table : menuTables())
        tables_->addItem(auditTableLabel(t, table), table);
    // activated is emitted for a user's choice only, so setTable() can set the index itself
    // without calling back into this handler.
    connect(tables_, &QComboBox::activated, this, [this](int index) {
        const QString table = tables_->itemData(index).toString();
        setTable(table.isEmpty() ? std::nullopt : std::optional<QString>(table));
    });
    filters->addWidget(tables_);
    actions_ = new FilterChips({{QString(), t.translate("AuditScreen", "All")},
                                {QStringLiteral("insert"), auditActionLabel(t, QStringLiteral("insert"))},
                                {QStringLiteral("update"), auditActionLabel(t, QStringLiteral("update"))},
                                {QStringLiteral("delete"), auditActionLabel(t, QStringLiteral("delete"))}},
                               action_.value_or(QString()), [this](const QString& value) {
                                   setAction(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
                               }, content);
    actions_->setObjectName(QStringLiteral("auditActions"));
    filters->addWidget(actions_);
    search_ = new QLineEdit(content);
    search_->setObjectName(QStringLiteral("auditSearch"));
    search_->setFixedWidth(240);
    search_->setPlaceholderText(t.translate("AuditScreen", "Search"));
    setSearchIcon(search_, c.onSurfaceVariant);
    // Trimmed here because shownAuditEntries() expects it: a search of spaces alone becomes empty
    // and filters nothing. Typing works on the loaded entries and sends no request.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text.trimmed();
        showEntries();
    });
    filters->addWidget(search_);
    return filtersBox;
}

// The list of entries, in a stack with its loading skeleton and its empty state.
QStackedWidget* AuditScreen::makeList(const AppL10n& t, QWidget* content)
{
    stack_ = new QStackedWidget(content);
    // The order of adding fixes the page numbers showEntries() switches between: 0 for the
    // skeleton, 1 for the list, 2 for the empty state.
    stack_->addWidget(new SkeletonList(8, 56, stack_));
    list_ = new QListView(stack_);
    list_->setObjectName(QStringLiteral("auditList"));
    list_->setModel(model_);
    list_->setItemDelegate(new AuditRowDelegate(list_));
    list_->setMouseTracking(true);
    // Lets the view measure one row and reuse the size; it holds as long as the delegate's height
    // is the same for each entry.
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { open(index); });
    stack_->addWidget(list_);
    retry_ = new QPushButton(t.translate("AuditScreen", "Try again"));
    retry_->setObjectName(QStringLiteral("auditRetry"));
    // build() skips a key it has already loaded, and a failed load keeps its key. Clearing it
    // makes the next build load the same filters again.
    connect(retry_, &QPushButton::clicked, this, [this] {
        loadKey_.clear();
        markNeedsBuild();
    });
    empty_ = new EmptyState(AppIcon::history, t.translate("AuditScreen", "No change recorded for this period."),
                            QString(), retry_, stack_);
    empty_->setObjectName(QStringLiteral("auditEmpty"));
    stack_->addWidget(empty_);
    // The list keeps room for a few entries (or the empty state) however the filters wrap.
    stack_->setMinimumHeight(5 * 56);
    return stack_;
}

// How much of the span is loaded, and the next page.
QHBoxLayout* AuditScreen::makeFooter(const AppL10n& t, const AppColors& c, QWidget* content)
{
    auto* footer = new QHBoxLayout;
    footer->setSpacing(12);
    count_ = new QLabel(content);
    count_->setObjectName(QStringLiteral("auditCount"));
    count_->setStyleSheet(QStringLiteral("color: %1;").arg(c.onSurfaceVariant.name()));
    footer->addWidget(count_);
    footer->addStretch(1);
    older_ = new QPushButton(iconOf(AppIcon::history, c.primary, 18), t.translate("AuditScreen", "Load older"), content);
    older_->setObjectName(QStringLiteral("auditOlder"));
    connect(older_, &QPushButton::clicked, this, [this] { loadOlder(); });
    footer->addWidget(older_);
    return footer;
}

QString AuditScreen::title() const
{
    const auto l10n = l10nFor(this);
    // The count is taken once per load, after the first page was read. Taking the larger number
    // keeps the total from falling below what is already on screen.
    const qint64 total = qMax<qint64>(total_, entries_.size());
    if (total == 0)
        return l10n->translate("AuditScreen", "Audit log");
    return l10n->translate("AuditScreen", "Audit log · %n changes", nullptr, total);
}

// With 300 entries loaded, 12 of them matching and 950 in the span, this reads "12 of 300 loaded
// match · 950 changes in all"; when all loaded entries match, it gives the loaded and total
// numbers alone.
QString AuditScreen::countText() const
{
    if (loading_ || entries_.isEmpty())
        return {};
    const auto l10n = l10nFor(this);
    const qint64 total = qMax<qint64>(total_, entries_.size());
    if (shown_.size() != entries_.size())
        return l10n->translate("AuditScreen", "%1 of %2 loaded match · %3 changes in all")
            .arg(shown_.size())
            .arg(entries_.size())
            .arg(total);
    return l10n->translate("AuditScreen", "Showing %1 of %2 changes")
        .arg(entries_.size())
        .arg(total);
}

QString AuditScreen::emptyText() const { return empty_ ? empty_->title() : QString(); }

QString AuditScreen::verificationText() const
{
    // isVisibleTo() asks whether the card itself was hidden, so the answer is right even while the
    // screen is not on display.
    return verifyCard_ && verifyCard_->isVisibleTo(this) ? verifyText_->text() : QString();
}

// Stores the span and asks for a build; build() then sees a new key and loads. Choosing the span
// that is already set gives the same key and no request.
void AuditScreen::setSpan(AuditSpan span)
{
    span_ = span;
    if (spans_)
        spans_->setSelected(toName(span));
    markNeedsBuild();
}

void AuditScreen::setTable(const std::optional<QString>& table)
{
    table_ = table;
    if (tables_)
        tables_->setCurrentIndex(qMax(0, tables_->findData(table.value_or(QString()))));
    markNeedsBuild();
}

// Unlike the span and the table, the action is no part of the load key: it narrows the loaded
// entries at once, without asking the backend.
void AuditScreen::setAction(const std::optional<QString>& action)
{
    action_ = action;
    if (actions_)
        actions_->setSelected(action.value_or(QString()));
    showEntries();
}

// May run again for any watched change, so both costly steps are guarded: the widgets are rebuilt
// only when the language changed, and entries are loaded only when the key did.
void AuditScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    if (l10n->localeName() != shownLanguage_) {
        shownLanguage_ = l10n->localeName();
        buildUi(*l10n);
    }
    companyId_ = ref.watch(selectedCompanyIdProvider);
    // Without a selected company the page shows nothing at all.
    body_->setVisible(companyId_.has_value());
    if (!companyId_) {
        // An empty key makes an answer still under way fail its key check, so it cannot fill the
        // page afterwards. It also makes choosing the same company again load anew.
        loadKey_.clear();
        entries_.clear();
        loading_ = false;
        loadError_.reset();
        showEntries();
        return;
    }
    // For instance "c1|month|invoices", or "c1|month|" for all tables. Besides detecting a change,
    // the key tells a returning load whether its filters are still the ones shown.
    const QString key = *companyId_ + QLatin1Char('|') + toName(span_) + QLatin1Char('|') + table_.value_or(QString());
    if (key == loadKey_)
        return;
    loadKey_ = key;
    // The clock is read rather than watched, so passing time triggers no build. The start is kept
    // in since_, and older pages and the export reuse it, so they cover the same span as the first
    // page.
    const QDateTime now = ref.read(clockProvider)->now();
    since_ = auditSince(span_, now);
    load(key, *companyId_, since_, table_);
}

// The parameters are taken by value because they are used after the coroutine has been suspended,
// when references to a caller's variables or to members could have changed or gone.
QCoro::Task<> AuditScreen::load(QString key, QString companyId, std::optional<QDateTime> since, std::optional<QString> table)
{
    const QPointer<AuditScreen> self(this);
    ++loads_;
    loading_ = true;
    loadError_.reset();
    // Emptied before the first wait, so the entries of the previous filters do not stand under the
    // new ones while the skeleton shows.
    entries_.clear();
    total_ = 0;
    more_ = false;
    showEntries();
    const std::shared_ptr<AuditRepository> repository = ref().read(auditRepositoryProvider);
    std::optional<QString> failure;
    QList<AuditEntry> loaded;
    qint64 total = 0;
    // A failure of either request fails the load as a whole. It is only noted here and applied
    // below, so the check for a vanished screen or a changed key covers success and failure alike.
    try {
        QCoro::Task<QList<AuditEntry>> listing = repository->list(companyId, since, table, auditPageSize);
        loaded = co_await std::move(listing);
        QCoro::Task<qint64> counting = repository->count(companyId, since, table);
        total = co_await std::move(counting);
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    // A later load replaced this one, or the page went: its answer is dropped.
    if (!self || self->loadKey_ != key)
        co_return;
    self->loading_ = false;
    self->loadError_ = failure;
    if (!failure) {
        // A full page of 300 suggests there is more. If the span holds exactly 300, "Load older"
        // brings an empty page, and that turns the button off.
        self->more_ = loaded.size() >= auditPageSize;
        self->total_ = total;
        self->entries_ = std::move(loaded);
    }
    self->showEntries();
}

QCoro::Task<> AuditScreen::loadOlder()
{
    // Clicks during a running load are ignored, since two requests from the same last id would
    // append the same page twice. The entries must not be empty, as the last one supplies the
    // bound.
    if (loading_ || loadingOlder_ || !more_ || entries_.isEmpty() || !companyId_)
        co_return;
    const QPointer<AuditScreen> self(this);
    const QString key = loadKey_;
    loadingOlder_ = true;
    showEntries();
    const std::shared_ptr<AuditRepository> repository = ref().read(auditRepositoryProvider);
    std::optional<QString> failure;
    QList<AuditEntry> page;
    try {
        // Entries are newest first, so the last one has the smallest id loaded. With ids 950 down
        // to 651 on screen, this page begins at 650 or the next lower id that passes the filters.
        QCoro::Task<QList<AuditEntry>> listing = repository->list(*companyId_, since_, table_, auditPageSize, entries_.last().id);
        page = co_await std::move(listing);
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    // After a change of filters this page belongs to the old ones; appending it would mix two
    // selections.
    if (!self || self->loadKey_ != key)
        co_return;
    self->loadingOlder_ = false;
    if (failure) {
        // What was loaded stays; the button stays for another try.
        showSnackBar(self, *failure);
    } else {
        self->more_ = page.size() >= auditPageSize;
        self->entries_.append(page);
    }
    self->showEntries();
}

// Brings the whole page in line with the members, so it has to be called after any change to the
// entries, filters, errors or loading flags. It works on entries_ afresh each time, which lets a
// loosened filter bring entries back without a request.
void AuditScreen::showEntries()
{
    if (!stack_)
        return;
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    shown_ = shownAuditEntries(entries_, action_, searchText_);
    model_->setRows(t, shown_);
    // title() and countText() read total_, entries_ and shown_, so shown_ has to be computed
    // before them.
    header_->setTitle(title());
    // The export reads the whole span, so older entries may match where the loaded ones do not.
    const bool exportable = !loading_ && !exporting_ && (!shown_.isEmpty() || (more_ && (action_ || !searchText_.isEmpty())));
    csv_->setEnabled(exportable);
    excel_->setEnabled(exportable);
    count_->setText(countText());
    count_->setVisible(!count_->text().isEmpty());
    older_->setVisible(!loading_ && more_);
    older_->setEnabled(!loadingOlder_);
    // The empty state serves two cases: an empty result has no button, a failed load gets "Try
    // again".
    retry_->setVisible(loadError_.has_value());
    if (loading_) {
        stack_->setCurrentIndex(0);
    } else if (!shown_.isEmpty()) {
        stack_->setCurrentIndex(1);
    } else {
        // A failed load says what failed instead of reading as a clean period.
        empty_->setTitle(loadError_ ? *loadError_
                                    : t.translate("AuditScreen", "No change recorded for this period."));
        stack_->setCurrentIndex(2);
    }
}

// Draws the card from verifying_, verification_ and verifyError_. An error takes precedence over
// an answer, and with neither of them the card stays hidden, as before the first check and while
// one is running.
void AuditScreen::showVerification()
{
    if (!verifyCard_)
        return;
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    verify_->setEnabled(!verifying_);
    verify_->setIcon(verifying_ ? QIcon() : iconOf(AppIcon::verified, c.primary, 18));
    if (!verification_ && !verifyError_) {
        verifyCard_->hide();
        return;
    }
    QColor accent = c.error;
    QString text;
    AppIcon icon = AppIcon::shield;
    if (verifyError_) {
        text = *verifyError_;
    } else if (verification_->ok) {
        accent = c.tertiary.isValid() ? c.tertiary : c.secondary;
        icon = AppIcon::verified;
        text = t.translate("AuditScreen", "%n entries checked: the chain is intact, nothing was altered.", nullptr, verification_->checked);
    } else {
        text = t.translate("AuditScreen", "The chain is broken at entry #%1: a row was altered outside the application.")
                   .arg(verification_->brokenId.value_or(0));
    }
    verifyIcon_->setPixmap(iconOf(icon, accent, 22).pixmap(22, 22));
    verifyText_->setText(text);
    verifyText_->setStyleSheet(verifyError_ ? QStringLiteral("color: %1;").arg(c.error.name()) : QString());
    // The rule names the card because QLabel is itself a QFrame: a plain QFrame selector would
    // also draw the border around the icon and the text.
    verifyCard_->setStyleSheet(QStringLiteral("QFrame#auditVerification { border: 1px solid %1; border-radius: 12px; }").arg(accent.name()));
    verifyCard_->show();
}

QCoro::Task<> AuditScreen::verifyChain()
{
    if (verifying_ || !companyId_)
        co_return;
    const QPointer<AuditScreen> self(this);
    const QString companyId = *companyId_;
    // A new check clears the last answer, so an old "intact" never stands beside a failure.
    verifying_ = true;
    verification_.reset();
    verifyError_.reset();
    showVerification();
    const std::shared_ptr<AuditRepository> repository = ref().read(auditRepositoryProvider);
    std::optional<AuditVerification> answer;
    std::optional<QString> failure;
    // Either answer or failure is set after this block, and showVerification() relies on one of
    // the two to show the card again.
    try {
        QCoro::Task<AuditVerification> checking = repository->verify(companyId);
        answer = co_await std::move(checking);
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    if (!self)
        co_return;
    self->verifying_ = false;
    self->verification_ = answer;
    self->verifyError_ = failure;
    self->showVerification();
}

// Exports the entries that pass the current action and search. If older pages exist, the span is
// first read again without a limit, with exporting_ blocking a second export during the read;
// otherwise the loaded entries already are the whole span and no request is made.
QCoro::Task<> AuditScreen::exportAs(bool excel)
{
    if (loading_ || exporting_ || !companyId_)
        co_return;
    const QPointer<AuditScreen> self(this);
    const auto l10n = l10nFor(this);
    const QString name = QStringLiteral("auditimi-") + isoDate(ref().read(clockProvider)->today());
    // Every entry of the span, not only the pages shown: the loaded ones when they are all.
    QList<AuditEntry> all = entries_;
    if (more_) {
        exporting_ = true;
        showEntries();
        const std::shared_ptr<AuditRepository> repository = ref().read(auditRepositoryProvider);
        std::optional<QString> failure;
        try {
            QCoro::Task<QList<AuditEntry>> listing = repository->list(*companyId_, since_, table_, 0);
            all = co_await std::move(listing);
        } catch (...) {
            failure = errorMessageOf(std::current_exception());
        }
        if (!self)
            co_return;
        // Cleared before showEntries(), which reads it to enable the export buttons again.
        self->exporting_ = false;
        self->showEntries();
        // Stops here rather than writing a file from the loaded pages alone, which would pass for
        // the full span.
        if (failure) {
            showSnackBar(self, *failure);
            co_return;
        }
    }
    // The same filter as on screen runs over the larger set, so the file may hold matches from
    // pages that were not loaded.
    const ReportTable table = auditExportTable(*l10n, shownAuditEntries(all, action_, searchText_));
    try {
        QCoro::Task<QString> saving = downloadTable(this, table, name, excel ? DownloadKind::xlsx : DownloadKind::csv);
        // The task is awaited inside the try so that an error while saving is caught here and
        // shown. The screen may have closed meanwhile, hence the check before the message.
        co_await std::move(saving);
    } catch (...) {
        if (self)
            showSnackBar(self, errorMessageOf(std::current_exception()));
    }
}

void AuditScreen::open(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The row counts within the filtered rows the model was given, so the entry is taken from the
    // model and not from entries_, whose positions differ once a filter applies. Tables without a
    // page ignore the click.
    const std::optional<AuditDestination> destination = auditDestination(model_->entryAt(index.row()));
    if (!destination)
        return;
    ref().read(goRouterProvider)->goNamed(destination->route, destination->path);
}

} // namespace merivane
