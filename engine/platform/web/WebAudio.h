#pragma once
// Browsers keep a page's sound off until the player first touches it.
namespace Engine::WebAudio {

// Resumes the mixer's audio context inside the first touch, click or key press (and any later
// one, should the browser suspend it again).
void ResumeOnTouch();

}  // namespace Engine::WebAudio
