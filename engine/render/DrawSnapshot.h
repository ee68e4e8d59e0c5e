#pragma once
// What the last presented frame drew, kept so that a window whose picture has not changed is not
// drawn and presented again. Textures are compared by id, never by address: the textures of the
// kept frame may be gone, and a new one may live where an old one did. Texture pixels never
// change after creation, so equal lists draw equal pictures.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class DrawSnapshot {
public:
    // True when `list` draws exactly what the kept frame drew.
    bool Matches(const DrawList& list) const;
    void Keep(const DrawList& list);
    // The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Forget() { valid_ = false; }

private:
    bool valid_ = false;
    Vector2 screen_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;  // texture pointers cleared
    std::vector<uint32_t> textureIds_;   // one per command, 0 for none
};

}  // namespace Engine
