#pragma once
// The cultures the culture tests run in.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/culture/Culture.h"

namespace engine::test {

inline std::shared_ptr<const Culture> CultureNamed(const std::string& name) {
    auto culture = Culture::Create(name);
    if (!culture) throw std::runtime_error("no culture " + name);
    return culture;
}

}  // namespace engine::test
