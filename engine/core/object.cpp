/*
 * Numbers objects from 1 and marks the shared token dead on destruction.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
int32_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<LifeToken>()) {}

Object::~Object() { life->alive = false; }

}  // namespace engine
