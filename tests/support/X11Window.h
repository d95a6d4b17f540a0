#pragma once

#include "platform/Event.h"

// Reaches the X11 window behind an SDL back-end window, as a window manager would. Kept apart
// because Xlib's macros (None, Bool, Status) clash with C++ code that includes them.
using X11WindowId = unsigned long;

X11WindowId X11WindowOf(WindowId window);
// Returns once the X server has carried out every request the back end sent for `window`: the
// back end only flushes them, so another connection reading the window's properties right
// after a call could otherwise still see the old ones.
void WaitForServer(WindowId window);
// Sends WM_DELETE_WINDOW, as a window manager does when its close button is clicked.
bool SendDeleteWindow(X11WindowId window);
// Asks the X server to give the window this size, as a player dragging its frame would.
bool ResizeWindow(X11WindowId window, Size size);
