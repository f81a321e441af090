#pragma once
// What a sign-out leaves on screen: nothing but the main window. Every other window of the program
// (dialogs, form sheets, full-window overlays, menus, file pickers, print previews) is closed without
// saving and deleted, so no name, number or list typed or shown in it outlives the session.
class QWidget;

namespace merivane {

// Closes every open window of the program but `keep` (and the windows `keep` lies in), innermost
// first: a dialog is rejected (never accepted, so the code that waits on it goes on as after
// "Cancel" and saves nothing) and deleted with all it held; a menu or any other window is closed.
void closeWindowsBut(QWidget* keep);

} // namespace merivane
