/*
 * Draws the figures of the reports page as scrollable cards. Each view has a present method that
 * takes finished figures, builds a fresh tree of widgets, deletes the tree of the previous call
 * and puts the new one into its scroll area, so a call does not depend on what was drawn before.
 * Statements and the trial balance are grids of labels, filled from the top with a running row
 * number. Open documents go through a list model and a delegate instead; their texts are formatted
 * before the model gets them, so painting does not go back to the invoices.
 */
#include "features/reports/presentation/report_views.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/figures.h"
#include "core/widgets/text_style.h"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr auto helpIcon = static_cast<AppIcon>(0xe887); // help_outline

// The test is for exactly 0: an amount of 0 gives the dash, while 0.01 or a negative amount goes
// through formatMoney.
QString moneyOrDash(double amount) { return amount == 0 ? QStringLiteral("–") : formatMoney(amount); }

// The minimum width keeps the current and previous columns of a statement equally wide while their
// figures are short. The trial balance takes this minimum off again for its totals.
QLabel* amountLabel(double amount, bool strong)
{
    auto* label = styledLabel(moneyOrDash(amount), "mono");
    if (strong) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(130);
    return label;
}

// The fixed height leaves 6 pixels around the line, so a rule of 2 takes 8 pixels of the grid and
// a rule of 1 takes 7.
QFrame* rule(int thickness)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(thickness);
    line->setFixedHeight(thickness + 6);
    return line;
}

// One open document of the receivables or payables list: its due day, number and partner, and what
// is still open.
struct OpenRow {
    QString due;
    // Worked out once, when the card is built for a given day; painting just reads it.
    bool overdue = false;
    QString what;
    QString amount;
};

// The open documents as a list model: a client can have thousands of them, so the view paints only
// the rows in sight instead of holding a widget per row.
class OpenItemsModel : public QAbstractListModel {
public:
    // The numbers start above Qt::UserRole, so they cannot clash with the roles Qt uses itself.
    enum Role { dueRole = Qt::UserRole + 1, overdueRole, amountRole };
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<OpenRow> rows)
    {
        // The rows must change between the two reset calls: the view drops what it knows of the
        // old rows and asks for the new count afterwards.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // A valid parent means a child of a row. A flat list has none, so the count there must be 0.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const OpenRow& row = rows_[index.row()];
        switch (role) {
        // The delegate may cut the text of a row, so the same text in full is offered as the
        // tooltip.
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return row.what;
        case dueRole:
            return row.due;
        case overdueRole:
            return row.overdue;
        case amountRole:
            return row.amount;
        default:
            return {};
        }
    }

private:
    QList<OpenRow> rows_;
};

// A row: the due day in the figure type (in the error colour once it is due), the document and
// partner cut at the right when narrow, the open amount in bold figures at the right.
class OpenItemsDelegate : public QStyledItemDelegate {
public:
    // Used both for the size of a row and for the fixed height of the list in OpenItemsView::card.
    // The two must agree, or the last rows would be cut off, as the list has no scroll bar.
    static constexpr int rowHeight = 30;
    static constexpr int gap = 12;
    static constexpr int amountWidth = 130;
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the row entirely itself, without the base class, so no selection or hover background
    // appears. The due day and the amount have fixed widths and the text between them gets what is
    // left.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(option.widget);
        const AppColors& colors = theme.colors();
        const AppTextTheme& text = theme.text();
        const QRect r = option.rect;
        // The view uses one painter for many rows, so the font and pen set here must not leak into
        // the next one.
        p->save();
        const QFont mono = MonoTextStyle::mono(text).font();
        p->setFont(mono);
        // Measured in the same font that draws the day, and from a fixed sample rather than the
        // row's own text, so the second column starts at the same place in all rows.
        const int dueWidth = QFontMetrics(mono).horizontalAdvance(QStringLiteral("00.00.0000"));
        p->setPen(index.data(OpenItemsModel::overdueRole).toBool() ? colors.error : colors.onSurface);
        p->drawText(QRect(r.left(), r.top(), dueWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(OpenItemsModel::dueRole).toString());
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. A row from 0 with
        // width 400 has right() 399, so the amount starts at 270 and fills 270 to 399, which is
        // 130 pixels.
        const QRect amount(r.right() - amountWidth + 1, r.top(), amountWidth, r.height());
        QFont strong = mono;
        strong.setBold(true);
        p->setFont(strong);
        p->setPen(colors.onSurface);
        p->drawText(amount, Qt::AlignRight | Qt::AlignVCenter, index.data(OpenItemsModel::amountRole).toString());
        const int whatLeft = r.left() + dueWidth + gap;
        // With that row and a due day 80 wide, the text starts at 92 and gets 270 - 12 - 92 = 166
        // pixels. In a very narrow row the result would be negative, so it stops at 0.
        const int whatWidth = std::max(0, amount.left() - gap - whatLeft);
        const QFont body = text.bodyMedium.font();
        p->setFont(body);
        p->drawText(QRect(whatLeft, r.top(), whatWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(body).elidedText(index.data().toString(), Qt::ElideRight, whatWidth));
        p->restore();
    }
    // The row asks for no width of its own; the list view stretches it to its viewport.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, rowHeight}; }
};

} // namespace

