// References that know when their target is gone.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace clicker {

// Whatever a Ref can point at.
class Referent {
public:
    Referent() = default;
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    ~Referent() = default;

    // Makes every Ref to this object test false now, ahead of the moment its memory goes.
    void CutReferences() { lifeline.reset(); }

private:
    template <typename T>
    friend class Ref;

    std::shared_ptr<const void> lifeline = std::make_shared<char>();
};

// Owns nothing. Tests false while it is unset and once its target has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : target(object) {
        if (object != nullptr) {
            lifeline = static_cast<const Referent*>(object)->lifeline;
        }
    }
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}

    explicit operator bool() const { return !lifeline.expired(); }
    T* Get() const { return *this ? target : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            throw std::logic_error("a reference to a missing object was used");
        }
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifeline;
};

}  // namespace clicker
