/*
 * Turns a LevelLayout and its LevelConfig into a tree of game objects under a switched-off root,
 * and returns the LevelManager that sits on that root. A Builder does the work in a fixed order,
 * sharing the root, the rooms by id, the materials by colour and the intro's pieces between its
 * steps. Rooms and areas come first because later steps look them up by id, and steps that search
 * the tree by object name run after the objects they name. Purchases are wired here too: a price
 * tag's onComplete calls the station, zone or museum piece that it pays for. Layout data that does
 * not fit together throws LevelDataError and ends the build.
 */
#include "floor/level/level_builder.h"

#include <map>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/i18n/text_case.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_markers.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_label.h"
#include "floor/bonus/resource_spawner.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/assistant.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/chef.h"
#include "floor/characters/elevator.h"
#include "floor/characters/supervisor.h"
#include "floor/economy/currencies.h"
#include "floor/economy/level_config.h"
#include "floor/economy/tuning_holder.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/items/scene_pieces.h"
#include "floor/level/intro_pieces.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_navigation.h"
#include "floor/level/level_validation.h"
#include "floor/player/player_animator.h"
#include "floor/props/kitchen_doors.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_producer.h"
#include "floor/stations/resource_transformer.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/universal_sink.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/activate_chef_menu.h"
#include "floor/zones/activate_expedition_menu.h"
#include "floor/zones/activate_shop_menu.h"
#include "floor/zones/consumer.h"
#include "floor/zones/model.h"
#include "floor/zones/museum_piece.h"
#include "floor/zones/waypoint_group.h"
#include "floor/zones/zone.h"
#include "ui/widgets/multi_resource_panel.h"
#include "ui/widgets/ui_templates.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A zone's trigger: wide enough that the player standing on the pad is inside.
constexpr Vector3 kPadTrigger{2.2f, 2.0f, 2.2f};
// Price tags stand this far in front of (below, on screen) what they sell.
constexpr Vector3 kTagOffset{0.0f, 0.0f, -2.2f};

// The warehouse keeps whatever it is given; above 9999 its count label shows
// the plain count instead of a "MAX" that would read as full.
constexpr int32_t kWarehouseCapacity = 99999;

// The pad under a price tag, whatever it sells.
const char* const kTagColor = "#3FB950";
// Pads that goods are kept on: the areas' outputs, the starter pile and the warehouse's three
// storages.
const char* const kStoragePadColor = "#D0D7DE";
// Pads that take goods in: the areas' sinks and the warehouse's input.
const char* const kSinkPadColor = "#8C959F";
// The colour of the material a museum piece holds as its lockMaterial.
const char* const kLockColor = "#57606A";

// Builds one level in one call of Build. The steps use level and rootTransform without a check, so
// they may run only after Build has set both. What must live on after the builder belongs to the
// tree or to Refs; no listener captures the builder itself, because it is gone by the time a
// purchase completes.
class Builder {
public:
    // Both are held by reference and must outlive the builder. The layout is only read; the config
    // is not const because Build puts a Ref to it on the level.
    Builder(const LevelLayout& layout, LevelConfig& config) : layout(layout), config(config) {}

    // The order of the steps matters: each may use the rooms, zones and intro pieces that earlier
    // ones left behind. A new step belongs after whatever it looks up.
    LevelManager& Build(Transform* parent) {
        GameObject& root = GameObject::Create(layout.level, parent);
        // Off before the first component is added, and still off when Build returns: the caller
        // decides when the finished level goes live.
        root.SetActive(false);
        level = &root.AddComponent<LevelManager>();
        level->levelConfig = engine::Ref<LevelConfig>(&config);
        rootTransform = &root.transform();

        // Floors are walkable and go on the floor layer. Walls go on the world limits layer and
        // count as obstacles for the walkers.
        for (size_t i = 0; i < layout.floors.size(); ++i) Block(layout.floors[i], *rootTransform, kFloorLayer, true);
        for (size_t i = 0; i < layout.walls.size(); ++i) Block(layout.walls[i], *rootTransform, kWorldLimitsLayer, false);
        for (size_t i = 0; i < layout.spawns.size(); ++i) level->listSpawns.emplace_back(&Point(layout.spawns[i], *rootTransform));
        level->exitZone = &Point(layout.exitZone, *rootTransform);
        level->initialCameraFocus = &Point(layout.cameraFocus, *rootTransform);
        // Before BuildVisitor, which copies the elevator's Ref out of the intro's pieces.
        BuildElevator();

        // Plain rooms and areas register in the same map, so an area may not reuse a room's id.
        // Everything below that calls RoomOf needs both loops to have run.
        for (size_t i = 0; i < layout.rooms.size(); ++i) Room(layout.rooms[i].id, layout.rooms[i].position, "rooms", i);
        for (size_t i = 0; i < layout.areas.size(); ++i) BuildArea(layout.areas[i], i);
        // The order of the tags in the layout is the order in which the areas go on sale, since
        // each new tag is chained to the one before.
        for (size_t i = 0; i < layout.areaTags.size(); ++i) BuildAreaTag(layout.areaTags[i], i);

        BuildStarterPile();
        BuildWarehouse();
        for (size_t i = 0; i < layout.museumPieces.size(); ++i) BuildMuseumPiece(layout.museumPieces[i], i);
        BuildMenuZones();
        // Points before assistants: NamedZone rejects a zone that has no assistant points yet.
        // Both steps find their zones by name, so the areas, the pile and the warehouse must
        // already stand.
        for (size_t i = 0; i < layout.assistantPoints.size(); ++i) BuildAssistantPoints(layout.assistantPoints[i], i);
        for (size_t i = 0; i < layout.assistants.size(); ++i) BuildAssistant(layout.assistants[i], i);
        for (size_t i = 0; i < layout.waypoints.size(); ++i) BuildWaypoints(layout.waypoints[i]);
        // Before BuildVisitor, which takes over the operator, the consumer's start and the start
        // camera as they are at that moment.
        BuildIntro();
        BuildChef();
        BuildVisitor();
        BuildBonusPileSpawner();
        // Last, so that the pointer's targets may name an object from any step above.
        FindArrowTargets();
        return *level;
    }

private:
    // Names the faulty entry by list and position. A second path to the pot that has no points
    // reports "chefCharacter.pathsToPot[1]: a group needs a point" after the level's name. Single
    // entries such as the warehouse pass index 0. As it never returns, callers go on after their
    // check without an else.
    [[noreturn]] void Fail(const std::string& list, size_t index, const std::string& reason) const {
        throw LevelDataError("level layout '" + layout.level + "': " + list + "[" + std::to_string(index) +
                             "]: " + reason);
    }

    // One material per colour string, shared by the shapes that ask for it. The key is the text as
    // written, so "#ffffff" and "#FFFFFF" make two materials.
    engine::Ref<engine::Material> Paint(const std::string& color) {
        auto found = materials.find(color);
        // An entry whose Ref has gone empty does not count as found; it is made again and replaced
        // below.
        if (found != materials.end() && found->second) return found->second;
        engine::Color value;
        // A colour that cannot be parsed turns grey instead of ending the build. Callers that want
        // bad colours reported must check first, as BuildAssistantLooks does for the heads.
        if (!engine::ParseHtmlString(color, value)) value = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
        auto material = NewMaterial(layout.level + " " + color, value);
        materials[color] = material;
        return material;
    }

