#include "core/widgets/empty_state.h"

#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace merivane {

namespace {
// The icon (28) in a 64-unit circle of the raised surface colour.
class IconCircle : public QWidget {
public:
    IconCircle(AppIcon icon, QWidget* parent)
        : QWidget(parent)
        , icon_(icon)
    {
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppColors c = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.surfaceContainerHigh);
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(c.onSurfaceVariant);
        painter.setFont(iconFont(28));
        painter.drawText(rect(), Qt::AlignCenter, glyphOf(icon_));
    }

private:
    AppIcon icon_;
};
} // namespace

EmptyState::EmptyState(AppIcon icon, const QString& title, const QString& message, QWidget* action, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* box = new QWidget(this);
    box->setMaximumWidth(420 - 48);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new IconCircle(icon, box), 0, Qt::AlignHCenter);
    title_ = styledLabel(title, "titleMedium", nullptr, box);
    title_->setObjectName(QStringLiteral("emptyTitle"));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setWordWrap(true);
    column->addSpacing(16);
    column->addWidget(title_);
    title_->setVisible(!title.isEmpty());
    message_ = styledLabel(message, "bodyMedium", "muted", box);
    message_->setObjectName(QStringLiteral("emptyMessage"));
    message_->setAlignment(Qt::AlignHCenter);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addSpacing(4);
    column->addWidget(message_);
    if (action) {
        column->addSpacing(24);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    // The box takes the width there is, up to its maximum, and its height for that width: placed
    // by alignment it kept the narrow width its wrapped labels hint at, and the height of another
    // width, which cut the message and overlapped the icon and the title.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(box, 100);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
}

void EmptyState::setTitle(const QString& title)
{
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void EmptyState::setMessage(const QString& message) { message_->setText(message); }
QString EmptyState::title() const { return title_->text(); }
QString EmptyState::message() const { return message_->text(); }

} // namespace merivane
