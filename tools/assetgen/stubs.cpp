// Stand-ins for the sound, particle and font generators until their modules land: weak
// definitions, so the real ones replace them at link time without any edit here.
#include <filesystem>
#include <fstream>

#include "Gen.h"

namespace gen {

namespace {
bool writeEmpty(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out);
}
}  // namespace

__attribute__((weak)) bool generateSound(const AssetEntry&, const std::string& outPath) {
    return writeEmpty(outPath);
}

__attribute__((weak)) bool generateParticle(const AssetEntry& e, const std::string& outDir,
                                            std::vector<std::string>*) {
    return writeEmpty(outDir + "/" + e.name);
}

__attribute__((weak)) bool generateFont(const AssetEntry&, const std::string& outPath) {
    // A real font keeps labels readable meanwhile.
    std::error_code ec;
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", outPath,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec || writeEmpty(outPath);
}

}  // namespace gen
