#pragma once
#include <cstdint>

namespace Tavorin {

// What an animal eats.
enum class FoodType : int32_t { Plants = 0, Meet = 1 };

}  // namespace Tavorin
