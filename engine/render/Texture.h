#pragma once
// Pixels kept on the CPU (RGBA, 8 bits a channel, rows top to bottom). The platform uploads a
// texture the first time it is drawn and frees its copy when the Texture goes away, so textures
// survive a platform restart and work without a display.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the process run; the platform keys its uploaded copies by it.
    uint32_t Id() const { return id_; }
    const uint8_t* Pixels() const { return pixels_.data(); }
    // Alpha 0..1 of the pixel at (x, y), y from the top; 0 outside.
    float AlphaAt(int x, int y) const;

    // Ids of textures destroyed since the last call (the platform frees their uploads).
    static std::vector<uint32_t> TakeReleased();

private:
    int width_;
    int height_;
    uint32_t id_;
    std::vector<uint8_t> pixels_;
};

// Opaque to everything but the platform, which reads the pixels once to upload them.
using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace Engine
