#pragma once
// One event: an ordered, immutable list of handlers that is replaced by compare-and-swap, so adding
// and removing never lock and a raise walks a snapshot without locking or allocating.
#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Tavorin {

// Names a handler that has no object of its own (a lambda or other callable); give it back to Remove.
struct EventToken {
    uint64_t id = 0;
    bool operator==(const EventToken&) const = default;
};

// The part of an event that does not depend on its payload: the list reference and the freeing of
// replaced lists once no raise can still be walking them.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    const char* Name() const { return name_; }
    // Handlers in the current list.
    size_t Count();
    // Handlers in the current list that were added by `owner`.
    size_t CountOwnedBy(const Engine::Object* owner);
    // Drops every handler. For test fixtures: the game removes handlers one by one.
    void Clear();

protected:
    struct List {
        virtual ~List() = default;
        virtual size_t Size() const = 0;
        virtual size_t CountOwnedBy(const Engine::Object* owner) const = 0;
        List* nextRetired = nullptr;
    };

    // While a pin lives, no list that was current after it was taken is freed. Replaced lists wait
    // in the retired chain; whoever drops the reader count to zero frees them.
    class Pin {
    public:
        explicit Pin(EventBase& event) : event_(event) { event_.readers_.fetch_add(1); }
        ~Pin() {
            if (event_.readers_.fetch_sub(1) == 1 && event_.retired_.load() != nullptr) event_.Reclaim();
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        EventBase& event_;
    };

    constexpr explicit EventBase(const char* name) : name_(name) {}
    ~EventBase();

    // Call under a Pin, after `list` has been swapped out.
    void Retire(List* list);
    static EventToken NextToken();

    // Null while the event has no handler.
    std::atomic<List*> list_{nullptr};

private:
    void Reclaim() noexcept;
    static void FreeChain(List* chain) noexcept;

    std::atomic<uint32_t> readers_{0};
    std::atomic<List*> retired_{nullptr};
    const char* name_;
};

template <class... Args>
class Event : public EventBase {
public:
    constexpr explicit Event(const char* name) : EventBase(name) {}

    // A member function of `object`; the pair is the handler's identity.
    template <class T, class C>
    requires std::is_convertible_v<T*, C*>
    void Add(T* object, void (C::*operation)(Args...)) { Insert(Member(object, operation)); }
    template <class T, class C>
    requires std::is_convertible_v<T*, C*>
    void Add(T* object, void (C::*operation)(Args...) const) { Insert(Member(object, operation)); }
    // A function of a static manager; the function is the identity.
    void Add(void (*function)(Args...)) { Insert(Function(function)); }
    // Any other callable; the token is the identity.
    template <class F>
    requires std::invocable<F&, Args...>
    [[nodiscard]] EventToken Add(F callable) {
        EventToken token = NextToken();
        auto stored = std::make_shared<F>(std::move(callable));
        void* target = stored.get();
        Insert(Handler{&CallStored<F>, target, Bytes(token.id), nullptr, {}, std::move(stored)});
        return token;
    }

    // Each removes the last entry with that identity; nothing happens when there is none.
    template <class T, class C>
    requires std::is_convertible_v<T*, C*>
    void Remove(T* object, void (C::*operation)(Args...)) {
        RemoveLast([key = Member(object, operation)](const Handler& h) { return h.SameAs(key); });
    }
    template <class T, class C>
    requires std::is_convertible_v<T*, C*>
    void Remove(T* object, void (C::*operation)(Args...) const) {
        RemoveLast([key = Member(object, operation)](const Handler& h) { return h.SameAs(key); });
    }
    void Remove(void (*function)(Args...)) {
        RemoveLast([key = Function(function)](const Handler& h) { return h.SameAs(key); });
    }
    void Remove(EventToken token) {
        RemoveLast([key = Bytes(token.id)](const Handler& h) { return h.stored && h.operation == key; });
    }

