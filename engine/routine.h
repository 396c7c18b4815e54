#pragma once
// Timed routines on C++20 coroutines. A routine returns Routine and waits with
//   co_await Seconds(t);       // game time; t <= 0 resumes on the next frame
//   co_await NextFixedStep{};  // after the next physics step's contacts
//   co_await NextFrame{};      // next frame, after Update
// Component::StartRoutine runs it at once up to its first wait. Routines never read the wall clock.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint64_t id = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

enum class WaitKind { None, Seconds, FixedStep, Frame };

// The awaiters register their routine with the scheduler that runs it.
void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds);

struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::FixedStep, 0); }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::Frame, 0); }
    void await_resume() const noexcept {}
};

}  // namespace engine
