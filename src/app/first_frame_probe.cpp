/*
 * Measures how the program starts and lets other work wait until the window has first been
 * painted. Both jobs use an event filter on the whole application that looks for the first paint
 * event of a widget in the given window, then act on a later turn of the event loop. The measuring
 * happens only when an environment variable names a report file: marked steps gather in one shared
 * list, the probe adds times, memory and layout changes, writes a single line and ends the
 * program. Marks made after that line is written are not in it.
 */
#include "app/first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace merivane {

namespace {

// `field` includes the colon. A line such as "VmHWM:   51200 kB" loses the field name, is trimmed
// and cut at the space, giving 51200. Where the file or the field does not exist the result is 0.
qint64 statusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return 0;
}

// A steady clock is not the time of day; its values serve for differences and do not jump when the
// system time is set.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The processor time the process has used so far, in its own code and in the kernel's for it.
qint64 processorNs()
{
#if defined(Q_OS_UNIX)
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        // Seconds and microseconds are brought to nanoseconds: 1 s and 250,000 µs give
        // 1,250,000,000.
        const auto ns = [](const timeval& t) { return qint64(t.tv_sec) * 1'000'000'000 + qint64(t.tv_usec) * 1000; };
        return ns(usage.ru_utime) + ns(usage.ru_stime);
    }
#endif
    return 0;
}

// The list has no lock, so marks have to come from one thread. It keeps the pointers to the names,
// not copies, so the names must live as long as the program, as string literals do.
std::vector<std::pair<const char*, qint64>>& startSteps()
{
    static std::vector<std::pair<const char*, qint64>> steps;
    return steps;
}

// The pointer serves only as an identity to compare. The widget may be gone by the time of the
// second layout, so it must not be dereferenced.
struct Placed {
    const QWidget* widget = nullptr;
    QRect rect;
};

// Every visible widget of the window with its rectangle in window coordinates.
QList<Placed> layoutOf(const QWidget* window)
{
    QList<Placed> placed;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        // Dialogs and popups can be children of the window too; comparing window() leaves them and
        // their contents out.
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
    // Only the widget is compared here, not its place, since a moved widget was already counted
    // above. If A moves, B disappears and C appears, the first loop counts A and C and this one B:
    // 3.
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
        // The filter sees the events of every object in the application. `seen_` lets only the
        // first paint through, as one pass paints many widgets.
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
        // The figures are taken before the widgets are walked, so the probe's own work does not
        // count in them.
        const qint64 ns = monotonicNs();
        const qint64 cpu = processorNs();
        const qint64 kib = statusKib("VmHWM:");
        firstLayout_ = layoutOf(window_);
        // Half a second later the layout is taken again; the difference shows what shifted after
        // the user first saw the window.
        QTimer::singleShot(500, this, [this, ns, cpu, kib] {
            const int moved = movedBetween(firstLayout_, layoutOf(window_));
            // The resident memory once the start has settled: three seconds after it.
            const qint64 started = startSteps().empty() ? ns : startSteps().front().second;
            // Counted from the first marked step, or from the first frame if none was marked. If
            // 900 ms have passed since then, the wait is 2,100 ms; a start that took longer than
            // three seconds gives 0, not a negative wait.
            const qint64 wait = std::max<qint64>(0, (started + 3'000'000'000LL - monotonicNs()) / 1'000'000);
            QTimer::singleShot(int(wait), this, [this, ns, cpu, kib, moved] {
                // The order is fixed: time of the first frame, peak memory, moved widgets, settled
                // memory, then the marked steps as name=time and the processor time last.
                QByteArray line = QByteArray::number(ns) + ' ' + QByteArray::number(kib) + ' ' + QByteArray::number(moved) + ' '
                                  + QByteArray::number(statusKib("VmRSS:"));
                for (const auto& [step, at] : startSteps())
                    line += ' ' + QByteArray(step) + '=' + QByteArray::number(at);
                line += " cpu=" + QByteArray::number(cpu);
                QFile report(reportPath_);
                if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    report.write(line + '\n');
                QApplication::exit(0);
            });
        });
    }

    QWidget* window_;
    QString reportPath_;
    QList<Placed> firstLayout_;
    bool seen_ = false;
};

// Waits for the window's first paint, then runs the work on the next turn of the event loop.
class FirstFrameWaiter : public QObject {
public:
    FirstFrameWaiter(QWidget* window, std::function<void()> work)
        : QObject(window)
        , window_(window)
        , work_(std::move(work))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // The work is moved into a local first, so it survives even if it deletes the
                // window and, with it, this waiter.
                const std::function<void()> work = std::move(work_);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> work_;
    bool seen_ = false;
};

} // namespace

// The window owns the waiter. If it is destroyed before it is ever painted, the work is dropped
// without being run.
void afterFirstFrame(QWidget* window, std::function<void()> work)
{
    qApp->installEventFilter(new FirstFrameWaiter(window, std::move(work)));
}

void installFirstFrameProbe(QWidget* window)
{
    const QString path = qEnvironmentVariable("MERIVANE_FIRST_FRAME_REPORT");
    if (path.isEmpty())
        return;
    qApp->installEventFilter(new FirstFrameProbe(window, path));
}

// The environment is looked up once, at the first mark, so in an ordinary run a mark costs only a
// test of a flag.
void markStartStep(const char* step)
{
    static const bool asked = !qEnvironmentVariableIsEmpty("MERIVANE_FIRST_FRAME_REPORT");
    if (asked)
        startSteps().emplace_back(step, monotonicNs());
}

} // namespace merivane
