/*
 * Puts a caption in the roomiest band around the highlight's hole. One HighlightUIText registers
 * itself as the shared instance and lends its template; Show builds the text object under the
 * overlay on the first call and finds it again by name later. The band sizes are read from the
 * overlay once per call, so the highlight must be up before Show runs.
 */
#include "src/studio/highlight/HighlightUIText.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "src/studio/highlight/HighlightUI.h"

namespace OmbrelStudio::UI::Highlight {

void HighlightUIText::Awake() { instance_ = this; }

void HighlightUIText::OnDestroy() {
    // A newer caption may have taken the slot in its own Awake, and destroying the older one must
    // not clear it.
    if (instance_.Get() == this) instance_.Reset();
}

void HighlightUIText::Show(const std::string& text) {
    HighlightUIText* self = instance();
    HighlightUI* overlay = HighlightUI::Instance();
    if (!self || !overlay) return;
    Engine::GameObject* object = overlay->gameObject()->Find("text");
    if (!object) {
        if (!self->textTemplate) return self->LogWarn("no caption template.");
        object = self->scene()->Instantiate(self->textTemplate, overlay->gameObject());
        if (!object) return;
        object->name = "text";
    }
    auto* label = object->GetComponentInChildren<Engine::Label>(true);
    if (!label) return self->LogWarn("the caption template has no label.");
    label->text = text;

    const Padding& p = overlay->padding();
    const float T = p.top, R = p.right, L = p.left, B = p.bottom;
    const float W = Engine::RawInput::screenSize.x, H = Engine::RawInput::screenSize.y;
    Engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};

    Engine::Vector2 position, size;
    const float side = std::max(L, R) * (2 * std::min(T, B) + (H - T - B));
    const float vertical = std::max(T, B) * (2 * std::min(L, R) + (W - L - R));
    // Compares areas centred on the hole. On a 1000 x 2000 screen with T 1500, B 300 and L = R =
    // 400, side is 400 * 800 = 320000 and vertical 1500 * 1000 = 1500000, so the caption goes
    // above, centred at (0, 250) and sized 600 x 1500. A tie goes to the vertical bands.
    if (side > vertical) {
        const bool leftBand = L >= R;
        position = {leftBand ? -(W - L) / 2 : (W - R) / 2, (B - T) / 2};
        label->alignment = leftBand ? Engine::TextAnchor::MiddleRight : Engine::TextAnchor::MiddleLeft;
        size = {std::max(L, R), std::min(T, B) + (H - T - B)};
    } else {
        const bool topBand = T >= B;
        position = {(L - R) / 2, topBand ? (H - T) / 2 : -(H - B) / 2};
        label->alignment = topBand ? Engine::TextAnchor::LowerCenter : Engine::TextAnchor::UpperCenter;
        size = {(W - L - R) + std::min(L, R), std::max(T, B)};
    }
    // Worked out in screen pixels; the overlay lays out in canvas units.
    const float scale = overlay->canvas ? overlay->canvas->scaleFactor() : 1.0f;
    rect->SetAnchoredPosition(position / scale);
    rect->sizeDelta = size / scale;
}

}  // namespace OmbrelStudio::UI::Highlight
