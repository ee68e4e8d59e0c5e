/*
 * Turns a scroll offset into a small set of live cells. Reload reads the count and heights from
 * the data source and builds the running offsets; from then on drags, coasting, resizes and the
 * setter all go through ScrollTo, which clamps the position, moves the content object and
 * refreshes the cells. RefreshCells parks cells that left the view before it fetches new ones, so
 * their objects can be offered again at once. Update measures the drag speed from the change in
 * offset between frames and spends it after release.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace Engine {

void ScrollList::Awake() {
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

void ScrollList::Start() {
    if (!loaded_) Reload(false);
}

void ScrollList::EnsureContent() {
    if (content_) return;
    content_ = scene()->CreateUIObject("content", gameObject());
    RectTransform* rt = content_->rectTransform();
    // Stretched across the viewport's top edge with the pivot on top, so the height grows
    // downwards and an anchored y of scroll_ lifts the content by that much.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
}

float ScrollList::ViewportHeight() const {
    const RectTransform* rt = rectTransform();
    return rt ? std::max(0.0f, rt->rect().height) : 0.0f;
}

float ScrollList::MaxScrollPosition() const {
    return std::max(0.0f, contentHeight_ - ViewportHeight());
}

float ScrollList::CellOffset(int index) const {
    return index >= 0 && index < CellCount() ? offsets_[index] : 0.0f;
}

GameObject* ScrollList::CellAt(int index) const {
    auto it = visible_.find(index);
    return it == visible_.end() ? nullptr : it->second.Get();
}

size_t ScrollList::CellObjectCount() const {
    size_t n = 0;
    for (auto& [i, ref] : visible_) n += ref.Get() != nullptr;
    for (auto& ref : pool_) n += ref.Get() != nullptr;
    return n;
}

void ScrollList::Reload(bool keepPosition) {
    EnsureContent();
    loaded_ = true;
    // Shown cells go to the pool first, so ScrollTo below has each index set up again instead of
    // keeping cells made from the old data.
    for (auto& [i, ref] : visible_)
        if (GameObject* cell = ref.Get()) Park(cell);
    visible_.clear();

    int n = dataSource ? dataSource->NumberOfCells() : 0;
    if (n < 0) {
        Log::Warning("ScrollList ", gameObject()->Path(), ": negative cell count ", n, ", showing none");
        n = 0;
    }
    sizes_.assign(n, 0);
    offsets_.assign(n, 0);
    float y = paddingTop;
    for (int i = 0; i < n; ++i) {
        float size = dataSource->CellSize(i);
        // A negative or non-finite height would upset the ascending offsets that the binary
        // searches in RefreshCells rely on.
        if (!std::isfinite(size) || size < 0) {
            Log::Warning("ScrollList ", gameObject()->Path(), ": cell ", i, " has size ", size, ", using 0");
            size = 0;
        }
        sizes_[i] = size;
        // With paddingTop 10, spacing 5 and heights 100 and 50, the offsets are 10 and 115 and y
        // ends at 165, because the last cell adds no spacing.
        offsets_[i] = y;
        y += size + (i + 1 < n ? spacing : 0);
    }
    contentHeight_ = y + paddingBottom;
    if (!keepPosition) velocity_ = 0;
    ScrollTo(keepPosition ? scroll_ : 0);
    // Keeps the jump made by a reload from being read as drag speed in the next Update.
    lastScroll_ = scroll_;
}

void ScrollList::SetScrollPosition(float position) {
    velocity_ = 0;
    ScrollTo(position);
}

void ScrollList::ScrollTo(float position) {
    scroll_ = Mathf::Clamp(std::isfinite(position) ? position : 0.0f, 0.0f, MaxScrollPosition());
    LayoutContent();
    RefreshCells();
}

void ScrollList::LayoutContent() {
    if (!content_) return;
    RectTransform* rt = content_->rectTransform();
    rt->sizeDelta = {rt->sizeDelta.x, contentHeight_};
    rt->SetAnchoredPosition({rt->anchoredPosition().x, scroll_});
}

void ScrollList::RefreshCells() {
    if (!dataSource || !content_) return;
    const int n = CellCount();
    const float top = scroll_, bottom = scroll_ + ViewportHeight();
    // Cells in view: bottom edge below the view's top, top edge above the view's bottom.
    int first =
        static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), top) - offsets_.begin()) - 1;
    // With offsets 0, 100, 200, heights of 90 and top at 95, the search gives cell 0; it ends at
    // 90, above the view, so the loop below moves on to cell 1.
    first = std::max(first, 0);
    while (first < n && offsets_[first] + sizes_[first] <= top) ++first;
    // A cell that starts exactly at the bottom edge is left out. With no cells this is -1, and the
    // fetch loop does not run.
    const int last =
        static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), bottom) - offsets_.begin()) - 1;

    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (GameObject* cell = it->second.Get()) Park(cell);
        it = visible_.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        // An entry counts even when it is null, so a source that gave no cell is not asked again
        // until the index leaves the view or the list reloads.
        if (sizes_[i] <= 0 || visible_.count(i)) continue;
        GameObject* reusable = nullptr;
        // Pool entries whose reference has become null are dropped on the way to a usable one.
        while (!reusable && !pool_.empty()) {
            reusable = pool_.back().Get();
            pool_.pop_back();
        }
        GameObject* cell = dataSource->CellView(*this, i, reusable);
        // A cell the source declined returns to the back of the pool and is the first one offered
        // for the next index.
        if (reusable && cell != reusable) pool_.push_back(reusable);
        visible_[i] = cell;
        if (!cell) {
            Log::Error("ScrollList ", gameObject()->Path(), ": the data source gave no cell for ", i);
            continue;
        }
        if (cell->parent() != content_) cell->SetParent(content_, false);
        PlaceCell(cell, i);
        cell->SetActive(true);
    }
}

void ScrollList::Park(GameObject* cell) {
    cell->SetActive(false);
    pool_.push_back(cell);
}

void ScrollList::PlaceCell(GameObject* cell, int index) {
    RectTransform* rt = cell->rectTransform();
    if (!rt) {
        Log::Error("ScrollList ", gameObject()->Path(), ": cell ", index, " is not an interface object");
        return;
    }
    // Only the vertical placement is the list's; the cell keeps its horizontal layout.
    rt->anchorMin.y = rt->anchorMax.y = 1;
    // With anchor and pivot at the top, the anchored y is the cell's top edge: an offset of 115
    // becomes -115.
    rt->pivot.y = 1;
    rt->sizeDelta.y = sizes_[index];
    rt->SetAnchoredPosition({rt->anchoredPosition().x, -offsets_[index]});
}

void ScrollList::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = 0;
}

void ScrollList::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
    lastScroll_ = scroll_;
}

void ScrollList::OnDrag(PointerEventData& e) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float from = Canvas::ScreenToLocal(rt, e.position - e.delta).y;
    const float to = Canvas::ScreenToLocal(rt, e.position).y;
    // Moving the finger up pulls the content up, towards the end of the list.
    ScrollTo(scroll_ + (to - from));
}

void ScrollList::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollList::Update() {
    if (!loaded_) return;
    const float dt = Time::unscaledDeltaTime;
    // lastViewport_ starts at -1, which no height can equal, so the first pass after loading lays
    // out again; later passes do so only when the height changed.
    if (ViewportHeight() != lastViewport_) {
        lastViewport_ = ViewportHeight();
        ScrollTo(scroll_);
    }
    if (dragging_) {
        // Blends in the newest speed: at dt 0.02 it weighs 0.2, and from 0.1 on it replaces the
        // old one. Holding still therefore lets the speed fade before release.
        if (dt > 0) velocity_ = Mathf::Lerp(velocity_, (scroll_ - lastScroll_) / dt, std::min(1.0f, dt * 10));
    } else if (velocity_ != 0 && dt > 0) {
        ScrollTo(scroll_ + velocity_ * dt);
        velocity_ *= decelerationRate > 0 ? std::pow(decelerationRate, dt) : 0.0f;
        if (std::fabs(velocity_) < 1 || scroll_ <= 0 || scroll_ >= MaxScrollPosition()) velocity_ = 0;
    }
    lastScroll_ = scroll_;
}

}  // namespace Engine
