#pragma once
// A slot that holds exactly one handler. Installing replaces the previous handler. Each handler is bound to the
// component that installed it and runs only while that component lives; once the installer is gone the slot
// empties itself, so a handler never reaches into a destroyed listener.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Callback.h"

template <class... Args>
class HandlerSlot {
public:
    using Handler = std::function<void(Args...)>;

    void Install(engine::Component& owner, Handler handler) {
        owner_ = &owner;
        handler_ = std::move(handler);
    }
    void Clear() {
        owner_.Reset();
        handler_ = nullptr;
    }
    // A handler is installed and its installer still lives.
    bool IsSet() {
        DropIfOrphaned();
        return static_cast<bool>(handler_);
    }
    // Two slots are equal when they name the same live installer and both hold a handler or neither does.
    bool operator==(const HandlerSlot&) const = default;
    void operator()(Args... args) {
        DropIfOrphaned();
        if (!handler_) return;
        // A copy, so a handler that installs another one in its place finishes running intact.
        Handler running = handler_;
        running(args...);
    }

private:
    void DropIfOrphaned() {
        if (handler_ && !owner_) Clear();
    }
    engine::Ref<engine::Component> owner_;
    Callback<void(Args...)> handler_;
};
