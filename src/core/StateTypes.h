#pragma once
// The game states; the state machine names them StatesManager::State.
#include <cstdint>

namespace Tavorin {

enum class State : int32_t { None = 0, Creator = 1, Merge = 2, Finish = 3, Room = 4, MiniGame = 5 };

}  // namespace Tavorin
