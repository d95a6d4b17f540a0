#pragma once

#include "Output.hpp"

namespace assetgen {

// Writes the eight cue sounds to sounds/.
void writeSounds(const Output& output);

}  // namespace assetgen
