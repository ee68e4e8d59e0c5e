/*
 * Walks the canvases in drawing order and sorts what it meets into labels, buttons, opaque images
 * and pictures, each with its screen rectangle and a running number. That number is the shared
 * measure of what lies above what: a later number is drawn over an earlier one. Only when the walk
 * is complete are the lists judged, since whether an element is hidden depends on everything drawn
 * after it. The judging first drops hidden elements, then tests each label on its own, and last
 * compares pairs for overlaps.
 */
#include "app/automation/LookCheck.h"

#include <algorithm>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/Button.h"
#include "src/core/UiBuilder.h"

namespace Tavorin::App {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

namespace {

// Pixels of slack before a rectangle counts as running past another or over it.
constexpr float kSlack = 1.5f;
// A picture at least this opaque over at least this much of the screen hides what is under it,
// and so does an opaque one over the whole of an element.
constexpr float kCoverAlpha = 0.4f;
// A share of the screen's area: on a 1000 by 2000 screen a cover needs at least 1,800,000 square
// pixels.
constexpr float kCoverShare = 0.9f;
// Compared with the image's own alpha times the alpha inherited in the walk, so a solid image in a
// half-faded group (1.0 * 0.5) does not count as opaque.
constexpr float kOpaque = 0.9f;

// One collected component. Components of the same object share its order, so none of them counts
// as drawn over another.
struct Element {
    GameObject* object;
    Rect screen;  // axis-aligned, pixels
    size_t order;
};

// Carries all four corners through the world matrix and takes their extremes, because a rotated
// rectangle no longer has its corners at the ends of one diagonal. A 100 by 100 square turned by
// 45 degrees yields a box about 141 wide.
Rect ScreenBounds(const GameObject* object, const Rect& local) {
    const Engine::Matrix4 m = object->rectTransform()->WorldMatrix();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y},
                      Vector2{local.x, local.y + local.height}, Vector2{local.x + local.width, local.y + local.height}}) {
        const Vector2 p = m.MultiplyPoint({c.x, c.y, 0}).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The slack applies to each side in the unit of the rectangles given: pixels for screen bounds,
// the object's own units when a label's text is held against its box.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The shared area must exceed the slack both ways, so neighbours that touch along a strip one
// pixel wide are not reported.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Engine::CanvasWalk::Intersect(a, b);
    return both.width > kSlack && both.height > kSlack;
}

