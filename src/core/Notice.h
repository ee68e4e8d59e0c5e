#pragma once
// A short message over everything, near the bottom of the screen: it pops in, stays a moment and
// fades out. A new message replaces the one shown.
#include <string>

#include "src/core/Node.h"

namespace Tavorin::Screens {

class Notice : public Node {
public:
    static constexpr float kShowSeconds = 1.8f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr const char* kTweenName = "notice";

    // Set with the scene: where the message is written.
    Text* text = nullptr;

    void Show(const std::string& message);
};

}  // namespace Tavorin::Screens
