#pragma once
// A presenter of one data item that can be selected. Implementations raise IsSelectedChanged
// (sender, empty event data) whenever their selection state changes.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/common/EventArgs.h"
#include "binding/dataaware/IDataAware.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Object.h"

namespace Tether::DataAware {

using IsSelectedChangedEvent = engine::Event<engine::Object*, const Common::EventArgs&>;

class ISelectable : public IDataAware {
public:
    virtual void AddIsSelectedChanged(const engine::HandlerKey& key, IsSelectedChangedEvent::Callback handler) = 0;
    virtual void RemoveIsSelectedChanged(const engine::HandlerKey& key) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool selected) = 0;

    template <class C>
    void AddIsSelectedChanged(C* target, void (C::*member)(engine::Object*, const Common::EventArgs&)) {
        AddIsSelectedChanged(
            engine::HandlerKey::Of(target, member),
            [target, member](engine::Object* sender, const Common::EventArgs& e) { (target->*member)(sender, e); });
    }
    template <class C>
    void RemoveIsSelectedChanged(C* target, void (C::*member)(engine::Object*, const Common::EventArgs&)) {
        RemoveIsSelectedChanged(engine::HandlerKey::Of(target, member));
    }
};

}  // namespace Tether::DataAware
