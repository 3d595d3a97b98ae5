#pragma once
// The list-box demo: text lines for a list box with selectable items.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace TetherDemo {

class Demo5App : public engine::Component {
    DROPSTEP_OBJECT(Demo5App)
public:
    void OnFirstFrame() override;

    std::vector<std::string> DataSource;
};

}  // namespace TetherDemo
