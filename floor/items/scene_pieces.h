#pragma once
// The small builders that the floor's templates, the level builder and the
// game scene share: a material of one colour, a coloured primitive, an item
// stack with its base slots, and finding a piece again by its name.

#include <string>

#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace game {

class PhysicalCurrencyManager;

// A run-time material of the standard shader in one colour.
engine::Ref<engine::Material> NewMaterial(const std::string& name, engine::Color color);

// A primitive under `parent`, for looks only; `material` may be empty.
engine::MeshRenderer& AddShape(const std::string& name, engine::Transform& parent, engine::MeshKind kind,
                               engine::Vector3 localPosition, engine::Vector3 localScale,
                               engine::Ref<engine::Material> material);

// A stack object under `holder` with `columns` × `rows` base slots, 0.55
// apart; the items pile up from there.
PhysicalCurrencyManager& AddStack(engine::GameObject& holder, int columns, int rows,
                                  engine::Vector3 offset = engine::Vector3(0.0f));

// The first object named `name` at or under `root`, depth first; nullptr
// when there is none.
engine::Transform* FindNamed(engine::Transform& root, const std::string& name);

}  // namespace game
