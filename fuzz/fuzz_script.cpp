// Script lines: any bytes parse to commands or to one "NAME:LINE: message" error, printable.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string((const char*)data, size));
    Script s;
    std::string err;
    if (parseScript(in, "fuzz.txt", s, err)) {
        for (const ScriptCmd& c : s.cmds)
            if (c.line < 1) std::abort();
    } else {
        if (err.rfind("fuzz.txt:", 0) != 0) std::abort();
        for (unsigned char c : err)
            if (c < 0x20 || c == 0x7f) std::abort();   // escaped for the terminal
    }
    return 0;
}