    // Calls every handler of the current list in the order they were added. Changes made meanwhile,
    // by the handlers or by other threads, apply from the next raise; but a handler whose object
    // was destroyed meanwhile (by an earlier handler of this raise) is skipped, never called dead.
    void Raise(Args... args) {
        if (list_.load(std::memory_order_acquire) == nullptr) return;
        Pin pin(*this);
        const auto* list = static_cast<const HandlerList*>(list_.load());
        if (list == nullptr) return;
        for (const Handler& h : list->handlers)
            if (h.owner == nullptr || h.ownerHandle.Alive()) h.call(h, args...);
    }

private:
    // Room for a member-function pointer, a function pointer or a token id, compared as bytes.
    using Operation = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        void (*call)(const Handler&, Args...);
        void* target;  // the object, the stored callable, or null for a function
        Operation operation;
        const Engine::Object* owner;   // the subscribing object, when it is an engine object
        Engine::ObjectHandle ownerHandle;  // tells whether `owner` is still alive
        std::shared_ptr<void> stored;  // keeps a callable alive while some list holds it

        // `call` tells apart members of different classes that live at the same address.
        bool SameAs(const Handler& o) const {
            return call == o.call && target == o.target && operation == o.operation;
        }
    };

    struct HandlerList final : List {
        std::vector<Handler> handlers;
        size_t Size() const override { return handlers.size(); }
        size_t CountOwnedBy(const Engine::Object* owner) const override {
            return static_cast<size_t>(std::count_if(handlers.begin(), handlers.end(),
                                                     [owner](const Handler& h) { return h.owner == owner; }));
        }
    };

    template <class P>
    static Operation Bytes(P value) {
        static_assert(sizeof(P) <= sizeof(Operation) && std::is_trivially_copyable_v<P>);
        Operation bytes{};
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    }
    template <class P>
    static P FromBytes(const Operation& bytes) {
        P value;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    template <class C, class P>
    static void CallMember(const Handler& h, Args... args) {
        (static_cast<C*>(h.target)->*FromBytes<P>(h.operation))(args...);
    }
    static void CallFunction(const Handler& h, Args... args) {
        FromBytes<void (*)(Args...)>(h.operation)(args...);
    }
    template <class F>
    static void CallStored(const Handler& h, Args... args) {
        (*static_cast<F*>(h.target))(args...);
    }

    template <class T, class C, class P>
    static Handler Member(T* object, P C::*operation) {
        C* target = object;
        const Engine::Object* owner = nullptr;
        if constexpr (std::is_convertible_v<T*, const Engine::Object*>) owner = object;
        return Handler{&CallMember<C, P C::*>,
                       target,
                       Bytes(operation),
                       owner,
                       owner != nullptr ? owner->Handle() : Engine::ObjectHandle{},
                       nullptr};
    }
    static Handler Function(void (*function)(Args...)) {
        return Handler{&CallFunction, nullptr, Bytes(function), nullptr, {}, nullptr};
    }

    void Insert(Handler handler) {
        Pin pin(*this);
        List* old = list_.load();
        HandlerList* fresh = nullptr;
        do {
            delete fresh;
            fresh = new HandlerList;
            if (old != nullptr) {
                const auto& current = static_cast<const HandlerList*>(old)->handlers;
                fresh->handlers.reserve(current.size() + 1);
                fresh->handlers = current;
            }
            fresh->handlers.push_back(handler);
        } while (!list_.compare_exchange_weak(old, fresh));
        if (old != nullptr) Retire(old);
    }

    template <class Match>
    void RemoveLast(Match match) {
        Pin pin(*this);
        List* old = list_.load();
        HandlerList* fresh = nullptr;
        do {
            delete fresh;
            fresh = nullptr;
            if (old == nullptr) return;
            const auto& current = static_cast<const HandlerList*>(old)->handlers;
            auto last = std::find_if(current.rbegin(), current.rend(), match);
            if (last == current.rend()) return;
            if (current.size() > 1) {
                fresh = new HandlerList;
                fresh->handlers.reserve(current.size() - 1);
                auto cut = std::next(last).base();
                fresh->handlers.insert(fresh->handlers.end(), current.begin(), cut);
                fresh->handlers.insert(fresh->handlers.end(), std::next(cut), current.end());
            }
        } while (!list_.compare_exchange_weak(old, fresh));
        Retire(old);
    }
};

}  // namespace Tavorin
