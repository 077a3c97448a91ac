#pragma once
// A class-wide event of the localization: any number of handlers, added and removed at any time by the id Add
// returned. A raise calls the handlers registered when it began, in the order they were added; a handler removed
// during the raise is not called, and one added during it waits for the next raise. Ids are never reused in a run
// of the game, also across a reset of the events, so an id kept from before never removes a later handler. Main
// thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Velmar {

template <class Arg>
class I18NEvent {
public:
    using Handler = std::function<void(Arg)>;
    using HandlerId = std::uint64_t;

    // Returns the id to remove the handler with; never 0.
    HandlerId Add(Handler handler) {
        HandlerId id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    // Unknown ids (and 0) are ignored, so removing twice is harmless.
    void Remove(HandlerId id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    int HandlerCount() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }
    bool operator==(const I18NEvent&) const = default;

    void Raise(Arg arg) {
        // The snapshot keeps each function alive even when its handler removes itself while it runs.
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            bool stillRegistered =
                std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& h) { return h.id == e.id; });
            if (stillRegistered && *e.fn) (*e.fn)(arg);
        }
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<Handler> fn;

        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> handlers_;
    static inline HandlerId nextId_ = 1;  // outlives every reset: an id is never given twice in a run
};

}  // namespace Velmar
