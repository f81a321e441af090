#include "app/merivane_application.h"

#include "core/async/errors.h"
#include "core/widgets/plain_tooltips.h"

#include <QLoggingCategory>

namespace merivane {

Q_LOGGING_CATEGORY(lcEventLoop, "merivane.eventloop")

MerivaneApplication::MerivaneApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    showToolTipsAsWritten(this);
}

bool MerivaneApplication::notify(QObject* receiver, QEvent* event)
{
    // Read before delivery: the handler may delete the receiver and the event.
    const int type = event ? int(event->type()) : 0;
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "nothing";
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The handler stopped half-way; what it had done stays done. Going on is what a user
        // expects, and the log says where it happened.
        qCCritical(lcEventLoop).noquote()
            << "an error escaped the handler of event" << type << "for" << receiverClass << ":"
            << errorMessageOf(std::current_exception());
        return false;
    }
}

} // namespace merivane
