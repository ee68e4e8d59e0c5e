/*
 * Remembers one frame's draw list and tells whether another would draw the same. Keep copies the
 * geometry and commands but replaces texture pointers with ids, and Matches compares against that
 * copy, failing until Keep has run once.
 */
#include "engine/render/DrawSnapshot.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
// Padding bytes would hold arbitrary values and make equal vertices compare as different.
static_assert(sizeof(DrawVertex) == 4 * sizeof(float) + 4, "vertices are compared as memory");

uint32_t TextureId(const DrawCommand& c) { return c.texture ? c.texture->Id() : 0; }

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    // The texture is left out here because kept commands have a null pointer; Matches compares ids
    // instead.
    return a.kind == b.kind && a.clearColor == b.clearColor && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.clipped == b.clipped && a.clipX == b.clipX &&
           a.clipY == b.clipY && a.clipW == b.clipW && a.clipH == b.clipH;
}
}  // namespace

bool DrawSnapshot::Matches(const DrawList& list) const {
    // Equal sizes are established first, which keeps the memory comparison and the command loop
    // within both lists.
    if (!valid_ || !(list.screenSize() == screen_) || list.vertices().size() != vertices_.size() ||
        list.indices() != indices_ || list.commands().size() != commands_.size())
        return false;
    if (!vertices_.empty() &&
        std::memcmp(list.vertices().data(), vertices_.data(), vertices_.size() * sizeof(DrawVertex)) != 0)
        return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = list.commands()[i];
        if (!SameCommand(c, commands_[i]) || TextureId(c) != textureIds_[i]) return false;
    }
    return true;
}

void DrawSnapshot::Keep(const DrawList& list) {
    valid_ = true;
    screen_ = list.screenSize();
    vertices_ = list.vertices();
    indices_ = list.indices();
    commands_ = list.commands();
    textureIds_.resize(commands_.size());
    for (size_t i = 0; i < commands_.size(); ++i) {
        textureIds_[i] = TextureId(commands_[i]);
        // The kept copy may outlive the texture, so no pointer to it remains.
        commands_[i].texture = nullptr;
    }
}

}  // namespace Engine
