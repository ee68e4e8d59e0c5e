/*
 * Hands out texture ids and queues the id of each destroyed texture until TakeReleased takes the
 * queue and leaves it empty.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace Engine {
namespace {
uint32_t g_nextId = 1;
// Never destroyed: textures held by other statics die after it at exit.
std::vector<uint32_t>& Released() {
    static auto* ids = new std::vector<uint32_t>;
    return *ids;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), id_(g_nextId++), pixels_(std::move(rgba)) {
    // Forces four bytes per pixel: short input is padded with zeros (transparent black) and
    // surplus is cut, so AlphaAt can index without checking the buffer.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
}

Texture::~Texture() {
    Released().push_back(id_);
}

float Texture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // In a texture 4 wide, (1, 2) is pixel 9 and its alpha is byte 39.
    return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3] / 255.0f;
}

std::vector<uint32_t> Texture::TakeReleased() {
    return std::exchange(Released(), {});
}

}  // namespace Engine
