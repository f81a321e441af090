/*
 * Builds small windows, each holding one broken layout or a sound look-alike, and checks what
 * layoutFaults reports for them. A table of cases pairs a function that fills an empty window with
 * the kind of fault expected, and one loop builds, shows and probes a fresh window per case. The
 * helpers above the tests make the tables and the floating button that several cases share. A
 * broken case must yield exactly one fault, so its layout also has to steer clear of the other
 * kinds. A window that outgrows its size has a test of its own, which allows further faults after
 * the first.
 */
#include "layout/layout_probe.h"

#include "core/widgets/column_fit.h"
#include "support/test_support.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace merivane::testing;

namespace {

const QString longText = QStringLiteral("Transaksionet bankare të muajit");

// Sits 10 px from the window's right and bottom edges: in a 400 x 300 window it covers x 290 to
// 390 and y 240 to 290. The position is computed once, so the window needs its size beforehand.
// Call it after creating the siblings it should cover, since Qt stacks a newer child above older
// ones.
QWidget* floatingButton(QWidget* window)
{
    auto* fab = new QPushButton(QStringLiteral("Pyet"), window);
    fab->setObjectName(QStringLiteral("assistantFab"));
    fab->setGeometry(window->width() - 110, window->height() - 60, 100, 50);
    return fab;
}

struct Case {
    const char* name;
    std::function<void(QWidget* window)> build;
    // Compared with the start of LayoutFault::toString(), so it must be spelled exactly as the
    // probe spells the kind.
    QString expected; // the kind of the one fault, or empty
    // Cases that need a desktop window override this with a width of 1280.
    QSize size = {400, 300};
};

// A table of `columns` columns 150 px wide, of one row of amounts, 1200 px wide, in `holder`.
QTableView* amountsTable(QWidget* holder, int columns)
{
    auto* view = new QTableView(holder);
    auto* model = new QStandardItemModel(1, columns, view);
    for (int column = 0; column < columns; ++column)
        model->setItem(0, column, new QStandardItem(QStringLiteral("1 234,56 €")));
    view->setModel(model);
    // The column count decides whether the table scrolls: 7 columns take 1050 px and fit in 1200,
    // 10 take 1500 and do not.
    view->horizontalHeader()->setDefaultSectionSize(150);
    view->setGeometry(0, 0, 1200, 200);
    return view;
}

// A table of one text column 120 px wide, with a text longer than that.
QTableView* cutTextTable(QWidget* holder)
{
    auto* view = new QTableView(holder);
    auto* model = new QStandardItemModel(1, 2, view);
    model->setItem(0, 0, new QStandardItem(longText + u' ' + longText));
    view->setModel(model);
    // Keeps the text on one line, so that the column's width cuts it instead of the text wrapping.
    view->setWordWrap(false);
    // The empty second column takes up the remaining width, so the table is not also reported for
    // its unused space. The model has to be set first, because a column width applies only to a
    // column that exists.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(0, 120);
    view->setGeometry(0, 0, 380, 280);
    return view;
}

// Draws a cell's text elided inside 8 px of padding on each side, and under it a second line (a
// reference) that it does not elide.
class PaddedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString below;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The text gets 16 px less than the cell, so a column that is wider than the text can
        // still end in an ellipsis.
        const QRect text = option.rect.adjusted(8, 0, -8, 0);
        painter->drawText(text, Qt::AlignRight | Qt::AlignTop, painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        // TextDontClip lets the second line run on beyond the padded rectangle, where drawText
        // would otherwise clip it.
        if (!below.isEmpty())
            painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, below);
    }
};

// A table whose first column is `extra` px wider than its text `cell` (its delegate pads 8 px a
// side), with `below` drawn under the text.
QTableView* paddedTable(QWidget* holder, const QString& cell, int extra, const QString& below = {})
{
    auto* view = new QTableView(holder);
    view->setGeometry(0, 0, 380, 280);
    auto* model = new QStandardItemModel(1, 2, view);
    model->setItem(0, 0, new QStandardItem(cell));
    view->setModel(model);
    auto* delegate = new PaddedDelegate(view);
    delegate->below = below;
    view->setItemDelegate(delegate);
    // Leaves height for two lines, the cell's text at the top and `below` at the bottom.
    view->verticalHeader()->setDefaultSectionSize(48);
    view->horizontalHeader()->setStretchLastSection(true);
    // With `extra` at 8 the padding leaves the text at least 8 px short, so it is elided; with 18
    // the padding is covered and the text is drawn whole.
    view->setColumnWidth(0, QFontMetrics(view->font()).horizontalAdvance(cell) + extra);
    return view;
}

} // namespace

