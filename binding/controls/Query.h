#pragma once
// A lazily evaluated query result: a sequence computed afresh from its source each time it is
// walked, never a stored collection (so it has no count and no items by index).
#include <functional>
#include <vector>

#include "binding/controls/IItemList.h"
#include "platform/reflect/Object.h"

namespace Tether::Controls {

class Query : public engine::Object, public IItemSequence {
    DROPSTEP_OBJECT(Query)
public:
    using Producer = std::function<std::vector<DynamicValue>()>;

    Query() = default;
    explicit Query(Producer producer) : producer_(std::move(producer)) {}

    void ForEachItem(const std::function<void(const DynamicValue&)>& visit) const override;

private:
    Producer producer_;
};

}  // namespace Tether::Controls