    // A solid block the player stands on or bumps into.
    GameObject& Block(const LayoutBlock& block, Transform& parent, int layer, bool walkable) {
        // An unnamed block is called "Block". FindNamed works on object names, so a block that the
        // layout wants to point at needs a name of its own.
        engine::MeshRenderer& renderer = AddShape(block.name.empty() ? "Block" : block.name, parent,
                                               engine::MeshKind::Box, block.position.ToVector(),
                                               block.size.ToVector(), Paint(block.color));
        GameObject& object = renderer.gameObject();
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>();
        // A block gets exactly one of the two markers. Walls and area barriers are obstacles,
        // which is why opening an area has to rebuild the navigation.
        if (walkable)
            object.AddComponent<engine::NavMeshFloor>();
        else
            object.AddComponent<engine::NavMeshObstacle>();
        return object;
    }

    // An empty object that marks a place, local to its parent. It carries only a yaw; StartCamera
    // sets the angles again to add a pitch. The id becomes the object's name, by which FindNamed
    // can find it later.
    Transform& Point(const LayoutSpot& spot, Transform& parent) {
        GameObject& object = GameObject::Create(spot.id.empty() ? "Point" : spot.id, &parent);
        object.transform().SetLocalPosition(spot.position.ToVector());
        object.transform().SetLocalEulerAngles({0.0f, spot.yaw, 0.0f});
        return object.transform();
    }

    // Makes an empty room under the root and registers it by id. BuildArea uses it too, so an area
    // is also a room that other entries can name.
    Transform& Room(const std::string& id, const LayoutPoint& position, const std::string& list, size_t index) {
        if (id.empty()) Fail(list, index, "a room needs an id");
        // A second room of the same id would replace the first in the map, and entries that name
        // it would silently land in the wrong place.
        if (rooms.count(id)) Fail(list, index, "room '" + id + "' is defined twice");
        GameObject& object = GameObject::Create(id, rootTransform);
        object.transform().SetLocalPosition(position.ToVector());
        rooms[id] = &object.transform();
        return object.transform();
    }

    // The room's transform, or the level root for "".
    Transform& RoomOf(const std::string& id, const std::string& list, size_t index) {
        // An empty id means the level root here, not an error. A caller that needs a real room has
        // to compare the result with rootTransform, as BuildAreaTag does.
        if (id.empty()) return *rootTransform;
        auto found = rooms.find(id);
        if (found == rooms.end()) Fail(list, index, "no room '" + id + "'");
        return *found->second;
    }

    // An object with a trigger pad, ready for its zone component.
    GameObject& Pad(const std::string& id, Transform& parent, Vector3 position, const std::string& color) {
        GameObject& object = GameObject::Create(id, &parent);
        object.transform().SetLocalPosition(position);
        // This layer is what keeps pads from pairing with the floor and the world limits;
        // BuildLevel tells the physics to ignore both pairs.
        object.SetLayer(kPadLayer);
        object.AddComponent<engine::BoxCollider>().SetSize(kPadTrigger);
        object.AddComponent<engine::Rigidbody>();
        // The visible plate is 2.0 wide and the trigger 2.2, so the trigger reaches 0.1 past the
        // plate on each side. At 0.04 high and centred on 0.02, the plate rests on the ground
        // instead of sinking into it.
        AddShape("Pad", object.transform(), engine::MeshKind::Box, {0.0f, 0.02f, 0.0f}, {2.0f, 0.04f, 2.0f}, Paint(color));
        return object;
    }

    // The position is local to the parent. Storages and sinks pass an empty text and keep the
    // returned label in their storageAmountText for the count.
    static engine::TextLabel& Label(Transform& parent, Vector3 position, std::string text) {
        GameObject& object = GameObject::Create("Label", &parent);
        object.transform().SetLocalPosition(position);
        auto& label = object.AddComponent<engine::TextLabel>();
        label.SetText(std::move(text));
        return label;
    }

    // A pad with a Consumer on it and a stack of one by one for the coins paid. It sets no price
    // and does not know what it sells: the caller stores the tag and adds the onComplete listener.
    // resourcePanel stays empty when the popup's template is not registered.
    Consumer& PriceTag(const std::string& id, Transform& parent, Vector3 position) {
        GameObject& object = Pad(id, parent, position, kTagColor);
        auto& tag = object.AddComponent<Consumer>();
        tag.interactionSpeedType = Interactable::InteractionSpeedType::Pay;
        tag.physicalCurrencyManager = &AddStack(object, 1, 1);
        // The price over the tag, when the UI's templates are registered.
        if (engine::Resources::HasTemplate(kPricePopupPath))
            if (GameObject* popup = engine::Instantiate(kPricePopupPath, &object.transform()))
                tag.resourcePanel = popup->GetComponent<MultiResourcePanel>();
        return tag;
    }

    // The storage that an area's stations deliver to. Its coin comes from the level configuration
    // through BuildArea, not from the layout's spot.
    StorageStation& OutputStorage(const LayoutSpot& spot, Transform& parent, CoinType coin) {
        GameObject& object = Pad(spot.id, parent, spot.position.ToVector(), kStoragePadColor);
        auto& storage = object.AddComponent<StorageStation>();
        storage.coinType = coin;
        storage.physicalCurrencyManager = &AddStack(object, 3, 3);
        storage.storageAmountText = &Label(object.transform(), {0.0f, 2.0f, 0.0f}, "");
        return storage;
    }

    // Here the coin comes from the layout's own entry, unlike that of an output storage. BuildSlot
    // copies it from the sink to the transformers, so the two agree.
    Sink& InputSink(const LayoutSink& spot, Transform& room) {
        GameObject& object = Pad(spot.id, room, spot.position.ToVector(), kSinkPadColor);
        auto& sink = object.AddComponent<Sink>();
        sink.consumedCoinType = spot.coin;
        sink.physicalCurrencyManager = &AddStack(object, 3, 3);
        sink.storageAmountText = &Label(object.transform(), {0.0f, 2.0f, 0.0f}, "");
        return sink;
    }

    // Each door is 1.5 wide and centred 0.75 from the middle: the left one spans -1.5 to 0 and the
    // right one 0 to 1.5, so they meet at the centre of the spot. Both stand on the ground, 2.5
    // high.
    void BuildElevator() {
        Transform& spot = Point(layout.elevator, *rootTransform);
        auto& elevator = spot.gameObject().AddComponent<Elevator>();
        intro().elevator = &elevator;
        const auto metal = Paint("#6E7781");
        elevator.LeftDoor = &AddShape("LeftDoor", spot, engine::MeshKind::Box, {-0.75f, 1.25f, 0.0f}, {1.5f, 2.5f, 0.1f},
                                   metal).transform();
        elevator.RightDoor = &AddShape("RightDoor", spot, engine::MeshKind::Box, {0.75f, 1.25f, 0.0f}, {1.5f, 2.5f, 0.1f},
                                    metal).transform();
    }

