#pragma once
// A generic pool of reusable objects generated from one base object. Nothing
// in the game pools through it yet; it is kept for effects that would
// otherwise be made and destroyed many times a second.
//
// The pool does not own its objects: Generate hands back an object that its
// maker keeps (a scene object belongs to its scene), and DestroyObject gives
// it back. The pool only remembers which are free and which are in use.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace game {

class TavolinPool {
public:
    TavolinPool() = delete;

    class IPooleableObject {
    public:
        virtual ~IPooleableObject() = default;
        // A new object made from this one.
        virtual IPooleableObject* Generate() = 0;
        // Destroys this object; the pool forgets it first.
        virtual void DestroyObject() = 0;
    };

    template <class T>
    class Pool {
    public:
        // Initially empty; objects are generated from `t` on demand.
        explicit Pool(T* t) : baseObject(t) {
            if (!t) throw std::invalid_argument("A pool needs a base object to generate from.");
        }

        // The oldest free object; with none free, a new one when
        // `createIfNoAvailable` is set, else nullptr and nothing changes.
        T* Take(bool createIfNoAvailable) {
            T* m = nullptr;
            if (availableObjects.empty()) {
                if (!createIfNoAvailable) return nullptr;
                m = Generate();
            } else {
                m = availableObjects.front();
                availableObjects.pop_front();
            }
            usedObjects.push_back(m);
            return m;
        }

        // Gives a taken object back. False, and nothing changes, for nothing
        // or for an object this pool did not hand out.
        bool Release(T* m) {
            if (!m) return false;
            for (auto it = usedObjects.begin(); it != usedObjects.end(); ++it) {
                if (*it != m) continue;
                usedObjects.erase(it);
                availableObjects.push_back(m);
                return true;
            }
            return false;
        }

        void SetSize(int32_t size) { ResizePool(size); }

        // Grows with new free objects, or shrinks by destroying free ones
        // from the front of the queue; objects in use are never destroyed, so
        // a pool may stay above `size`.
        void ResizePool(int32_t size) {
            while (GetSize() < size) availableObjects.push_back(Generate());
            while (GetSize() > size && !availableObjects.empty()) {
                T* m = availableObjects.front();
                availableObjects.pop_front();
                m->DestroyObject();
            }
        }

        int32_t GetSize() const { return AvailableObjects() + UsedObjects(); }
        int32_t AvailableObjects() const { return static_cast<int32_t>(availableObjects.size()); }
        int32_t UsedObjects() const { return static_cast<int32_t>(usedObjects.size()); }
        // The pool's own list, in the order the objects were taken.
        std::vector<T*>& GetUsedObjects() { return usedObjects; }

    private:
        T* Generate() {
            IPooleableObject* made = baseObject->Generate();
            T* typed = dynamic_cast<T*>(made);
            if (!typed) {
                if (made) made->DestroyObject();
                throw std::logic_error(std::string("A pooled object generated ") +
                                       (made ? "an object of another type" : "nothing") + " instead of a copy of " +
                                       typeid(T).name() + ".");
            }
            return typed;
        }

        std::deque<T*> availableObjects;
        std::vector<T*> usedObjects;
        T* baseObject;
    };
};

}  // namespace game