TEST(LayoutProbe, FindsEachKindOfBrokenScreenAndPassesTheSoundForms)
{
    const Case cases[] = {
        {"a label narrower than its text", [](QWidget* w) { (new QLabel(longText, w))->setGeometry(10, 10, 60, 20); }, "cut"},
        {"a label elided by its owner",
         [](QWidget* w) { (new QLabel(QStringLiteral("Transaksionet b\u2026"), w))->setGeometry(10, 10, 200, 20); }, ""},
        {"a wrapped label too low for its lines",
         [](QWidget* w) {
             auto* label = new QLabel(longText + u' ' + longText + u' ' + longText, w);
             label->setWordWrap(true);
             label->setGeometry(10, 10, 120, 20);
         },
         "cut"},
        {"a button narrower than its text", [](QWidget* w) { (new QPushButton(longText, w))->setGeometry(10, 10, 50, 30); }, "cut"},
        {"a button past the window's right edge",
         [](QWidget* w) { (new QPushButton(QStringLiteral("OK"), w))->setGeometry(w->width() - 40, 10, 80, 30); }, "past"},
        {"a wide content in a scroll area that does not scroll sideways",
         [](QWidget* w) {
             // The content is 600 px wide in an area of 300, and with the bar switched off the
             // user cannot reach its right part.
             auto* area = new QScrollArea(w);
             area->setGeometry(0, 0, 300, 200);
             area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             auto* content = new QWidget;
             content->setMinimumSize(600, 100);
             area->setWidget(content);
         },
         "scroll"},
        {"the same content where a scroll bar reaches it",
         [](QWidget* w) {
             auto* area = new QScrollArea(w);
             area->setGeometry(0, 0, 300, 200);
             auto* content = new QWidget;
             content->setMinimumSize(600, 100);
             area->setWidget(content);
         },
         ""},
        {"two siblings of one layout drawn over each other",
         [](QWidget* w) {
             // Both widgets go into cell (0, 0), so the layout gives them the same place.
             auto* grid = new QGridLayout(w);
             grid->addWidget(new QWidget(w), 0, 0);
             grid->addWidget(new QWidget(w), 0, 0);
         },
         "overlap"},
        {"a table whose columns leave most of it empty",
         [](QWidget* w) {
             // The two columns fill 120 of about 380 px, and the last one is not stretched.
             auto* view = new QTableView(w);
             view->setGeometry(0, 0, 380, 280);
             view->setModel(new QStandardItemModel(3, 2, view));
             view->setColumnWidth(0, 60);
             view->setColumnWidth(1, 60);
         },
         "columns"},
        {"an amount cut in its cell",
         [](QWidget* w) {
             auto* view = new QTableView(w);
             view->setGeometry(0, 0, 380, 280);
             auto* model = new QStandardItemModel(1, 2, view);
             model->setItem(0, 0, new QStandardItem(QStringLiteral("1 234 567,89 €")));
             view->setModel(model);
             // Stretching the second column leaves the cut figure as the only fault.
             view->horizontalHeader()->setStretchLastSection(true);
             view->setColumnWidth(0, 30);
         },
         "cell"},
        {"a document's number cut in its cell",
         [](QWidget* w) {
             auto* view = new QTableView(w);
             view->setGeometry(0, 0, 380, 280);
             auto* model = new QStandardItemModel(1, 2, view);
             // A cut document number is expected as "cell", like an amount, and not as "tip", like
             // ordinary text.
             model->setItem(0, 0, new QStandardItem(QStringLiteral("POS-2026-000123")));
             view->setModel(model);
             view->horizontalHeader()->setStretchLastSection(true);
             view->setColumnWidth(0, 50);
         },
         "cell"},
        {"the floating button over a button",
         [](QWidget* w) {
             (new QPushButton(QStringLiteral("Ruaj"), w))->setGeometry(w->width() - 100, w->height() - 50, 80, 30);
             // The button beneath spans x 300 to 380 and y 250 to 280, wholly inside the floating
             // one.
             floatingButton(w);
         },
         "covered"},
        {"the floating button over a button that scrolls out from under it",
         [](QWidget* w) {
             auto* area = new QScrollArea(w);
             area->setGeometry(w->rect());
             auto* content = new QWidget;
             // The width leaves 30 px for the vertical bar, and the height of 2000 lets the
             // content move up far enough to bring the button clear of the floating one, which
             // overlaps it before scrolling.
             content->setFixedSize(w->width() - 30, 2000);
             (new QPushButton(QStringLiteral("Ruaj"), content))->setGeometry(w->width() - 130, w->height() - 50, 80, 30);
             area->setWidget(content);
             floatingButton(w);
         },
         ""},
        {"a text cut in its cell without a tooltip", [](QWidget* w) { cutTextTable(w); }, "tip"},
        {"a text cut in its cell with its whole text in a tooltip",
         [](QWidget* w) {
             // Same table as in the case above, so the tooltip alone makes the difference.
             QTableView* view = cutTextTable(w);
             merivane::showCutCellsInTooltips(view, [view](const QModelIndex&) { return view->font(); }, 5);
         },
         ""},
        // Room for the figure and a few pixels, not for the delegate's padding: it draws "1.534,…".
        {"an amount its delegate elides in a cell that looks wide enough",
         [](QWidget* w) { paddedTable(w, QStringLiteral("1.534,20"), 8); }, "cell"},
        {"an amount its delegate draws whole", [](QWidget* w) { paddedTable(w, QStringLiteral("1.534,20"), 18); }, ""},
        {"a reference drawn past the edge of its cell",
         [](QWidget* w) { paddedTable(w, QStringLiteral("Arta"), 18, QStringLiteral("1234567890 1234567890")); }, "cell"},
        {"a table of amounts scrolling sideways in a desktop window", [](QWidget* w) { amountsTable(w, 10); }, "sideways", {1280, 300}},
        {"a table of amounts in a scroll area scrolling sideways in a desktop window",
         [](QWidget* w) {
             auto* area = new QScrollArea(w);
             area->setGeometry(0, 0, 1200, 280);
             auto* content = new QWidget;
             content->setMinimumSize(1600, 250);
             // Replaces the helper's 1200 px width. The content, 1600 px wide, is what exceeds the
             // 1200 px area here.
             amountsTable(content, 10)->setGeometry(0, 0, 1500, 200);
             area->setWidget(content);
         },
         "sideways", {1280, 300}},
        {"a table of amounts that shows all its columns", [](QWidget* w) { amountsTable(w, 7); }, "", {1280, 300}},
        {"a table of amounts scrolling sideways in a narrow window",
         [](QWidget* w) { amountsTable(w, 10)->setGeometry(0, 0, 900, 200); }, "", {1000, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        window->resize(c.size);
        c.build(window.get());
        window->show();
        // Lets pending events run, so that the probe measures the shown window after its layout.
        drainEvents();
        QStringList found;
        // Passes the size asked for, not the window's current one, so that a window that resized
        // itself can be noticed.
        for (const LayoutFault& fault : layoutFaults(window.get(), c.size))
            found << fault.toString();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        } else {
            // ASSERT leaves the whole test, so a wrong count here also skips the cases that
            // follow, while a failed EXPECT lets the loop go on. It also guards the call to
            // first() below.
            ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
            EXPECT_TRUE(found.first().startsWith(c.expected + u':')) << found.first().toStdString();
        }
    }
}

TEST(LayoutProbe, AWindowThatChangedItsSizeIsAFault)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tall = new QWidget;
    // The layout makes the window at least as tall as this child plus its margins, so the 300 px
    // asked for below cannot hold.
    tall->setMinimumHeight(500);
    layout->addWidget(tall);
    window.resize(400, 300);
    window.show();
    drainEvents();
    const QList<LayoutFault> faults = layoutFaults(&window, QSize(400, 300));
    // Other faults may accompany this one, but the window's must come first in the list.
    ASSERT_FALSE(faults.isEmpty());
    EXPECT_EQ(faults.first().kind, QStringLiteral("window"));
}