    // Adds the IntroPieces to the root on the first call and returns the same one afterwards, so
    // the steps can fill it in any order without making a second.
    IntroPieces& intro() {
        if (!introPieces) introPieces = &rootTransform->gameObject().AddComponent<IntroPieces>();
        return *introPieces;
    }

    // The operator waits inside the elevator; the intro walks him and the
    // player out to their marks while the start camera watches the doors.
    void BuildIntro() {
        const LayoutIntro& entry = layout.intro;
        // Each piece below is optional. An entry with an empty id leaves its Ref empty, and
        // BuildVisitor hands that empty Ref on.
        IntroPieces& pieces = intro();
        if (!entry.elevatorOperator.id.empty()) {
            Transform& spot = Point(entry.elevatorOperator, *rootTransform);
            // He works at his panel while the player stands in his trigger.
            spot.gameObject().SetLayer(kPadLayer);
            spot.gameObject().AddComponent<engine::BoxCollider>().SetSize(kPadTrigger);
            // Kinematic, so that gravity and contacts do not move him; he changes place only when
            // a script moves him.
            spot.gameObject().AddComponent<engine::Rigidbody>().isKinematic = true;
            auto& elevatorOperator = spot.gameObject().AddComponent<CharacterElevator>();
            GameObject& body = GameObject::Create("Body", &spot);
            auto& animator = body.AddComponent<engine::Animator>();
            // The operator's kind of controller: "working" is a bool that must be held, not a
            // trigger.
            animator.SetController(WalkerController("ElevatorOperator", false));
            AddShape("Torso", body.transform(), engine::MeshKind::Capsule, {0.0f, 0.85f, 0.0f}, {0.7f, 0.85f, 0.7f},
                     Paint("#4C6EF5"));
            // A unit cylinder is two units tall, so a scale of 0.08 gives a cap 0.16 high, from
            // 1.72 to 1.88.
            AddShape("Cap", body.transform(), engine::MeshKind::Cylinder, {0.0f, 1.8f, 0.0f}, {0.5f, 0.08f, 0.5f},
                     Paint("#C92A2A"));
            elevatorOperator.vanduAnimator = &animator;
            pieces.elevatorOperator = &elevatorOperator;
        }
        if (!entry.playerStart.id.empty()) pieces.playerStart = &Point(entry.playerStart, *rootTransform);
        if (!entry.consumerStart.id.empty()) pieces.consumerStart = &Point(entry.consumerStart, *rootTransform);
        if (!entry.startCamera.id.empty())
            pieces.startCamera = &StartCamera(entry.startCamera, entry.startCameraPitch, *rootTransform);
    }

    // A virtual camera that a scripted entrance cuts to.
    CameraController& StartCamera(const LayoutSpot& entry, float pitch, Transform& parent) {
        Transform& spot = Point(entry, parent);
        // Point has set only the yaw. The angles are written whole, so the yaw has to be repeated
        // beside the pitch or it would be lost.
        spot.SetLocalEulerAngles({pitch, entry.yaw, 0.0f});
        // A pose for the real camera to copy, never a camera that renders.
        auto& pose = spot.gameObject().AddComponent<engine::Camera>();
        pose.SetEnabled(false);
        auto& camera = spot.gameObject().AddComponent<CameraController>();
        camera.myCamera = &pose;
        return camera;
    }

    // A group of points in a room, in use while the room is open: its model
    // stands in the room beside the points.
    WaypointGroup& RoomGroup(const LayoutRoomPoints& entry, const std::string& list, size_t index) {
        // Checked before anything is created. The group is built for the chef's paths, the
        // visitor's patrol and the bonus pile's zones, and none of these may be empty.
        if (entry.points.empty()) Fail(list, index, "a group needs a point");
        Transform& room = RoomOf(entry.room, list, index);
        GameObject& object = GameObject::Create(entry.id, &room);
        auto& group = object.AddComponent<WaypointGroup>();
        // The model is a grandchild of the room, so it is active in the tree only while the room
        // is. It has no shape of its own.
        group.model = &GameObject::Create(entry.id + "-model", &object.transform()).AddComponent<Model>();
        // The points keep the layout's order and are named after the group: an entry "path" with
        // two points gives "path-0" and "path-1". Their positions are local to the group, which
        // sits at the room's origin.
        for (size_t p = 0; p < entry.points.size(); ++p)
            group.points.emplace_back(
                &Point(LayoutSpot{entry.id + "-" + std::to_string(p), entry.points[p], 0.0f}, object.transform()));
        return group;
    }

    // A walking figure of the level: an agent that the scripted steps switch
    // off, a body whose animator runs and works, off the floor until called.
    template <class Figure>
    Figure& WalkingFigure(const std::string& id, const std::string& color) {
        // Under the level root, not in a room, so that switching a room off does not take the
        // figure with it. Figure must be a component with navMeshAgent and animator members.
        GameObject& object = GameObject::Create(id, rootTransform);
        auto& figure = object.AddComponent<Figure>();
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        agent.radius = 0.4f;
        // An enabled agent would steer the transform itself and fight the steps that place the
        // figure by script.
        agent.SetEnabled(false);
        figure.navMeshAgent = &agent;
        GameObject& body = GameObject::Create("Body", &object.transform());
        auto& animator = body.AddComponent<engine::Animator>();
        // The id also names the controller. These figures work on a trigger, unlike the elevator's
        // operator.
        animator.SetController(WalkerController(id, true));
        AddShape("Torso", body.transform(), engine::MeshKind::Capsule, {0.0f, 0.9f, 0.0f}, {0.7f, 0.9f, 0.7f},
                 Paint(color));
        figure.animator = &animator;
        // Switched off last, once the parts are on. The callers still fill in points and cameras
        // through the returned reference, which does not need the object to be active.
        object.SetActive(false);
        return figure;
    }

    // An empty id means a level without a chef, and the intro's chef stays empty. He himself hangs
    // under the root, while his doors, points, camera and paths are placed in the kitchen's room
    // and use its coordinates.
    void BuildChef() {
        const LayoutChef& entry = layout.chefCharacter;
        if (entry.id.empty()) return;
        Transform& kitchen = RoomOf(entry.room, "chefCharacter", 0);
        Chef& chef = WalkingFigure<Chef>(entry.id, "#F8F9FA");
        Transform& doorsSpot = Point(entry.doors, kitchen);
        auto& doors = doorsSpot.gameObject().AddComponent<KitchenDoors>();
        const auto wood = Paint("#A0522D");
        // Two leaves of 1.2, centred 0.6 to either side, close at the middle of the doors' spot;
        // they are 2.2 high from the ground.
        doors.leftDoor = &AddShape("LeftDoor", doorsSpot, engine::MeshKind::Box, {-0.6f, 1.1f, 0.0f},
                                   {1.2f, 2.2f, 0.1f}, wood).transform();
        doors.rightDoor = &AddShape("RightDoor", doorsSpot, engine::MeshKind::Box, {0.6f, 1.1f, 0.0f},
                                    {1.2f, 2.2f, 0.1f}, wood).transform();
        chef.kitchenDoors = &doors;
        chef.kitchenPoint = &Point(entry.kitchenPoint, kitchen);
        chef.startPoint = &Point(entry.startPoint, kitchen);
        if (!entry.startCamera.id.empty())
            chef.startCamera = &StartCamera(entry.startCamera, entry.startCameraPitch, kitchen);
        // The groups stay in the layout's order. An entry's own room may differ from the kitchen,
        // because RoomGroup looks it up again for each.
        for (size_t i = 0; i < entry.pathsToPot.size(); ++i)
            chef.waypointsToPot.emplace_back(&RoomGroup(entry.pathsToPot[i], "chefCharacter.pathsToPot", i));
        for (size_t i = 0; i < entry.pathsToKitchen.size(); ++i)
            chef.waypointsToKitchen.emplace_back(
                &RoomGroup(entry.pathsToKitchen[i], "chefCharacter.pathsToKitchen", i));
        intro().chef = &chef;
    }

