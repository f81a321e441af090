#include "app/first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace merivane {

namespace {

qint64 peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

struct Placed {
    const QWidget* widget = nullptr;
    QRect rect;
};

// Every visible widget of the window with its rectangle in window coordinates.
QList<Placed> layoutOf(const QWidget* window)
{
    QList<Placed> placed;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisible() && child->window() == window)
            placed.append({child, QRect(child->mapTo(window, QPoint(0, 0)), child->size())});
    }
    return placed;
}

// Widgets placed elsewhere, shown or hidden between the two layouts.
int movedBetween(const QList<Placed>& before, const QList<Placed>& after)
{
    const auto missingFrom = [](const QList<Placed>& list, const Placed& placed) {
        return std::none_of(list.begin(), list.end(), [&](const Placed& p) { return p.widget == placed.widget && p.rect == placed.rect; });
    };
    int moved = 0;
    for (const Placed& now : after)
        moved += missingFrom(before, now) ? 1 : 0;
    for (const Placed& was : before) {
        const bool gone = std::none_of(after.begin(), after.end(), [&](const Placed& p) { return p.widget == was.widget; });
        moved += gone ? 1 : 0;
    }
    return moved;
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget* window, QString reportPath)
        : QObject(window)
        , window_(window)
        , reportPath_(std::move(reportPath))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // Queued: it runs once this paint pass has been drawn and handed to the screen.
            QTimer::singleShot(0, this, [this] { firstFrameDrawn(); });
        }
        return false;
    }

private:
    void firstFrameDrawn()
    {
        qApp->removeEventFilter(this);
        const qint64 ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
        const qint64 kib = peakResidentKib();
        firstLayout_ = layoutOf(window_);
        QTimer::singleShot(500, this, [this, ns, kib] {
            QFile report(reportPath_);
            if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
                report.write(QByteArray::number(ns) + ' ' + QByteArray::number(kib) + ' '
                             + QByteArray::number(movedBetween(firstLayout_, layoutOf(window_))) + '\n');
            QApplication::exit(0);
        });
    }

    QWidget* window_;
    QString reportPath_;
    QList<Placed> firstLayout_;
    bool seen_ = false;
};

} // namespace

void installFirstFrameProbe(QWidget* window)
{
    const QString path = qEnvironmentVariable("MERIVANE_FIRST_FRAME_REPORT");
    if (path.isEmpty())
        return;
    qApp->installEventFilter(new FirstFrameProbe(window, path));
}

} // namespace merivane
