#pragma once
// Where everything of one level stands on the factory floor, as authored in
// the level's layout file (assets/Scenes/<scene>.json). The level builder
// turns it into the scene's objects; the economy lives in the LevelConfig
// the layout names. Every object that the save document or an assistant
// finds again later carries a stable `id`, which becomes its object's name.
//
// Rooms are the parts of the floor behind an area price tag: a production
// area is a room of its own, the kitchen and the museum hall are rooms too.
// Positions inside a room are relative to the room's position.

#include <string>
#include <vector>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/assets/asset.h"
#include "engine/json/json.h"
#include "engine/math.h"

namespace game {

struct LayoutPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    engine::Vector3 ToVector() const { return {x, y, z}; }
};
FROSTWORKS_RECORD(LayoutPoint, x, y, z)

// A solid box: the floor, a wall, a barrier, a prop.
struct LayoutBlock {
    std::string name;
    LayoutPoint position;
    LayoutPoint size{1.0f, 1.0f, 1.0f};
    // An HTML colour ("#RRGGBB").
    std::string color = "#9AA3AD";
};
FROSTWORKS_RECORD(LayoutBlock, name, position, size, color)

// One placed object: a spawn point, a storage, a station slot.
struct LayoutSpot {
    std::string id;
    LayoutPoint position;
    // Degrees about the vertical axis.
    float yaw = 0.0f;
};
FROSTWORKS_RECORD(LayoutSpot, id, position, yaw)

struct LayoutSink {
    std::string id;
    CoinType coin = CoinType::IceCream;
    // Inside its room, behind the room's barrier: a closed area takes no items.
    LayoutPoint position;
};
FROSTWORKS_RECORD(LayoutSink, id, coin, position)

// One production area, in the order of the level's resource configurations.
struct LayoutArea {
    std::string id;
    LayoutPoint position;
    LayoutSpot output;
    LayoutSpot upgrader;
    // Transformers take their input from the first sink.
    std::vector<LayoutSink> sinks;
    // In buying order; each slot's price tag stands in front of it.
    std::vector<LayoutSpot> slots;
    LayoutSpot focus;
};
FROSTWORKS_RECORD(LayoutArea, id, position, output, upgrader, sinks, slots, focus)

struct LayoutRoom {
    std::string id;
    LayoutPoint position;
};
FROSTWORKS_RECORD(LayoutRoom, id, position)

// An area price tag: buying it shows `room` and removes the barrier.
struct LayoutAreaTag {
    std::string id;
    Structs::Areas area = Structs::Areas::None;
    LayoutPoint position;
    std::string room;
    std::vector<LayoutBlock> barrier;
};
FROSTWORKS_RECORD(LayoutAreaTag, id, area, position, room, barrier)

// Something placed in a room ("" for the open floor).
struct LayoutPlaced {
    std::string id;
    std::string room;
    LayoutPoint position;
    std::string color = "#C9A227";
};
FROSTWORKS_RECORD(LayoutPlaced, id, room, position, color)

struct LayoutAssistant {
    std::string id;
    // The shop upgrade that hires this assistant.
    std::string unlock;
    LayoutPoint position;
    // The zones of its routes, by object name: it fills up at `take` and
    // empties at `place`; the second route ("" for none) joins once the
    // third production area is open.
    std::string take;
    std::string place;
    std::string otherTake;
    std::string otherPlace;
    bool useSlowValues = false;
    // The shop upgrades of its speed and capacity, by id.
    std::string speedUpgrade1;
    std::string speedUpgrade2;
    std::string capacityUpgrade1;
    std::string capacityUpgrade2;
    // The colours of the heads it may wear ("#RRGGBB"); each set-up shows
    // one of them.
    std::vector<std::string> heads;
};
FROSTWORKS_RECORD(LayoutAssistant, id, unlock, position, take, place, otherTake, otherPlace, useSlowValues,
                  speedUpgrade1, speedUpgrade2, capacityUpgrade1, capacityUpgrade2, heads)

// Where assistants stand to work a zone (named by its object), relative to it.
struct LayoutAssistantPoints {
    std::string zone;
    std::vector<LayoutPoint> points;
};
FROSTWORKS_RECORD(LayoutAssistantPoints, zone, points)

struct LayoutWaypoints {
    std::string id;
    std::vector<LayoutPoint> points;
};
FROSTWORKS_RECORD(LayoutWaypoints, id, points)

