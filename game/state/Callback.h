#pragma once
// A std::function that compares by whether it is set. Class-wide state holds callbacks that other parts of the
// game install; telling such state from its initial value needs to know a set callback from an empty one, and
// nothing more, so two set callbacks compare equal.
#include <functional>
#include <utility>

template <class Signature>
class Callback : public std::function<Signature> {
public:
    using std::function<Signature>::function;
    using std::function<Signature>::operator=;
    Callback() = default;
    Callback(std::function<Signature> f) : std::function<Signature>(std::move(f)) {}

    friend bool operator==(const Callback& a, const Callback& b) {
        return static_cast<bool>(a) == static_cast<bool>(b);
    }
};
