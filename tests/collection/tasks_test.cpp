/*
 * Checks the tasks from their data files to their rows on screen. Finished animals mark parts of
 * animal tasks as done, and each part is kept as a stored value. Formula tasks instead compare a
 * stored count of completed tasks with their own threshold. A claim pays a done task once, in
 * coins or with a formula, and raises that same count, so animal tasks lead on to formula tasks.
 * The task lists are shared static state, which the fixture loads anew before each test.
 */
#include "engine/ui/Label.h"
#include "src/collection/Task.h"
#include "src/collection/TaskManager.h"
#include "src/lab/FormulaData.h"
#include "src/progress/PrefKeys.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {
namespace {

using Data::AnimalTaskData;
using Data::AnimalType;
using Managers::DataManager;
using Managers::LevelManager;
using Data::FormulaData;
using Data::TaskData;
using Managers::TaskManager;

struct TasksTest : GameFixture {
    TasksTest() {
        scene->CreateObject("localization")->AddComponent<Strings>(std::vector<std::string>{"English", "French", "German"});
        // Formulas are loaded before the tasks, since some tasks pay out a formula that has to be
        // found by then.
        LevelManager::Initialize();
        TaskManager::Initialize();
    }

    // Fills in just the two fields that the sub-task rules compare, the name and the species.
    FormulaData Made(const char* name, AnimalType type) {
        FormulaData f;
        f.name = name;
        f.animalType = type;
        return f;
    }

