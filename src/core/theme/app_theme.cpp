#include "core/theme/app_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace merivane {

Brightness brightnessFor(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return Brightness::light;
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        break;
    }
    const QPalette platform = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    return platform.color(QPalette::Window).lightness() < 128 ? Brightness::dark : Brightness::light;
}

void applyAppTheme(Brightness brightness)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    if (brightness == Brightness::dark) {
        p.setColor(QPalette::Window, QColor(0x12, 0x14, 0x18));
        p.setColor(QPalette::WindowText, QColor(0xE6, 0xE8, 0xEC));
        p.setColor(QPalette::Base, QColor(0x1A, 0x1D, 0x23));
        p.setColor(QPalette::Text, QColor(0xE6, 0xE8, 0xEC));
        p.setColor(QPalette::Button, QColor(0x22, 0x26, 0x2E));
        p.setColor(QPalette::ButtonText, QColor(0xE6, 0xE8, 0xEC));
        p.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
        p.setColor(QPalette::HighlightedText, Qt::white);
    } else {
        p.setColor(QPalette::Window, QColor(0xF6, 0xF7, 0xF9));
        p.setColor(QPalette::WindowText, QColor(0x11, 0x18, 0x27));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x11, 0x18, 0x27));
        p.setColor(QPalette::Button, Qt::white);
        p.setColor(QPalette::ButtonText, QColor(0x11, 0x18, 0x27));
        p.setColor(QPalette::Highlight, QColor(0x25, 0x63, 0xEB));
        p.setColor(QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(p);
}

} // namespace merivane
