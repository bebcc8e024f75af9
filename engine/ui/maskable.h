#pragma once
// A graphic that masks can clip: told when a mask above it appears,
// disappears or changes, so that it can choose its material again.

namespace engine {

class IMaskable {
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

}  // namespace engine
