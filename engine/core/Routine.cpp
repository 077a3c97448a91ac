/*
 * Passes control between nested routines that share one RoutineTask, and forwards their waits to
 * the engine. An awaited routine becomes the task's current handle, with its parent as
 * continuation; when it ends, the parent becomes current again.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled, so that the catch clauses can sort it by type.
        throw;
    } catch (const std::exception& e) {
        log::Error("routine failed: {}", e.what());
    } catch (...) {
        log::Error("routine failed with an unknown exception");
    }
    if (task) task->finished = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    RoutineTask* task = parent.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (task) task->current = handle_;
    // The child is still suspended at its start; returning its handle resumes it at once.
    return handle_;
}

namespace detail {
void SuspendTask(RoutineTask& task, WaitKind kind, double seconds, std::function<bool()> condition) {
    Engine::Get().Suspend(task, kind, seconds, std::move(condition));
}
}  // namespace detail

}  // namespace engine
