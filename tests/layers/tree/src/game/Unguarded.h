// A header without its layer's guard.
#pragma once
