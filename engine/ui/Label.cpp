/*
 * Turns label text into a texture and draws it as one tinted rectangle. Draw and PreferredSize go
 * through Layout, which converts canvas units to screen pixels and calls Rebuild. Rebuild stops at
 * once if the label's own key is unchanged, then looks in the cache shared by all labels, and only
 * then wraps and rasterizes. TextRect, ShownFontSize and FitsBox read what the last layout left
 * behind, so they need a Layout first.
 */
#include "engine/ui/Label.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <unordered_map>

#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/platform/TextRasterizer.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {
long g_renderCount = 0;

struct Rendered {
    TextureHandle texture;
    Vector2 size;
};

// Recently rendered texts shared by all labels, so recycled list cells and counters that come
// back to an old value reuse their texture. Bounded in count and pixels: the oldest go first.
class TextCache {
public:
    static constexpr size_t kCapacity = 256;
    static constexpr size_t kMaxPixels = 8u << 20;  // 32 MB of RGBA

    // A hit moves to the front of the list, so eviction takes the least recently used text.
    // Splicing keeps the iterators in the index valid. The returned pointer lasts only until its
    // entry is dropped.
    const Rendered* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    void Put(const std::string& key, Rendered value) {
        // An entry under the same key goes first, otherwise its pixels would stay counted and its
        // list node would have no index entry.
        if (auto it = index_.find(key); it != index_.end()) Drop(it->second);
        pixels_ += PixelsOf(value);
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        // The newest entry stays even if it alone exceeds the pixel limit.
        while (order_.size() > 1 && (order_.size() > kCapacity || pixels_ > kMaxPixels))
            Drop(std::prev(order_.end()));
    }

private:
    using Entry = std::pair<std::string, Rendered>;
    static size_t PixelsOf(const Rendered& r) {
        return r.texture ? static_cast<size_t>(r.texture->width()) * r.texture->height() : 0;
    }
    void Drop(std::list<Entry>::iterator it) {
        pixels_ -= PixelsOf(it->second);
        // The index goes first because the key is read from the list node that the next line
        // destroys.
        index_.erase(it->first);
        order_.erase(it);
    }
    size_t pixels_ = 0;

    std::list<Entry> order_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

TextCache& Cache() {
    static TextCache cache;
    return cache;
}

// This and VerticalOf rely on TextAnchor listing three columns per row: MiddleRight is 5, giving
// column 2 and row 1.
int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

float CanvasScale(const GameObject* object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->scaleFactor() : 1.0f;
}
}  // namespace

long Label::RenderCount() {
    return g_renderCount;
}

void Label::ResetForTests() {
    Cache() = TextCache{};
}

namespace {
const TestReset testReset{"Engine::Label", &Label::ResetForTests};
}  // namespace

void Label::Rebuild(int pixelSize, Vector2 boxPixels) {
    // Without colour tags the text renders white and takes its colour when drawn, so colour
    // changes and fades cost nothing.
    bool maybeColored = richText && text.find("<color=") != std::string::npos;
    // Box sizes count only when they can change the layout, and the colour only when tags may be
    // present. Resizing an unwrapped, unfitted label or fading any label therefore rebuilds
    // nothing.
    Key key{text,
            pixelSize,
            wordWrap || fitToBox ? static_cast<int>(std::lround(boxPixels.x)) : 0,
            fitToBox ? static_cast<int>(std::lround(boxPixels.y)) : 0,
            maybeColored ? color.WithAlpha(1) : Color::white(),
            bold,
            wordWrap,
            richText,
            fitToBox,
            minFontScale,
            maxLines,
            alignment};
    if (built_ && key == key_) return;
    key_ = key;
    built_ = true;
    bool colored = false;
    std::vector<TextRun> runs = richText ? TextLayout::ParseRich(text, color.WithAlpha(1), &colored)
                                         : std::vector<TextRun>{{text, Color::white()}};
    tintable_ = !colored;
    if (tintable_)
        for (TextRun& run : runs) run.color = Color::white();
    TextLayout::Fit fit{pixelSize, static_cast<float>(key.widthPixels), true};
    // The floor is a share of the wanted size: 40 pixels at a minFontScale of 0.7 may shrink to
    // 28.
    if (fitToBox)
        fit = TextLayout::FitBox(
            runs, pixelSize, static_cast<int>(std::lround(pixelSize * minFontScale)),
            {static_cast<float>(key.widthPixels), static_cast<float>(key.heightPixels)}, wordWrap,
            [this](std::string_view s, int size) { return TextRasterizer::Measure(s, size, bold); },
            [this](int size) { return TextRasterizer::LineHeight(size, bold); });
    shownPixelSize_ = fit.pixelSize;
    fits_ = fit.fits;
    const int wrapWidth = static_cast<int>(std::lround(fit.wrapWidth));
    // The shared key holds the size and wrap width after fitting, so labels with different boxes
    // can share a texture when the outcome is the same. Vertical alignment is left out because it
    // only moves the finished texture in TextRect.
    std::string cacheKey = key.text + '\x1f' + std::to_string(fit.pixelSize) + '/' + std::to_string(wrapWidth) +
                           '/' + std::to_string(HorizontalOf(alignment)) + (bold ? "b" : "r") +
                           (richText ? "t" : "p") + 'l' + std::to_string(maxLines);
    // Here the label's colour is baked into the texture, so it must be part of the key. Alpha is
    // left out since Draw applies it.
    if (!tintable_) {
        char rgb[16];
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", static_cast<int>(color.r * 255 + 0.5f),
                      static_cast<int>(color.g * 255 + 0.5f), static_cast<int>(color.b * 255 + 0.5f));
        cacheKey += rgb;
    }
    if (const Rendered* hit = Cache().Find(cacheKey)) {
        texture_ = hit->texture;
        textPixels_ = hit->size;
        return;
    }
    auto measure = [&](std::string_view s) { return TextRasterizer::Measure(s, fit.pixelSize, bold); };
    auto lines = TextLayout::Wrap(runs, static_cast<float>(wrapWidth), measure);
    if (maxLines > 0 && lines.size() > static_cast<size_t>(maxLines)) lines.resize(static_cast<size_t>(maxLines));
    // Counts cache misses only; both early returns above skip it.
    ++g_renderCount;
    texture_ = TextRasterizer::Render(lines, fit.pixelSize, bold, HorizontalOf(alignment), textPixels_);
    Cache().Put(cacheKey, {texture_, textPixels_});
}

