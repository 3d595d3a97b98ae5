#include "platform/physics/TriggerContacts.h"

namespace engine {

std::vector<TriggerContacts::Pair> TriggerContacts::Update(std::vector<Pair> current) {
    std::set<Pair> next;
    std::vector<Pair> started;
    for (const Pair& pair : current) {
        if (!next.insert(pair).second) continue;  // found from both sides
        if (!touching_.contains(pair)) started.push_back(pair);
    }
    touching_ = std::move(next);
    return started;
}

void TriggerContacts::Forget(Id collider) {
    std::erase_if(touching_, [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace engine
