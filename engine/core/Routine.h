#pragma once
// Routines: C++20 coroutines that wait across frames, hosted by a component.
//
//   engine::Routine Blink() {
//       co_await engine::Seconds{0.5f};    // scaled game time
//       co_await engine::NextFrame{};
//       co_await engine::Until{[&] { return ready; }};
//       co_await OtherRoutine();           // runs the other routine to its end, then goes on
//   }
//   StartRoutine(Blink());
//
// A compiler note: GCC 12 destroys twice a temporary with a destructor that is created inside a co_await operand
// (a lambda capturing a shared_ptr or a string by value, a std::string argument built for a nested routine).
// Name such values in a local before the co_await; captures of `this`, references and plain numbers are safe.
//
// Starting a routine runs it at once up to its first wait. A routine ends when its host component's object is
// deactivated or destroyed, or with StopAllRoutines on the host.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine from another runs it inside the same task until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The scheduling record of one running routine (owned by the engine).
struct RoutineTask {
    std::uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;              // for ScaledSeconds / RealSeconds
    std::uint64_t waitFrame = 0;      // the frame in which the wait began; resumes in a later frame
    std::function<bool()> condition;  // for Until
    bool finished = false;
};

namespace detail {
void SuspendTask(RoutineTask& task, WaitKind kind, double seconds, std::function<bool()> condition);
}

template <WaitKind K>
struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiterBase<WaitKind::NextFrame> {
    void await_suspend(Routine::Handle h) { detail::SuspendTask(*h.promise().task, WaitKind::NextFrame, 0, {}); }
};
struct EndOfFrame : WaitAwaiterBase<WaitKind::EndOfFrame> {
    void await_suspend(Routine::Handle h) { detail::SuspendTask(*h.promise().task, WaitKind::EndOfFrame, 0, {}); }
};
// Waits for scaled game time (stops while the time scale is 0).
struct Seconds : WaitAwaiterBase<WaitKind::ScaledSeconds> {
    float seconds = 0;
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) {
        detail::SuspendTask(*h.promise().task, WaitKind::ScaledSeconds, seconds, {});
    }
};
// Waits for real (unscaled) time.
struct RealSeconds : WaitAwaiterBase<WaitKind::RealSeconds> {
    float seconds = 0;
    explicit RealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) {
        detail::SuspendTask(*h.promise().task, WaitKind::RealSeconds, seconds, {});
    }
};
// Waits until the condition is true; checked once per frame, starting with the next frame.
// The awaiter is trivially destructible on purpose: GCC 12 can destroy a co_await temporary twice, which would
// free a captured value twice. The condition lives on the heap until the wait hands it to the routine's task.
struct Until : WaitAwaiterBase<WaitKind::Until> {
    std::function<bool()>* condition;
    explicit Until(std::function<bool()> c) : condition(new std::function<bool()>(std::move(c))) {}
    void await_suspend(Routine::Handle h) {
        std::function<bool()> owned = std::move(*condition);
        delete condition;
        condition = nullptr;
        detail::SuspendTask(*h.promise().task, WaitKind::Until, 0, std::move(owned));
    }
};

}  // namespace engine
