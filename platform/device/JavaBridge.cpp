/*
 * Keeps one table for the whole process, from Java names to class objects. Each lookup or change
 * takes the table's mutex. ScopedJavaClass builds on Register handing back the replaced class,
 * which it puts back at the end.
 */
#include "platform/device/JavaBridge.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/device/DesktopJavaClasses.h"

namespace engine {

namespace {

// The desktop's native classes are there from the first lookup on.
struct ClassTable {
    ClassTable() {
        for (auto& javaClass : DesktopJavaClasses()) byName[javaClass->Name()] = std::move(javaClass);
    }
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const JavaClass>, std::less<>> byName;
};

// The local static is built by the first call, so the table is ready even for callers that run
// during static initialization.
ClassTable& Classes() {
    static ClassTable table;
    return table;
}

}  // namespace

std::shared_ptr<const JavaClass> JavaBridge::FindClass(std::string_view name) {
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    const auto found = table.byName.find(name);
    if (found == table.byName.end()) throw JavaError("Java class '" + std::string(name) + "' not found");
    // The shared pointer keeps the class alive for the caller even if it is replaced meanwhile.
    return found->second;
}

std::shared_ptr<const JavaClass> JavaBridge::Register(std::shared_ptr<const JavaClass> javaClass) {
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    // A new name gets an empty slot here, so the exchange returns null for it.
    auto& slot = table.byName[javaClass->Name()];
    return std::exchange(slot, std::move(javaClass));
}

void JavaBridge::Unregister(std::string_view name) {
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    if (const auto found = table.byName.find(name); found != table.byName.end()) table.byName.erase(found);
}

// name_ is declared before previous_, so the name is copied before the pointer is moved away.
ScopedJavaClass::ScopedJavaClass(std::shared_ptr<const JavaClass> javaClass)
    : name_(javaClass->Name()), previous_(JavaBridge::Register(std::move(javaClass))) {}

// Nested guards for one name must end in reverse order, or an outer double would be put back last.
ScopedJavaClass::~ScopedJavaClass() {
    if (previous_)
        JavaBridge::Register(std::move(previous_));
    else
        JavaBridge::Unregister(name_);
}

}  // namespace engine