    // A row with every part the display touches.
    Screens::Elements::Task* Row() {
        Engine::GameObject* row = scene->CreateUIObject("task");
        auto* task = row->AddComponent<Screens::Elements::Task>();
        // Each part becomes a child of the row with its own Label, because the row writes its
        // texts there and one test reads a label's colour.
        auto part = [&](const char* name) {
            Engine::GameObject* o = scene->CreateUIObject(name, row);
            o->AddComponent<Engine::Label>();
            return o;
        };
        task->completeCheck = part("done")->AddComponent<Node>();
        task->taskText = part("title")->AddComponent<Text>();
        task->rewardText = part("reward")->AddComponent<Text>();
        task->coinImage = part("coin")->AddComponent<Node>();
        task->formulaImageRare = part("rare")->AddComponent<Node>();
        task->formulaImageSpecial = part("special")->AddComponent<Node>();
        task->formulaText = part("formula")->AddComponent<Text>();
        return task;
    }
};

TEST_F(TasksTest, ShippedTasksLoadIntoAnimalAndFormulaLists) {
    ASSERT_EQ(TaskManager::taskDatas.size(), 4u);
    ASSERT_EQ(TaskManager::formulaTaskDatas.size(), 2u);
    EXPECT_EQ(TaskManager::taskDatas[0].taskId, "task_two_kittens");
    EXPECT_EQ(TaskManager::formulaTaskDatas[0].formulaType, TaskData::RewardType::Rare);
    // A formula task whose reward cannot be found would have nothing to pay, so each shipped one
    // must lead to a real formula.
    for (const TaskData& task : TaskManager::formulaTaskDatas)
        EXPECT_NE(task.formulaReward(), nullptr) << task.taskId;
    for (const TaskData& task : TaskManager::taskDatas) EXPECT_NE(Strings::Get(task.title), Strings::MissingText);
}

TEST_F(TasksTest, WhichMadeAnimalCountsForASubTask) {
    // The first four fields after the description are the sub-task's demand, the next two the
    // animal that was made, and the last the expected answer.
    struct Case {
        const char* what;
        bool requireName;
        const char* name;
        bool requireType;
        AnimalType type;
        const char* madeName;
        AnimalType madeType;
        bool counts;
    };
    const Case cases[] = {
        {"a required name ignores the species", true, "Baby Hamster", true, AnimalType::Dog, "Baby Hamster",
         AnimalType::Hamster, true},
        {"the species is not enough when a name is required", true, "Baby Hamster", true, AnimalType::Dog,
         "Puppy", AnimalType::Dog, false},
        {"a required species", false, "", true, AnimalType::Cat, "Manx kitty", AnimalType::Cat, true},
        {"another species", false, "", true, AnimalType::Cat, "Puppy", AnimalType::Dog, false},
        {"no requirement: any animal", false, "", false, AnimalType::None, "Fawn", AnimalType::Deer, true},
    };
    for (const Case& c : cases) {
        const AnimalTaskData sub{c.requireName, c.name, c.requireType, c.type};
        EXPECT_EQ(sub.Matches(Made(c.madeName, c.madeType)), c.counts) << c.what;
    }

    TaskData& kittens = TaskManager::taskDatas[0];
    // The second argument picks the part to check. A match stores 1 under that part's key, while a
    // part index outside the task is refused.
    EXPECT_FALSE(kittens.CheckTask(Made("Puppy", AnimalType::Dog), 0));
    EXPECT_TRUE(kittens.CheckTask(Made("Manx kitty", AnimalType::Cat), 0));
    EXPECT_FALSE(kittens.CheckTask(Made("Manx kitty", AnimalType::Cat), 7));  // no such part
    EXPECT_EQ(Engine::Prefs::GetInt(PrefKeys::TaskPart("task_two_kittens", 0)), 1);
    EXPECT_FALSE(kittens.IsDoneAll());
    // The first kitten filled only part 0. The task is done once part 1 is stored too.
    kittens.CheckTask(Made("Royal Kitty", AnimalType::Cat), 1);
    EXPECT_TRUE(kittens.IsDoneAll());
}

// A finished animal, reported through the hub, counts for one open part of each task it fits.
TEST_F(TasksTest, AFinishedAnimalCountsOncePerTask) {
    // Loading the tasks does not connect them to the events, so without this call a finished
    // animal would count for nothing.
    TaskManager::Subscribe();
    FormulaData* kitty = LevelManager::FindFormula("Manx kitty");
    ASSERT_NE(kitty, nullptr);
    // The finish event carries no animal. The current level name tells which formula was
    // completed.
    LevelManager::currentLevelName = kitty->name;
    Events::OnFinishState();
    TaskData& kittens = TaskManager::taskDatas[0];
    TaskData& anyThree = TaskManager::taskDatas[3];
    EXPECT_EQ(kittens.DoneCount(), 1);
    EXPECT_EQ(anyThree.DoneCount(), 1);
    // Counting is per task: the kitty fills one part in each of two tasks here and none in the
    // hamster task.
    EXPECT_EQ(TaskManager::taskDatas[1].DoneCount(), 0) << "a hamster task";
    Events::OnFinishState();
    EXPECT_TRUE(kittens.IsDoneAll());
    EXPECT_EQ(anyThree.DoneCount(), 2);
    // A claimed task counts nothing more.
    Events::OnFinishState();
    // Three finishes have filled all three parts, so the claim succeeds.
    ASSERT_TRUE(TaskManager::Claim(anyThree));
    // Reopens part 1 by hand. The next finish would fill it if the claim did not shut the task out
    // of counting.
    Engine::Prefs::DeleteKey(PrefKeys::TaskPart("task_any_three", 1));
    Events::OnFinishState();
    EXPECT_FALSE(anyThree.IsDoneTask(1));
}

TEST_F(TasksTest, DoneRulesOfFormulaTasksAndEmptyTasks) {
    // Seven completed tasks reach the rare threshold of 6 but not the special one of 10.
    TaskManager::SetCompletedTask(7);
    EXPECT_EQ(Engine::Prefs::GetInt("completed_task_num"), 7);
    EXPECT_TRUE(TaskManager::formulaTaskDatas[0].IsDoneAll());   // rare: 6
    EXPECT_FALSE(TaskManager::formulaTaskDatas[1].IsDoneAll());  // special: 10
    // Marked as a formula task but given no formula type, it has no threshold to reach and must
    // not count as done.
    TaskData none;
    none.isFormulaTask = true;
    EXPECT_FALSE(none.IsDoneAll());
    TaskData empty;  // an animal task with nothing to make is never done, so never paid
    EXPECT_FALSE(empty.IsDoneAll());
}

TEST_F(TasksTest, RowsShowTitleCounterAndReward) {
    auto* row = Row();
    row->SetData(&TaskManager::taskDatas[1]);  // one sub-task: no counter
    EXPECT_EQ(row->taskText->GetValue(), "Grow a Baby Hamster");
    EXPECT_EQ(row->rewardText->GetValue(), "+ 100");
    EXPECT_FALSE(row->formulaText->gameObject()->activeSelf());
    EXPECT_FALSE(row->completeCheck->gameObject()->activeSelf());

    // Only the second part is marked. The counter shows how many parts are done, not which, so it
    // reads 1/2.
    TaskManager::taskDatas[0].DoneTask(1);
    row->SetData(&TaskManager::taskDatas[0]);
    EXPECT_EQ(row->taskText->GetValue(), "Grow two kittens <color=green>(1/2)</color>");

    TaskManager::SetCompletedTask(7);
    auto* special = Row();
    special->SetData(&TaskManager::formulaTaskDatas[1]);
    EXPECT_EQ(special->taskText->GetValue(), "Complete 10 tasks <color=green>(7/10)</color>");
    EXPECT_EQ(special->formulaText->GetValue(), "SPECIAL");
    // Colour channels run from 0 to 1, so 217 out of 255 is written as a fraction.
    EXPECT_EQ(special->formulaText->GetComponent<Engine::Label>()->color, Engine::Color(1, 217 / 255.0f, 0, 1));
    EXPECT_FALSE(special->formulaImageRare->gameObject()->activeSelf());
    EXPECT_FALSE(special->coinImage->gameObject()->activeSelf());
    EXPECT_FALSE(special->rewardText->gameObject()->activeSelf());

    auto* rare = Row();
    rare->SetData(&TaskManager::formulaTaskDatas[0]);
    // The counter is not capped at the threshold: with 7 completed tasks a goal of 6 reads 7/6,
    // and the check mark shows.
    EXPECT_EQ(rare->taskText->GetValue(), "Complete 6 tasks <color=green>(7/6)</color>");
    EXPECT_FALSE(rare->formulaImageSpecial->gameObject()->activeSelf());
    EXPECT_TRUE(rare->completeCheck->gameObject()->activeSelf());
}

TEST_F(TasksTest, AClaimPaysADoneTaskOnce) {
    DataManager::SetCoin(50);
    TaskData& hamster = TaskManager::taskDatas[1];
    // Refused without a payment, which the balance further down confirms: 50 plus a single 100
    // gives 150.
    EXPECT_FALSE(TaskManager::Claim(hamster));  // not done yet
    hamster.CheckTask(Made("Baby Hamster", AnimalType::Hamster), 0);
    EXPECT_TRUE(TaskManager::Claim(hamster));
    EXPECT_FALSE(TaskManager::Claim(hamster));
    EXPECT_EQ(DataManager::Coin(), 150);
    EXPECT_TRUE(hamster.IsClaimed());
    // The claim itself raises the count of completed tasks that formula tasks depend on.
    EXPECT_EQ(TaskManager::CompletedTask(), 1);

    // Exactly 6 is enough for the rare task, so the threshold is inclusive.
    TaskManager::SetCompletedTask(6);
    TaskData& rare = TaskManager::formulaTaskDatas[0];
    ASSERT_FALSE(rare.formulaReward()->IsActivate());
    EXPECT_TRUE(TaskManager::Claim(rare));
    EXPECT_TRUE(rare.formulaReward()->IsActivate());
    // A formula task pays with its formula alone and leaves the coins as they were.
    EXPECT_EQ(DataManager::Coin(), 150);
}

TEST_F(TasksTest, AStoredCurrentTaskOutsideTheListGivesNoCurrentTask) {
    // With four animal tasks the valid ids are 0 to 3, so 4 is the first one outside. Three of the
    // five values are outside, yet they leave one warning between them.
    for (int stored : {0, 3, 4, -1, 1 << 30}) {
        TaskManager::SetCurrentTaskId(stored);
        const bool inside = stored >= 0 && stored < 4;
        EXPECT_EQ(TaskManager::GetCurrentTaskData() != nullptr, inside) << stored;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(TasksTest, ADamagedCurrentTaskIsReportedOnceAtStartUp) {
    // The fixture has already loaded the tasks, so the manager is reset to let start-up meet the
    // stored 9 as if for the first time.
    TaskManager::ResetForTests();
    TaskManager::SetCurrentTaskId(9);
    TaskManager::Initialize();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"current_task_id 9"})) << log.All();
    EXPECT_EQ(TaskManager::GetCurrentTaskData(), nullptr);
    // Asking for the current task after start-up must not repeat the warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(TasksTest, AMalformedTaskFileIsSkippedWithItsPath) {
    Engine::Testing::TempFolder assets;
    assets.Write("Data/Tasks/a.json", R"({"taskId": "ok", "title": "T", "animalTaskDatas": [{}]})");
    assets.Write("Data/Tasks/b.json", R"({"title": "no id"})");
    assets.Write("Data/Tasks/c.json", R"({"taskId": "x", "title": "T", "formulaType": "Legendary"})");
    // The asset root has to point at the temporary folder before the tasks are loaded again.
    Engine::Assets::SetRoot(assets.path);
    TaskManager::Initialize();
    // A count of one also shows that loading replaces the four shipped tasks instead of adding to
    // them.
    ASSERT_EQ(TaskManager::taskDatas.size(), 1u);
    EXPECT_EQ(TaskManager::taskDatas[0].taskId, "ok");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"b.json", "taskId"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"c.json", "formulaType"}));
}

}  // namespace
}  // namespace Tavorin::Testing
