#pragma once
// A PNG's chunk structure checked before the decoder sees it: libpng loops for ever on a chunk
// whose length runs past the end of the file, so such files never reach it.
#include <string>

namespace eng::png {

// True when `data` is not a PNG (nothing to check) or every chunk fits in the file with a
// matching CRC, IHDR first and IEND last; otherwise false with the reason.
bool chunksAreSound(const std::string& data, std::string& why);

}  // namespace eng::png
