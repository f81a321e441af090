#include "layout/layout_probe.h"

#include "core/widgets/app_pill.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <climits>
#include <QtMath>
#include <map>
#include <set>

namespace merivane::testing {

namespace {

constexpr QChar ellipsis(0x2026);
// A pixel of rounding is no fault.
constexpr int slack = 1;

bool isOwnClass(const QWidget* widget)
{
    const char* name = widget->metaObject()->className();
    const QString text = QString::fromLatin1(name);
    return !(text.size() > 1 && text.at(0) == u'Q' && text.at(1).isUpper());
}

QString shortText(QString text)
{
    text.replace(u'\n', u' ');
    text.remove(u'&');
    if (text.size() > 40)
        text = text.left(39) + ellipsis;
    return text;
}

QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* pill = qobject_cast<const AppPill*>(widget))
        return pill->label();
    return {};
}

QString ownName(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        name += u'#' + widget->objectName();
    return name;
}

// Widgets that draw their own insides: what is inside them is theirs to lay out.
bool isCompound(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QCalendarWidget*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QTabBar*>(widget) || qobject_cast<const QScrollBar*>(widget)
        || qobject_cast<const QHeaderView*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget);
}

// A widget the probe looks at: shown in the window, not a part of a compound widget, not one of
// a scroll area's own parts.
bool isExamined(const QWidget* widget, const QWidget* window)
{
    if (widget->isWindow() || !widget->isVisibleTo(window))
        return false;
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (isCompound(up))
            return false;
        if (up->objectName() == QLatin1String("qt_scrollarea_hcontainer")
            || up->objectName() == QLatin1String("qt_scrollarea_vcontainer"))
            return false;
    }
    return true;
}

// The scroll area whose viewport `widget` is, if it is one.
const QAbstractScrollArea* scrollAreaOfViewport(const QWidget* widget)
{
    auto* area = widget ? qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget ? area : nullptr;
}

// The part of `widget` that its ancestors let show, in window coordinates.
QRect shownRect(const QWidget* widget, const QWidget* window)
{
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        rect &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return rect & window->rect();
}

void checkCut(const QWidget* widget, QList<LayoutFault>& faults)
{
    const QString text = textOf(widget);
    // An eliding label shows its whole text, or a shortened one with an ellipsis: never a cut one.
    if (text.isEmpty() || text.contains(ellipsis) || widget->inherits("merivane::ElidedLabel"))
        return;
    const QString where = describeWidget(widget);
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + slack)
                faults.append({QStringLiteral("cut"), where,
                               QStringLiteral("wrapped text needs %1 px high, has %2").arg(need).arg(label->height())});
            return;
        }
        const QSize need = label->sizeHint();
        if (label->width() + slack < need.width() || label->height() + slack < label->fontMetrics().height())
            faults.append({QStringLiteral("cut"), where,
                           QStringLiteral("needs %1 x %2 px, has %3 x %4")
                               .arg(need.width()).arg(need.height()).arg(label->width()).arg(label->height())});
        return;
    }
    // Buttons and pills: smaller than their own smallest size.
    const QSize need = qobject_cast<const QAbstractButton*>(widget) ? widget->sizeHint() : widget->minimumSizeHint();
    if (widget->width() + slack < need.width())
        faults.append({QStringLiteral("cut"), where, QStringLiteral("needs %1 px wide, has %2").arg(need.width()).arg(widget->width())});
}

void checkTabs(const QTabBar* bar, QList<LayoutFault>& faults)
{
    const int need = bar->sizeHint().width();
    if (bar->count() > 1 && bar->width() + slack < need)
        faults.append({QStringLiteral("cut"), describeWidget(bar),
                       QStringLiteral("its tabs need %1 px, it has %2 (they scroll or are cut)").arg(need).arg(bar->width())});
}

// A scroll area whose content is larger than its viewport in a direction it does not scroll.
void checkScrollArea(const QAbstractScrollArea* area, QList<LayoutFault>& faults)
{
    QSize content;
    if (auto* scroll = qobject_cast<const QScrollArea*>(area); scroll && scroll->widget() && scroll->widget()->isVisible())
        content = scroll->widget()->size();
    else if (auto* view = qobject_cast<const QTableView*>(area))
        content = QSize(view->horizontalHeader()->length(), view->verticalHeader()->length());
    else if (auto* tree = qobject_cast<const QTreeView*>(area))
        content = QSize(tree->header()->length(), 0);
    else
        return;
    const QSize shown = area->viewport()->size();
    if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && content.width() > shown.width() + slack)
        faults.append({QStringLiteral("scroll"), describeWidget(area),
                       QStringLiteral("its content is %1 px wide in a %2 px view whose horizontal scroll bar is off")
                           .arg(content.width()).arg(shown.width())});
    if (area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && content.height() > shown.height() + slack)
        faults.append({QStringLiteral("scroll"), describeWidget(area),
                       QStringLiteral("its content is %1 px high in a %2 px view whose vertical scroll bar is off")
                           .arg(content.height()).arg(shown.height())});
}

