/*
 * Steps one global 64-bit state by a fixed amount and scrambles it into each number, so equal
 * seeds give equal sequences.
 */
#include "engine/base/Random.h"

namespace eng {

namespace {
uint64_t g_state = 0x853c49e6748fea9bULL;
}

void randomSeed(uint64_t seed) { g_state = seed ^ 0x9e3779b97f4a7c15ULL; }

// splitmix64: tiny, good spread, exactly repeatable across platforms.
uint32_t random32() {
    uint64_t z = (g_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return (uint32_t)(z >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
float random01() { return (random32() >> 8) * (1.0f / 16777216.0f); }

}  // namespace eng
