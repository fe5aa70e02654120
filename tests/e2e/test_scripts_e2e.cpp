// The checked-in scripts: each is what its plan writes today, none is without a plan, and the
// command in its header plays it to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "E2eUtil.h"
#include "plans/Scripts.h"

namespace fs = std::filesystem;

namespace act {
// Test names and failures show the file, not the bytes.
void PrintTo(const CheckedInScript& s, std::ostream* os) { *os << s.file; }
}  // namespace act

namespace {

const fs::path kScripts = fs::path(PC_SOURCE_PATH) / "tests/e2e/scripts";

class CheckedInScript : public ::testing::TestWithParam<act::CheckedInScript> {};

TEST_P(CheckedInScript, IsWhatItsPlanWrites) {
    const act::CheckedInScript& s = GetParam();
    const std::string file = e2e::slurp(kScripts / s.file);
    ASSERT_FALSE(file.empty()) << s.file << " is missing";
    EXPECT_TRUE(file == act::scriptFileText(s))
        << s.file << " is stale: cmake --build build --target e2e-scripts";
}

// The header's command word for word, the build's binary in place of build/puppycare, with a
// dump to see where it ended.
TEST_P(CheckedInScript, TheCommandInItsHeaderPlaysItToTheEnd) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const act::CheckedInScript& s = GetParam();
    std::istringstream file(e2e::slurp(kScripts / s.file));
    std::vector<std::string> words;
    for (std::string line; std::getline(file, line) && line.rfind("#", 0) == 0;) {
        std::istringstream in(line.substr(1));
        std::string w;
        if (!(in >> w) || w != "build/puppycare") continue;
        while (in >> w) words.push_back(w);
    }
    ASSERT_FALSE(words.empty()) << "no build/puppycare command in the header of " << s.file;

    const fs::path dir = e2e::makeRunDir("pc_script_" + std::to_string(getpid()) + "_" + s.file, "");
    words.insert(words.end(), {"--dump", (dir / "dump.json").string()});
    const e2e::GameRun r = e2e::runBinary(dir, words, PC_SOURCE_PATH);
    ASSERT_EQ(r.rc, 0) << r.err;
    ASSERT_TRUE(r.dump.is_object()) << r.err;
    // Its waits alone take the plan's seconds: a run that stopped early ends sooner.
    EXPECT_GT(r.dump.value("t", 0.0), s.plan().seconds() - 0.05) << "the script did not run to its end";
}

INSTANTIATE_TEST_SUITE_P(Scripts, CheckedInScript, ::testing::ValuesIn(act::checkedInScripts()),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

TEST(CheckedInScripts, EveryScriptHasItsPlan) {
    std::set<std::string> known;
    for (const auto& s : act::checkedInScripts()) known.insert(s.file);
    for (const auto& f : fs::directory_iterator(kScripts))
        EXPECT_TRUE(known.count(f.path().filename().string()))
            << f.path().filename() << " is written by no plan in tests/common/plans/Scripts.h";
}

}  // namespace
