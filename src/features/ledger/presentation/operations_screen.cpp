/*
 * Shows a card for each operation and, below, the latest entries posted through them. build()
 * recreates the header and cards only when the language changes, and the list only when its
 * content or the language does. Tapping a card leads to open(), which shows an OperationForm in a
 * sheet; a successful post closes the sheet with true and brings up a message. The new entry
 * reaches the list through the journal stream, not through that result. OperationCardGrid places
 * its cards without a QLayout.
 */
#include "features/ledger/presentation/operations_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/presentation/operation_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

// Walks the journal backwards and then sorts stably by date, so among entries of one day the later
// in the journal comes first. Entries 1 (3 May), 2 (1 May) and 3 (3 May) come out as 3, 1, 2. The
// cut to 30 has to follow the sort, or a recent date early in the journal could be lost.
QList<JournalEntry> postedOperations(const QList<JournalEntry>& journal)
{
    static const QList<JournalSource> sources {JournalSource::opening, JournalSource::compensation, JournalSource::transfer,
                                               JournalSource::advance, JournalSource::yearClose};
    QList<JournalEntry> posted;
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        if (sources.contains(it->source))
            posted.append(*it);
    std::stable_sort(posted.begin(), posted.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.date > b.date; });
    return posted.mid(0, 30);
}

