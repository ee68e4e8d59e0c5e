#include "src/core/Event.h"

namespace Tavorin {

// Left empty, so that a removal from a static object destroyed later at exit finds nothing.
EventBase::~EventBase() {
    delete list_.exchange(nullptr);
    FreeChain(retired_.exchange(nullptr));
}

size_t EventBase::Count() {
    Pin pin(*this);
    const List* list = list_.load();
    return list != nullptr ? list->Size() : 0;
}

size_t EventBase::CountOwnedBy(const Engine::Object* owner) {
    Pin pin(*this);
    const List* list = list_.load();
    return list != nullptr ? list->CountOwnedBy(owner) : 0;
}

void EventBase::Clear() {
    Pin pin(*this);
    if (List* old = list_.exchange(nullptr)) Retire(old);
}

void EventBase::Retire(List* list) {
    list->nextRetired = retired_.load();
    while (!retired_.compare_exchange_weak(list->nextRetired, list)) {
    }
}

// A raise that could still see a list in the chain began before the chain was taken, so when the
// reader count reads zero after taking it, nobody can reach it any more. Otherwise it goes back,
// and the count is read again: a reader that was counted leaves after the chain is back and frees
// it then.
void EventBase::Reclaim() noexcept {
    for (;;) {
        List* chain = retired_.exchange(nullptr);
        if (chain == nullptr) return;
        if (readers_.load() == 0) {
            FreeChain(chain);
            continue;
        }
        List* tail = chain;
        while (tail->nextRetired != nullptr) tail = tail->nextRetired;
        tail->nextRetired = retired_.load();
        while (!retired_.compare_exchange_weak(tail->nextRetired, chain)) {
        }
        if (readers_.load() != 0) return;
    }
}

void EventBase::FreeChain(List* chain) noexcept {
    while (chain != nullptr) {
        List* next = chain->nextRetired;
        delete chain;
        chain = next;
    }
}

EventToken EventBase::NextToken() {
    static std::atomic<uint64_t> next{1};
    return EventToken{next.fetch_add(1, std::memory_order_relaxed)};
}

}  // namespace Tavorin
