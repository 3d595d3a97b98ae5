#pragma once
// The engine registry of one device service: the current implementation, a default one
// until another is installed, and installing a double for tests. The slot lives in the
// service's own library, so every library sees the same one:
//
//     class ShareSheet : public DeviceRegistry<ShareSheet, DesktopShareSheet> { ... };
//     DROPSTEP_DEVICE_SLOT_DECLARATION(ShareSheet, DesktopShareSheet);  // after the classes
//     DROPSTEP_DEVICE_SLOT(ShareSheet, DesktopShareSheet)                // in ShareSheet.cpp
//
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
    static std::shared_ptr<Service>& Slot();
};

}  // namespace engine

#define DROPSTEP_DEVICE_SLOT_DECLARATION(Service, Default) \
    template <> std::shared_ptr<Service>& DeviceRegistry<Service, Default>::Slot()

#define DROPSTEP_DEVICE_SLOT(Service, Default)                                       \
    template <> std::shared_ptr<Service>& DeviceRegistry<Service, Default>::Slot() { \
        static std::shared_ptr<Service> slot = std::make_shared<Default>();          \
        return slot;                                                                 \
    }
