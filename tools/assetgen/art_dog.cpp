#include "Gen.h"
// Placeholder until the dog art lands: everything falls through to the generic art.
namespace gen {
bool drawDogArt(cairo_t*, const AssetEntry&) { return false; }
}  // namespace gen
