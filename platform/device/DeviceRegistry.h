#pragma once
// The engine registry of one device service: the current implementation, a default one
// until another is installed, and installing a double for tests.
//
//     class ShareSheet : public DeviceRegistry<ShareSheet, DesktopShareSheet> { ... };
//     const auto recorder = ShareSheet::Install<ShareRecorder>();
#include <memory>

namespace engine {

template <class Service, class Default> class DeviceRegistry {
public:
    static Service& Instance() { return *Slot(); }
    // None installs a fresh default.
    static void SetInstance(std::shared_ptr<Service> service) {
        Slot() = service ? std::move(service) : std::make_shared<Default>();
    }
    template <class Implementation> static std::shared_ptr<Implementation> Install() {
        auto made = std::make_shared<Implementation>();
        SetInstance(made);
        return made;
    }

private:
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> slot = std::make_shared<Default>();
        return slot;
    }
};

}  // namespace engine
