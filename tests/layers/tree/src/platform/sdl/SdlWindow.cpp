#include "platform/Backend.h"
#include <SDL.h>
#include <X11/Xlib.h>
