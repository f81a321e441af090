#pragma once
// Menus stay inside the window they open from. Qt keeps a menu on the screen, so a menu opened
// from a button near the window's right edge hangs past the window onto whatever lies beside it;
// this moves it left until its right edge meets the window's.
class QWidget;

namespace merivane {

// From now on every menu that opens from a widget inside `window` (a submenu excepted: it opens
// beside its menu) is kept within the window's width. Ends with the window.
void keepMenusInside(QWidget* window);

} // namespace merivane