// Text is rasterized at screen resolution: a fontSize of 32 on a canvas scaled by 1.5 renders at
// 48 pixels. The scale is kept to convert pixel results back to canvas units.
void Label::Layout() {
    RectTransform* rt = rectTransform();
    scale_ = CanvasScale(gameObject());
    const Vector2 box = rt ? Vector2{rt->rect().width, rt->rect().height} * scale_ : Vector2{};
    Rebuild(std::max(1, static_cast<int>(std::lround(fontSize * scale_))), box);
}

// Lays out first, so the answer follows the current text and rectangle without a prior Draw.
Vector2 Label::PreferredSize() {
    Layout();
    return textPixels_ / scale_;
}

float Label::ShownFontSize() const {
    return shownPixelSize_ / scale_;
}

// Y grows upwards, so upper alignment subtracts the text height from the top edge: 40 high in a
// 100 high rectangle starts at 60. Centred text larger than the rectangle sticks out equally on
// both sides.
Rect Label::TextRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt || !texture_) return {};
    const Rect r = rt->rect();
    const Vector2 size = textPixels_ / scale_;
    const int h = HorizontalOf(alignment), v = VerticalOf(alignment);
    const float x = h == 0 ? r.x : h == 1 ? r.x + (r.width - size.x) / 2 : r.x + r.width - size.x;
    const float y = v == 0 ? r.y + r.height - size.y : v == 1 ? r.y + (r.height - size.y) / 2 : r.y;
    return {x, y, size.x, size.y};
}

void Label::Draw(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect r = rt->rect();
    Matrix4 m = rt->WorldMatrix();
    // Off screen: not even the text is laid out.
    Vector2 lo = m.MultiplyPoint({r.x, r.y, 0}).xy(), hi = lo;
    // All four corners are needed because a rotated rectangle can have its extremes at any of
    // them.
    for (Vector3 p : {Vector3{r.x + r.width, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                      Vector3{r.x + r.width, r.y + r.height, 0}}) {
        Vector2 q = m.MultiplyPoint(p).xy();
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    Vector2 screen = ctx.screenSize();
    // Unwrapped text may run past its rectangle: allow a screen's width of slack sideways.
    float slack = wordWrap || fitToBox ? 0 : screen.x;
    if (hi.x < -slack || lo.x > screen.x + slack || hi.y < 0 || lo.y > screen.y) return;

    Layout();
    if (!texture_) return;
    // White text takes the full label colour here. Text with baked colours takes only the alpha,
    // or it would be tinted twice.
    Color c = tintable_ ? color : Color::white().WithAlpha(color.a);
    c.a *= ctx.alpha;
    ctx.DrawRect(m, TextRect(), texture_.get(), {0, 0, 1, 1}, c);
}

}  // namespace Engine