void checkPast(const QWidget* widget, QList<LayoutFault>& faults)
{
    const QWidget* parent = widget->parentWidget();
    // What a scroll area holds is reached by its scroll bars (checked with the area).
    if (!parent || scrollAreaOfViewport(parent) || qobject_cast<const QAbstractScrollArea*>(parent))
        return;
    const QRect r = widget->geometry();
    const QRect p = parent->rect();
    QStringList sides;
    if (r.left() < p.left() - slack)
        sides << QStringLiteral("%1 px past the left").arg(p.left() - r.left());
    if (r.top() < p.top() - slack)
        sides << QStringLiteral("%1 px past the top").arg(p.top() - r.top());
    if (r.right() > p.right() + slack)
        sides << QStringLiteral("%1 px past the right").arg(r.right() - p.right());
    if (r.bottom() > p.bottom() + slack)
        sides << QStringLiteral("%1 px past the bottom").arg(r.bottom() - p.bottom());
    if (!sides.isEmpty())
        faults.append({QStringLiteral("past"), describeWidget(widget),
                       sides.join(QStringLiteral(", ")) + QStringLiteral(" of its %1 (%2 x %3)")
                           .arg(ownName(parent)).arg(p.width()).arg(p.height())});
}

void collectLaidOut(const QLayout* layout, QList<QWidget*>& widgets)
{
    if (auto* stack = qobject_cast<const QStackedLayout*>(layout)) {
        if (stack->currentWidget())
            widgets << stack->currentWidget();
        return;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            widgets << w;
        else if (QLayout* inner = item->layout())
            collectLaidOut(inner, widgets);
    }
}

void checkOverlap(const QWidget* parent, const QWidget* window, QList<LayoutFault>& faults)
{
    if (!parent->layout() || qobject_cast<const QStackedLayout*>(parent->layout()))
        return;
    QList<QWidget*> laid;
    collectLaidOut(parent->layout(), laid);
    laid.erase(std::remove_if(laid.begin(), laid.end(),
                              [window](QWidget* w) { return !w->isVisibleTo(window) || w->size().isEmpty(); }),
               laid.end());
    for (int i = 0; i < laid.size(); ++i)
        for (int j = i + 1; j < laid.size(); ++j) {
            const QRect both = laid[i]->geometry() & laid[j]->geometry();
            if (both.width() > slack && both.height() > slack) {
                faults.append({QStringLiteral("overlap"), describeWidget(laid[i]),
                               QStringLiteral("lies %1 x %2 px over %3").arg(both.width()).arg(both.height()).arg(describeWidget(laid[j]))});
                return;
            }
        }
}

// An amount, a count, a date or a document's number ("F-2026-047", "POS-2026-00123"): a text that
// read cut is a wrong one.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+\u2212(]?[€$]?\\s?[0-9][0-9.,\\s\u00a0\u202f]*[)%€]?(\\s?€)?$"));
    static const QRegularExpression documentNumber(QStringLiteral("^[A-Z]{1,6}(-[0-9]{2,})+$"));
    const QString trimmed = text.trimmed();
    return figure.match(trimmed).hasMatch() || documentNumber.match(trimmed).hasMatch();
}

QHeaderView* headerOf(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->header();
    return nullptr;
}

// The indexes shown in a view's viewport, sampled on a grid fine enough to meet every row.
QList<QModelIndex> shownIndexes(const QAbstractItemView* view, QRect within)
{
    QList<QModelIndex> found;
    std::set<std::pair<int, int>> seen;
    const QRect area = within & view->viewport()->rect();
    for (int y = area.top() + 2; y < area.bottom(); y += 6)
        for (int x = area.left() + 2; x < area.right(); x += 12) {
            const QModelIndex index = view->indexAt(QPoint(x, y));
            if (index.isValid() && seen.insert({index.row(), index.column()}).second && found.size() < 2000)
                found << index;
        }
    return found;
}

