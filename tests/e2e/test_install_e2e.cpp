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

    // A game's place: games/, found by the menu entry by its full path outside /usr.
    const fs::path bin = prefix / "games/puppycare";
    ASSERT_TRUE(fs::exists(bin));
    EXPECT_TRUE(fs::exists(prefix / "share/puppycare/assets/Char_Thumb_1.png"));
    EXPECT_FALSE(fs::exists(prefix / "share/puppycare/assets/.stamp"));
    const std::string entry = e2e::slurp(prefix / "share/applications/puppycare.desktop");
    EXPECT_NE(entry.find("Exec=" + bin.string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=puppycare"), std::string::npos) << entry;
    // Every icon size the theme asks for, each the size its folder says, and a scalable one.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 192, 256, 512}) {
        const std::string png = e2e::slurp(prefix / "share/icons/hicolor" /
                                           (std::to_string(size) + "x" + std::to_string(size)) / "apps/puppycare.png");
        ASSERT_GT(png.size(), 24u) << size;
        auto be32 = [&](size_t at) {
            return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 |
                   (unsigned char)png[at + 3];
        };
        EXPECT_EQ(be32(16), (unsigned)size);
        EXPECT_EQ(be32(20), (unsigned)size);
    }
    EXPECT_NE(e2e::slurp(prefix / "share/icons/hicolor/scalable/apps/puppycare.svg").find("<svg"), std::string::npos);
    EXPECT_TRUE(fs::exists(prefix / "share/man/man6/puppycare.6.gz"));
    EXPECT_TRUE(fs::exists(prefix / "share/metainfo/org.example.puppycare.metainfo.xml"));
    // Stripped, and with no way back to this build folder.
    const std::string nm = "nm '" + bin.string() + "' > /dev/null 2> '" + (dir / "nm.txt").string() + "'";
    EXPECT_EQ(std::system(nm.c_str()), 0);
    EXPECT_NE(e2e::slurp(dir / "nm.txt").find("no symbols"), std::string::npos) << e2e::slurp(dir / "nm.txt");
    const std::string exe = e2e::slurp(bin);
    EXPECT_EQ(exe.find(PC_ASSETS_PATH), std::string::npos) << "the build's assets are named in the installed game";
    EXPECT_EQ(exe.find(PC_BUILD_DIR), std::string::npos);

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