StatementCard::StatementCard()
{
    // The content follows the width of the view, so long captions wrap instead of running out of
    // sight, where no horizontal bar could reach them.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Builds the whole card anew. The footer labels are handed over: they become part of the card and
// are deleted with it at the next call, so the caller must not keep them. The previous label and
// amounts are ignored unless comparing is set.
void StatementCard::present(const QString& title, const QString& companyLine, bool notComplete, const AppL10n& t, const QString& currentLabel,
                            const QString& previousLabel, bool comparing, const QList<ShownRow>& rows, QList<QLabel*> footer)
{
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    int r = 0;
    // The company line and the mark for an incomplete statement sit inside this block, so an empty
    // title leaves them out too.
    if (!title.isEmpty()) {
        auto* heading = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* titleLabel = styledLabel(title.toUpper(), "titleMedium");
        titleLabel->setObjectName(QStringLiteral("statementTitle"));
        texts->addWidget(titleLabel);
        if (!companyLine.isEmpty())
            texts->addWidget(styledLabel(companyLine, "bodySmall", "muted"));
        heading->addLayout(texts, 1);
        if (notComplete) {
            auto* mark = new QLabel;
            mark->setPixmap(iconOf(helpIcon, AppTheme::of(this).colors().onSurfaceVariant, 16).pixmap(16, 16));
            heading->addWidget(mark);
            auto* label = styledLabel(t.translate("ReportViews", "Not complete"), "labelMedium", "muted");
            label->setObjectName(QStringLiteral("notComplete"));
            heading->addWidget(label);
        }
        grid->addLayout(heading, r++, 0, 1, 3);
    }
    auto* current = styledLabel(currentLabel, "labelMedium", "muted");
    current->setAlignment(Qt::AlignRight);
    grid->addWidget(current, r, 1);
    if (comparing) {
        auto* previous = styledLabel(previousLabel, "labelMedium", "muted");
        previous->setAlignment(Qt::AlignRight);
        grid->addWidget(previous, r, 2);
    }
    ++r;
    for (const ShownRow& row : rows) {
        // A blank row has no widgets, just a minimum height for its grid row.
        if (row.kind == 4) {
            grid->setRowMinimumHeight(r++, 14);
            continue;
        }
        // A heading uses two grid rows, a gap of 8 pixels and then the caption across all columns.
        if (row.kind == 3) {
            grid->setRowMinimumHeight(r++, 8);
            auto* heading = styledLabel(row.caption.toUpper(), "labelSmall", "muted");
            heading->setObjectName(QStringLiteral("sectionHeading"));
            grid->addWidget(heading, r++, 0, 1, 3);
            continue;
        }
        // Kinds 0 and 1 are set in bold under a rule of their own, 2 thick for a total and 1 for a
        // subtotal. The rule takes a grid row, so r already points to the row below it when the
        // caption is added.
        const bool strong = row.kind < 2;
        if (strong)
            grid->addWidget(rule(row.kind == 0 ? 2 : 1), r++, 0, 1, 3);
        auto* caption = styledLabel(row.caption, strong ? "titleSmall" : "bodyMedium");
        caption->setObjectName(QStringLiteral("rowCaption"));
        caption->setWordWrap(true);
        if (!strong)
            caption->setContentsMargins(16, 0, 0, 0);
        grid->addWidget(caption, r, 0);
        auto* currentAmount = amountLabel(row.current, strong);
        currentAmount->setObjectName(QStringLiteral("current"));
        grid->addWidget(currentAmount, r, 1);
        // Without a comparison nothing is put into column 2, so it takes no room from the
        // captions.
        if (comparing) {
            auto* previousAmount = amountLabel(row.previous, strong);
            previousAmount->setObjectName(QStringLiteral("previous"));
            grid->addWidget(previousAmount, r, 2);
        }
        ++r;
    }
    for (QLabel* label : footer) {
        label->setWordWrap(true);
        grid->setRowMinimumHeight(r++, 8);
        grid->addWidget(label, r++, 0, 1, 3);
    }
    grid->setRowStretch(r, 1);
    auto* card = new AppCard(body);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 4, 0);
    column->addWidget(card);
    column->addStretch(1);
    // takeWidget gives up the old content, which is null on the first call; deleting null does
    // nothing.
    delete takeWidget();
    setWidget(holder);
}


