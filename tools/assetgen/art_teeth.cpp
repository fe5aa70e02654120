#include "Gen.h"
// Placeholder until the teeth art lands: everything falls through to the generic art.
namespace gen {
bool drawTeethArt(cairo_t*, const AssetEntry&) { return false; }
}  // namespace gen
