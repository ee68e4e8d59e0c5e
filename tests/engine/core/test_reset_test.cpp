#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "support/ProcessState.h"

namespace {

std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

// Registered here the way a manager registers its own: the fixture's reset finds them unasked.
const Engine::TestReset stateReset{"ZZ.TestResetTest.State", [] { Ran().push_back("state"); }};
const Engine::TestReset threadsReset{"ZZ.TestResetTest.Threads", [] { Ran().push_back("threads"); },
                                     Engine::TestReset::Order::StopThreads};

TEST(TestResetTest, ProcessStateRunsEveryRegisteredResetThreadsFirst) {
    Ran().clear();
    Tavorin::Testing::ResetProcessState();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"threads", "state"}));

    const std::vector<std::string> names = Engine::TestReset::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name twice";
    // Threads stop before the state they write into is put back.
    auto position = [&](const std::string& name) { return std::find(names.begin(), names.end(), name); };
    EXPECT_LT(position("Engine::HttpClient"), position("Engine::MainThread"));
    EXPECT_LT(position("Tavorin::SoundLibrary"), position("Engine::MainThread"));
    EXPECT_NE(position("Engine::MainThread"), names.end());
}

}  // namespace
