/*
 * Checks that a scroll list shows a long run of cells with only a handful of cell objects, and
 * that it handles drags, taps and faulty data sources. The fixture puts the list on a viewport and
 * gives it a data source that records which index each cell object was last asked to show. The
 * list loads on its first tick, so the tests that scroll or touch it tick once before doing so. A
 * shared check then compares the cells, their places on screen and the recorded indexes with the
 * scroll position.
 */
#include <gtest/gtest.h>

#include <map>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"

using namespace InputTest;

namespace {

// Cells of 100 units; each cell object remembers which index it shows.
struct Source : ScrollListDataSource {
    Scene* scene = nullptr;
    int count = 100;
    int created = 0;
    // Overwritten whenever a cell object is reused, so an entry tells what the object shows now,
    // not what it was created for.
    std::map<const GameObject*, int> shows;
    // While this is null, cells get no probe. Probes are added only when a cell is created, so a
    // test that wants pointer events must set this before the first tick.
    std::vector<std::string>* log = nullptr;

    int NumberOfCells() override { return count; }
    float CellSize(int) override { return 100; }
    // A null reusable means that a new object is needed, and only then is one created and counted;
    // otherwise the same object is relabelled. That makes the count a measure of how well the list
    // recycles.
    GameObject* CellView(ScrollList&, int index, GameObject* reusable) override {
        GameObject* cell = reusable;
        if (!cell) {
            cell = scene->CreateUIObject("cell");
            cell->AddComponent<Image>();
            if (log) cell->AddComponent<Probe>(log);
            ++created;
        }
        shows[cell] = index;
        return cell;
    }
};

struct InputScrollList : InputFixture {
    Source source;
    ScrollList* list = nullptr;

    InputScrollList() {
        source.scene = &scene;
        // A 400-unit viewport from y = 300 to 700, full width.
        GameObject* viewport = scene.CreateUIObject("list", canvasObject);
        viewport->rectTransform()->Place({0, 0}, {0, 300}, {750, 400}, {0, 0});
        viewport->AddComponent<Image>();
        list = viewport->AddComponent<ScrollList>();
        list->dataSource = &source;
    }

    // Every shown cell sits at its index's place, and the view is covered.
    void ExpectCellsMatchScroll() {
        const float top = list->ScrollPosition();
        for (int i = 0; i < list->CellCount(); ++i) {
            GameObject* cell = list->CellAt(i);
            // Both comparisons are strict, so a cell that only touches an edge is out of view: at
            // scroll 0 cells 0 to 3 show, and cell 4, which starts at 400, must be null.
            const bool inView = i * 100 + 100 > top && i * 100 < top + 400;
            ASSERT_EQ(cell != nullptr, inView) << "cell " << i << " at scroll " << top;
            if (!cell) continue;
            EXPECT_TRUE(cell->activeInHierarchy());
            EXPECT_EQ(source.shows[cell], i);
            // Screen top of the cell: the viewport top (700) plus the scroll, minus the offset.
            EXPECT_NEAR(Canvas::ScreenRectOf(cell->rectTransform()).max().y, 700 + top - i * 100, 1e-2f);
        }
    }
};

TEST_F(InputScrollList, RecyclesCellsWhileScrolling) {
    Tick();  // Start loads the list
    EXPECT_EQ(list->CellCount(), 100);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 10000);
    EXPECT_FLOAT_EQ(list->MaxScrollPosition(), 9600);
    ExpectCellsMatchScroll();
    EXPECT_EQ(list->CellObjectCount(), 4u);

    // Steps of 37 mostly leave the viewport edges cutting through cells, so five show instead of
    // four. The last step asks for 9694, beyond the maximum of 9600, which tests the clamp.
    for (float p = 0; p <= 9700; p += 37) {
        list->SetScrollPosition(p);
        ExpectCellsMatchScroll();
        ASSERT_LE(list->CellObjectCount(), 6u) << "at " << p;
    }
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 9600) << "clamped at the end";
    EXPECT_LE(source.created, 6);
    EXPECT_NE(list->gameObject()->GetComponent<RectMask>(), nullptr) << "partly shown cells are clipped";
}

