#include "Canvas.h"
#include "platform/sdl/SdlWindow.h"
#include <fontconfig/fontconfig.h>
