/*
 * Drives an observable collection through its operations and checks both the resulting items and
 * the notifications it raises. A journal subscribes to the change and property events and turns
 * them into strings, so that contents and order can be compared with plain lists of expected text.
 * Later tests attach small handlers of their own that change the collection, throw or count, which
 * pins down when a change during a notification is allowed and what remains after an error. The
 * last tests subscribe and change from other threads, joining them before any result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "binding/controls/ObservableCollection.h"
#include "platform/core/Errors.h"

using Tether::DynamicValue;
using Tether::Controls::NotifyCollectionChangedAction;
using Tether::Controls::NotifyCollectionChangedEventArgs;
using Tether::Controls::ObservableCollection;

namespace {

using Strings = ObservableCollection<std::string>;

// An absent record and a present one must read differently in the expected strings, hence "none"
// against parentheses: the items 7 and "seven" become "(7,seven)".
std::string Describe(const Tether::Controls::ChangedItems& items) {
    if (items.IsNone()) return "none";
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ',';
        text += item.ToString();
    }
    return "(" + text + ")";
}

// Writes every notification of a collection into one journal, in order.
struct Journal {
    explicit Journal(Strings& collection) : collection(collection) {
        collection.CollectionChanged.Add(this, &Journal::OnCollectionChanged);
        collection.PropertyChanged.Add(this, &Journal::OnPropertyChanged);
    }
    // The subscriptions hold this journal's address, so both have to go before it dies. A journal
    // is therefore declared after its collection: destruction runs in reverse order, and the
    // collection is still alive here.
    ~Journal() {
        collection.CollectionChanged.Remove(this, &Journal::OnCollectionChanged);
        collection.PropertyChanged.Remove(this, &Journal::OnPropertyChanged);
    }
    void OnCollectionChanged(engine::Object* sender, const NotifyCollectionChangedEventArgs& e) {
        EXPECT_EQ(sender, &collection);
        // Looked up by the enumerator's numeric value, so the names must stay in the order of the
        // enumeration.
        static const char* const actions[] = {"Add", "Remove", "Replace", "Move", "Reset"};
        entries.push_back(std::string(actions[static_cast<int>(e.Action())]) + " new " + Describe(e.NewItems()) + "@" +
                          std::to_string(e.NewStartingIndex()) + " old " + Describe(e.OldItems()) + "@" +
                          std::to_string(e.OldStartingIndex()));
    }
    void OnPropertyChanged(engine::Object* sender, std::string_view name) {
        EXPECT_EQ(sender, &collection);
        // The view is copied into a string because the entry outlives this call.
        entries.push_back(std::string(name));
    }

    Strings& collection;
    std::vector<std::string> entries;
};

std::vector<std::string> Items(const Strings& c) { return {c.begin(), c.end()}; }

}  // namespace

// The change comes first, then "Count" if the size changed, then "Item[]". Replacing and moving
// keep the size and so raise no "Count", and removing an absent item raises nothing. The side of a
// change that has no items reads as none with index -1.
TEST(ObservableCollection, EachOperationRaisesItsChangeThenItsPropertyChanges) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // expectations inside some of them check the operation's return value.
        void (*operation)(Strings&);
        std::vector<std::string> items;
        std::vector<std::string> journal;
    };
    // Each case starts from a, b, c. Move's second index is the item's position in the finished
    // list: Move(0, 2) takes out "a", leaving b, c, and puts it back at 2, giving b, c, a.
    const Case cases[] = {
        {"insert",
         [](Strings& c) { c.Insert(1, "x"); },
         {"a", "x", "b", "c"},
         {"Add new (x)@1 old none@-1", "Count", "Item[]"}},
        {"add", [](Strings& c) { c.Add("d"); }, {"a", "b", "c", "d"}, {"Add new (d)@3 old none@-1", "Count", "Item[]"}},
        {"remove at",
         [](Strings& c) { c.RemoveAt(1); },
         {"a", "c"},
         {"Remove new none@-1 old (b)@1", "Count", "Item[]"}},
        {"remove",
         [](Strings& c) { EXPECT_TRUE(c.Remove("c")); },
         {"a", "b"},
         {"Remove new none@-1 old (c)@2", "Count", "Item[]"}},
        {"set", [](Strings& c) { c.Set(1, "y"); }, {"a", "y", "c"}, {"Replace new (y)@1 old (b)@1", "Item[]"}},
        {"move", [](Strings& c) { c.Move(0, 2); }, {"b", "c", "a"}, {"Move new (a)@2 old (a)@0", "Item[]"}},
        {"clear", [](Strings& c) { c.Clear(); }, {}, {"Reset new none@-1 old none@-1", "Count", "Item[]"}},
        {"remove absent", [](Strings& c) { EXPECT_FALSE(c.Remove("z")); }, {"a", "b", "c"}, {}},
        // An element of the collection itself, which the insertion shifts or moves away.
        {"insert own item",
         [](Strings& c) { c.Insert(0, c[1]); },
         {"b", "a", "b", "c"},
         {"Add new (b)@0 old none@-1", "Count", "Item[]"}},
        {"set from own item",
         [](Strings& c) { c.Set(1, c[0]); },
         {"a", "a", "c"},
         {"Replace new (a)@1 old (b)@1", "Item[]"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> start{"a", "b", "c"};
        Strings collection{std::span<const std::string>(start)};
        // Attached after the collection is filled, so the starting items leave no entries.
        Journal journal(collection);
        c.operation(collection);
        EXPECT_EQ(Items(collection), c.items) << c.what;
        EXPECT_EQ(journal.entries, c.journal) << c.what;
    }
}

// A full list reallocates on the add, freeing the element the argument refers to.
TEST(ObservableCollection, AddingAnOwnItemToAFullListNamesTheStoredCopy) {
    const auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a long text past inline"});
    // The test proves something only if the vector has no spare room, and the standard does not
    // promise that, so it is asserted first.
    ASSERT_EQ(list->capacity(), list->size());
    Strings collection(list);
    Journal journal(collection);
    // The argument refers into the storage that the add replaces. At 23 characters the text does
    // not fit the inline buffer of the common standard libraries, so its characters are on the
    // heap and a stale reference would read freed memory.
    collection.Add(collection[0]);
    EXPECT_EQ(Items(collection), (std::vector<std::string>{"a long text past inline", "a long text past inline"}));
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"Add new (a long text past inline)@1 old none@-1", "Count", "Item[]"}));
}

TEST(ObservableCollection, OutOfRangeIndicesAreRefusedWithoutAChange) {
    const std::vector<std::string> start{"a", "b"};
    Strings collection{std::span<const std::string>(start)};
    Journal journal(collection);
    EXPECT_THROW(collection.Insert(3, "x"), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(collection.RemoveAt(2), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(collection.Set(-1, "x"), engine::ArgumentOutOfRangeError);
    // The first index is valid and only the second is not, so both must be checked before anything
    // moves; otherwise "a" would already be out of the list when the error is thrown.
    EXPECT_THROW(collection.Move(0, 2), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(collection[2], engine::ArgumentOutOfRangeError);
    EXPECT_EQ(Items(collection), start);
    EXPECT_TRUE(journal.entries.empty());
}

TEST(ObservableCollection, ASingleHandlerMayChangeTheCollectionFromItsOwnNotification) {
    Strings collection;
    struct Echo {
        Strings* c;
        void OnChanged(engine::Object*, const NotifyCollectionChangedEventArgs& e) {
            // The count bounds the recursion: "first" makes it 1, the first echo 2, the second
            // echo 3, and there the handler stops.
            if (e.Action() == NotifyCollectionChangedAction::Add && c->Count() < 3) c->Add("echo");
        }
    } echo{&collection};
    collection.CollectionChanged.Add(&echo, &Echo::OnChanged);
    collection.Add("first");
    EXPECT_EQ(Items(collection), (std::vector<std::string>{"first", "echo", "echo"}));
}

// A plain item is kept as bytes and boxed when first read: the handler below reads it only
// after changing the collection (which moves its storage), and then again.
TEST(ObservableCollection, APlainItemReadsAsAddedEvenAfterTheHandlerChangedTheCollection) {
    ObservableCollection<int> numbers;
    std::vector<std::string> seen;
    struct Reader {
        ObservableCollection<int>* c;
        std::vector<std::string>* seen;
        void OnChanged(engine::Object*, const NotifyCollectionChangedEventArgs& e) {
            if (e.Action() != NotifyCollectionChangedAction::Add) return;
            // Each handler adds the next number before it records its own. The 7 makes the count
            // 1, which adds 10, then 20, and so on up to 390 at count 39. The handler for 390 sees
            // a count of 40, adds nothing and records first, so the 40 entries run from 390 back
            // to 7.
            if (c->Count() < 40) c->Add(c->Count() * 10);
            seen->push_back(Describe(e.NewItems()) + Describe(e.NewItems()) + Describe(e.OldItems()));
        }
    } reader{&numbers, &seen};
    numbers.CollectionChanged.Add(&reader, &Reader::OnChanged);
    numbers.Add(7);
    ASSERT_EQ(seen.size(), 40u);
    EXPECT_EQ(seen.back(), "(7)(7)none");  // the first add's handler finishes last
    EXPECT_EQ(seen.front(), "(390)(390)none");
}

// A change's items are copied and moved as handlers keep them: every kind of record keeps
// its items, and a moved-from record reads as none rather than as a half-moved list.
TEST(ObservableCollection, ChangedItemsKeepTheirItemsWhenCopiedOrMoved) {
    using Tether::Controls::ChangedItems;
    const int number = 7;
    const std::string word = "seven";
    const auto list = std::make_shared<const std::vector<DynamicValue>>(std::vector<DynamicValue>{number, word});
    // One case for each way a record can hold its items: nothing, from a null pointer; the bytes
    // of a plain number; a boxed value for the string; and a shared list.
    const struct Case {
        const char* name;
        ChangedItems items;
        std::string expected;
    } cases[] = {
        {"none", ChangedItems(static_cast<const int*>(nullptr)), "none"},
        {"bytes", ChangedItems(&number), "(7)"},
        {"value", ChangedItems(&word), "(seven)"},
        {"list", ChangedItems::View(list), "(7,seven)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangedItems copy = c.items;  // each step below takes a record not read yet
        // Starts out holding a list, and the target below a string, so that assignment also has to
        // replace one kind of record with another.
        ChangedItems assigned = ChangedItems::View(list);
        assigned = copy;
        ChangedItems moved = std::move(copy);
        ChangedItems reassigned(&word);
        reassigned = std::move(moved);
        EXPECT_EQ(Describe(assigned), c.expected);
        EXPECT_EQ(Describe(reassigned), c.expected);
        EXPECT_EQ(Describe(c.items), c.expected);
        // Building a string makes this compare the text; two character pointers would compare
        // addresses.
        if (c.name != std::string("bytes")) {
            EXPECT_TRUE(moved.IsNone());  // bytes may stay; never a dead list
        }
    }
}

TEST(ObservableCollection, WithTwoHandlersAChangeDuringANotificationIsRefused) {
    Strings collection;
    struct Changer {
        Strings* c;
        std::string error;
        void OnChanged(engine::Object*, const NotifyCollectionChangedEventArgs&) {
            // Caught inside the handler so that the outer add completes normally. The refused item
            // must not have been stored, which the item check below confirms.
            try {
                c->Add("again");
            } catch (const engine::InvalidOperationError& e) {
                error = e.what();
            }
        }
        void Listen(engine::Object*, const NotifyCollectionChangedEventArgs&) {}
    } changer{&collection, {}};
    collection.CollectionChanged.Add(&changer, &Changer::OnChanged);
    // The same object subscribed twice counts as two handlers, and that is enough for the nested
    // add to be refused.
    collection.CollectionChanged.Add(&changer, &Changer::Listen);
    collection.Add("first");
    EXPECT_EQ(changer.error, "Cannot modify the collection while reentrancy is blocked.");
    EXPECT_EQ(Items(collection), std::vector<std::string>{"first"});
    collection.Add("second");  // the block ended with the notification
    EXPECT_EQ(collection.Count(), 2);
}

TEST(ObservableCollection, AHandlerErrorEndsTheBlockAndSkipsTheRemainingNotifications) {
    Strings collection;
    Journal journal(collection);
    struct Thrower {
        void OnChanged(engine::Object*, const NotifyCollectionChangedEventArgs&) {
            throw std::runtime_error("handler");
        }
    } thrower;
    // Subscribed after the journal, so the journal records the change before this handler throws.
    collection.CollectionChanged.Add(&thrower, &Thrower::OnChanged);
    EXPECT_THROW(collection.Add("a"), std::runtime_error);
    // The item is stored before the handlers run, and an error from one of them does not take it
    // back.
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(journal.entries.size(), 1u);  // the change, but no "Count" nor "Item[]"
    // Held until the end of the test, so the add below runs under an explicit block.
    auto block = collection.BlockReentrancy();
    collection.CollectionChanged.Remove(&thrower, &Thrower::OnChanged);
    collection.Add("b");  // one handler left: allowed even while blocked
    EXPECT_EQ(collection.Count(), 2);
}

// Adding through the collection writes into the caller's vector. Changing that vector directly
// would show in the collection too, but would raise no notification. A null list is refused on
// construction.
TEST(ObservableCollection, AWrappedListSharesItsStorage) {
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
    Strings collection(list);
    collection.Add("b");
    EXPECT_EQ(*list, (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(Strings(std::shared_ptr<std::vector<std::string>>()), engine::ArgumentMissingError);
}

// The count is read through the reflected property, given only an object pointer, and comes back
// boxed as a 32-bit integer.
TEST(ObservableCollection, IsReflectedWithItsCount) {
    auto collection = std::make_shared<ObservableCollection<std::int32_t>>();
    collection->Add(4);
    const auto& type = collection->GetType();
    EXPECT_EQ(type.FullName(), "Tether.Controls.ObservableCollection<int32>");
    const auto* count = type.FindProperty("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Get(static_cast<engine::Object*>(collection.get())), DynamicValue(std::int32_t{1}));
    EXPECT_FALSE(type.IsGenericList());
}

namespace {

// Counts the additions one subscriber hears and checks they arrive in order.
struct AddCounter {
    void OnCollectionChanged(engine::Object*, const NotifyCollectionChangedEventArgs& e) {
        EXPECT_EQ(e.Action(), NotifyCollectionChangedAction::Add);
        EXPECT_EQ(e.NewStartingIndex(), heard);
        EXPECT_EQ(e.NewItems()[0], DynamicValue(std::int32_t{heard}));
        ++heard;
    }
    // A plain integer, so calls to one counter must not overlap; the tests order them by joining
    // threads.
    std::int32_t heard = 0;
};

}  // namespace

// Run under ThreadSanitizer too (see binding/README.md): one subscriber hears a collection
// changed on its own thread and then on another.
TEST(ObservableCollection, OneSubscriberHearsChangesFromItsOwnThreadAndFromAnother) {
    ObservableCollection<std::int32_t> collection;
    AddCounter counter;
    collection.CollectionChanged.Add(&counter, &AddCounter::OnCollectionChanged);
    for (std::int32_t i = 0; i < 10; ++i) collection.Add(i);
    EXPECT_EQ(counter.heard, 10);
    std::thread worker([&collection] {
        for (std::int32_t i = 10; i < 100; ++i) collection.Add(i);
    });
    // The main thread leaves the collection alone until the worker is done, and the join makes the
    // worker's 90 additions visible to the check below.
    worker.join();
    EXPECT_EQ(counter.heard, 100);
    collection.CollectionChanged.Remove(&counter, &AddCounter::OnCollectionChanged);
    collection.Add(100);
    EXPECT_EQ(counter.heard, 100);
}

// The first subscriptions to a collection that nobody listened to yet may come from several
// threads at once: every one of them is kept.
TEST(ObservableCollection, FirstSubscriptionsFromSeveralThreadsAreAllKept) {
    // A collection has its first subscription only once, so each round makes a new one to give the
    // threads another chance to collide.
    for (int round = 0; round < 20; ++round) {
        ObservableCollection<std::int32_t> collection;
        AddCounter counters[4];
        std::vector<std::thread> threads;
        for (AddCounter& counter : counters)
            threads.emplace_back([&collection, &counter] {
                collection.CollectionChanged.Add(&counter, &AddCounter::OnCollectionChanged);
            });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(collection.CollectionChanged.ListenerCount(), 4u);
        // Value 0 at index 0 is what a fresh counter expects, so each of the four must end at
        // exactly 1.
        collection.Add(0);
        for (const AddCounter& counter : counters) EXPECT_EQ(counter.heard, 1);
    }
}