// The level's intro: the elevator operator beside the doors, where he and
// the player walk out to, and the camera that watches the doors open.
struct LayoutIntro {
    LayoutSpot elevatorOperator;
    LayoutSpot playerStart;
    LayoutSpot consumerStart;
    // The camera's yaw is the spot's; `startCameraPitch` tilts it down.
    LayoutSpot startCamera;
    float startCameraPitch = 0.0f;
};
FROSTWORKS_RECORD(LayoutIntro, elevatorOperator, playerStart, consumerStart, startCamera, startCameraPitch)

// What the player's tutorial pointer aims at, by object name: first the
// starter pile, later the ice cream to fetch and where the second area
// takes it ("" for none).
struct LayoutArrowTargets {
    std::string initialResources;
    std::string secondStationResources;
    std::string secondStationTarget;
};
FROSTWORKS_RECORD(LayoutArrowTargets, initialResources, secondStationResources, secondStationTarget)

// Points inside a room ("" for the open floor), in use while the room is
// open: a zone where the floor bonus pile may be placed, a path of the chef
// or of the visitor's patrol.
struct LayoutRoomPoints {
    std::string id;
    std::string room;
    std::vector<LayoutPoint> points;
};
FROSTWORKS_RECORD(LayoutRoomPoints, id, room, points)
using LayoutSpawnZone = LayoutRoomPoints;

// The chef and his kitchen. The doors, the spots and the camera are placed
// in the kitchen's room: `kitchenPoint` behind the doors, where he enters
// and leaves the floor, `startPoint` in front of them. He walks one of the
// open paths to his pot and one back.
struct LayoutChef {
    std::string id;
    std::string room;
    LayoutSpot doors;
    LayoutSpot kitchenPoint;
    LayoutSpot startPoint;
    // The camera's yaw is the spot's; `startCameraPitch` tilts it down.
    LayoutSpot startCamera;
    float startCameraPitch = 0.0f;
    std::vector<LayoutRoomPoints> pathsToPot;
    std::vector<LayoutRoomPoints> pathsToKitchen;
};
FROSTWORKS_RECORD(LayoutChef, id, room, doors, kitchenPoint, startPoint, startCamera, startCameraPitch, pathsToPot,
                  pathsToKitchen)

// The visitor: he waits in the elevator at `initialPosition`, walks out past
// the intro's consumer start to `startPosition` and patrols the open groups.
// The elevator, its operator and its camera are the intro's.
struct LayoutVisitor {
    std::string id;
    LayoutSpot initialPosition;
    LayoutSpot startPosition;
    std::vector<LayoutRoomPoints> patrol;
};
FROSTWORKS_RECORD(LayoutVisitor, id, initialPosition, startPosition, patrol)

class LevelLayout : public engine::Asset {
public:
    // The level object's name and its economy asset.
    std::string level = "Level1";
    std::string levelConfig = "Levels/Level1";
    std::vector<LayoutBlock> floors;
    std::vector<LayoutBlock> walls;
    std::vector<LayoutSpot> spawns;
    LayoutSpot exitZone;
    LayoutSpot cameraFocus;
    LayoutSpot elevator;
    LayoutSpot starterPile;
    LayoutPlaced warehouse;
    std::vector<LayoutRoom> rooms;
    std::vector<LayoutArea> areas;
    std::vector<LayoutAreaTag> areaTags;
    std::vector<LayoutPlaced> museumPieces;
    std::vector<LayoutAssistant> assistants;
    std::vector<LayoutAssistantPoints> assistantPoints;
    LayoutPlaced shop;
    LayoutPlaced expedition;
    LayoutPlaced chef;
    std::vector<LayoutWaypoints> waypoints;
    LayoutIntro intro;
    LayoutArrowTargets arrowTargets;
    // The bonus pile's zones, in the order of the areas' coins.
    std::vector<LayoutSpawnZone> bonusPileZones;
    // No chef or visitor comes to a level whose entry has no id.
    LayoutChef chefCharacter;
    LayoutVisitor visitor;
};
FROSTWORKS_RECORD(LevelLayout, level, levelConfig, floors, walls, spawns, exitZone, cameraFocus, elevator, starterPile,
                  warehouse, rooms, areas, areaTags, museumPieces, assistants, assistantPoints, shop, expedition,
                  chef, waypoints, intro, arrowTargets, bonusPileZones, chefCharacter, visitor)

}  // namespace game
