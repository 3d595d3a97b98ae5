#pragma once
// Settings held as plain values: each is persisted as {"_value": ...}, the form of its
// observable, so files name a setting the same way whether or not its observable is ever
// made. Holders make the observable only when asked for it (ObservableFrom) and read through
// it from then on.
#include <memory>
#include <string>

#include "binding/common/PersistedObservables.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Ref.h"
#include "platform/reflect/Registration.h"

namespace Tether::Common {

struct SceneObjectSetting {
    engine::Ref<engine::SceneObject> _value;
    friend bool operator==(const SceneObjectSetting&, const SceneObjectSetting&) = default;
};
DROPSTEP_DECLARE_TYPE(SceneObjectSetting);

struct TextSetting {
    std::string _value;
    friend bool operator==(const TextSetting&, const TextSetting&) = default;
};
DROPSTEP_DECLARE_TYPE(TextSetting);

// An observable holding a setting's value as if it had been set once on a fresh observable:
// until its first commit it reports a change from the default.
template <class O, class T> std::shared_ptr<O> ObservableFrom(const T& value) {
    auto observable = std::make_shared<O>();
    observable->SetValue(value);
    return observable;
}

// The text an observable holds; empty for none.
inline const std::string& TextOf(const std::shared_ptr<ObservableString>& text) {
    static const std::string empty;
    return text ? text->Value() : empty;
}

}  // namespace Tether::Common