// True when one object is the other or an ancestor of it, whichever way round they are given. A
// caption on its own button's background would otherwise count as an overlap.
bool Related(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = a; o; o = o->parent())
        if (o == b) return true;
    for (const GameObject* o = b; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Pictures flying across the screen (a coin on its way to the counter) pass over other elements
// on purpose.
bool InFlight(const GameObject* object) {
    // The tag may sit on any ancestor, so tagging the root of a flying group exempts its children
    // too.
    for (const GameObject* o = object; o; o = o->parent())
        if (o->tag == kFlightTag) return true;
    return false;
}

// Keeps a fault to a readable line: text over 40 bytes is cut to its first 40 and gets three dots.
std::string Quoted(const std::string& text) {
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

}  // namespace

std::vector<std::string> LookFaults(const Engine::Scene& scene) {
    const Vector2 screenSize = Engine::RawInput::screenSize;
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    std::vector<Element> labels, buttons, opaque, pictures;
    std::vector<std::string> faults;
    // Numbers start at 1 for the first visited object, so a coveredBelow of 0 hides nothing.
    size_t order = 0, coveredBelow = 0;

    auto visit = [&](GameObject* object, float alpha, const std::optional<Rect>& clip) {
        if (!object->rectTransform() || InFlight(object)) return;
        ++order;
        for (auto& component : object->components()) {
            if (!component->enabled()) continue;
            if (auto* image = dynamic_cast<Engine::Image*>(component.get())) {
                const Rect r = ScreenBounds(object, object->rectTransform()->rect());
                const float a = alpha * image->color.a;
                // A clipped image never counts as a screen cover, as its rectangle may be larger
                // than what is drawn. Later covers overwrite earlier ones, leaving the topmost. A
                // dimmer with alpha 0.5 in an unfaded group passes the 0.4 limit.
                if (a >= kCoverAlpha && r.width * r.height >= kCoverShare * screen.width * screen.height && !clip)
                    coveredBelow = order;
                // A picture has clear parts around it: it covers nothing whole, but hides a word
                // it is drawn over.
                const bool picture = image->sprite && image->sprite->name.starts_with("emoji:");
                if (picture && a >= kCoverAlpha)
                    pictures.push_back({object, clip ? Engine::CanvasWalk::Intersect(r, *clip) : r, order});
                else if (a >= kOpaque)
                    opaque.push_back({object, r, order});
            } else if (auto* label = dynamic_cast<Engine::Label*>(component.get())) {
                // A label faded to under 5 percent is taken as not visible, so texts fading in or
                // out raise no faults.
                if (alpha * label->color.a < 0.05f) continue;
                label->Layout();
                Rect text = ScreenBounds(object, label->TextRect());
                // Only the part left by the clip takes part in the overlap tests, so a row
                // scrolled out of its list does not collide with what is beside the list.
                if (clip) text = Engine::CanvasWalk::Intersect(text, *clip);
                labels.push_back({object, text, order});
            } else if (dynamic_cast<Button*>(component.get())) {
                Rect r = ScreenBounds(object, object->rectTransform()->rect());
                if (clip) r = Engine::CanvasWalk::Intersect(r, *clip);
                buttons.push_back({object, r, order});
            }
        }
    };
    for (Engine::Canvas* canvas : Engine::Canvas::DrawOrder(&scene)) {
        canvas->rootCanvas()->Refresh();
        Engine::CanvasWalk::WalkCanvas(canvas, true, visit);
    }
    // Hidden means either numbered before the last screen cover, or wholly inside an unrelated
    // opaque image drawn later. With coveredBelow at 20 an element numbered 12 is out, while 20
    // itself, the cover's own object, stays in.
    auto seen = [&](const Element& e) {
        if (e.order < coveredBelow) return false;
        for (const Element& cover : opaque)
            if (cover.order > e.order && Inside(e.screen, cover.screen) && !Related(cover.object, e.object))
                return false;
        return true;
    };

    for (const Element& e : labels) {
        if (!seen(e)) continue;
        auto* label = e.object->GetComponent<Engine::Label>();
        const std::string where = e.object->Path() + ": ";
        // An empty or untranslated text ends the checks for this label, as its size would say
        // nothing useful.
        if (label->text.empty()) {
            faults.push_back(where + "empty text");
            continue;
        }
        if (label->text.find("<err-localization>") != std::string::npos) {
            faults.push_back(where + "missing translation");
            continue;
        }
        // Fit is judged in the object's own coordinates, before scale, rotation and clipping, so a
        // popup caught while scaling up gives the same answer as at full size.
        const Rect box = e.object->rectTransform()->rect();
        if (!label->FitsBox() || !Inside(label->TextRect(), box))
            faults.push_back(where + Quoted(label->text) + " does not fit its box");
        // A width of zero means the clip left nothing of the label, so there is nothing to run off
        // the screen.
        if (e.screen.width > 0 && !Inside(e.screen, screen))
            faults.push_back(where + Quoted(label->text) + " runs off the screen");
    }
    // Tests each pair once: 4 labels make 6 pairs. The lists are in visiting order, so b is never
    // drawn before a and is the one named as lying over the other.
    auto overlaps = [&](const std::vector<Element>& list, const char* what, auto skip) {
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j) {
                const Element &a = list[i], &b = list[j];
                if (!seen(a) || !seen(b) || Related(a.object, b.object) || skip(a, b)) continue;
                if (Overlap(a.screen, b.screen))
                    faults.push_back(b.object->Path() + ": " + what + " over " + a.object->Path());
            }
    };
    // A label drawn twice, offset, is its own shadow.
    overlaps(labels, "label", [](const Element& a, const Element& b) {
        return a.object->parent() == b.object->parent() &&
               a.object->GetComponent<Engine::Label>()->text == b.object->GetComponent<Engine::Label>()->text;
    });
    overlaps(buttons, "button", [](const Element&, const Element&) { return false; });
    // A picture drawn over a word hides it.
    for (const Element& picture : pictures)
        for (const Element& label : labels)
            if (picture.order > label.order && seen(picture) && seen(label) &&
                !Related(picture.object, label.object) && Overlap(picture.screen, label.screen))
                faults.push_back(picture.object->Path() + ": picture over " + label.object->Path());
    // Label faults come first, then overlapping labels, overlapping buttons and pictures over
    // words; a caller that shows only the first entry depends on this order.
    return faults;
}

}  // namespace Tavorin::App
