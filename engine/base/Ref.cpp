/*
 * Counts live objects, deletes each at its last release, and keeps the pool whose clear drops the
 * references handed to it.
 */
#include "engine/base/Ref.h"

namespace eng {

namespace {
int64_t g_live = 0;
}

Ref::Ref() { ++g_live; }
Ref::~Ref() { --g_live; }

void Ref::release() {
    if (refCount_ == 0) return;   // already dying; a stray release must not double free
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

int64_t Ref::liveCount() { return g_live; }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::clear() {
    std::vector<Ref*> now;
    // Swapped out first, since a destructor may add to objects_ during the loop.
    now.swap(objects_);
    for (Ref* r : now) r->release();
}

}  // namespace eng