TrialBalanceView::TrialBalanceView()
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Draws the rows in the order they come in trial.rows, without sorting or adding up; the totals
// are taken from trial as given.
void TrialBalanceView::present(const TrialBalance& trial, const AppL10n& t)
{
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setColumnStretch(1, 1);
    int r = 0;
    // The heads of the columns: which amount is the debit and which the credit.
    const std::pair<const char*, QString> heads[] = {{"codeHead", t.translate("ReportViews", "Account")},
                                                     {"nameHead", t.translate("ReportViews", "Name")},
                                                     {"debitHead", t.debit()},
                                                     {"creditHead", t.credit()}};
    for (int column = 0; column < 4; ++column) {
        auto* head = styledLabel(heads[column].second.toUpper(), "labelSmall", "muted");
        head->setObjectName(QString::fromLatin1(heads[column].first));
        if (column >= 2)
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(head, r, column);
    }
    ++r;
    grid->addWidget(rule(1), r++, 0, 1, 4);
    for (const TrialBalanceRow& row : trial.rows) {
        auto* code = styledLabel(row.code, "mono");
        code->setObjectName(QStringLiteral("code"));
        grid->addWidget(code, r, 0);
        // Long account names wrap, so that in a narrow window both amount columns stay in
        // sight instead of being pushed past the card's edge.
        auto* name = styledLabel(row.name, "bodyMedium");
        name->setObjectName(QStringLiteral("name"));
        name->setWordWrap(true);
        grid->addWidget(name, r, 1);
        // An amount that is not above 0 leaves its cell empty. A row with a debit of 150 and a
        // credit of 0 thus shows one figure, under the debit head.
        auto* debit = styledLabel(row.debit > 0 ? formatMoney(row.debit) : QString(), "mono");
        auto* credit = styledLabel(row.credit > 0 ? formatMoney(row.credit) : QString(), "mono");
        debit->setObjectName(QStringLiteral("debit"));
        credit->setObjectName(QStringLiteral("credit"));
        for (QLabel* amount : {debit, credit})
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(debit, r, 2);
        grid->addWidget(credit, r, 3);
        ++r;
    }
    grid->addWidget(rule(1), r++, 0, 1, 4);
    auto* debit = amountLabel(trial.totalDebit, true);
    auto* credit = amountLabel(trial.totalCredit, true);
    // The totals show their figure even at zero.
    debit->setText(formatMoney(trial.totalDebit));
    credit->setText(formatMoney(trial.totalCredit));
    debit->setObjectName(QStringLiteral("totalDebit"));
    credit->setObjectName(QStringLiteral("totalCredit"));
    // Undoes the 130 pixels from amountLabel, so that the totals do not widen the amount columns
    // at the cost of the account names.
    for (QLabel* amount : {debit, credit})
        amount->setMinimumWidth(0);
    grid->addWidget(debit, r, 2);
    grid->addWidget(credit, r, 3);
    // r is still the row of the totals here, so the stretch goes to the first row below them.
    grid->setRowStretch(r + 1, 1);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 4, 0);
    column->addWidget(new AppCard(body));
    column->addStretch(1);
    delete takeWidget();
    setWidget(holder);
}

OpenItemsView::OpenItemsView()
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void OpenItemsView::present(const AppL10n& t, const OpenItems& receivables, const OpenItems& payables, QDate today)
{
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(12);
    column->addWidget(card(t.translate("ReportViews", "Open receivables"), "receivables", receivables, today, t));
    column->addWidget(card(t.translate("ReportViews", "Open payables"), "payables", payables, today, t));
    column->addStretch(1);
    delete takeWidget();
    setWidget(holder);
}

// The name goes on the body, because the list and the total have the same object names in both
// cards; a search for them has to start from the body.
AppCard* OpenItemsView::card(const QString& title, const char* name, const OpenItems& items, QDate today, const AppL10n& t)
{
    auto* body = new QWidget;
    body->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(styledLabel(title, "titleMedium"));
    QList<OpenRow> rows;
    rows.reserve(items.rows.size());
    // With today at 10 May, a document due on 10 May is marked and one due on 11 May is not.
    for (const Invoice& invoice : items.rows)
        // Due dates are days: a document is late from the start of its due day.
        rows.append({formatDate(invoice.dueOn()), invoice.dueOn().date() <= today, invoice.number + QStringLiteral(" · ") + invoice.partnerName,
                     moneyOrDash(invoice.outstanding())});
    // A view does not own its model or its delegate, so the model gets the body as parent and the
    // delegate the list. Both go when the card is deleted.
    auto* model = new OpenItemsModel(body);
    model->setRows(std::move(rows));
    auto* list = new QListView;
    list->setObjectName(QStringLiteral("openItemsList"));
    list->setModel(model);
    list->setItemDelegate(new OpenItemsDelegate(list));
    // The view may take the size of one row for all, which holds because sizeHint is constant. It
    // saves asking thousands of rows for their size.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The list is as tall as its rows and the page scrolls as a whole; the view paints only
    // the rows in sight.
    list->setFixedHeight(model->rowCount() * OpenItemsDelegate::rowHeight);
    // A hidden list also drops the layout spacing around it, so an empty card shows its title, the
    // rule and the total.
    list->setVisible(model->rowCount() > 0);
    layout->addWidget(list);
    layout->addWidget(rule(1));
    // Uses formatMoney directly, so a total of zero shows as a figure, unlike a zero in a row.
    auto* totals = new TotalsBlock({TotalLine {t.translate("ReportViews", "Total"), formatMoney(items.total), true}});
    totals->setObjectName(QStringLiteral("total"));
    layout->addWidget(totals);
    return new AppCard(body);
}

} // namespace merivane
