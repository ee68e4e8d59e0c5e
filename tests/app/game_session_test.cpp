// The game stepped one frame at a time, as the browser's animation frames step it: every run ends
// through Frame returning false and Finish giving the status, with nothing left to a loop of its own.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/GameSession.h"
#include "engine/FileTestSupport.h"
#include "engine/storage/Storage.h"
#include "support/ProcessState.h"

namespace {
using Tavorin::App::GameSession;
using Tavorin::App::Options;

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }

    // Writes the script and gives the options for an offline run with a fixed seed. It also points
    // storage into the temporary folder, so call it after a reset and before the session starts. A
    // frames value of -1 leaves the end to the script.
    Options Headless(const std::string& script, long frames = -1) {
        dir.Write("t.script", script);
        Engine::Storage::SetDataPath(dir / "data");
        Options o;
        o.headless = o.offline = true;
        o.seed = 1;
        o.frames = frames;
        o.script = dir / "t.script";
        return o;
    }

    Engine::Testing::TempFolder dir;
};

TEST_F(GameSessionTest, EachRunEndsThroughItsFramesWithItsStatus) {
    struct Case {
        const char* script;
        long frames;
        int status;
        long framesRun;  // -1: not checked
    };
    // One row for each way a run ends: a script that passes, an expect that fails, a frame limit
    // that cuts a ten second wait off after 5 frames, and a quit after exactly 3 frames.
    const Case cases[] = {
        {"waituntil state Creator 10\nexpect state Creator\n", -1, 0, -1},
        {"waituntil state Creator 10\nexpect state Room\n", -1, 1, -1},
        {"wait 10\n", 5, Tavorin::App::kScriptNotFinished, 5},
        {"waitframes 3\nquit\n", -1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // SetUp resets once per test, but this loop starts several sessions in one process, so
        // each needs its own reset before Headless sets the data path again.
        Tavorin::Testing::ResetProcessState();
        auto session = GameSession::Start(Headless(c.script, c.frames));
        ASSERT_TRUE(session);
        long frames = 0;
        while (session->Frame()) ++frames;
        EXPECT_FALSE(session->Frame()) << "a run that stopped stays stopped";
        if (c.framesRun >= 0) EXPECT_EQ(frames, c.framesRun);
        EXPECT_EQ(session->Finish(), c.status);
        EXPECT_TRUE(Engine::Storage::Exists(Engine::Storage::PathInData("prefs.sqlite")));
    }
}

TEST_F(GameSessionTest, ASetUpErrorGivesNoSession) {
    Options o = Headless("quit\n");
    // Headless has written a valid script, so the missing file is the only thing wrong with these
    // options.
    o.script = dir / "missing.script";
    EXPECT_FALSE(GameSession::Start(o));
}

}  // namespace
