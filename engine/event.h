#pragma once
// Event<Args...>: handlers called in subscription order. Subscribing returns a token.
// Handlers that reach other objects must capture Refs, never raw pointers.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        handlers_.push_back({++next_, std::move(handler)});
        return next_;
    }
    void Remove(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->token == token) { handlers_.erase(it); return; }
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    // A handler may add or remove handlers while the event runs; a copy keeps the walk safe.
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h.handler(args...);
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    EventToken next_ = 0;
};

}  // namespace engine
