#pragma once
// A vertical list that keeps only the cells in view: cells that scroll out are parked (inactive)
// and handed back to the data source for the next cell that scrolls in. The list's object is the
// viewport; it clips its cells with a RectMask. Scrolls by dragging, coasts a little, and stops at
// both ends. Lengths are canvas units (pixels at the 750-wide reference).
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class ScrollList;

class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    virtual int NumberOfCells() = 0;
    // Height of the cell.
    virtual float CellSize(int index) = 0;
    // The object showing cell `index`: the reusable cell set up again, or a new object when it is
    // null (or not of the kind needed). The list parents and places it.
    virtual GameObject* CellView(ScrollList& list, int index, GameObject* reusableCell) = 0;
};

class ScrollList : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollListDataSource* dataSource = nullptr;  // set with the scene
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // Fraction of the coasting speed kept after one second (0 = no coasting).
    float decelerationRate = 0.135f;

    // Distance scrolled from the top.
    float ScrollPosition() const { return scroll_; }
    // Clamped to the scrollable range.
    void SetScrollPosition(float position);
    float MaxScrollPosition() const;
    float ContentHeight() const { return contentHeight_; }
    float ViewportHeight() const;
    // Asks the data source again for the count and sizes and rebuilds the cells in view.
    void Reload(bool keepPosition = true);

    // The object holding the cells.
    GameObject* content() const { return content_; }
    // The cell object showing `index`, null when it is not in view.
    GameObject* CellAt(int index) const;
    int CellCount() const { return static_cast<int>(sizes_.size()); }
    // Cell objects the list owns right now, shown and parked.
    size_t CellObjectCount() const;
    // Top edge of the cell, measured from the top of the content.
    float CellOffset(int index) const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EnsureContent();
    void ScrollTo(float position);
    void LayoutContent();
    // Parks cells that left the view and fetches the ones that came in.
    void RefreshCells();
    void Park(GameObject* cell);
    void PlaceCell(GameObject* cell, int index);

    GameObject* content_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float contentHeight_ = 0;
    float scroll_ = 0;
    float velocity_ = 0;    // canvas units per second, positive = towards the end
    float lastScroll_ = 0;  // at the previous update, for the drag speed
    float lastViewport_ = -1;
    bool dragging_ = false;
    bool loaded_ = false;
    std::map<int, Ref<GameObject>> visible_;  // null entries: the source gave no cell
    std::vector<Ref<GameObject>> pool_;
};

}  // namespace Engine
