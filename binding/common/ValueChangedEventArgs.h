#pragma once
// The argument of an observable's value-changed event: the value at the observable's last
// commit, the new value, and a flag a subscriber sets to have the observable commit at once.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <utility>

#include "binding/common/EventArgs.h"

namespace Tether::Common {

template <class T> class ValueChangedEventArgs : public EventArgs {
public:
    ValueChangedEventArgs(T previous, T current) : previous_(std::move(previous)), current_(std::move(current)) {}

    const T& PreviousValue() const { return previous_; }
    const T& CurrentValue() const { return current_; }
    bool Handled() const { return handled_; }
    void SetHandled(bool handled) { handled_ = handled; }

private:
    T previous_;
    T current_;
    bool handled_ = false;
};

}  // namespace Tether::Common
