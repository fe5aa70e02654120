#pragma once
// Intrusive reference counting with an autorelease pool that the director drains after each frame.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();
    void retain() { ++refCount_; }
    void release();           // deletes the object when the count reaches 0
    Ref* autorelease();       // hands one reference to the current pool
    uint32_t getReferenceCount() const { return refCount_; }
    // Live Ref objects in the process (leak checks in tests).
    static int64_t liveCount();

protected:
    Ref();

private:
    uint32_t refCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* r) { objects_.push_back(r); }
    void clear();   // releases every object once; objects added while clearing go to the next clear
    size_t size() const { return objects_.size(); }
private:
    std::vector<Ref*> objects_;
};

// The usual factory: new T, init(args...), autorelease; null when init fails.
template <class T, class... A>
T* createWith(A&&... args) {
    T* p = new (std::nothrow) T();
    if (p && p->init(std::forward<A>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// A retaining smart pointer for holders outside the scene graph.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    ~RefPtr() { if (p_) p_->release(); }
    void reset(T* p = nullptr) { if (p) p->retain(); if (p_) p_->release(); p_ = p; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
private:
    T* p_ = nullptr;
};

}  // namespace eng
