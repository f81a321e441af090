/*
 * Decides whether a panel's window can be see-through and lets the panel's drawing follow that
 * decision later. preparePanelWindow asks windowsAreComposed, which takes the override when one is
 * set and otherwise judges by the platform name, querying the X server only under xcb. The answer
 * is kept on the widget itself as a dynamic property, so panelRadius matches the window as it was
 * prepared, even if a compositing manager starts or stops afterwards.
 */
#include "core/widgets/panel_window.h"

#include <QGuiApplication>
#include <QWidget>

#include <QtGui/qtgui-config.h>

#if defined(MERIVANE_HAS_XCB) && QT_CONFIG(xcb)
#define MERIVANE_ASKS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace merivane {

namespace {

std::optional<bool>& composedOverride()
{
    static std::optional<bool> value;
    return value;
}

constexpr const char* roundedProperty = "merivanePanelRounded";

#if defined(MERIVANE_ASKS_XCB)
// A compositing manager owns the selection _NET_WM_CM_S<n> of the screen it composes.
bool x11CompositorRuns()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // A null name makes xcb read DISPLAY: ":0.1" gives screen 1, hence the selection
    // _NET_WM_CM_S1. The host string is allocated by xcb and must be freed here.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The 1 asks for an existing atom only: a name nobody has interned comes back as none, which
    // already means that no manager owns it. Replies are malloc'ed, hence the free deleters.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr), &std::free);
    return owner && owner->owner != XCB_NONE;
}
#else
// Built without xcb support, an xcb platform counts as not composed and its panels are square.
bool x11CompositorRuns() { return false; }
#endif

} // namespace

bool composesWindows(const QString& platformName, const std::function<bool()>& compositorRuns)
{
    if (platformName == QLatin1String("xcb"))
        return compositorRuns();
    // Windows, macOS and Wayland always compose; so do the offscreen and minimal platforms, whose
    // pictures keep the transparent ground. A bare framebuffer (linuxfb, eglfs, vnc) does not.
    static const QStringList uncomposed {QStringLiteral("linuxfb"), QStringLiteral("eglfs"), QStringLiteral("vnc"),
                                         QStringLiteral("directfb")};
    return !uncomposed.contains(platformName);
}

bool windowsAreComposed()
{
    if (composedOverride())
        return *composedOverride();
    return composesWindows(QGuiApplication::platformName(), x11CompositorRuns);
}

void setWindowsComposedOverride(std::optional<bool> composed) { composedOverride() = composed; }

void preparePanelWindow(QWidget* panel)
{
    const bool composed = windowsAreComposed();
    panel->setAttribute(Qt::WA_TranslucentBackground, composed);
    panel->setProperty(roundedProperty, composed);
}

int panelRadius(const QWidget* panel, int radius)
{
    // A panel that was never prepared has no such property and keeps its full radius.
    const QVariant rounded = panel->property(roundedProperty);
    return !rounded.isValid() || rounded.toBool() ? radius : 0;
}

} // namespace merivane
