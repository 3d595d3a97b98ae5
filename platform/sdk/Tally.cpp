/*
 * Holds the one shared Tally pointer, null until SetInstance fills it and again after a null is
 * set.
 */
#include "platform/sdk/Tally.h"

namespace engine {

namespace {
std::shared_ptr<Tally>& Current() {
    static std::shared_ptr<Tally> instance;
    return instance;
}
}  // namespace

Tally* Tally::Instance() { return Current().get(); }

void Tally::SetInstance(std::shared_ptr<Tally> instance) { Current() = std::move(instance); }

}  // namespace engine
