/*
 * Writes a clip as a 44-byte RIFF header followed by its 16-bit samples, with Put sending each
 * number out low byte first.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::vector<int16_t> pcm = clip.ToInt16();
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    uint32_t channels = static_cast<uint32_t>(clip.channels());
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data header,
    // then the samples. 100 samples make 36 + 200 = 236.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, AudioClip::kSampleRate, 4);
    Put(out, AudioClip::kSampleRate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : pcm) Put(out, static_cast<uint16_t>(s), 2);
    if (!out) {
        Log::Error("cannot write ", path);
        return false;
    }
    return true;
}

}  // namespace Engine