// The width a head needs on the lines its header has room for: on two, broken at the space that
// leaves the longer half shortest.
// The narrowest width that shows `text` on at most `lines` lines, broken at its spaces with each
// line as full as it goes.
int headNeed(const QFontMetrics& metrics, const QString& text, int lines)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const auto linesAt = [&](int width) {
        int count = 0;
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                ++count;
                line = word;
            } else {
                line = longer;
            }
        }
        return count + (line.isEmpty() ? 0 : 1);
    };
    int low = 0;
    for (const QString& word : words)
        low = std::max(low, metrics.horizontalAdvance(word));
    int high = std::max(low, metrics.horizontalAdvance(text));
    if (lines < 2)
        return high;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (linesAt(middle) <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Whether the head of `logical`, drawn shorter than `text`, shows it whole in a tooltip where the
// pointer rests on it: a narrow column may elide its head so.
bool headHasTip(const QHeaderView* header, int logical, const QString& text)
{
    const int position = header->sectionViewportPosition(logical);
    if (position < 0 || position >= header->viewport()->width())
        return false;
    const QPoint middle(position + header->sectionSize(logical) / 2, header->viewport()->height() / 2);
    QHelpEvent help(QEvent::ToolTip, middle, header->viewport()->mapToGlobal(middle));
    QToolTip::hideText();
    QApplication::sendEvent(header->viewport(), &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown.contains(text);
}

void checkHeads(const QAbstractItemView* view, const QHeaderView* header, QList<LayoutFault>& faults)
{
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = view->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty() || text.contains(ellipsis))
            continue;
        QFont font = header->font();
        if (const QVariant f = view->model()->headerData(logical, Qt::Horizontal, Qt::FontRole); f.isValid())
            font = f.value<QFont>();
        const QFontMetrics metrics(font);
        // A header as tall as two lines or more (and its margins) shows its heads broken onto them.
        const int lines = std::max(1, (header->height() - 4) / metrics.lineSpacing());
        const int need = headNeed(metrics, text, lines) + margin;
        if (header->sectionSize(logical) + slack >= need || headHasTip(header, logical, text))
            continue;
        faults.append({QStringLiteral("cut"), describeWidget(view),
                       QStringLiteral("column head '%1' needs %2 px, has %3").arg(shortText(text)).arg(need).arg(header->sectionSize(logical))});
    }
}

// A text cell drawn shorter than its text (it cannot show whole: it is cut or elided) shows the
// whole text in a tooltip where the pointer rests on it.
void checkCutCellTips(QAbstractItemView* view, const QModelIndex& index, QList<LayoutFault>& faults)
{
    const QRect cell = view->visualRect(index);
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QToolTip::hideText();
    QApplication::sendEvent(view->viewport(), &help);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    if (!shown.contains(text))
        faults.append({QStringLiteral("tip"), describeWidget(view),
                       QStringLiteral("the cut text '%1' in row %2, column %3 has no tooltip with its whole text")
                           .arg(shortText(text)).arg(index.row()).arg(index.column())});
}

// How far `view`'s columns reach past what is shown of them, scrolled sideways by the view itself
// or by a scroll area around it; 0 when they all show.
int sidewaysReach(const QAbstractItemView* view, const QHeaderView* header)
{
    int reach = std::max(0, header->length() - view->viewport()->width());
    for (const QWidget* up = view->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        auto* area = qobject_cast<const QScrollArea*>(up);
        if (area && area->widget() && area->widget()->isVisible() && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            reach = std::max(reach, area->widget()->width() - area->viewport()->width());
    }
    return reach > slack ? reach : 0;
}

// A text as a view drew it: where its baseline starts, how wide and how high above the baseline it
// is, in the viewport's coordinates.
struct DrawnText {
    QPointF at;
    qreal width = 0;
    qreal ascent = 0;
    QString text;
    QRectF clip; // the painter's clip around it, when it had one
};

// A paint engine that draws nothing and keeps the texts it is given: what a delegate really shows
// in a cell (elided, or running past it), whatever font, padding or role it drew from.
class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QTransform transform = state->transform();
        const QRectF clip = painter()->hasClipping() ? transform.mapRect(painter()->clipBoundingRect()) : QRectF();
        texts.append({transform.map(at), item.width() * transform.m11(), item.ascent(), item.text(), clip});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> texts;
};

