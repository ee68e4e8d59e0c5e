// The unit tests never reach beyond this machine: requests to other hosts fail as offline.
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"

namespace {

class LoopbackOnly : public testing::Environment {
public:
    void SetUp() override { Engine::Network::SetLoopbackOnly(true); }
};

[[maybe_unused]] testing::Environment* const kLoopbackOnly =
    testing::AddGlobalTestEnvironment(new LoopbackOnly);

}  // namespace
