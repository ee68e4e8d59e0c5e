#pragma once
// Resets of process-wide state for tests. Each static manager registers its own reset in its .cpp,
// next to the state it puts back, and the test fixture runs every registered one: a new manager
// cannot be left out of a list kept somewhere else.
//
//     namespace {
//     const Engine::TestReset reset{"DataManager", &DataManager::ResetForTests};
//     }
#include <string>
#include <vector>

namespace Engine {

class TestReset {
public:
    // Worker threads stop before any state is put back: a running one would write into it again.
    enum class Order { StopThreads, State };

    TestReset(const char* name, void (*reset)(), Order order = Order::State);
    TestReset(const TestReset&) = delete;
    TestReset& operator=(const TestReset&) = delete;

    // Runs every registered reset, threads first, then by name, so each run has the same order.
    static void RunAll();
    // The registered names in the order RunAll uses.
    static std::vector<std::string> Names();
};

}  // namespace Engine
