#pragma once
// Sound output through the SDL mixer: one mixer channel per audio source.

namespace Engine::SdlAudio {

// Opens the mixer and installs it as the audio device. False, with one log line, when there is no usable
// output; the game then runs silently. Headless runs set SDL_AUDIODRIVER=dummy.
bool Start();
// Removes the device and closes the mixer. Call before SDL_Quit.
void Stop();

}  // namespace Engine::SdlAudio
