#pragma once

#include "Canvas.hpp"

namespace assetgen {

// The 800 x 600 photograph: a dark monitor bezel around a blue screen.
Canvas backgroundPicture();

}  // namespace assetgen
