#pragma once
// The property-change notification: each notification carries the sender and the name of the
// property that changed (empty when none is named). Subscribers are identified by (object,
// member function), so removing a freshly made handler for the same pair removes the earlier
// subscription. An object offers the notification by deriving from INotifyPropertyChanged;
// whether an object offers it is decided from its runtime type (AsPropertyNotifier).
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string_view>

#include "binding/common/LazyEvent.h"
#include "platform/reflect/Object.h"

namespace Tether::Common {

using PropertyChangedEvent = LazyEvent<engine::Object*, std::string_view>;

class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;

    PropertyChangedEvent PropertyChanged;

protected:
    // Raises the notification; costs one check when nobody listens.
    void NotifyPropertyChanged(engine::Object& sender, std::string_view propertyName) const {
        PropertyChanged.Raise(&sender, propertyName);
    }
};

// The notification contract of an object, or null when the object does not offer it.
inline INotifyPropertyChanged* AsPropertyNotifier(engine::Object* object) {
    return dynamic_cast<INotifyPropertyChanged*>(object);
}

}  // namespace Tether::Common
