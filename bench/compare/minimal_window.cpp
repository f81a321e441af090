// The reference for the start-up row: a minimal Qt Widgets window (a label and a text field), timed
// to its first painted frame by the same probe as the application.
#include "app/first_frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    merivane::markStartStep("main");
    QApplication app(argc, argv);
    merivane::markStartStep("application");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Minimal window")));
    layout->addWidget(new QLineEdit);
    window.resize(1280, 800);
    merivane::markStartStep("built");
    merivane::installFirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}
