#pragma once
// A list of listeners called in the order they were added, such as a button's click. Listeners may add or remove
// listeners while the signal is being raised; the change applies from the next raise. A listener added with an
// owner is skipped (and dropped) once the owner is destroyed, so a component can listen without unhooking itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::ui {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener fn) { return Add(std::move(fn), nullptr); }
    Id AddListener(const Object& owner, Listener fn) { return Add(std::move(fn), &owner); }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        auto copy = listeners_;
        for (auto& e : copy) {
            if (e.owned && (e.owner.expired() || e.ownerPtr->IsDestroyed())) continue;
            e.fn(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool owned;
        std::weak_ptr<char> owner;
        const Object* ownerPtr;
    };
    Id Add(Listener fn, const Object* owner) {
        Id id = nextId_++;
        listeners_.push_back(Entry{id, std::move(fn), owner != nullptr,
                                   owner ? std::weak_ptr<char>(owner->AliveToken()) : std::weak_ptr<char>(), owner});
        return id;
    }
    std::vector<Entry> listeners_;
    Id nextId_ = 1;
};

}  // namespace engine::ui
