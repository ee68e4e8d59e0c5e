#pragma once
// The one installed implementation of a service interface. Until the app installs one, the first
// Get creates the local implementation (Interface::CreateLocal()). Install on the main thread while
// nothing holds a reference from Get.
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {

template <class Interface>
class ServiceSlot {
public:
    static Interface& Get() {
        std::lock_guard lock(Mutex());
        auto& slot = Slot();
        if (!slot) slot = Interface::CreateLocal();
        return *slot;
    }
    // Null goes back to a fresh local implementation at the next Get.
    static void Install(std::unique_ptr<Interface> service) {
        std::unique_ptr<Interface> old;
        {
            std::lock_guard lock(Mutex());
            old = std::exchange(Slot(), std::move(service));
        }
    }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> slot;
        return slot;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
};

}  // namespace Engine