    // An empty id means a level without a visitor. Apart from his own two points and his patrol,
    // he shares the intro's pieces instead of getting new ones.
    void BuildVisitor() {
        const LayoutVisitor& entry = layout.visitor;
        if (entry.id.empty()) return;
        IntroPieces& pieces = intro();
        Supervisor& visitor = WalkingFigure<Supervisor>(entry.id, "#7048E8");
        visitor.initialPosition = &Point(entry.initialPosition, *rootTransform);
        visitor.supervisorStartPosition = &Point(entry.startPosition, *rootTransform);
        // Copies of the Refs as they stand now. Setting one of the intro's pieces after this step
        // would not reach him, which is why BuildElevator and BuildIntro run earlier.
        visitor.consumerStartPosition = pieces.consumerStart;
        visitor.startCamera = pieces.startCamera;
        visitor.elevator = pieces.elevator;
        visitor.elevatorCharacter = pieces.elevatorOperator;
        for (size_t i = 0; i < entry.patrol.size(); ++i)
            visitor.waypointGroups.emplace_back(&RoomGroup(entry.patrol[i], "visitor.patrol", i));
        pieces.supervisor = &visitor;
        // Reached only when the level has a visitor, since an empty id has returned above.
        Supervisor::BindCharacter();
    }

    // The animators of the figures that walk and stop to work: the operator
    // works while his bool holds; the chef and the visitor work on a trigger
    // until they run again.
    static engine::AnimatorController WalkerController(std::string name, bool workOnTrigger) {
        // Builds the whole controller in code: one layer with Idle, Run and Working. The name is
        // only a label; workOnTrigger decides how work starts and how it ends.
        engine::AnimatorController controller;
        controller.name = std::move(name);
        controller.AddBool("running");
        // A trigger is used up by the transition it fires, so it can start the work but not hold
        // it. A bool stays set until someone clears it, so it can do both.
        if (workOnTrigger)
            controller.AddTrigger("working");
        else
            controller.AddBool("working");
        engine::AnimatorLayer& base = controller.AddLayer("Base Layer", 1.0f);
        base.AddState("Idle").AddState("Run", 0.6f).AddState("Working");
        using Mode = engine::AnimatorConditionMode;
        // Shared by both kinds. Work starts only from Idle: with "running" and "working" both set,
        // a figure in Run stays there until "running" is cleared, passes through Idle and then
        // works.
        base.AddTransition("Idle", "Run", {{Mode::If, "running", 0.0f}})
            .AddTransition("Run", "Idle", {{Mode::IfNot, "running", 0.0f}})
            .AddTransition("Idle", "Working", {{Mode::If, "working", 0.0f}});
        // The way out of Working has to match the parameter. After a trigger nothing is left to
        // clear, so the next run ends the work and goes straight to Run. With a bool, clearing it
        // leads back to Idle, and from there to Run if "running" is set.
        if (workOnTrigger)
            base.AddTransition("Working", "Run", {{Mode::If, "running", 0.0f}});
        else
            base.AddTransition("Working", "Idle", {{Mode::IfNot, "working", 0.0f}});
        return controller;
    }

    // Resolves the three targets of the tutorial pointer by object name, because they may be pads,
    // storages or tags from different lists of the layout.
    void FindArrowTargets() {
        const LayoutArrowTargets& entry = layout.arrowTargets;
        IntroPieces& pieces = intro();
        // An empty name is allowed and gives a null target. A name that matches nothing throws and
        // reports the field, for example "arrowTargets.initialResources: no object 'pile'".
        auto find = [&](const std::string& name, const char* field) -> Transform* {
            if (name.empty()) return nullptr;
            Transform* found = FindNamed(*rootTransform, name);
            if (!found)
                throw LevelDataError("level layout '" + layout.level + "': arrowTargets." + field + ": no object '" +
                                     name + "'");
            return found;
        };
        pieces.initialResources = find(entry.initialResources, "initialResources");
        pieces.secondStationResources = find(entry.secondStationResources, "secondStationResources");
        pieces.secondStationTarget = find(entry.secondStationTarget, "secondStationTarget");
    }

    // Builds an area from two sources: the layout says where things stand, the configuration what
    // is produced from what. The output and the sinks come first because the upgrader and the
    // slots are wired to them.
    void BuildArea(const LayoutArea& entry, size_t index) {
        const std::string list = "areas[" + std::to_string(index) + "]";
        // Areas and configurations are paired by position. With three configurations, a fourth
        // area has index 3 and fails here; configurations left over at the end are not an error.
        if (index >= config.resourceConfigs.size()) Fail("areas", index, "the level configuration has no such area");
        const ResourceConfiguration& resource = config.resourceConfigs[index];
        const CoinType coin = resource.producedCoinType;
        Transform& room = Room(entry.id, entry.position, "areas", index);
        auto& area = room.gameObject().AddComponent<ResourceArea>();

        area.producedStorage = &OutputStorage(entry.output, room, coin);
        for (size_t i = 0; i < entry.sinks.size(); ++i) area.sinks.emplace_back(&InputSink(entry.sinks[i], room));
        // The configuration decides that the area transforms goods, the layout whether it has a
        // sink. BuildSlot takes the first sink of such an area without looking, so this check has
        // to come before the slots.
        if (!resource.consumedCoinTypes.empty() && area.sinks.empty())
            Fail("areas", index, "a transformer area needs a sink");

        // The upgrader with its own price tag and level label.
        Transform& upgraderSpot = Point(entry.upgrader, room);
        auto& upgrader = upgraderSpot.gameObject().AddComponent<StationUpgrader>();
        upgrader.typeOfStation = coin;
        upgrader.storageStation = area.producedStorage;
        // An area that only produces has no sink, and the upgrader's stays empty. Otherwise the
        // first sink is the one linked, the same one the slots draw from.
        if (!area.sinks.empty()) upgrader.storageSink = area.sinks.front();
        upgrader.levelLabel = &Label(upgraderSpot, {0.0f, 1.5f, 0.0f}, "1");
        // No offset: the tag lies on the upgrader's own spot, unlike a slot's tag, which stands in
        // front of what it sells.
        Consumer& upgradeTag = PriceTag(entry.upgrader.id + "-tag", upgraderSpot, {});
        upgrader.upgradeCost = &upgradeTag;
        // The listener holds a Ref and tests it when the purchase completes, so a payment that
        // comes in after the upgrader is gone does nothing. The other purchases below follow the
        // same pattern.
        engine::Ref<StationUpgrader> upgraderRef(&upgrader);
        upgradeTag.onComplete.AddListener([upgraderRef] {
            if (upgraderRef) upgraderRef->OnUpgradeBought();
        });
        area.stationUpgrader = &upgrader;

        // Shown once the first slot is bought.
        GameObject& tables = GameObject::Create(entry.id + "-tables", &room);
        AddShape("Counter", tables.transform(), engine::MeshKind::Box, {0.0f, 0.4f, 3.3f}, {11.0f, 0.8f, 0.6f},
              Paint("#BC8A5F"));
        area.tables = &tables.AddComponent<Model>();

        // Links the slots into a chain: with slots A, B and C, A's nextUnlocks gets B and B's gets
        // C, while C's gets nothing here. The layout's order is therefore the order of unlocking.
        Unlockable* previous = nullptr;
        for (size_t i = 0; i < entry.slots.size(); ++i) {
            ResourceStation& slot = BuildSlot(entry.slots[i], room, area, resource);
            area.resourceStations.emplace_back(&slot);
            if (previous) previous->nextUnlocks.emplace_back(&slot);
            previous = &slot;
        }
        if (!entry.focus.id.empty()) {
            Transform& focus = Point(entry.focus, room);
            // The focus point is kept per coin, not per area. If two areas made the same coin, the
            // later one's point would replace the earlier one's.
            switch (coin) {
                case CoinType::IceCream: level->iceCreamAreaFocusPoint = &focus; break;
                case CoinType::Money: level->moneyAreaFocusPoint = &focus; break;
                case CoinType::Gems: level->gemsAreaFocusPoint = &focus; break;
            }
        }
        // Appended in the layout's order, so an area's place in this list is also its index in the
        // configuration's resourceConfigs.
        level->resourceAreas.emplace_back(&area);
    }

