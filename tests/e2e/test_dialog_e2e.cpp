// The quit question answered by a script through the real binary: the dialog is part of the
// picture, so "tapnode" finds its tick and cross like any other button.
#include <gtest/gtest.h>

#include "E2eUtil.h"

namespace {

using namespace e2e;

std::vector<std::string> logTexts(const GameRun& r) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.value("ev", "") == "log") out.push_back(e.value("text", ""));
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A grown-up quits: the back key opens the gate, a 3 s hold on its padlock the parent corner,
// whose quit tile asks the host's question.
TEST(DialogE2e, ScriptAnswersTheQuitQuestion) {
    const fs::path dir = makeRunDir("pc-e2e-dialog",
                                    "wait 1\n"
                                    "back\n"
                                    "wait 0.5\n"
                                    "down 320 509   # the gate's padlock\n"
                                    "wait 3.2\n"
                                    "up 320 509\n"
                                    "wait 0.5\n"
                                    "tapnode Parent_Quit.png\n"
                                    "wait 0.5\n"
                                    "tapnode Dialog_No.png\n"
                                    "wait 0.5\n"
                                    "tapnode Parent_Quit.png\n"
                                    "wait 0.5\n"
                                    "tapnode Dialog_Yes.png\n"
                                    "wait 0.5\n");
    GameRun r = runInDir(dir, {"--screen", "1000x1000"});
    ASSERT_EQ(r.rc, 0) << r.err;
    const auto logs = logTexts(r);
    EXPECT_TRUE(has(logs, "Dialog quit: no"));
    EXPECT_TRUE(has(logs, "Dialog quit: yes"));
    EXPECT_TRUE(has(logs, "Quit: the game would close here"));
    int asks = 0;
    for (const auto& e : r.events) asks += e.value("ev", "") == "host" && e.value("method", "") == "exitGame";
    EXPECT_EQ(asks, 2);
    EXPECT_TRUE(has(logs, "Grown-up gate: open"));
    EXPECT_EQ(r.dump["running"], "ParentCorner");
}

// With the gate gone (its cross is the dialog's), tapnode no longer finds it: the run stops with
// the line's number.
TEST(DialogE2e, AnsweredDialogIsGone) {
    const fs::path dir = makeRunDir("pc-e2e-dialog-gone", "back\nwait 0.3\ntapnode Dialog_No.png\nwait 0.3\ntapnode Dialog_No.png\n");
    GameRun r = runInDir(dir, {});
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("script.txt:5:"), std::string::npos) << r.err;
}

}  // namespace
