#pragma once
// Object: the root of everything with an identity. Each object has an ObjectId that is checked against
// a generation, so a stale id reads as "no object" instead of a dangling pointer. Ref<T> owns a
// RefCounted object; WeakRef<T> observes any object and reads as null once it is freed.
// Single-threaded: all objects live on the game thread.
#include <cstdint>
#include <utility>

#include "engine/core/slot_map.h"

namespace lk {

using ObjectId = SlotId;

class Object;

namespace detail {
// Every live object by id. Made by the first object and never destroyed, since objects with static
// storage may outlive any other static; read inline, as weak references are looked up every step.
inline constinit SlotMap<Object>* object_db = nullptr;
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object with this id, or null.
    static Object* from_id(ObjectId id) { return detail::object_db ? detail::object_db->get(id) : nullptr; }
    static bool is_alive(ObjectId id) { return from_id(id) != nullptr; }

  private:
    ObjectId id_;
};

template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(const T* object) : id_(object ? object->id() : ObjectId{}) {}

    T* get() const { return static_cast<T*>(Object::from_id(id_)); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_alive() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const WeakRef& o) const { return id_ == o.id_; }

  private:
    ObjectId id_;
};

// A shared object freed when its last Ref goes away.
class RefCounted : public Object {
  public:
    void add_ref() { ++refs_; }
    // Returns true when this was the last reference.
    bool release() { return --refs_ == 0; }
    int ref_count() const { return refs_; }

  private:
    int refs_ = 0;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* p) : p_(p) { acquire(); }
    Ref(const Ref& o) : p_(o.p_) { acquire(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : p_(o.get()) {
        acquire();
    }
    ~Ref() { drop(); }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    template <class... A>
    static Ref make(A&&... args) {
        return Ref(new T(std::forward<A>(args)...));
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    void reset() {
        drop();
        p_ = nullptr;
    }

  private:
    void acquire() {
        if (p_)
            p_->add_ref();
    }
    void drop() {
        if (p_ && p_->release())
            delete p_;
    }

    T* p_ = nullptr;
};

}  // namespace lk
