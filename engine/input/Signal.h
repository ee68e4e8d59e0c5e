#pragma once
// A list of listeners called in the order they were added. Listeners may add or remove listeners
// (themselves included) while the signal runs: added ones wait for the next call, removed ones are
// skipped at once.
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

using SignalToken = unsigned;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    SignalToken Add(Listener fn) {
        listeners_.push_back({++lastToken_, std::move(fn)});
        return lastToken_;
    }
    void Remove(SignalToken token) {
        for (auto& l : listeners_)
            if (l.token == token) l.fn = nullptr;
        Compact();
    }
    void RemoveAll() {
        for (auto& l : listeners_) l.fn = nullptr;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.fn != nullptr;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            // Copy: the listener may remove itself, which clears the stored function.
            if (Listener fn = listeners_[i].fn) fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    void Compact() {
        if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    struct Entry {
        SignalToken token;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    SignalToken lastToken_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
