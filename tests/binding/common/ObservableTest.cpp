/*
 * Pins down when an observable raises its two events, which values they carry and when it counts
 * as changed. A watcher subscribes to both events of one observable and writes them into a single
 * journal, so tests can check their relative order as well as their number. Tests then set,
 * commit, dispose or load the observable and compare the journal, the recorded value pairs and
 * HasChanged. A watcher hears nothing raised before its construction, so the place where it is
 * declared decides what a test sees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "binding/common/PersistedObservables.h"
#include "platform/reflect/TypeInfo.h"

using Tether::Common::ObservableFloat;
using Tether::Common::ObservableInt;
using Tether::Common::ObservableString;
using Tether::Common::ValueChangedEventArgs;

namespace {

// Records what an observable of T raises, in order.
template <class Observable, class T = std::remove_cvref_t<decltype(std::declval<Observable>().Value())>> class Watcher {
public:
    // Subscribes with a raw this and keeps a reference, so the watcher must stay at one address
    // and die before the observable. Declaring it after the observable gives that order.
    explicit Watcher(Observable& observable) : observable_(observable) {
        observable.OnValueChanged.Add(this, &Watcher::OnValueChanged);
        observable.PropertyChanged.Add(this, &Watcher::OnPropertyChanged);
    }
    ~Watcher() {
        observable_.OnValueChanged.Remove(this, &Watcher::OnValueChanged);
        observable_.PropertyChanged.Remove(this, &Watcher::OnPropertyChanged);
    }

    void OnValueChanged(ValueChangedEventArgs<T>& e) {
        changes.emplace_back(e.PreviousValue(), e.CurrentValue());
        journal.push_back("changed");
        // The argument is not const because a handler answers through it: marking the change
        // handled makes SetValue commit the new value itself.
        if (handle) e.SetHandled(true);
    }
    void OnPropertyChanged(engine::Object* sender, std::string_view name) {
        EXPECT_EQ(sender, &observable_);
        journal.push_back("property " + std::string(name));
    }

    // Pairs of previous and current value, where previous is the last committed value and not the
    // one just overwritten.
    std::vector<std::pair<T, T>> changes;
    std::vector<std::string> journal;
    bool handle = false;

private:
    Observable& observable_;
};

}  // namespace

TEST(Observable, SettingTheSameValueTwiceRaisesEachNotificationOnce) {
    ObservableInt observable;
    Watcher watcher(observable);
    observable.SetValue(3);
    // The value is already 3, so this call raises nothing and the journal keeps the two entries of
    // the first call.
    observable.SetValue(3);
    EXPECT_EQ(watcher.journal, (std::vector<std::string>{"changed", "property Value"}));
}

TEST(Observable, ValueChangedCarriesTheCommittedValueNotTheReplacedOne) {
    ObservableInt observable;
    Watcher watcher(observable);
    observable.SetValue(1);
    observable.SetValue(2);
    // No commit lies between the two calls, so the second pair starts at 0 again and not at 1.
    EXPECT_EQ(watcher.changes, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
    EXPECT_TRUE(observable.HasChanged());
    EXPECT_TRUE(observable.Commit());
    // The first Commit made 2 the committed value, which leaves no difference for a second one to
    // report.
    EXPECT_FALSE(observable.Commit());
}

TEST(Observable, SettingBackToTheCommittedValueIsCleanButStillNotifies) {
    ObservableInt observable;
    Watcher watcher(observable);
    observable.SetValue(1);
    // 0 differs from the current 1, so it raises; it equals the committed 0, so nothing remains to
    // commit.
    observable.SetValue(0);
    EXPECT_EQ(watcher.changes.size(), 2u);
    EXPECT_FALSE(observable.HasChanged());
}

TEST(Observable, HandledCommitsBeforeThePropertyNotification) {
    ObservableInt observable;
    Watcher watcher(observable);
    watcher.handle = true;
    bool cleanAtNotification = false;
    struct Probe {
        ObservableInt* observable;
        bool* clean;
        // Samples the state from inside the notification, because after SetValue returns it would
        // no longer show whether the commit came before or after it.
        void OnPropertyChanged(engine::Object*, std::string_view) { *clean = !observable->HasChanged(); }
    } probe{&observable, &cleanAtNotification};
    observable.PropertyChanged.Add(&probe, &Probe::OnPropertyChanged);
    observable.SetValue(4);
    EXPECT_TRUE(cleanAtNotification);
    EXPECT_FALSE(observable.HasChanged());
    EXPECT_FALSE(observable.Commit());
    EXPECT_EQ(watcher.journal, (std::vector<std::string>{"changed", "property Value"}));
    observable.PropertyChanged.Remove(&probe, &Probe::OnPropertyChanged);
}

TEST(Observable, ConstructedWithAValueIsChangedWithoutHavingRaised) {
    ObservableInt observable(5);
    Watcher watcher(observable);
    // The constructor argument is measured against the default as committed value: 5 differs from
    // 0, while the 0 checked below does not.
    EXPECT_TRUE(observable.HasChanged());
    EXPECT_TRUE(watcher.journal.empty());
    EXPECT_TRUE(observable.Commit());
    EXPECT_FALSE(ObservableInt(0).HasChanged());
}

TEST(Observable, NotANumberEqualsNotANumberAndZeroEqualsNegativeZero) {
    ObservableFloat observable(std::numeric_limits<float>::quiet_NaN());
    // Makes NaN the committed value, so the next call compares NaN with NaN on both sides.
    observable.Commit();
    Watcher watcher(observable);
    // With plain == two NaNs are unequal, and this call would raise; the observable must treat
    // them as the same value.
    observable.SetValue(std::nanf("2"));
    EXPECT_TRUE(watcher.journal.empty());
    observable.SetValue(0.0f);
    observable.Commit();
    observable.SetValue(-0.0f);
    // Both entries come from the step from NaN to 0.0f; going on to -0.0f adds none.
    EXPECT_EQ(watcher.journal.size(), 2u);
}

TEST(Observable, TextComparesOrdinallyByContent) {
    ObservableString observable(std::string("abc"));
    Watcher watcher(observable);
    // Equal characters in a separately built string count as no change, whereas ABC below differs
    // by case alone.
    observable.SetValue(std::string("ab") + "c");
    EXPECT_TRUE(watcher.journal.empty());
    observable.SetValue("ABC");
    EXPECT_EQ(watcher.journal, (std::vector<std::string>{"changed", "property Value"}));
}

TEST(Observable, DisposeReturnsToTheDefaultAnnouncingDefaultToDefault) {
    ObservableInt observable(7);
    Watcher watcher(observable);
    observable.Dispose();
    // The pair is 0 to 0 and not 7 to 0: both the current and the committed value are back at the
    // default when the event goes out.
    EXPECT_EQ(watcher.changes, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(watcher.journal.back(), "property Value");
    EXPECT_FALSE(observable.HasChanged());
    watcher.journal.clear();
    observable.Dispose();
    EXPECT_TRUE(watcher.journal.empty());
    observable.SetValue(2);  // still usable, still subscribed
    EXPECT_EQ(watcher.journal.size(), 2u);
}

TEST(Observable, AfterLoadAnnouncesTheLoadedValueFromTheDefault) {
    auto observable = std::make_shared<ObservableInt>();
    Watcher watcher(*observable);
    const auto* field = observable->GetType().FindField("_value");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsPersisted());
    EXPECT_FALSE(field->IsPublic());
    // Writes the stored field through reflection instead of SetValue, as a loader would; the value
    // type must match the field, hence the explicit int32.
    ASSERT_TRUE(field->Set(static_cast<engine::Object*>(observable.get()), std::int32_t{9}));
    observable->OnAfterLoad();
    EXPECT_EQ(watcher.changes, (std::vector<std::pair<int, int>>{{0, 9}}));
    // Loading does not commit: 9 still stands against the committed 0.
    EXPECT_TRUE(observable->HasChanged());
}

TEST(Observable, AnErrorInASubscriberEndsTheChangeAfterTheValueWasReplaced) {
    ObservableInt observable;
    struct Thrower {
        void OnValueChanged(ValueChangedEventArgs<int>& e) {
            e.SetHandled(true);
            throw std::runtime_error("subscriber failed");
        }
    } thrower;
    // Subscribed ahead of the watcher, so the exception ends the event before the watcher's
    // handler is reached and its journal stays empty.
    observable.OnValueChanged.Add(&thrower, &Thrower::OnValueChanged);
    Watcher watcher(observable);
    EXPECT_THROW(observable.SetValue(3), std::runtime_error);
    EXPECT_EQ(observable.Value(), 3);
    EXPECT_TRUE(watcher.journal.empty());
    EXPECT_TRUE(observable.HasChanged());  // the handled commit did not happen
}

TEST(Observable, AHandlerSubscribedTwiceIsCalledTwiceAndRemovedTwice) {
    ObservableInt observable;
    Watcher watcher(observable);
    // The watcher's constructor already subscribed the same handler, so one change now records two
    // pairs. The Remove below takes away one subscription, and the next change adds just a third
    // pair.
    observable.OnValueChanged.Add(&watcher, &decltype(watcher)::OnValueChanged);
    observable.SetValue(1);
    EXPECT_EQ(watcher.changes.size(), 2u);
    observable.OnValueChanged.Remove(&watcher, &decltype(watcher)::OnValueChanged);
    observable.SetValue(2);
    EXPECT_EQ(watcher.changes.size(), 3u);
}

TEST(Observable, PersistedFormsAreReflectedWithTheirValueProperty) {
    for (const char* name :
         {"Tether.Common.ObservableBool", "Tether.Common.ObservableInt", "Tether.Common.ObservableFloat",
          "Tether.Common.ObservableString", "Tether.Common.ObservableSceneObject"}) {
        const auto* type = engine::reflect::TypeRegistry::FindByFullName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->FindProperty("Value"), nullptr) << name;
        EXPECT_NE(type->Create(), nullptr) << name;
    }
}