// A device the size of `like` that records the texts drawn on it, at `like`'s resolution so that
// fonts measure as they do on screen.
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(const QWidget* like)
        : like_(like)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<DrawnText>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return like_->width();
        case PdmHeight: return like_->height();
        case PdmWidthMM: return like_->widthMM();
        case PdmHeightMM: return like_->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return like_->logicalDpiX();
        case PdmDpiY: return like_->logicalDpiY();
        case PdmPhysicalDpiX: return like_->physicalDpiX();
        case PdmPhysicalDpiY: return like_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* like_;
    mutable TextRecordingEngine engine_;
};

// What the view's cells really show: a figure drawn shortened is a wrong figure, and a text drawn
// past the edge of its cell is cut without an ellipsis.
void checkDrawnCells(QAbstractItemView* view, QList<LayoutFault>& faults)
{
    QWidget* viewport = view->viewport();
    TextRecordingDevice device(viewport);
    viewport->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const DrawnText& drawn : device.texts()) {
        const QPoint inside = QPointF(drawn.at.x() + 1, drawn.at.y() - drawn.ascent / 2).toPoint();
        if (!viewport->rect().contains(inside) || drawn.text.trimmed().isEmpty())
            continue;
        const QModelIndex index = view->indexAt(inside);
        if (!index.isValid())
            continue;
        const QRect cell = view->visualRect(index);
        // A cell the viewport's edge cuts is for the scroll checks.
        if (cell.left() < 0 || cell.right() >= viewport->width())
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (isFigure(text) && drawn.text.contains(ellipsis) && !text.contains(ellipsis)) {
            faults.append({QStringLiteral("cell"), describeWidget(view),
                           QStringLiteral("the figure '%1' in row %2, column %3 shows as '%4' in its %5 px cell")
                               .arg(shortText(text)).arg(index.row()).arg(index.column()).arg(shortText(drawn.text)).arg(cell.width())});
            return;
        }
        // A text reaches as far as its cell, and as the clip the delegate drew it in.
        QRectF shown(cell);
        if (!drawn.clip.isNull())
            shown &= drawn.clip;
        const qreal past = std::max(drawn.at.x() + drawn.width - shown.right(), shown.left() - drawn.at.x());
        if (past > slack) {
            faults.append({QStringLiteral("cell"), describeWidget(view),
                           QStringLiteral("'%1' in row %2, column %3 is drawn %4 px past the edge of its %5 px cell")
                               .arg(shortText(drawn.text)).arg(index.row()).arg(index.column()).arg(qCeil(past)).arg(cell.width())});
            return;
        }
    }
}

bool wrapsText(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->wordWrap();
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->wordWrap();
    return false;
}

void checkTable(QAbstractItemView* view, QSize windowSize, QList<LayoutFault>& faults)
{
    QHeaderView* header = headerOf(view);
    if (!header || !view->model() || view->model()->columnCount(view->rootIndex()) == 0)
        return;
    const int width = view->viewport()->width();
    const int length = header->length();
    if (width > 160 && length < width * 8 / 10 && width - length > 80 && !header->stretchLastSection())
        faults.append({QStringLiteral("columns"), describeWidget(view),
                       QStringLiteral("its columns fill %1 px of %2").arg(length).arg(width)});
    if (header->isVisible())
        checkHeads(view, header, faults);
    // A figure in a cell shown whole or not at all: an amount cut to "1 2…" is a wrong amount.
    bool showsFigures = false;
    int tipsChecked = 0;
    for (const QModelIndex& index : shownIndexes(view, view->viewport()->rect())) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QFont font = view->font();
        if (const QVariant f = index.data(Qt::FontRole); f.isValid())
            font = f.value<QFont>();
        const QFontMetrics metrics(font);
        const QRect cell = view->visualRect(index);
        if (!isFigure(text)) {
            const bool wraps = wrapsText(view) && text.contains(u' ') && cell.height() >= 2 * metrics.lineSpacing();
            if (!text.isEmpty() && !wraps && cell.width() > 0 && metrics.horizontalAdvance(text) > cell.width() && tipsChecked < 3) {
                ++tipsChecked;
                checkCutCellTips(view, index, faults);
            }
            continue;
        }
        showsFigures = true;
        const int need = metrics.horizontalAdvance(text) + 4;
        const int has = cell.width();
        if (has > 0 && has + slack < need) {
            faults.append({QStringLiteral("cell"), describeWidget(view),
                           QStringLiteral("the figure '%1' in row %2, column %3 needs %4 px, has %5")
                               .arg(shortText(text)).arg(index.row()).arg(index.column()).arg(need).arg(has)});
            break;
        }
    }
    // One cut cell is enough to tell of a table.
    const bool cutFigure = !faults.isEmpty() && faults.last().kind == QLatin1String("cell") && faults.last().widget == describeWidget(view);
    if (!cutFigure)
        checkDrawnCells(view, faults);
    // On a desktop window of 1280 px and more, a table of amounts and dates shows all its columns:
    // a sideways scroll hides a figure (or the heads that say what the figures are).
    if (showsFigures && windowSize.width() >= 1280) {
        if (const int reach = sidewaysReach(view, header))
            faults.append({QStringLiteral("sideways"), describeWidget(view),
                           QStringLiteral("its columns reach %1 px past its %2 px view: the user scrolls sideways to read them")
                               .arg(reach).arg(width)});
    }
}

