/*
 * Draws numbers from a generator whose state advances with use, so the order of calls matters; the
 * static functions share the current engine's one.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace engine {

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // This distribution includes both bounds, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float RandomGenerator::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

void Random::InitState(std::uint32_t seed) { Engine::Current().Rng().Seed(seed); }
int Random::Range(int min, int maxExclusive) { return Engine::Current().Rng().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return Engine::Current().Rng().Range(min, max); }
float Random::Value() { return Engine::Current().Rng().Value(); }

}  // namespace engine
