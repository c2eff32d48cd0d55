#pragma once
// InstanceSlot<T>: how a process-wide service is found. A service holds one as a member initialised with
// `this`; T::singleton() then gives the live instance: the last one made, and after it is destroyed the
// one made before it (so a test may boot its own services and leave the program's untouched).
namespace lk::game {

template <class T>
class InstanceSlot {
  public:
    explicit InstanceSlot(T* self) : self_(self), previous_(current()) { current() = self; }
    ~InstanceSlot() {
        if (current() == self_)
            current() = previous_;
    }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    static T* get() { return current(); }

  private:
    static T*& current() {
        static T* instance = nullptr;
        return instance;
    }

    T* self_;
    T* previous_;
};

}  // namespace lk::game
