#pragma once
// Stands in for a state's screen until the real one is built: visible in its state only.
#include "src/core/Screen.h"
#include "src/core/StateTypes.h"

namespace Tavorin::Screens {

class PlaceholderScreen : public Screen {
public:
    explicit PlaceholderScreen(State state) : state(state) {}

    const State state;

    void Subscribe() override;
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnStateEntered();
};

}  // namespace Tavorin::Screens