OperationCardGrid::OperationCardGrid(QWidget* parent)
    : QWidget(parent)
{
    // Tells a surrounding layout to ask heightForWidth(), since narrower cards wrap their text and
    // grow taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Takes ownership of the cards and deletes the previous ones, so callers must not keep pointers to
// those. setParent() hides a widget, hence the show(). updateGeometry() is needed because other
// cards may need another height at the same width.
void OperationCardGrid::setCards(QList<QWidget*> cards)
{
    qDeleteAll(cards_);
    cards_ = std::move(cards);
    for (QWidget* card : cards_) {
        card->setParent(this);
        card->show();
    }
    arrange(width(), true);
    updateGeometry();
}

int OperationCardGrid::columnsFor(int width) { return width > 900 ? 3 : width > 560 ? 2 : 1; }

// Measures and, with apply set, also places the cards, so the height reported and the layout drawn
// cannot drift apart. A width of 924 gives 3 columns of (924 - 24) / 3 = 300, at x 0, 312 and 624.
// Cards in a row share the height of the tallest.
int OperationCardGrid::arrange(int width, bool apply) const
{
    const int gap = 12;
    const int columns = columnsFor(width);
    const int cardWidth = (width - (columns - 1) * gap) / columns;
    int y = 0;
    for (int start = 0; start < cards_.size(); start += columns) {
        int rowHeight = 0;
        for (int i = start; i < qMin(int(cards_.size()), start + columns); ++i)
            rowHeight = qMax(rowHeight, cards_.at(i)->hasHeightForWidth() ? cards_.at(i)->heightForWidth(cardWidth)
                                                                          : cards_.at(i)->sizeHint().height());
        if (apply)
            for (int i = start; i < qMin(int(cards_.size()), start + columns); ++i)
                cards_.at(i)->setGeometry((i - start) * (cardWidth + gap), y, cardWidth, rowHeight);
        y += rowHeight + gap;
    }
    // Takes off the gap after the last row: rows of 80 and 100 leave y at 204, and the result is
    // 192. Without cards y is 0, and qMax keeps the height from becoming -12.
    return qMax(0, y - gap);
}

int OperationCardGrid::heightForWidth(int width) const { return arrange(width, false); }
// The floor of 300 keeps a grid that is still very narrow from asking for the great height its
// squeezed text would need.
QSize OperationCardGrid::sizeHint() const { return {600, arrange(qMax(width(), 300), false)}; }

void OperationCardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

namespace {
AppIcon iconOf(OperationKind kind)
{
    switch (kind) {
    case OperationKind::opening: return AppIcon::outlinedFlag;
    case OperationKind::compensation: return AppIcon::compareArrows;
    case OperationKind::transfer: return AppIcon::swapHoriz;
    case OperationKind::advanceIn: return AppIcon::callReceived;
    case OperationKind::advanceOut: return AppIcon::callMade;
    case OperationKind::yearClose: return AppIcon::eventAvailable;
    }
    return AppIcon::none;
}

// A small rounded tile tinted with the accent, holding the operation's icon.
class IconTile : public QWidget {
public:
    IconTile(AppIcon icon, QWidget* parent)
        : QWidget(parent)
        , icon_(icon)
    {
        setFixedSize(40, 40);
    }

protected:
    // Reads the theme on every paint, so a repaint after a theme change is enough to show the new
    // colours. The colour has 18 % opacity, so the card behind shows through.
    void paintEvent(QPaintEvent*) override
    {
        const AppColors c = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = c.primary;
        tint.setAlphaF(0.18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        painter.setPen(AppTheme::of(this).isDark() ? c.primary : c.onPrimaryContainer);
        painter.setFont(iconFont(22));
        painter.drawText(rect(), Qt::AlignCenter, glyphOf(icon_));
    }

private:
    AppIcon icon_;
};

QWidget* operationCard(const AppL10n& t, OperationKind kind, std::function<void()> onTap)
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(new IconTile(iconOf(kind), body), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(styledLabel(operationTitle(t, kind), "titleSmall", nullptr, body));
    auto* description = styledLabel(operationDescriptionText(t, kind), "bodySmall", "muted", body);
    description->setWordWrap(true);
    texts->addWidget(description);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    AppCard::Options options;
    options.onTap = std::move(onTap);
    auto* card = new AppCard(body, options);
    // The name uses the enum's number, for example "operation-2" for transfer, so reordering
    // OperationKind renames the cards.
    card->setObjectName(QStringLiteral("operation-") + QString::number(int(kind)));
    return card;
}

QWidget* postedRow(const JournalEntry& entry, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(16);
    layout->addWidget(styledLabel(formatDate(entry.date), "mono", "muted", row));
    layout->addWidget(new ElidedLabel(entry.description, row), 1);
    layout->addWidget(styledLabel(formatMoney(cents(entry.totalDebit())), "mono", nullptr, row));
    return row;
}
} // namespace

// Sets up the fixed frame: the grid, then the posted entries, then a stretch that keeps both at
// the top. The header is missing here because its text depends on the language; build() inserts it
// at index 0.
OperationsScreen::OperationsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("operationsScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 24);
    column_->setSpacing(20);
    grid_ = new OperationCardGrid(content);
    column_->addWidget(grid_);
    posted_ = new QWidget(content);
    posted_->setObjectName(QStringLiteral("posted"));
    new QVBoxLayout(posted_);
    posted_->layout()->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(posted_);
    column_->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(new PageBody(content, 1180));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void OperationsScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const bool newLanguage = language_ != t.localeName();
    if (newLanguage) {
        language_ = t.localeName();
        // On the first build header_ is null and the delete does nothing. Later, destroying the
        // old header also removes it from column_, so the new one can take index 0 again.
        delete header_;
        header_ = new PageHeader(t.translate("OperationsScreen", "Accounting operations"),
                                 t.translate("OperationsScreen", "Postings with no invoice: opening balances, offsets, transfers, advances and the year-end closing."));
        column_->insertWidget(0, header_);
        QList<QWidget*> cards;
        for (OperationKind kind : allOperationKinds())
            cards.append(operationCard(t, kind, [this, kind] { open(kind); }));
        grid_->setCards(cards);
    }

    const QList<JournalEntry> posted = postedOperations(ref.watch(journalStreamProvider).valueOr({}));
    // shownPosted_ starts out empty, so comparing lists alone could not tell "never drawn" from
    // "drawn empty"; postedShown_ makes the difference. A new language gets past this check
    // because the section title is translated too.
    if (!newLanguage && postedShown_ && posted == shownPosted_)
        return;
    shownPosted_ = posted;
    postedShown_ = true;
    QLayout* list = posted_->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    posted_->setVisible(!posted.isEmpty());
    if (posted.isEmpty())
        return;
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    for (const JournalEntry& entry : posted)
        rowsLayout->addWidget(postedRow(entry, rows));
    list->addWidget(new SectionTitle(t.translate("OperationsScreen", "Posted")));
    list->addWidget(new AppCard(rows));
}

// Without a selected company there is nothing to post to, so the tap has no effect. The values are
// read once, and the form keeps them while it is open, even if the language changes or midnight
// passes.
void OperationsScreen::open(OperationKind kind)
{
    WidgetRef& widgetRef = ref();
    const std::optional<QString> companyId = widgetRef.read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const auto l10n = widgetRef.read(appL10nProvider);
    const QDate today = widgetRef.read(clockProvider)->today();
    const QString title = operationTitle(*l10n, kind);
    QCoro::Task<std::optional<bool>> closed = showFormSheet<bool>(
        this, kind == OperationKind::opening ? 760 : 560, [kind, title, companyId, today, l10n](FormSheet& sheet) {
            return new OperationForm(sheet, kind, title, *companyId, today, l10n);
        });
    // Only the true that OperationForm passes to close() brings up the message; an empty or false
    // result shows nothing. The captured l10n keeps the texts alive until then.
    QCoro::connect(std::move(closed), this, [this, l10n](const std::optional<bool>& posted) {
        if (posted && *posted)
            showSnackBar(this, l10n->translate("OperationsScreen", "Entry posted"));
    });
}

} // namespace merivane
