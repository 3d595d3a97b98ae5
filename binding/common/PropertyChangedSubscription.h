#pragma once
// One handler subscribed to the property-change notification of one object, which is held
// weakly: detaching from an object that is gone does nothing. Path steps that follow their
// object's changes keep one each.
#include <memory>
#include <string_view>

#include "binding/common/INotifyPropertyChanged.h"

namespace Tether::Common {

class PropertyChangedSubscription {
public:
    PropertyChangedSubscription() = default;
    PropertyChangedSubscription(const PropertyChangedSubscription&) = delete;
    PropertyChangedSubscription& operator=(const PropertyChangedSubscription&) = delete;
    ~PropertyChangedSubscription() { Detach(); }

    // Subscribes the handler when the object offers the notification (after detaching).
    template <class C>
    void Attach(engine::Object* object, C* target, void (C::*handler)(engine::Object*, std::string_view)) {
        Detach();
        INotifyPropertyChanged* notifier = AsPropertyNotifier(object);
        if (!notifier) return;
        key_ = engine::HandlerKey::Of(target, handler);
        notifier->PropertyChanged.Add(key_, [target, handler](engine::Object* sender, std::string_view name) {
            (target->*handler)(sender, name);
        });
        object_ = object->weak_from_this();
    }
    void Detach() {
        if (const auto object = object_.lock()) AsPropertyNotifier(object.get())->PropertyChanged.Remove(key_);
        object_.reset();
    }

private:
    std::weak_ptr<engine::Object> object_;
    engine::HandlerKey key_;
};

}  // namespace Tether::Common