TEST_F(InputScrollList, ReloadKeepsOrResetsThePosition) {
    Tick();
    list->SetScrollPosition(1234);
    list->Reload();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1234);
    ExpectCellsMatchScroll();
    // Ten cells make 1000 units, so the largest position is 1000 - 400 = 600 and 1234 has to be
    // pulled back.
    source.count = 10;
    list->Reload();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 600) << "fewer cells: kept as far as they reach";
    ExpectCellsMatchScroll();
    list->Reload(false);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    source.count = 0;
    list->Reload();
    EXPECT_EQ(list->CellAt(0), nullptr);
    // Cell objects may stay under the content for later use, but an active one would show up in an
    // empty list.
    for (GameObject* cell : list->content()->children()) EXPECT_FALSE(cell->activeSelf());
    EXPECT_LE(source.created, 6);
}

TEST_F(InputScrollList, DragScrollsCoastsAndStopsAtTheEnds) {
    Tick();
    Drag({375, 400}, {375, 600}, 4);  // finger up: towards the end of the list
    const float afterDrag = list->ScrollPosition();
    EXPECT_GE(afterDrag, 200 - 1e-3f);
    Tick(300);
    const float coasted = list->ScrollPosition();
    EXPECT_GT(coasted, afterDrag + 10) << "a quick flick coasts on";
    // One more tick without movement shows that the coasting had ended and was not just caught
    // midway.
    Tick();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), coasted) << "and then stops";
    ExpectCellsMatchScroll();

    // Held still before release: no coasting.
    list->SetScrollPosition(500);
    // The finger moves 100 units and then rests before release, so its speed must be forgotten:
    // 500 + 100 = 600 with nothing added.
    Down({375, 400});
    Tick();
    MoveTo({375, 500});
    Tick(41);
    Up({375, 500});
    Tick(30);
    EXPECT_NEAR(list->ScrollPosition(), 600, 1);

    list->SetScrollPosition(100);
    // Moving 340 units down from position 100 leads to -240, so the list must come to rest at
    // exactly 0.
    Drag({375, 650}, {375, 310}, 4);  // pulled down past the top
    Tick(60);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
}

TEST_F(InputScrollList, CellsTakeTapsButADragGoesToTheList) {
    source.log = &log;
    Tick();
    Tap({375, 650});  // cell 0 spans y 600..700
    ASSERT_FALSE(log.empty());
    EXPECT_NE(std::find(log.begin(), log.end(), "cell.Click"), log.end());
    log.clear();
    Drag({375, 450}, {375, 550}, 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cell.Click"), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "cell.Up"), log.end())
        << "the press ended when the list took it";
    EXPECT_GE(list->ScrollPosition(), 100);
    // Cell 4 now reaches from 350 down to 250, half below the viewport's bottom edge at 300.
    list->SetScrollPosition(50);
    ASSERT_NE(list->CellAt(4), nullptr);
    log.clear();
    // y 280 lies inside cell 4 but below the viewport, while y 320 lies inside both, so only the
    // clipping separates the two taps.
    Tap({375, 280});
    EXPECT_EQ(log, (std::vector<std::string>{"cell.Deselect"})) << "the clipped part takes no taps";
    Tap({375, 320});
    EXPECT_NE(std::find(log.begin(), log.end(), "cell.Click"), log.end());
}

TEST_F(InputScrollList, BadAnswersFromTheSourceAreReported) {
    // Cell 1 answers with a negative size, which must count as zero: 100 + 0 + 100 gives the
    // height of 200. Only cells 0 and 2 are then reported as missing.
    struct Bad : ScrollListDataSource {
        int NumberOfCells() override { return 3; }
        float CellSize(int i) override { return i == 1 ? -5.0f : 100.0f; }
        GameObject* CellView(ScrollList&, int, GameObject*) override { return nullptr; }
    } bad;
    std::vector<std::string> problems;
    auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) problems.emplace_back(line);
    });
    list->dataSource = &bad;
    list->Reload(false);
    // The old sink goes back before the checks, because a failed ASSERT leaves the test at once
    // and the lambda refers to a local vector.
    Log::SetSink(old);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 200);
    EXPECT_EQ(list->CellObjectCount(), 0u);
    ASSERT_EQ(problems.size(), 3u) << "one size, two missing cells";
    EXPECT_NE(problems[0].find("size"), std::string::npos);
}

}  // namespace
