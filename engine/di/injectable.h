#pragma once
// What a service or component needs from the container, it asks for in
// Inject: the container calls it once per instance, after every instance of
// the same build exists and before the instance's object wakes.

namespace engine::di {

class Container;

class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Container& container) = 0;

private:
    friend class Container;
    bool injected = false;  // set before Inject runs, so a cycle of resolves ends
};

}  // namespace engine::di
