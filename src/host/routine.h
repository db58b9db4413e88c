// Routines: C++20 coroutines that wait in scaled or real seconds, frames, physics steps or conditions.
//
//   host::Routine Blink() {
//     co_await host::WaitForSeconds(0.5f);
//     co_await host::NextFrame();
//     co_await host::WaitUntil([&] { return ready; });
//     co_await OtherRoutine();   // runs the other routine to its end
//   }
//
// A routine is started on a Behaviour (StartCoroutine) and runs at once up to its first wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace host {

namespace detail {
// Routine frames come from kept blocks: a frame freed is reused by the next routine of its size.
void* allocateRoutineFrame(std::size_t size);
void freeRoutineFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until, While };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;         // time to reach (scaled or real)
  long long frame = 0;      // frame in which the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> child;   // nested routine being awaited
    std::coroutine_handle<> parent;              // awaiting routine, if nested
    std::exception_ptr error;
    bool done = false;

    static void* operator new(std::size_t size) { return detail::allocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::freeRoutineFrame(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { done = true; return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { destroy(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  ~Routine() { destroy(); }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume();

 private:
  void destroy() { if (h_) { h_.destroy(); h_ = {}; } }
  Handle h_;
};

namespace detail {
// Registers the wait on the routine and tells whether it must suspend.
bool beginWait(Routine::Handle h, WaitState w);
}

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::ScaledSeconds, seconds, 0, {}}); }
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::RealSeconds, seconds, 0, {}}); }
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::NextFrame, 0, 0, {}}); }
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::EndOfFrame, 0, 0, {}}); }
  void await_resume() const noexcept {}
};
struct WaitForFixedStep {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::FixedStep, 0, 0, {}}); }
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }  // checked from the next frame on
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::Until, 0, 0, condition}); }
  void await_resume() const noexcept {}
};
struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::beginWait(h, {WaitKind::While, 0, 0, condition}); }
  void await_resume() const noexcept {}
};

}  // namespace host
