/*
 * Runs the window, input and drawing through SDL, with one shared State behind the static methods.
 * Init creates either a window with a renderer or, headless, a software renderer on a memory
 * surface. PumpEvents turns SDL events into RawInput entries and pause or quit broadcasts.
 * RenderFrame builds a draw list from the scene and skips drawing when the window already shows
 * the same list. Textures are uploaded at their first draw and dropped at the start of a later
 * frame once released. Positions given to RawInput are in drawable pixels with y pointing up,
 * while SDL's y points down.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/RawInput.h"
#include "engine/platform/PixelSource.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextRasterizer.h"
#include "engine/platform/sdl/SdlWindowEvents.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebTouch.h"
#endif
#include "engine/render/DrawList.h"
#include "engine/render/DrawSnapshot.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Texture.h"
#include "engine/services/PlatformServices.h"

namespace Engine {
namespace {
// Execute passes the DrawVertex array to SDL as SDL_Vertex without copying, so size and field
// offsets must agree; a change to either type stops the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr int kHeadlessWidth = 750, kHeadlessHeight = 1334;

struct State {
    bool initialized = false;
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    // Replaced in Init by the first format the renderer lists.
    Uint32 textureFormat = SDL_PIXELFORMAT_ARGB8888;
    // A null entry records a failed upload, so it is neither retried nor logged on every frame.
    std::unordered_map<uint32_t, SDL_Texture*> textures;  // by Texture::Id
    DrawList list;
    DrawSnapshot shown;  // what the window shows
    FrameTimes times;    // since the last TakeRenderTimes
    bool paused = false;
    // Pointer ids for fingers start at 1, as 0 is the mouse.
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id
    bool quitSent = false;
    // Starts at the clock's epoch, which makes the first WaitForNextFrame return at once.
    std::chrono::steady_clock::time_point nextFrame{};
};
// Never destroyed: a platform still up at exit keeps its resources reachable.
State& S() {
    static auto* s = new State;
    return *s;
}

// Gives the renderer's copy of a texture, made on the first call for its id. Later calls return
// the cached entry without looking at the pixels again.
SDL_Texture* Upload(const Texture* texture) {
    State& s = S();
    if (auto it = s.textures.find(texture->Id()); it != s.textures.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(s.renderer, s.textureFormat, SDL_TEXTUREACCESS_STATIC,
                                       texture->width(), texture->height());
    if (!t) {
        Log::Error("Platform: cannot create a ", texture->width(), " x ", texture->height(),
                   " texture: ", SDL_GetError());
        s.textures[texture->Id()] = nullptr;
        return nullptr;
    }
    // Converted to the renderer's own format before the upload. The row length of width * 4 on
    // both sides relies on four bytes per pixel.
    std::vector<uint8_t> converted(static_cast<size_t>(texture->width()) * texture->height() * 4);
    SDL_ConvertPixels(texture->width(), texture->height(), SDL_PIXELFORMAT_RGBA32, texture->Pixels(),
                      texture->width() * 4, s.textureFormat, converted.data(), texture->width() * 4);
    SDL_UpdateTexture(t, nullptr, converted.data(), texture->width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    s.textures[texture->Id()] = t;
    return t;
}

// Destroys the renderer's copies of textures released since the last call. An id that was never
// drawn has no entry and is passed over.
void ReleaseTextures() {
    State& s = S();
    for (uint32_t id : Texture::TakeReleased()) {
        auto it = s.textures.find(id);
        if (it == s.textures.end()) continue;
        if (it->second) SDL_DestroyTexture(it->second);
        s.textures.erase(it);
    }
}

void UpdateScreenSize() {
    RawInput::SetScreenSize(Platform::ScreenSize());
}

// Plays the commands in order, as later ones paint over earlier ones. `clipped` mirrors whether
// SDL holds a clip rectangle, which stays in force between calls until it is changed.
void Execute(const DrawList& list) {
    SDL_Renderer* r = S().renderer;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int vertexCount = static_cast<int>(list.vertices().size());
    bool clipped = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Clear) {
            if (clipped) SDL_RenderSetClipRect(r, nullptr);
            clipped = false;
            SDL_SetRenderDrawColor(r, Color::ToByte(c.clearColor.r), Color::ToByte(c.clearColor.g),
                                   Color::ToByte(c.clearColor.b), 255);
            SDL_RenderClear(r);
            continue;
        }
        if (c.clipped) {
            SDL_Rect rect{c.clipX, c.clipY, c.clipW, c.clipH};
            SDL_RenderSetClipRect(r, &rect);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(r, nullptr);
            clipped = false;
        }
        SDL_Texture* t = c.texture ? Upload(c.texture) : nullptr;
        // Drawing without the texture would show a plain coloured shape, so the command is
        // dropped. A command that names no texture is meant to be plain and does get drawn.
        if (c.texture && !t) continue;
        // Indices refer to the whole vertex array; the command selects a slice of them. firstIndex
        // 6 with indexCount 6 draws two triangles from indices 6 to 11.
        SDL_RenderGeometry(r, t, vertices, vertexCount, list.indices().data() + c.firstIndex, c.indexCount);
    }
    // Leaves no clip behind for the next frame.
    if (clipped) SDL_RenderSetClipRect(r, nullptr);
}

// Window coordinates to drawable pixels with the origin at the bottom left.
Vector2 FromWindow(int x, int y) {
    State& s = S();
    Vector2 px = Platform::ScreenSize();
    int ww = static_cast<int>(px.x), wh = static_cast<int>(px.y);  // headless: no window, pixels
    if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
    // On a high-density display the two sizes differ: with a 375 x 667 window and 750 x 1334
    // pixels both scales are 2, so (100, 100) becomes (200, 1134). The max avoids dividing by
    // zero.
    float sx = px.x / std::max(ww, 1), sy = px.y / std::max(wh, 1);
    return {x * sx, px.y - y * sy};
}

// Whether a window can be shown at all; asked before SDL probes drivers, which prints noise
// without a display.
bool HaveDisplay() {
    return SDL_getenv("SDL_VIDEODRIVER") || Platform::HasDisplay();
}

// SDL gives finger positions as fractions from the top left: (0.25, 0.25) on 750 x 1334 becomes
// (187.5, 1000.5).
Vector2 FromTouch(float nx, float ny) {
    Vector2 px = Platform::ScreenSize();
    return {nx * px.x, px.y - ny * px.y};
}

// Tells the scene about changes only, so a minimise followed by a focus loss gives one pause. The
// flag is set before the broadcast, so a handler that asks IsPaused sees the new state.
void SetPaused(Scene& scene, bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    s.paused = paused;
    scene.BroadcastApplicationPause(paused);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Drops released textures and refreshes the screen size first, so the scene is laid out for the
// size it is about to be drawn at.
void BuildFrame(const Scene& scene) {
    State& s = S();
    ReleaseTextures();
    UpdateScreenSize();
    FrameBuilder::Build(scene, Platform::ScreenSize(), s.list);
}

// `start` is taken before BuildFrame, so the draw time covers building as well as drawing.
void DrawFrame(std::chrono::steady_clock::time_point start) {
    State& s = S();
    Execute(s.list);
    s.times.draw += SecondsSince(start);
    s.times.drawn = true;
}

// Timed apart from drawing because the wait for vertical sync falls in this call. Keep then
// records the list that RenderFrame compares the next one with.
void PresentFrame() {
    State& s = S();
    auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(s.renderer);
    s.times.present += SecondsSince(start);
    s.shown.Keep(s.list);
}

// Textures go before the renderer that made them, and the renderer before the surface or window it
// draws to. Null checks let Init use this after a partial start as well.
void DestroyAll() {
    StorePage::SetOpener({});
    State& s = S();
    for (auto& [id, t] : s.textures)
        if (t) SDL_DestroyTexture(t);
    s.textures.clear();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.window) SDL_DestroyWindow(s.window);
    s.renderer = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
}
}  // namespace

// A variable that is set but empty counts as no display.
bool Platform::HasDisplay() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    const char* x = SDL_getenv("DISPLAY");
    const char* w = SDL_getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
#else
    return true;  // the browser's page, or a desktop that always has one
#endif
}

// Starts from a fresh State, shutting down a running platform first so its resources are not lost
// with the old pointers. Each failure after SDL_Init releases what was created and returns false,
// leaving `initialized` false.
bool Platform::Init(const PlatformOptions& options) {
    if (S().initialized) Shutdown();
    State& s = S();
    s = State{};
    s.headless = options.headless;
    if (options.headless) {
        // The override priority beats environment variables, so a headless run opens no real
        // window or sound output whatever they say.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // Undoes the hints an earlier headless run in the same process may have left.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!HaveDisplay()) {
            Log::Error("Platform: no display to open a window on");
            return false;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Platform: cannot start video: ", SDL_GetError());
        SDL_Quit();
        return false;
    }
    // SDL can fall back to a driver that shows nothing, and a window there would be invisible. The
    // name is copied because the log needs it as a string of its own.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.headless && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("Platform: no display to open a window on (video driver ", driver, ")");
        SDL_Quit();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Log::Warning("Platform: no audio: ", SDL_GetError());

    if (options.headless) {
        s.surface =
            SDL_CreateRGBSurfaceWithFormat(0, kHeadlessWidth, kHeadlessHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
    } else {
        s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.windowWidth, options.windowHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (s.window) {
            s.renderer =
                SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // Without a usable accelerated renderer, the game still runs with SDL's software one.
            if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
            // A player at a window can follow a link in the browser.
            StorePage::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        }
    }
    // Covers a failed surface or window too, since neither leaves a renderer.
    if (!s.renderer) {
        Log::Error("Platform: cannot create ", options.headless ? "the offscreen surface" : "a window", ": ",
                   SDL_GetError());
        DestroyAll();
        SDL_Quit();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
        Log::Info("Platform: drawing with SDL's ", info.name ? info.name : "unnamed", " renderer");
        if (info.num_texture_formats > 0) s.textureFormat = info.texture_formats[0];
    }
    // Untextured shapes take their blending from the renderer; textured ones take it from the
    // texture, set in Upload.
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    s.initialized = true;
    Texture::TakeReleased();  // uploads of earlier runs are gone with their renderer
    UpdateScreenSize();
    return true;
}

// The renderer's resources and the fonts must go before SDL_Quit takes down the libraries' base. A
// second call does nothing.
void Platform::Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    DestroyAll();
    TextRasterizer::Shutdown();
    SDL_Quit();
    s.initialized = false;
}

bool Platform::IsInitialized() {
    return S().initialized;
}
bool Platform::IsHeadless() {
    return S().headless;
}

// Gives the renderer's output in pixels, which can be larger than the window's own units. Without
// a renderer it returns the size last stored in RawInput.
Vector2 Platform::ScreenSize() {
    State& s = S();
    if (!s.renderer) return RawInput::screenSize;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0) return RawInput::screenSize;
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Empties the event queue and returns false if a quit was in it; the remaining events are still
// handled. Before Init it returns true, so a loop without a platform keeps going.
bool Platform::PumpEvents(Scene& scene) {
    State& s = S();
    if (!s.initialized) return true;
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Several quit events may arrive, but the scene hears of it once.
                if (!s.quitSent) scene.BroadcastApplicationQuit();
                s.quitSent = true;
                keepRunning = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as mouse events; taking both would press twice, with
                // pointer 0 and the finger's id.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                RawInput::PushPointer({0,
                                       e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                       FromWindow(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                RawInput::PushPointer({0, PointerPhase::Move, FromWindow(e.motion.x, e.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                RawInput::PushWheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN: {
                // The reverse case: a touch that SDL made up from the mouse is already handled as
                // pointer 0.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
#ifdef __EMSCRIPTEN__
                WebTouch::Arrived();
#endif
                // With fingers 1 and 2 down and 1 lifted, the next finger gets id 1 again.
                int id = 1;  // the lowest id no finger holds
                while (
                    std::any_of(s.fingers.begin(), s.fingers.end(), [&](auto& f) { return f.second == id; }))
                    ++id;
                s.fingers[e.tfinger.fingerId] = id;
                RawInput::PushPointer({id, PointerPhase::Down, FromTouch(e.tfinger.x, e.tfinger.y)});
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
#ifdef __EMSCRIPTEN__
                WebTouch::Arrived();
#endif
                auto it = s.fingers.find(e.tfinger.fingerId);
                // A finger whose press was not recorded has no pointer id, so its moves and lift
                // are dropped.
                if (it == s.fingers.end()) break;
                bool up = e.type == SDL_FINGERUP;
                RawInput::PushPointer({it->second, up ? PointerPhase::Up : PointerPhase::Move,
                                       FromTouch(e.tfinger.x, e.tfinger.y)});
                // Erased after the push, which still reads the id; from here on the id is free for
                // another finger.
                if (up) s.fingers.erase(it);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key sends repeated key-down events; only the real press and release pass.
                if (e.key.repeat) break;
                RawInput::PushKey({SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(scene, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(scene, false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(scene, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(scene, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreenSize();
                        // Makes the next RenderFrame draw even if its list equals the last one,
                        // because what the window showed no longer holds. The exposed and reset
                        // events below do so for the same reason.
                        s.shown.Forget();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        s.shown.Forget();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                s.shown.Forget();
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

void Platform::Touch(PointerPhase phase, Vector2 position) {
#ifdef __EMSCRIPTEN__
    // Turns pixels with y up back into fractions from the top left, the inverse of FromTouch. If
    // Send returns false, the press goes in as pointer 0 below.
    const Vector2 size = ScreenSize();
    if (WebTouch::Send(phase, position.x / std::max(size.x, 1.f), 1 - position.y / std::max(size.y, 1.f))) return;
#endif
    RawInput::PushPointer({0, phase, position});  // scripts drive the mouse pointer
}

bool Platform::TouchesInFlight() {
#ifdef __EMSCRIPTEN__
    return WebTouch::InFlight();
#else
    return false;
#endif
}

bool Platform::IsPaused() {
    return S().paused;
}

void Platform::SetBackground(Scene& scene, bool background) {
    SetPaused(scene, background);
}

// Events are pumped even while paused, since the event that resumes the game arrives there. On
// quit it returns false without a last tick.
bool Platform::Frame(Scene& scene, float dt) {
    if (!PumpEvents(scene)) return false;
    if (!S().paused) scene.Tick(dt);
    return true;
}

// Queues a window event as if the system had sent it, so it takes effect at the next PumpEvents
// through the usual path. Returns false if SDL does not accept it.
bool SdlWindowEvents::Push(Change change) {
    if (!S().initialized) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = S().window ? SDL_GetWindowID(S().window) : 0;
    // In the order of Change.
    constexpr Uint8 kEvents[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_RESTORED};
    e.window.event = kEvents[static_cast<int>(change)];
    return SDL_PushEvent(&e) == 1;
}

void Platform::RenderFrame(Scene& scene) {
    State& s = S();
    if (!s.initialized) return;
    auto start = std::chrono::steady_clock::now();
    BuildFrame(scene);
    // An unchanged picture is neither drawn nor presented, so this path has no wait for vertical
    // sync. Its building time still counts, while `drawn` is left as it was.
    if (s.shown.Matches(s.list)) {
        s.times.draw += SecondsSince(start);
        return;
    }
    DrawFrame(start);
    PresentFrame();
}

// Returns the sums since the last call and resets them.
FrameTimes Platform::TakeRenderTimes() {
    return std::exchange(S().times, FrameTimes{});
}

// Draws the scene even if nothing changed, because the pixels have to be in the renderer to be
// read back.
bool Platform::SaveScreenshot(Scene& scene, const std::string& pngPath) {
    State& s = S();
    if (!s.initialized) {
        Log::Error("Screenshot ", pngPath, ": the platform is not running");
        return false;
    }
    auto start = std::chrono::steady_clock::now();
    BuildFrame(scene);
    DrawFrame(start);
    Vector2 size = ScreenSize();
    Pixels px;
    px.width = static_cast<int>(size.x);
    px.height = static_cast<int>(size.y);
    px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
    // Read before presenting, as the back buffer's content is undefined afterwards.
    bool read =
        SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4) == 0;
    PresentFrame();
    std::string error = read ? "" : SDL_GetError();
    if (read && PixelSource::SavePng(pngPath, px, error)) return true;
    Log::Error("Screenshot ", pngPath, ": ", error);
    return false;
}

void Platform::WaitForNextFrame(int targetFps) {
    using clock = std::chrono::steady_clock;
    State& s = S();
    auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(targetFps, 1)));
    auto now = clock::now();
    // Fallen behind by more than a frame (or first call): start counting from now.
    if (now > s.nextFrame + period)
        s.nextFrame = now;
    else
        std::this_thread::sleep_until(s.nextFrame);
    // Advances by a fixed period and not from the wake-up time, so late wake-ups do not add up. At
    // 60 frames a second the period is about 16.7 ms: a frame 5 ms late returns at once, and the
    // next deadline stays on the grid.
    s.nextFrame += period;
}

}  // namespace Engine
