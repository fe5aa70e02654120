// The desktop install: `cmake --install` into a fresh prefix, then the installed binary, run
// from elsewhere, plays the teeth level with the installed assets and nothing missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "E2eUtil.h"

namespace {
namespace fs = std::filesystem;

TEST(DesktopInstall, TheInstalledGamePlaysALevelWithItsOwnAssets) {
    const fs::path prefix = e2e::makeRunDir("pc_install_e2e", "") / "prefix";
    const fs::path dir = prefix.parent_path();
    const std::string install = std::string("'") + PC_CMAKE + "' --install '" + PC_BUILD_DIR + "' --prefix '" +
                                prefix.string() + "' > '" + (dir / "install.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << e2e::slurp(dir / "install.txt");

    const fs::path bin = prefix / "bin/puppycare";
    ASSERT_TRUE(fs::exists(bin));
    EXPECT_TRUE(fs::exists(prefix / "share/puppycare/assets/Char_Thumb_1.png"));
    EXPECT_FALSE(fs::exists(prefix / "share/puppycare/assets/.stamp"));
    const std::string entry = e2e::slurp(prefix / "share/applications/puppycare.desktop");
    EXPECT_NE(entry.find("Exec=puppycare"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=puppycare"), std::string::npos) << entry;
    EXPECT_GT(fs::file_size(prefix / "share/icons/hicolor/256x256/apps/puppycare.png"), 1000u);

    // From the run folder, with nothing pointing at the build tree.
    fs::copy_file(fs::path(PC_SOURCE_PATH) / "scripts/examples/teeth.txt", dir / "teeth.txt",
                  fs::copy_options::overwrite_existing);
    const std::string run = "cd '" + dir.string() + "' && '" + bin.string() +
                            "' --headless --start TeethClean --puppy 1 --script teeth.txt --events events.jsonl"
                            " --dump dump.json > out.txt 2> err.txt";
    ASSERT_EQ(std::system(run.c_str()), 0) << e2e::slurp(dir / "err.txt");
    std::ifstream ev(dir / "events.jsonl");
    int missing = 0, popups = 0;
    for (std::string line; std::getline(ev, line);) {
        auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.value("ev", "") == "missing") ++missing;
        if (e.value("ev", "") == "effect" && e.value("file", "").find("FullScreen.mp3") != std::string::npos) ++popups;
    }
    EXPECT_EQ(missing, 0) << e2e::slurp(dir / "events.jsonl");
    EXPECT_EQ(popups, 1) << "the level did not end on its popup";
    const auto dump = nlohmann::json::parse(e2e::slurp(dir / "dump.json"), nullptr, false);
    EXPECT_EQ(dump.value("running", ""), "TeethClean");
}

}  // namespace
