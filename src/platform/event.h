// A list of listeners, each an object with one of its operations.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ref.h"

namespace clicker {

// A listener dies with its object. While the event runs, it may be raised again and its listeners may change:
// one that is added waits for the next raising, and one that is removed is passed over at once.
template <typename... Args>
class Event {
public:
    template <typename T, typename Operation>
    void Add(T& object, Operation operation) {
        Attach({object, operation, std::bind_front(operation, &object)});
    }

    // Adds a listener that belongs to the scene's content, which Remove and RemoveAll leave alone.
    template <typename T, typename Operation, typename... Bound>
    void Preset(T& object, Operation operation, Bound... bound) {
        Attach({object, {}, std::bind_front(operation, &object, bound...)});
    }

    template <typename T, typename Operation>
    void Remove(T& object, Operation operation) {
        DetachIf([&](const Listener& listener) {
            const auto* attached = std::any_cast<Operation>(&listener.operation);
            return listener.object.Get() == &object && attached != nullptr && *attached == operation;
        });
    }

    void RemoveAll() {
        DetachIf([](const Listener& listener) { return listener.operation.has_value(); });
    }

    // The arguments are copies, because a listener may replace the very thing that they were read from.
    void Raise(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
        const std::vector<std::weak_ptr<const Listener>> attached(listeners.begin(), listeners.end());
        for (const auto& entry : attached) {
            if (const auto listener = entry.lock(); listener && listener->object) {
                listener->call(args...);
            }
        }
    }

private:
    struct Listener {
        Ref<Referent> object;
        std::any operation;  // What Remove recognises it by; empty for a preset listener.
        std::function<void(const Args&...)> call;
    };

    void Attach(Listener added) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->object; });
        listeners.push_back(std::make_shared<Listener>(std::move(added)));
    }

    // Erasing would not be enough: a listener that is running further up the stack stays alive.
    template <typename Predicate>
    void DetachIf(Predicate isMeant) {
        for (const auto& listener : listeners) {
            if (isMeant(*listener)) {
                listener->object = {};
            }
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace clicker
