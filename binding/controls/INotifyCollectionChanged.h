#pragma once
// The collection-change notification: the collection and what changed. Subscribers are
// identified by (object, member function); adding and removing replace the handler list
// atomically.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/common/LazyEvent.h"
#include "binding/controls/NotifyCollectionChangedEventArgs.h"
#include "platform/reflect/Object.h"

namespace Tether::Controls {

using NotifyCollectionChangedEvent = Common::LazyEvent<engine::Object*, const NotifyCollectionChangedEventArgs&>;
using NotifyCollectionChangedEventHandler = NotifyCollectionChangedEvent::Callback;

class INotifyCollectionChanged {
public:
    virtual ~INotifyCollectionChanged() = default;

    NotifyCollectionChangedEvent CollectionChanged;
};

}  // namespace Tether::Controls
