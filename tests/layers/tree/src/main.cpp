#include "app/Form1.h"
#include "platform/sdl/SdlBackend.h"