    // Builds one station with its looks, its price tag and its wiring to the area's storage and
    // sink. The area must already have its output storage and, if it transforms goods, a sink.
    ResourceStation& BuildSlot(const LayoutSpot& entry, Transform& room, ResourceArea& area,
                               const ResourceConfiguration& resource) {
        const CoinType coin = resource.producedCoinType;
        Transform& spot = Point(entry, room);
        GameObject& object = spot.gameObject();

        GameObject& body = GameObject::Create("Body", &spot);
        auto& model = body.AddComponent<Model>();
        // A station that consumes nothing is a producer; this one flag chooses its shape, its
        // colour and its component.
        const bool producer = resource.consumedCoinTypes.empty();
        engine::MeshRenderer& mesh =
            AddShape("Machine", body.transform(), producer ? engine::MeshKind::Cylinder : engine::MeshKind::Box,
                  {0.0f, 0.8f, 0.0f}, {1.6f, 1.6f, 1.6f}, Paint(producer ? "#F4B6C2" : "#A5D8FF"));
        // What the station makes stands on it, large: a scoop on its cone,
        // a bundle of notes, a gem. (A unit cylinder is two units tall.)
        const float top = producer ? 2.4f : 1.6f;
        GameObject& sign = GameObject::Create("Sign", &body.transform());
        // 0.3 above the machine: at 2.7 on a producer and 1.9 on a transformer. The cylinder
        // reaches 2.4 because it is 3.2 tall and centred on 0.8; the box ends at 1.6.
        sign.transform().SetLocalPosition({0.0f, top + 0.3f, 0.0f});
        sign.transform().SetLocalScale(Vector3(2.6f));
        AddItemModel(coin, sign.transform());
        // An invisible point at 1.7. A producer's goods start here; in a transformer the input
        // arrives here and the output leaves from here.
        GameObject& creation = GameObject::Create("Creation", &spot);
        creation.transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
        // The tag hangs under the room, not under the slot, so a slot's yaw does not swing it
        // round. A slot at (3, 0, 5) has its tag at (3, 0, 2.8).
        Consumer& tag = PriceTag(entry.id + "-tag", room, entry.position.ToVector() + kTagOffset);
        Transform& output = area.producedStorage->transform();

        ResourceStation* station = nullptr;
        if (producer) {
            auto& p = object.AddComponent<ResourceProducer>();
            p.resourcesStorage = area.producedStorage;
            p.currencyCreation = &creation.transform();
            p.currencyFinish = &output;
            p.stationMesh = &mesh;
            station = &p;
        } else {
            auto& t = object.AddComponent<ResourceTransformer>();
            // There is a sink here, because BuildArea has refused a transformer area without one.
            Sink& input = *area.sinks.front();
            // Taken from the sink, so that the station asks for the very coin its input holds.
            t.consumedCoinType = input.consumedCoinType;
            t.resourcesInput = &input;
            t.resourcesStorage = area.producedStorage;
            t.currencyInputStart = &input.transform();
            t.currencyInputFinish = &creation.transform();
            t.currencyOutputStart = &creation.transform();
            t.currencyOutputFinish = &output;
            t.stationMesh = &mesh;
            station = &t;
        }
        // What both kinds of station share is set once, after the branch, through the base class.
        station->producedCoinType = coin;
        station->unlockedModel = &model;
        station->unlocker = &tag;
        // The Ref is made from the base class, so one listener serves producers and transformers
        // alike.
        engine::Ref<ResourceStation> ref(station);
        tag.onComplete.AddListener([ref] {
            if (ref) ref->Unlock();
        });
        return *station;
    }

    // Sells the way into a room. The Zone ties the room to the barrier in front of it, and
    // completing the payment unlocks the zone.
    void BuildAreaTag(const LayoutAreaTag& entry, size_t index) {
        Transform& room = RoomOf(entry.room, "areaTags", index);
        // RoomOf answers an empty room id with the level root. As the zone's unlockedObject that
        // would be the whole level, with this tag in it.
        if (&room == rootTransform) Fail("areaTags", index, "an area tag needs a room to open");
        // Under the root and not in the room it opens, so that the tag does not depend on the room
        // being active.
        Consumer& tag = PriceTag(entry.id, *rootTransform, entry.position.ToVector());
        tag.area = entry.area;

        GameObject& zoneObject = GameObject::Create(entry.id + "-zone", rootTransform);
        auto& zone = zoneObject.AddComponent<Zone>();
        zone.unlockedObject = &room.gameObject();
        // The barrier may consist of several blocks. They share one parent, so the zone has a
        // single object to deal with.
        GameObject& barrier = GameObject::Create(entry.id + "-barrier", rootTransform);
        for (const LayoutBlock& block : entry.barrier) Block(block, barrier.transform(), kWorldLimitsLayer, false);
        zone.lockedObject = &barrier;
        engine::Ref<Zone> zoneRef(&zone);
        tag.onComplete.AddListener([zoneRef] {
            if (!zoneRef) return;
            // Unlock first, then the navigation: built the other way round, it would still contain
            // the barrier's obstacles and keep the walkers out.
            zoneRef->Unlock(true);
            // The barrier is gone: the walkers may go in.
            BuildLevelNavigation();
        });
        // The areas open one after another: buying a tag puts the next one on sale.
        if (!level->unlockAreas.empty()) {
            // With tags A, B and C, completing A activates B and completing B activates C. A tag
            // already completed or on sale is left alone. The first tag has no predecessor, so
            // nothing here puts it on sale.
            engine::Ref<Consumer> next(&tag);
            level->unlockAreas.back()->onComplete.AddListener([next] {
                if (next && !next->completed && !next->active) next->Activate(false);
            });
        }
        // The tag and its zone are appended together, so the same index in unlockAreas and zones
        // belongs to the same area.
        level->unlockAreas.emplace_back(&tag);
        level->zones.emplace_back(&zone);
    }

