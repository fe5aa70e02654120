// The asset generator's manifest reader: the real manifest reads whole; a bad entry is one
// message, never an exception out of the generator.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Manifest.h"

namespace {

// Feeds JSON text to gen::readManifest and judges the string it returns, where empty means
// success, together with the items vector it fills. One test reads the manifest in the source
// tree, the other a table of malformed snippets.
TEST(Manifest, RealManifestReadsWhole) {
    std::ifstream in(std::string(PC_SOURCE_PATH) + "/tools/assetgen/manifest.json");
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<gen::ManifestItem> items;
    EXPECT_EQ(gen::readManifest(ss.str(), items), "");
    // A floor rather than an exact count, so adding entries does not break the test.
    EXPECT_GT(items.size(), 500u);
}

TEST(Manifest, BadEntriesAreOneMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"images\": [{\"name\": \"a.png\", \"w\": \"wide\"}]}", "whole numbers"},   // threw before
        {"{\"images\": [{\"name\": \"a.png\", \"h\": 1e300}]}", "whole numbers"},
        {"{\"images\": [{\"name\": \"a.gif\"}]}", "not a .png"},
        {"{\"sounds\": [{\"name\": \"../up.mp3\"}]}", "refusing"},
        {"{\"sounds\": [{\"name\": \"a.mp3\"}, {\"name\": \"a.mp3\"}]}", "twice"},
        {"{\"fonts\": [{\"file\": \"x.ttf\"}]}", "no name"},
        {"{\"fonts\": {}}", "not a list"},
        {"[1, 2]", "object"},
        {"{\"images\": [", "JSON"},
    };
    for (const auto& [text, why] : cases) {
        std::vector<gen::ManifestItem> items;
        std::string err;
        EXPECT_NO_THROW(err = gen::readManifest(text, items)) << text;
        // Only a fragment of the message is matched, so its other wording may change. If the call
        // throws, err stays empty and this fails too.
        EXPECT_NE(err.find(why), std::string::npos) << text << ": " << err;
    }
}

}  // namespace
