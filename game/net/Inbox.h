#pragma once
// A queue filled by the receive thread and emptied by the main thread once per frame. It holds at most
// `capacity` items: what arrives while it is full is dropped, so a flood cannot grow it without bound.
#include <cstddef>
#include <mutex>
#include <vector>

namespace net {

template <typename T>
class Inbox {
public:
    explicit Inbox(std::size_t capacity) : capacity_(capacity) {}

    // False when the inbox was full and the item was dropped.
    bool Push(T item) {
        std::lock_guard lock(mutex_);
        if (items_.size() >= capacity_) return false;
        items_.push_back(std::move(item));
        return true;
    }

    // Everything queued, in arrival order; the inbox is empty afterwards.
    std::vector<T> TakeAll() {
        std::vector<T> out;
        std::lock_guard lock(mutex_);
        out.swap(items_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<T> items_;
    std::size_t capacity_;
};

}  // namespace net