    // The goods lying ready at the start, always ice cream; the layout chooses only the place. An
    // empty id leaves the level's initialResources empty. Unlike the other storages, the pile has
    // no count label.
    void BuildStarterPile() {
        if (layout.starterPile.id.empty()) return;
        GameObject& object = Pad(layout.starterPile.id, *rootTransform, layout.starterPile.position.ToVector(),
                                 kStoragePadColor);
        auto& pile = object.AddComponent<Storage>();
        pile.coinType = CoinType::IceCream;
        pile.disappearWhenEmpty = true;
        pile.physicalCurrencyManager = &AddStack(object, 3, 3);
        level->initialResources = &pile;
    }

    // One input pad that takes the three coins, and behind it a storage for each coin. The pads
    // are children of the warehouse's object, so they move with it.
    void BuildWarehouse() {
        const LayoutPlaced& entry = layout.warehouse;
        if (entry.id.empty()) return;
        Transform& room = RoomOf(entry.room, "warehouse", 0);
        GameObject& object = GameObject::Create(entry.id, &room);
        object.transform().SetLocalPosition(entry.position.ToVector());
        auto& warehouse = object.AddComponent<WareHouse>();

        GameObject& inputObject = Pad(entry.id + "-input", object.transform(), {0.0f, 0.0f, -2.5f}, kSinkPadColor);
        auto& input = inputObject.AddComponent<UniversalSink>();
        // Works as soon as the player steps on it, while the menu zones wait until the player
        // stops.
        input.interactionType = Interactable::InteractionType::InteractOnEnter;
        // Three narrow stacks side by side on the same pad, 0.6 apart, so that the coins do not
        // pile up inside each other.
        input.iceCreamCurrencyManager = &AddStack(inputObject, 1, 1, {-0.6f, 0.0f, 0.0f});
        input.moneyCurrencyManager = &AddStack(inputObject, 1, 1, {0.0f, 0.0f, 0.0f});
        input.gemsCurrencyManager = &AddStack(inputObject, 1, 1, {0.6f, 0.0f, 0.0f});
        warehouse.resourcesInput = &input;

        // The two arrays run in parallel: names[i] is the suffix of the pad that stores coins[i].
        // Reorder or extend them together, along with the loop's bound of 3.
        const CoinType coins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
        const char* names[] = {"-icecream", "-money", "-gems"};
        for (int i = 0; i < 3; ++i) {
            // The pads stand at x -2.6, 0 and 2.6. With triggers 2.2 wide, that leaves 0.4 between
            // neighbours, so the player cannot have the centre of one foot space in two storages.
            GameObject& storageObject = Pad(entry.id + names[i], object.transform(),
                                            {(static_cast<float>(i) - 1.0f) * 2.6f, 0.0f, 0.5f}, kStoragePadColor);
            auto& storage = storageObject.AddComponent<Storage>();
            storage.coinType = coins[i];
            storage.warehouse = true;
            storage.maxCapacity = kWarehouseCapacity;
            storage.physicalCurrencyManager = &AddStack(storageObject, 3, 3);
            storage.storageAmountText = &Label(storageObject.transform(), {0.0f, 2.0f, 0.0f}, "");
            warehouse.storages.emplace_back(&storage);
        }
        level->warehouse = &warehouse;
    }

    // A statue on a plinth with its own price tag. Completing the payment calls ShowUnlock on the
    // piece.
    void BuildMuseumPiece(const LayoutPlaced& entry, size_t index) {
        Transform& room = RoomOf(entry.room, "museumPieces", index);
        GameObject& object = GameObject::Create(entry.id, &room);
        object.transform().SetLocalPosition(entry.position.ToVector());
        auto& piece = object.AddComponent<MuseumPiece>();
        AddShape("Plinth", object.transform(), engine::MeshKind::Box, {0.0f, 0.3f, 0.0f}, {1.4f, 0.6f, 1.4f},
              Paint("#EAEEF2"));
        engine::MeshRenderer& statue = AddShape("Statue", object.transform(), engine::MeshKind::Capsule,
                                             {0.0f, 1.4f, 0.0f}, {0.8f, 0.8f, 0.8f}, Paint(entry.color));
        // Keeps the statue's renderer together with the material it was made with. Paint returns
        // the cached one, so this is the same material and not a copy, ready to be put back in
        // place of the lockMaterial.
        piece.pieces.push_back(MuseumPiece::Piece{engine::Ref<engine::MeshRenderer>(&statue),
                                                  {Paint(entry.color)}});
        piece.lockMaterial = Paint(kLockColor);
        GameObject& shine = GameObject::Create("Shine", &object.transform());
        AddShape("Glow", shine.transform(), engine::MeshKind::Sphere, {0.0f, 2.4f, 0.0f}, Vector3(0.3f), Paint("#FFF3B0"));
        piece.hideParts.emplace_back(&shine);

        Consumer& tag = PriceTag(entry.id + "-tag", room, entry.position.ToVector() + kTagOffset);
        piece.consumer = &tag;
        engine::Ref<MuseumPiece> ref(&piece);
        tag.onComplete.AddListener([ref] {
            if (ref) ref->ShowUnlock();
        });
        // Tag and piece are appended together and share an index in the two lists.
        level->museumPurchases.emplace_back(&tag);
        level->museumPieces.emplace_back(&piece);
    }

    // Finds a zone that an assistant works at. An empty name gives null, since a zone is optional;
    // a name that leads to no Interactable, or to one without assistant points, ends the build.
    // Looking for the base class lets sinks, storages and the warehouse's input serve alike.
    Interactable* NamedZone(const std::string& name, const std::string& list, size_t index, const char* field) {
        if (name.empty()) return nullptr;
        Transform* found = FindNamed(*rootTransform, name);
        Interactable* zone = found ? found->GetComponent<Interactable>() : nullptr;
        if (!zone) Fail(list, index, std::string(field) + ": no zone '" + name + "'");
        if (zone->assistantPoints.empty()) Fail(list, index, std::string(field) + ": zone '" + name + "' has no assistant points");
        return zone;
    }

