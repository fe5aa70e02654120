#pragma once
// The game's uniform 32-bit random source; seedable so that headless runs repeat exactly.
#include <cstdint>

namespace eng {

void randomSeed(uint64_t seed);
uint32_t random32();
// Uniform in [0, 1).
float random01();

}  // namespace eng
