// The scene side of the navigation mesh: which colliders are floor and which
// are obstacles. Kept apart from the rest so that only a build from the
// scenes needs the physics layer.

#include "engine/nav/nav_mesh_markers.h"

#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// A box collider keeps its turn; round shapes count as their bounds, which is
// all the floors and obstacles of a level need.
NavBox ToBox(const Collider& collider) {
    const WorldShape shape = collider.worldShape();
    if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        Vector3 x = box->axes[0], y = box->axes[1], z = box->axes[2];
        // A mirrored transform gives mirrored axes; a box is the same box with
        // one axis turned round, and that makes them a rotation again.
        if (Dot(Cross(x, y), z) < 0.0f) z = -z;
        const glm::mat3 basis(x, y, z);
        return NavBox{box->center, box->halfExtents, Normalize(glm::quat_cast(basis))};
    }
    const Bounds bounds = collider.bounds();
    return NavBox{bounds.center, bounds.extents, QuaternionIdentity()};
}

}  // namespace

bool Navigation::Build(const NavMeshBuildSettings& settings) {
    settings.Validate();
    NavigationSystem& system = Engine::Current().System<NavigationSystem>();
    system.lastSettings = settings;
    system.SetMesh(NavMesh::Build(CollectGeometry(), settings));
    return system.mesh() != nullptr;
}

bool Navigation::Rebuild() { return Build(Engine::Current().System<NavigationSystem>().lastSettings); }

NavGeometry Navigation::CollectGeometry() {
    NavGeometry geometry;
    for (Scene* scene : Engine::Current().scenes().LoadedScenes())
        for (Collider* collider : scene->FindObjectsOfType<Collider>()) {
            if (!collider->isLive() || collider->isTrigger()) continue;
            for (Transform* t = &collider->transform(); t; t = t->parent()) {
                const GameObject& object = t->gameObject();
                if (object.GetComponent<NavMeshObstacle>()) {
                    geometry.obstacles.push_back(ToBox(*collider));
                    break;
                }
                if (object.GetComponent<NavMeshFloor>()) {
                    geometry.floors.push_back(ToBox(*collider));
                    break;
                }
            }
        }
    return geometry;
}

}  // namespace engine