bool isAncestorOf(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// What a floating button must never lie on: something to press or type in, or a text.
bool mustStayUncovered(const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const AppPill*>(widget))
        return true;
    auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->text().trimmed().isEmpty();
}

// With every scroll area at the end of its range (where a bottom-right button covers the most
// that cannot be scrolled out from under it), what the floating button lies on.
void checkCovered(QWidget* window, const QList<QWidget*>& widgets, QList<LayoutFault>& faults)
{
    QWidget* fab = window->findChild<QWidget*>(QStringLiteral("assistantFab"));
    if (!fab || !fab->isVisibleTo(window))
        return;
    std::map<QScrollBar*, int> before;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        if (qobject_cast<QAbstractScrollArea*>(bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr)) {
            before[bar] = bar->value();
            bar->setValue(bar->maximum());
        }
    const QRect button = shownRect(fab, window);
    for (QWidget* widget : widgets) {
        if (isAncestorOf(fab, widget) || isAncestorOf(widget, fab))
            continue;
        const QRect shown = shownRect(widget, window) & button;
        if (shown.width() <= 2 || shown.height() <= 2)
            continue;
        if (mustStayUncovered(widget)) {
            faults.append({QStringLiteral("covered"), describeWidget(widget),
                           QStringLiteral("the floating button lies %1 x %2 px over it").arg(shown.width()).arg(shown.height())});
            continue;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QPoint origin = view->viewport()->mapTo(window, QPoint(0, 0));
            for (const QModelIndex& index : shownIndexes(view, button.translated(-origin))) {
                if (index.data(Qt::DisplayRole).toString().trimmed().isEmpty())
                    continue;
                faults.append({QStringLiteral("covered"), describeWidget(view),
                               QStringLiteral("the floating button lies over row %1, column %2 ('%3') at the end of the list")
                                   .arg(index.row()).arg(index.column()).arg(shortText(index.data(Qt::DisplayRole).toString()))});
                break;
            }
        }
    }
    for (auto [bar, value] : before)
        bar->setValue(value);
}

} // namespace

QString describeWidget(const QWidget* widget)
{
    QStringList parts;
    int owners = 0;
    for (const QWidget* up = widget->parentWidget(); up && owners < 2 && !up->isWindow(); up = up->parentWidget()) {
        if (isOwnClass(up) || (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))) {
            parts.prepend(ownName(up));
            ++owners;
        }
    }
    QString self = ownName(widget);
    if (const QString text = textOf(widget); !text.isEmpty())
        self += QStringLiteral(" '%1'").arg(shortText(text));
    parts << self;
    return parts.join(QStringLiteral(" > "));
}

QList<LayoutFault> layoutFaults(QWidget* window, QSize size)
{
    QList<LayoutFault> faults;
    if (window->size() != size)
        faults.append({QStringLiteral("window"), ownName(window),
                       QStringLiteral("the window is %1 x %2, it was given %3 x %4")
                           .arg(window->width()).arg(window->height()).arg(size.width()).arg(size.height())});
    QList<QWidget*> widgets;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (isExamined(widget, window))
            widgets << widget;
    checkOverlap(window, window, faults);
    for (QWidget* widget : widgets) {
        checkCut(widget, faults);
        checkPast(widget, faults);
        checkOverlap(widget, window, faults);
        if (auto* bar = qobject_cast<QTabBar*>(widget))
            checkTabs(bar, faults);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            checkScrollArea(area, faults);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            checkTable(view, size, faults);
    }
    checkCovered(window, widgets, faults);
    return faults;
}

bool isAllowed(const LayoutFault& fault, const QList<LayoutAllowance>& allowed)
{
    return std::any_of(allowed.begin(), allowed.end(), [&fault](const LayoutAllowance& a) {
        return fault.kind == QLatin1String(a.kind) && fault.widget.contains(QString::fromUtf8(a.widget));
    });
}

} // namespace merivane::testing
