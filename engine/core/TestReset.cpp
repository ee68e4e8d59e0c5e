#include "engine/core/TestReset.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {
struct Entry {
    const char* name;
    void (*reset)();
    TestReset::Order order;
};

// Filled during static initialisation, from any translation unit: a function-local static is
// built on first use, whatever the order of the units.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Entry> Sorted() {
    std::vector<Entry> entries = Registry();
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        return std::strcmp(a.name, b.name) < 0;
    });
    return entries;
}
}  // namespace

TestReset::TestReset(const char* name, void (*reset)(), Order order) {
    Registry().push_back({name, reset, order});
}

void TestReset::RunAll() {
    for (const Entry& e : Sorted()) e.reset();
}

std::vector<std::string> TestReset::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Sorted()) names.emplace_back(e.name);
    return names;
}

}  // namespace Engine
