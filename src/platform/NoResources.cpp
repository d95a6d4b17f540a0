// The resource table of a program that carries none. The linker takes this file from the
// layer's library only when nothing else defined kResources, as drawpoker_add_resources does;
// apart from FindResource, so that no compiler folds the empty table into the lookup.
#include "platform/Resources.h"

[[gnu::weak]] extern const ResourceTable kResources{};
