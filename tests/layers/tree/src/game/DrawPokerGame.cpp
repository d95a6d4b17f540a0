#include "cards/CardCodes.h"
#include "platform/Form.h"
