#pragma once
// The application object of Merivane: a QApplication that keeps an error thrown inside an event
// handler or a slot from ending the program. Qt does not carry exceptions through its event loop;
// one that escapes a handler there would abort the process with the user's unsaved work.
#include <QApplication>

namespace merivane {

class MerivaneApplication : public QApplication {
    Q_OBJECT
public:
    MerivaneApplication(int& argc, char** argv);

    // Delivers the event; an error that escapes its handler is logged with the receiver's class
    // and the event's type, and the program goes on with the next event.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace merivane
