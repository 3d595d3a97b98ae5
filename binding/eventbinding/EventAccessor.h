#pragma once
// One step of an event binding's source path. The last step listens to the UI event its
// member holds (no payload, an integer or a text) and runs OnEventFired when it fires; the
// payload is dropped. Earlier steps read their member (a property wins over a field) and hand
// the value to the next step, which they rebuild when their object reports a property change
// of the member they read. The fired callback is shared by every step of the chain.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/PropertyChangedSubscription.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/UIEvent.h"

namespace Tether::DataBinding {

class EventAccessor final : public Common::IDisposable {
public:
    using Fired = std::function<void()>;
    using NoPayloadEvent = engine::UIEventOf<>;
    using IntEvent = engine::UIEventOf<std::int32_t>;
    using TextEvent = engine::UIEventOf<const std::string&>;

    EventAccessor(const DynamicValue& instance, std::vector<std::string> path);
    ~EventAccessor() override;
    EventAccessor(const EventAccessor&) = delete;
    EventAccessor& operator=(const EventAccessor&) = delete;

    void ChangeInstance(const DynamicValue& instance);
    DynamicValue GetLocal() const;

    // Sets the fired callback on this step and the steps after it.
    void SetOnEventFired(Fired fired);

    void UiEventListener();
    void UiEventIntListener(std::int32_t value);
    void UiEventStringListener(const std::string& value);

    std::string_view MemberName() const;
    const engine::reflect::TypeInfo* MemberType() const;

    void Dispose() override;

    std::vector<std::string> Path;
    DynamicValue Instance;
    std::unique_ptr<EventAccessor> Next;
    const engine::reflect::PropertyInfo* Property = nullptr;
    const engine::reflect::FieldInfo* Field = nullptr;
    std::shared_ptr<NoPayloadEvent> UiEvent;
    std::shared_ptr<IntEvent> UiEventInt;
    std::shared_ptr<TextEvent> UiEventString;
    Fired OnEventFired;

private:
    void Resolve();
    void BindLastStep();
    void Unlisten();
    void Object_PropertyChanged(engine::Object* sender, std::string_view propertyName);
    void Fire(const char* kind);

    Common::PropertyChangedSubscription subscription_;
};

}  // namespace Tether::DataBinding
