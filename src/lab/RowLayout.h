#pragma once
// Lays out the active children of its object left to right, each as wide as its own rectangle,
// `spacing` apart: the whole row centred on the object, or starting at its left edge. Rows whose
// pieces come and go (recipe icons, poured slots) stay tidy.
#include "engine/core/Component.h"

namespace Tavorin::Screens::Elements {

class RowLayout : public Engine::Component {
public:
    float spacing = 0;
    bool centred = true;

    void LateUpdate() override;
};

}  // namespace Tavorin::Screens::Elements
