/*
 * Runs coroutines cooperatively. Start stores the coroutine and drives it to its first wait; the
 * awaiter calls back through SuspendRoutine into Suspend, which records what the entry waits for,
 * and ResumeFixedStep and ResumeFrame later resume due entries in the order they were started.
 * entries_ owns each live coroutine until Finish destroys it, while order_ may still hold ids that
 * have finished.
 */
#include "engine/routine.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds) {
    if (auto* s = h.promise().scheduler) s->Suspend(h, kind, seconds);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = ++nextId_;
    // The routine is still held at its initial suspend, so the promise and the entry are complete
    // before the first co_await needs them.
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_[id] = Entry{h, owner.SlotId()};
    order_.push_back(id);
    // The routine may run to its end in this call, so the returned handle can already name a
    // finished one.
    Resume(id);
    return {id};
}

void RoutineScheduler::Resume(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.stopped) return;
    // Suspend overwrites this during h.resume(). If it is still None afterwards, nothing here
    // would ever wake the routine, so it is finished.
    it->second.wait = WaitKind::None;
    Routine::Handle h = it->second.handle;
    running_.push_back(id);
    h.resume();
    running_.pop_back();
    // The body may have started or stopped other routines, so the entry is looked up afresh.
    it = entries_.find(id);
    if (it != entries_.end() && (h.done() || it->second.stopped || it->second.wait == WaitKind::None)) Finish(id);
}

void RoutineScheduler::Finish(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Routine::Handle h = it->second.handle;
    // Destroying the coroutine runs the destructors of its locals; with the entry already gone, a
    // Stop on this id from there does nothing.
    entries_.erase(it);
    h.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = entries_.find(handle.id);
    if (it == entries_.end()) return;
    // A routine in running_ has not suspended yet, and destroying it then would be undefined
    // behaviour. Resume sees the flag and finishes it.
    if (std::find(running_.begin(), running_.end(), handle.id) != running_.end()) {
        it->second.stopped = true;  // it ends when it next suspends
        return;
    }
    Finish(handle.id);
}

void RoutineScheduler::StopAllFor(uint32_t ownerSlot) {
    // Ids are gathered first because Stop can erase from entries_.
    std::vector<uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e.ownerSlot == ownerSlot) ids.push_back(id);
    for (auto id : ids) Stop({id});
}

void RoutineScheduler::StopEverything() {
    std::vector<uint64_t> ids;
    for (auto& [id, e] : entries_) ids.push_back(id);
    for (auto id : ids) Stop({id});
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    auto it = entries_.find(h.id);
    return it != entries_.end() && !it->second.stopped;
}

void RoutineScheduler::Suspend(Routine::Handle h, WaitKind kind, double seconds) {
    auto it = entries_.find(h.promise().id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    const Clock& c = engine_->clock();
    e.wait = kind;
    switch (kind) {
        case WaitKind::Seconds:
            if (seconds <= 0) {
                e.wait = WaitKind::Frame;
                e.readyFrame = c.frameCount + 1;
            } else {
                e.wakeTime = c.time + seconds;
            }
            break;
        case WaitKind::Frame: e.readyFrame = c.frameCount + 1; break;
        // With inFixedStep set and fixedStepCount at 7, a wait made in FixedUpdate is due at step
        // 7, but one made by a routine that ResumeFixedStep is resuming is due at 8.
        case WaitKind::FixedStep:
            // Waiting inside a physics step's FixedUpdate means "after this step's contacts".
            e.readyStep = (c.inFixedStep && !resumingFixed_) ? c.fixedStepCount : c.fixedStepCount + 1;
            break;
        case WaitKind::None: break;
    }
}

void RoutineScheduler::ResumeFixedStep(uint64_t step) {
    resumingFixed_ = true;
    // Resumed routines may start others, which append to order_; looping over a copy keeps the
    // iteration valid and leaves the new ones for a later pass.
    const std::vector<uint64_t> snapshot = order_;
    for (uint64_t id : snapshot) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.stopped) continue;
        if (it->second.wait == WaitKind::FixedStep && it->second.readyStep <= step) Resume(id);
    }
    resumingFixed_ = false;
}

void RoutineScheduler::ResumeFrame(double now, uint64_t frame) {
    const std::vector<uint64_t> snapshot = order_;
    for (uint64_t id : snapshot) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.stopped) continue;
        const Entry& e = it->second;
        // The tolerance absorbs rounding in summed time: ten additions of 0.1 give
        // 0.9999999999999999, which still reaches a wakeTime of 1.
        const bool due = (e.wait == WaitKind::Seconds && now >= e.wakeTime - 1e-9) ||
                         (e.wait == WaitKind::Frame && frame >= e.readyFrame);
        if (due) Resume(id);
    }
    // Forget finished ids now and then.
    if (order_.size() > 2 * entries_.size() + 64)
        order_.erase(std::remove_if(order_.begin(), order_.end(), [&](uint64_t id) { return !entries_.count(id); }),
                     order_.end());
}

}  // namespace engine
