#include <gtest/gtest.h>

#include "src/progress/PrefKeys.h"

namespace Tavorin {
namespace {

// Keys built from several parts: joined exactly, numbers in plain decimal.
TEST(PrefKeysTest, PerObjectKeysJoinTheirPartsExactly) {
    const std::pair<std::string, std::string_view> cases[] = {
        {PrefKeys::ShowInter(9, 1), "show_inter_9_1"},
        {PrefKeys::ShowUnlockLegendRoom(15), "show_unlock_legend_room_15"},
        {PrefKeys::AnimalInfo("Dog"), "Dog_info"},
        {PrefKeys::DecorUnlocked("Room2", "Fountain"), "Room2_Fountain"},
        {PrefKeys::TaskPart("task3", 0), "task3_0"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

}  // namespace
}  // namespace Tavorin
