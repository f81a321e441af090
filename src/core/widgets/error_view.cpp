/*
 * Shows the outcome of asynchronous work: an error panel with an optional retry button, and a
 * switcher that swaps between loading, error and data views. Each error constructor builds the
 * panel without a title, and build() later fills in the translated texts. In the switcher, every
 * new view goes through present(), which alone updates current_ and showing_ and discards the view
 * it replaces.
 */
#include "core/widgets/error_view.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/skeleton.h"

#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QPropertyAnimation>

namespace merivane {

ErrorView::ErrorView(std::exception_ptr error, QWidget* parent)
    : ErrorView(errorMessageOf(error), parent)
{
}

ErrorView::ErrorView(const QString& message, QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("errorView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    state_ = new EmptyState(AppIcon::cloudOff, QString(), message, nullptr, this);
    layout->addWidget(state_);
}

ErrorView::ErrorView(const QString& message, std::function<void()> retry, QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("errorView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    retry_ = new QPushButton;
    retry_->setObjectName(QStringLiteral("retry"));
    retry_->setCursor(Qt::PointingHandCursor);
    // An empty retry still produces a button; the check keeps a click on it from calling an empty
    // std::function, which would throw.
    QObject::connect(retry_, &QPushButton::clicked, this, [retry = std::move(retry)] {
        if (retry)
            retry();
    });
    state_ = new EmptyState(AppIcon::cloudOff, QString(), message, retry_, this);
    layout->addWidget(state_);
}

void ErrorView::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    state_->setTitle(l10n->translate("ErrorView", "Something went wrong"));
    // retry_ is null when the panel was built without a retry.
    if (retry_)
        retry_->setText(l10n->translate("ErrorView", "Try again"));
}

AsyncValueWidget::AsyncValueWidget(std::function<QWidget*()> loadingView, QWidget* parent)
    : QWidget(parent)
    , loadingView_(std::move(loadingView))
    , stack_(new QStackedLayout(this))
{
    stack_->setContentsMargins(0, 0, 0, 0);
}

void AsyncValueWidget::showLoading()
{
    // Still loading: an already shown loading view stays, so its shimmer runs on.
    if (showing_ == Showing::loading)
        return;
    // loadingView_ runs again for each new loading phase and must return a fresh widget, since
    // present() deletes the one it replaces.
    present(Showing::loading, loadingView_ ? loadingView_() : new SkeletonPage(0));
}

void AsyncValueWidget::present(Showing kind, QWidget* view)
{
    const bool changesKind = kind != showing_;
    QWidget* old = current_;
    current_ = view;
    showing_ = kind;
    stack_->addWidget(view);
    stack_->setCurrentWidget(view);
    if (old) {
        stack_->removeWidget(old);
        // Deletion waits for the event loop, so an old view whose own signal led here can finish
        // handling it.
        old->deleteLater();
    }
    // The first view and a swap within one kind, such as data to newer data, appear at once
    // without a fade.
    if (changesKind && old) {
        auto* effect = new QGraphicsOpacityEffect(view);
        effect->setOpacity(0);
        view->setGraphicsEffect(effect);
        // Being a child of the view, the animation goes with it if the view is replaced before the
        // fade ends.
        auto* fade = new QPropertyAnimation(effect, "opacity", view);
        fade->setDuration(180);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        // The effect goes once the fade ends: a lasting effect would slow every later paint.
        connect(fade, &QPropertyAnimation::finished, view, [view] { view->setGraphicsEffect(nullptr); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

} // namespace merivane
