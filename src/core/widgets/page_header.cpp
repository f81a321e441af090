#include "core/widgets/page_header.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

BackChip::BackChip(std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent)
    , onPressed_(std::move(onPressed))
{
    setObjectName(QStringLiteral("backChip"));
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
}

void BackChip::paintEvent(QPaintEvent*)
{
    const AppColors c = AppTheme::of(this).colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.outline, 1));
    painter.setBrush(underMouse() ? AppTheme::of(this).hoverColor() : c.surfaceContainerLowest);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.setPen(c.onSurfaceVariant);
    painter.setFont(iconFont(18));
    painter.drawText(rect(), Qt::AlignCenter, glyphOf(AppIcon::arrowBack));
}

void BackChip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onPressed_)
        onPressed_();
}

PageHeader::PageHeader(const QString& title, const QString& subtitle, std::function<void()> onBack,
                       QList<QWidget*> actions, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
{
    titleBlock_ = new QWidget(this);
    auto* titles = new QVBoxLayout(titleBlock_);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(3);
    title_ = styledLabel(title, "headlineSmall", nullptr, titleBlock_);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setWordWrap(true);
    subtitle_ = styledLabel(subtitle, "bodySmall", "muted", titleBlock_);
    subtitle_->setObjectName(QStringLiteral("pageSubtitle"));
    subtitle_->setWordWrap(true);
    subtitle_->setVisible(!subtitle.isEmpty());
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    if (onBack)
        back_ = new BackChip(std::move(onBack), this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    arrange(false);
}

void PageHeader::setTitle(const QString& title)
{
    title_->setTextFormat(Qt::PlainText);
    title_->setText(title);
}

void PageHeader::setRichTitle(const QString& markup)
{
    title_->setTextFormat(Qt::RichText);
    title_->setText(markup);
}

void PageHeader::setSubtitle(const QString& subtitle)
{
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

bool PageHeader::hasActionRow() const { return actionsScroll_ && stacked_; }

int PageHeader::heightForWidth(int width) const { return layout() ? layout()->totalHeightForWidth(width) : 0; }
QSize PageHeader::sizeHint() const { return layout() ? layout()->totalSizeHint() : QSize(); }

QSize PageHeader::minimumSizeHint() const
{
    // The header never forces its parent wider: narrow widths switch to the stacked form.
    return {0, layout() ? layout()->totalMinimumSize().height() : 0};
}

void PageHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool stacked = ResponsiveContext::isCompactWidth(width()) || crowded(width());
    if (stacked != stacked_ || !arranged_)
        arrange(stacked);
}

bool PageHeader::event(QEvent* event)
{
    // An action whose text, icon or font changes after the header was arranged asks for a new
    // layout, which reaches the header: its actions are measured again, so none is shown cut.
    if (event->type() == QEvent::LayoutRequest)
        fitActions();
    return QWidget::event(event);
}

bool PageHeader::eventFilter(QObject* watched, QEvent* event)
{
    // The stacked row's strip sits in a scroll area, whose viewport passes no layout request on.
    if (watched == actionsStrip_ && event->type() == QEvent::LayoutRequest)
        measureActions();
    return QWidget::eventFilter(watched, event);
}

void PageHeader::fitActions()
{
    if (isVisible()) {
        const bool stacked = ResponsiveContext::isCompactWidth(width()) || crowded(width());
        if (stacked != stacked_) {
            arrange(stacked);
            return;
        }
    }
    measureActions();
}

void PageHeader::measureActions()
{
    if (actionsHolder_) {
        // Beside the title the actions keep one line: a long subtitle wraps instead (when the title
        // and the actions cannot share the line, the header stacks).
        const int line = static_cast<const FlowLayout*>(actionsHolder_->layout())->singleLineWidth();
        actionsHolder_->setMinimumWidth(line);
        actionsHolder_->setMaximumWidth(line);
    }
    if (actionsScroll_) {
        int height = 0;
        for (const QWidget* action : actions_)
            height = qMax(height, action->sizeHint().height());
        actionsScroll_->setFixedHeight(height + 12);
    }
}

bool PageHeader::crowded(int width) const
{
    // The actions and the title cannot share one line: the actions go on a row of their own below
    // the title instead of wrapping beside it and squeezing it.
    if (actions_.isEmpty())
        return false;
    int actionsWidth = 8 * (int(actions_.size()) - 1);
    for (const QWidget* action : actions_)
        actionsWidth += action->sizeHint().width();
    const int titleWidth = title_->fontMetrics().horizontalAdvance(title_->text()) + (back_ ? back_->sizeHint().width() + 12 : 0);
    return titleWidth + 12 + actionsWidth > width;
}

void PageHeader::arrange(bool stacked)
{
    stacked_ = stacked;
    arranged_ = true;
    // Take the parts out of the old arrangement before it goes. An action its page has hidden (one
    // not offered now) stays hidden in the new arrangement.
    QList<bool> hidden;
    for (QWidget* action : actions_) {
        hidden.push_back(action->isHidden() && action->testAttribute(Qt::WA_WState_ExplicitShowHide));
        action->setParent(this);
    }
    titleBlock_->setParent(this);
    if (back_)
        back_->setParent(this);
    // The old holders go on the next turn: a header arranges itself again from inside a resize,
    // which can come from the very holder's first show (a queued show of a widget added to a shown
    // layout), and deleting that widget under its own show crashed.
    for (QWidget* old : {static_cast<QWidget*>(actionsScroll_), actionsHolder_}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    actionsScroll_ = nullptr;
    actionsStrip_ = nullptr;
    actionsHolder_ = nullptr;
    delete layout();

    if (stacked) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* top = new QHBoxLayout;
        top->setSpacing(8);
        if (back_)
            top->addWidget(back_, 0, Qt::AlignTop);
        top->addWidget(titleBlock_, 1);
        column->addLayout(top);
        if (!actions_.isEmpty()) {
            actionsScroll_ = new QScrollArea(this);
            actionsScroll_->setObjectName(QStringLiteral("actionRow"));
            actionsScroll_->setFrameShape(QFrame::NoFrame);
            actionsScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            actionsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            actionsScroll_->setWidgetResizable(true);
            actionsStrip_ = new QWidget(actionsScroll_);
            actionsStrip_->installEventFilter(this);
            auto* row = new QHBoxLayout(actionsStrip_);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            for (QWidget* action : actions_)
                row->addWidget(action);
            row->addStretch(1);
            actionsScroll_->setWidget(actionsStrip_);
            actionsScroll_->viewport()->setAutoFillBackground(false);
            column->addWidget(actionsScroll_);
        }
    } else {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (back_) {
            row->addWidget(back_, 0, Qt::AlignTop);
            row->addSpacing(12);
        }
        row->addWidget(titleBlock_, 1);
        if (!actions_.isEmpty()) {
            actionsHolder_ = new QWidget(this);
            actionsHolder_->setObjectName(QStringLiteral("actionGroup"));
            auto* flow = new FlowLayout(actionsHolder_, 8, 8);
            for (QWidget* action : actions_)
                flow->addWidget(action);
            actionsHolder_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            row->addSpacing(12);
            row->addWidget(actionsHolder_, 1, Qt::AlignTop | Qt::AlignRight);
        }
    }
    measureActions();
    for (qsizetype i = 0; i < actions_.size(); ++i)
        actions_[i]->setVisible(!hidden[i]);
    titleBlock_->show();
    if (back_)
        back_->show();
    updateGeometry();
}

QPushButton* newRecordButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(iconOf(AppIcon::add, QColor(0x24, 0x27, 0x2B), 18), text);
    button->setObjectName(objectName);
    button->setProperty("variant", QStringLiteral("filled"));
    return button;
}

} // namespace merivane
