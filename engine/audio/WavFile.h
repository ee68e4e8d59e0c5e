#pragma once
// Writes clips as 16-bit PCM WAV files, so synthesised sounds can be listened to outside the game.
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// False, with a log line, when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace Engine
