/* Preloaded into the window tests of the sanitizer build: libraries are never unloaded, so the
 * caches the GL driver and its friends keep until exit stay reachable, and any stack through them
 * names its library instead of an address nothing is mapped at any more. Without it every
 * window run reports "leaks" in unsymbolised frames, and a real one would hide among them. */
#include <dlfcn.h>

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
