// Hit testing of the interface: a canvas of 300 images in nested panels (12 panels of 4 rows of 5
// icons), all overlapping the tested point, as a busy screen with popups would.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using namespace Engine;

// The canvas both benchmarks query through events. It is built completely before the timed loops
// start, so its cost is not measured.
struct HitTestScene {
    Scene scene;
    EventSystem* events = nullptr;

    HitTestScene() {
        // Both benchmarks test (375, 667), the middle of this 750 by 1334 screen, so the size and
        // the point must change together.
        RawInput::SetScreenSize({750, 1334});
        scene.render = false;
        GameObject* canvas = scene.CreateUIObject("ui.canvas");
        canvas->AddComponent<Canvas>();
        events = scene.CreateObject("events")->AddComponent<EventSystem>();
        int images = 0;
        for (int p = 0; p < 12; ++p) {
            GameObject* panel = scene.CreateUIObject("panel", canvas);
            panel->rectTransform()->Place({0.5f, 0.5f}, {p * 4.0f, p * 4.0f}, {700, 1200});
            panel->AddComponent<Image>();
            ++images;
            for (int r = 0; r < 4; ++r) {
                GameObject* row = scene.CreateUIObject("row", panel);
                // Subtracting 1.5 centres the four rows: their offsets are -60, -20, 20 and 60,
                // small against a height of 300.
                row->rectTransform()->Place({0.5f, 0.5f}, {0, (r - 1.5f) * 40}, {650, 300});
                row->AddComponent<Image>();
                ++images;
                for (int i = 0; i < 5; ++i) {
                    GameObject* icon = scene.CreateUIObject("icon", row);
                    // The offsets run from -40 to 40 against a width of 200, so the five icons of
                    // a row share a strip 120 wide.
                    icon->rectTransform()->Place({0.5f, 0.5f}, {(i - 2) * 20.0f, 0}, {200, 200});
                    icon->AddComponent<Image>();
                    ++images;
                }
            }
        }
        // 12 panels, 48 rows and 240 icons make 300. Changing a loop bound without this figure
        // aborts the run.
        if (images != 300) std::abort();
    }
};

void BM_HitTest(benchmark::State& state) {
    HitTestScene s;
    size_t hits = 0;
    for (auto _ : state) {
        auto all = s.events->RaycastAll({375, 667});
        // Overwritten on each pass, so the counter reports the hits of the last raycast.
        hits = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_HitTest);

// What each pointer event pays: the front hit only.
void BM_HitTestFront(benchmark::State& state) {
    HitTestScene s;
    for (auto _ : state) {
        RaycastResult r = s.events->Raycast({375, 667});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_HitTestFront);

}  // namespace