    // The points become children of the zone, so their positions are relative to it. An entry
    // without points passes here and is caught by NamedZone, if an assistant is to use that zone.
    void BuildAssistantPoints(const LayoutAssistantPoints& entry, size_t index) {
        Transform* found = FindNamed(*rootTransform, entry.zone);
        Interactable* zone = found ? found->GetComponent<Interactable>() : nullptr;
        if (!zone) Fail("assistantPoints", index, "no zone '" + entry.zone + "'");
        for (size_t i = 0; i < entry.points.size(); ++i)
            zone->assistantPoints.emplace_back(
                &Point(LayoutSpot{entry.zone + "-assistant-" + std::to_string(i), entry.points[i], 0.0f}, *found));
    }

    void BuildAssistant(const LayoutAssistant& entry, size_t index) {
        auto catalogue = UpgradeList::Instance();
        // An empty id gives null for an upgrade the assistant does not have. A missing catalogue
        // counts as an upgrade not found. The field's name goes into the message only if there is
        // one: "speedUpgrade1: no shop upgrade 'x'" against "no shop upgrade 'x'".
        auto upgrade = [&](const std::string& id, const char* field) -> const ShopUpgrade* {
            if (id.empty()) return nullptr;
            const ShopUpgrade* found = catalogue ? catalogue->GetUpgradeWithId(id) : nullptr;
            if (!found) Fail("assistants", index, (*field ? std::string(field) + ": " : "") + "no shop upgrade '" + id + "'");
            return found;
        };
        const ShopUpgrade* unlock = upgrade(entry.unlock, "");
        // The lambda lets an empty id through as null, but an assistant must have an upgrade that
        // unlocks it, so an empty one is caught here.
        if (!unlock) Fail("assistants", index, "no shop upgrade '" + entry.unlock + "'");
        GameObject& object = GameObject::Create(entry.id, rootTransform);
        object.transform().SetLocalPosition(entry.position.ToVector());
        auto& assistant = object.AddComponent<Assistant>();
        // The carried stack sits at a height of 1.0 and 0.45 behind the body; the apron, at 0.3 on
        // the other side, marks the front.
        assistant.physicalCurrencyManager = &AddStack(object, 1, 1, {0.0f, 1.0f, -0.45f});
        assistant.take = NamedZone(entry.take, "assistants", index, "take");
        assistant.place = NamedZone(entry.place, "assistants", index, "place");
        assistant.otherTake = NamedZone(entry.otherTake, "assistants", index, "otherTake");
        assistant.otherPlace = NamedZone(entry.otherPlace, "assistants", index, "otherPlace");
        assistant.useSlowValues = entry.useSlowValues;
        assistant.speedUpgrade1 = upgrade(entry.speedUpgrade1, "speedUpgrade1");
        assistant.speedUpgrade2 = upgrade(entry.speedUpgrade2, "speedUpgrade2");
        assistant.capacityUpgrade1 = upgrade(entry.capacityUpgrade1, "capacityUpgrade1");
        assistant.capacityUpgrade2 = upgrade(entry.capacityUpgrade2, "capacityUpgrade2");
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        agent.radius = 0.4f;
        // Off for now, as with the walking figures: the agent is only linked here, not put to
        // work.
        agent.SetEnabled(false);
        assistant.navMeshAgent = &agent;
        BuildAssistantLooks(assistant, entry, index);
        level->assistants.emplace_back(&assistant);
        // The unlocking upgrade has the same index here as its assistant in assistants.
        level->assistantUnlocks.push_back(unlock);
    }

    // The assistant's figure: a body whose animator runs, lies down and
    // raises the arms while carrying; a shirt in the characters' default
    // material (the freeze swaps it); an apron; one of its heads; the speed
    // and freeze effects.
    void BuildAssistantLooks(Assistant& assistant, const LayoutAssistant& entry, size_t index) {
        Transform& root = assistant.transform();
        GameObject& body = GameObject::Create("Body", &root);
        auto& animator = body.AddComponent<engine::Animator>();
        animator.SetController(AssistantController());
        assistant.animator = &animator;
        // The wrapper sits on the assistant's own object, but drives the animator on the child
        // body. Setup comes after SetController because binding already sets the controller's
        // parameters.
        auto& arms = assistant.gameObject().AddComponent<PlayerAnimator>();
        arms.Setup(&animator);
        assistant.characterAnimator = &arms;

        // Without a default material from the tuning, the shirt is plain white.
        engine::Ref<engine::Material> shirt = TuningHolder::Parameters().charactersDefaultMaterial;
        assistant.miniZefMesh = &AddShape("Shirt", body.transform(), engine::MeshKind::Capsule, {0.0f, 0.85f, 0.0f},
                                          {0.7f, 0.85f, 0.7f}, shirt ? shirt : Paint("#FFFFFF"));
        AddShape("Apron", body.transform(), engine::MeshKind::Box, {0.0f, 0.7f, 0.3f}, {0.5f, 0.7f, 0.1f},
                 Paint("#FFB86C"));
        for (size_t i = 0; i < entry.heads.size(); ++i) {
            engine::Color color;
            // Checked here because Paint would quietly turn a mistyped colour grey; the message
            // names the head, such as "heads[1]".
            if (!engine::ParseHtmlString(entry.heads[i], color))
                Fail("assistants", index, "heads[" + std::to_string(i) + "]: '" + entry.heads[i] + "' is not a colour");
            GameObject& head = AddShape("Head" + std::to_string(i), body.transform(), engine::MeshKind::Sphere,
                                        {0.0f, 1.9f, 0.0f}, {0.5f, 0.5f, 0.5f}, Paint(entry.heads[i]))
                                   .gameObject();
            // The heads share one place, so only the first is shown; the rest wait, switched off,
            // in headOptions.
            head.SetActive(i == 0);
            assistant.headOptions.emplace_back(&head);
        }
        assistant.speedBurstVFX = &Effect("SpeedBurstVFX", root, "#FFD43B", {0.0f, 0.2f, 0.0f});
        assistant.deBuffVFX = &Effect("DeBuffVFX", root, "#81D4FA", {0.0f, 1.9f, 0.0f});
    }

    static engine::AnimatorController AssistantController() {
        using Mode = engine::AnimatorConditionMode;
        engine::AnimatorController controller;
        controller.name = "Assistant";
        // The body's animator wrapper also puts these at rest when it binds.
        controller.AddBool("running").AddBool("laying").AddBool("dancing").AddBool("crouch").AddTrigger("surprise")
            .AddTrigger("reset");
        engine::AnimatorLayer& base = controller.AddLayer("Base Layer", 1.0f);
        base.AddState("Idle").AddState("Run", 0.6f).AddState("Laying");
        // Only "running" and "laying" drive the transitions. The other parameters have none here;
        // they exist so that the wrapper can set them.
        base.AddTransition("Idle", "Run", {{Mode::If, "running", 0.0f}})
            .AddTransition("Run", "Idle", {{Mode::IfNot, "running", 0.0f}})
            .AddTransition("", "Laying", {{Mode::If, "laying", 0.0f}})
            .AddTransition("Laying", "Idle", {{Mode::IfNot, "laying", 0.0f}});
        // The layer takes its name from PlayerAnimator's constant, so the wrapper and the
        // controller cannot drift apart. At weight 0 it adds nothing to the pose; the arms go up
        // only when the weight is raised.
        controller.AddLayer(PlayerAnimator::kArmsLayerName, 0.0f).AddState("Carry");
        return controller;
    }

