#include "features/settings/presentation/auto_logout.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "features/auth/actions/auth_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace merivane {

namespace {
constexpr auto timerIcon = static_cast<AppIcon>(0xe425);
} // namespace

int AutoLogoutMinutes::build()
{
    return ref().watch(preferencesServiceProvider)->readAutoLogoutMinutes();
}

QCoro::Task<> AutoLogoutMinutes::set(int minutes)
{
    setState(minutes);
    auto service = ref().read(preferencesServiceProvider);
    co_await service->writeAutoLogoutMinutes(minutes);
}

const NotifierProvider<AutoLogoutMinutes> autoLogoutMinutesProvider =
    NotifierProvider<AutoLogoutMinutes>("autoLogoutMinutesProvider").keepAlive();

const Provider<int> inactivityMinuteMsProvider = Provider<int>("inactivityMinuteMsProvider", [](Ref&) { return 60 * 1000; });

const QList<int>& autoLogoutChoices()
{
    static const QList<int> choices {0, 15, 30, 60, 240};
    return choices;
}

QString autoLogoutLabel(int minutes, const AppL10n& l10n)
{
    if (minutes <= 0)
        return l10n.never();
    if (minutes >= 60)
        return l10n.hoursShort(minutes / 60);
    return l10n.minutesShort(minutes);
}

InactivityWatcher::InactivityWatcher(QWidget* child, QWidget* parent)
    : ConsumerWidget(parent)
    , timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("inactivityWatcher"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &InactivityWatcher::signOut);
    // Input in any window of the program counts, dialogs included: in Qt a dialog is a window of
    // its own, and its input never passes through the shell's widgets.
    qApp->installEventFilter(this);
}

InactivityWatcher::~InactivityWatcher()
{
    qApp->removeEventFilter(this);
}

void InactivityWatcher::build(WidgetRef& ref)
{
    ref.listen(autoLogoutMinutesProvider, [this](const int&) { restart(); });
    if (!started_) {
        started_ = true;
        restart();
    }
}

bool InactivityWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        // Only widgets' events: the same input also passes the application and its windows.
        if (watched->isWidgetType())
            restart();
        break;
    default:
        break;
    }
    return ConsumerWidget::eventFilter(watched, event);
}

void InactivityWatcher::restart()
{
    timer_->stop();
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const int minutes = container->read(autoLogoutMinutesProvider);
    if (minutes <= 0)
        return;
    // A hand-edited preference can hold any number: the timer waits at most what it can count.
    const qint64 ms = qint64(minutes) * container->read(inactivityMinuteMsProvider);
    timer_->start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}

void InactivityWatcher::signOut()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    // No warning and no countdown; the redirect rules then leave the shell. A failed sign-out stays
    // in the controller's state and the next input arms a new timer.
    auto signingOut = container->notifier(authControllerProvider).signOut();
    QCoro::connect(std::move(signingOut), this, [](bool) {});
}

DeviceSection::DeviceSection(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("deviceSection"));
    const AppTheme theme = AppTheme::of(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    title_ = new SectionTitle(QString());
    column->addWidget(title_);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* icon = new QLabel;
    icon->setPixmap(iconOf(timerIcon, theme.colors().primary, 22).pixmap(22, 22));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    cardTitle_ = new QLabel;
    cardTitle_->setFont(theme.text().titleSmall.font());
    hint_ = new QLabel;
    hint_->setWordWrap(true);
    hint_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.colors().onSurfaceVariant.name()));
    texts->addWidget(cardTitle_);
    texts->addWidget(hint_);
    row->addLayout(texts, 1);
    choices_ = new QComboBox;
    choices_->setObjectName(QStringLiteral("autoLogoutMinutes"));
    choices_->setMinimumWidth(120);
    row->addWidget(choices_, 0, Qt::AlignVCenter);
    column->addWidget(new AppCard(content));
    connect(choices_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= offered_.size())
            return;
        auto setting = ref().notifier(autoLogoutMinutesProvider).set(offered_.at(index));
        QCoro::connect(std::move(setting), this, [] {});
    });
}

void DeviceSection::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const int minutes = ref.watch(autoLogoutMinutesProvider);
    title_->setTitle(l10n->translate("AutoLogout", "This device"));
    cardTitle_->setText(l10n->autoLogout());
    hint_->setText(l10n->autoLogoutHint());
    // A stored value outside the choices (only this section writes it, but a hand-edited file can
    // hold anything) shows as one more entry until another is chosen.
    offered_ = autoLogoutChoices();
    if (!offered_.contains(minutes)) {
        offered_.append(minutes);
        std::sort(offered_.begin(), offered_.end());
    }
    const QSignalBlocker blocker(choices_);
    choices_->clear();
    for (int choice : offered_)
        choices_->addItem(autoLogoutLabel(choice, *l10n));
    choices_->setCurrentIndex(int(offered_.indexOf(minutes)));
}

} // namespace merivane
