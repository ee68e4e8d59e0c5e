#pragma once
// Frame time. In fixed-step mode every frame is 1/60 s of game and real time, so runs repeat exactly.

namespace Engine {

class Time {
public:
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline long frameCount = 0;
    static inline float timeScale = 1;
    static inline int targetFrameRate = 60;
    static inline bool fixedStep = false;

    static constexpr float kFixedStep = 1.0f / 60.0f;

    // Starts a frame that lasted `realSeconds` of real time.
    static void BeginFrame(float realSeconds);
    static void Reset();
};

}  // namespace Engine