    // A looping effect of small dots around `at`, off until played.
    static engine::ParticleSystem& Effect(const std::string& name, Transform& parent, const char* color,
                                          engine::Vector3 at) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(at);
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.main.loop = true;
        particles.main.playOnAwake = false;
        // At 20 particles a second, each living 0.6 seconds, about 12 are visible at a time while
        // the effect plays.
        particles.main.startLifetime = 0.6f;
        particles.main.startSpeed = 1.0f;
        particles.main.startSize = 0.2f;
        engine::ParseHtmlString(color, particles.main.startColor);
        particles.emission.rateOverTime = 20.0f;
        return particles;
    }

    // A pad that opens a panel when the player stops on it, named over it so
    // that a player knows what it is for.
    template <class Menu>
    Menu* MenuZone(const LayoutPlaced& entry, const std::string& list, std::string_view term) {
        // An empty id means that the level lacks this menu; the caller gets null and must check
        // before using it.
        if (entry.id.empty()) return nullptr;
        Transform& room = RoomOf(entry.room, list, 0);
        // The chef's zone switches its parent on and off, so every menu zone gets one.
        GameObject& corner = GameObject::Create(entry.id + "-corner", &room);
        // The corner carries the position and the pad sits at its origin. Moving the pad instead
        // would leave the parent that gets switched at the room's origin.
        corner.transform().SetLocalPosition(entry.position.ToVector());
        GameObject& object = Pad(entry.id, corner.transform(), {}, entry.color);
        auto& zone = object.AddComponent<Menu>();
        zone.interactionType = Interactable::InteractionType::InteractOnStop;
        // Translated once, while the level is built; the label is not kept, so nothing here
        // changes it later.
        Label(object.transform(), {0.0f, 0.6f, 0.0f}, engine::Localization::Translate(term, engine::CaseModifier::Upper));
        return &zone;
    }

    // The shop's zone only has to exist. The expedition's and the chef's are also handed to the
    // level, which keeps its empty Refs where the layout has no such zone.
    void BuildMenuZones() {
        MenuZone<ActivateShopMenu>(layout.shop, "shop", "ShopTab");
        if (auto* expedition = MenuZone<ActivateExpeditionMenu>(layout.expedition, "expedition", "ZoneExpedition"))
            level->activateExpeditionMenu = expedition;
        if (auto* chef = MenuZone<ActivateChefMenu>(layout.chef, "chef", "ZoneChef")) level->activateChefMenu = chef;
    }

    // Like RoomGroup, but straight under the root: the group does not depend on a room, and one
    // without points is accepted.
    void BuildWaypoints(const LayoutWaypoints& entry) {
        GameObject& object = GameObject::Create(entry.id, rootTransform);
        auto& group = object.AddComponent<WaypointGroup>();
        GameObject& marker = GameObject::Create(entry.id + "-model", &object.transform());
        group.model = &marker.AddComponent<Model>();
        for (size_t i = 0; i < entry.points.size(); ++i)
            group.points.emplace_back(&Point(LayoutSpot{entry.id + "-" + std::to_string(i), entry.points[i], 0.0f},
                                             object.transform()));
    }

    // The bonus pile's spawner, with a zone per area whose model stands in
    // the area's room (shown while the room is open) and a puff of smoke.
    void BuildBonusPileSpawner() {
        // No zones, no spawner: it would have nowhere to put a pile.
        if (layout.bonusPileZones.empty()) return;
        GameObject& object = GameObject::Create("ResourceSpawner", rootTransform);
        auto& spawner = object.AddComponent<ResourceSpawner>();
        for (size_t i = 0; i < layout.bonusPileZones.size(); ++i)
            spawner.spawnZones.emplace_back(&RoomGroup(layout.bonusPileZones[i], "bonusPileZones", i));
        GameObject& smoke = GameObject::Create("SmokeVFX", &object.transform());
        auto& particles = smoke.AddComponent<engine::ParticleSystem>();
        // One short puff: 0.4 seconds at 50 a second makes about 20 particles, and the last of
        // them fades 0.8 seconds later, so the smoke is gone after roughly 1.2 seconds.
        particles.main.duration = 0.4f;
        particles.main.loop = false;
        particles.main.playOnAwake = false;
        particles.main.startLifetime = 0.8f;
        particles.main.startSpeed = 1.2f;
        particles.main.startSize = 0.6f;
        engine::ParseHtmlString("#D0D7DE", particles.main.startColor);
        particles.emission.rateOverTime = 50.0f;
        spawner.smokeVFX = &particles;
    }

    const LevelLayout& layout;
    LevelConfig& config;
    // Null until Build makes the root; the same goes for rootTransform.
    LevelManager* level = nullptr;
    Transform* rootTransform = nullptr;
    // Made by the first call of intro(); use that instead of this pointer.
    IntroPieces* introPieces = nullptr;
    // Rooms and areas by id. The transforms belong to the tree, the map only points at them.
    std::map<std::string, Transform*> rooms;
    // Paint's cache by colour text. It ends with the builder; the shapes hold the materials they
    // use.
    std::map<std::string, engine::Ref<engine::Material>> materials;
};

}  // namespace

// Gives the layers' numbers their names. BuildLevel calls it for each level, and naming them again
// just writes the same names.
void NameFloorLayers() {
    engine::Layers::SetName(kFloorLayer, "Floor");
    engine::Layers::SetName(kWorldLimitsLayer, "WorldLimits");
    engine::Layers::SetName(kPlayerLayer, "Player");
    engine::Layers::SetName(kCollectableLayer, "Collectable");
    engine::Layers::SetName(kGoalLayer, "Goal");
    engine::Layers::SetName(kPadLayer, "Pad");
}

// Sets up the layers and then builds under the parent. The names and ignored pairs are settings of
// the engine, not of this level, and are in place before the first collider exists. A
// LevelDataError from the builder passes through to the caller.
LevelManager& BuildLevel(const LevelLayout& layout, LevelConfig& config, engine::Transform* parent) {
    NameFloorLayers();
    // Every pad overlaps the block it stands on; a pair for each, every
    // fixed step, would be all waste.
    engine::Physics::IgnoreLayerCollision(kPadLayer, kFloorLayer);
    engine::Physics::IgnoreLayerCollision(kPadLayer, kWorldLimitsLayer);
    // The builder is a temporary and ends with this line. The level lives on in the tree.
    return Builder(layout, config).Build(parent);
}

// Loads the layout from the path, then the configuration that the layout itself names. If either
// is missing it throws before any object is created.
LevelManager& BuildLevelFromAssets(std::string_view path, engine::Transform* parent) {
    auto layout = engine::Resources::Load<LevelLayout>(path);
    if (!layout) throw LevelDataError("no level layout at '" + std::string(path) + "'");
    auto config = engine::Resources::Load<LevelConfig>(layout->levelConfig);
    if (!config)
        throw LevelDataError("level layout '" + layout->level + "': no level configuration '" + layout->levelConfig +
                             "'");
    // The layout is needed only during the build, while the level keeps a Ref to the
    // configuration.
    return BuildLevel(*layout, *config, parent);
}

}  // namespace game
