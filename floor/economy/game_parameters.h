#pragma once
// The one tuning asset: every number, switch, material and name list that
// the floor, the characters, the cameras, the timers and the panels read.
// It is read-only while the game runs, except speedDrag and maxDragForce,
// which the debug menu replaces with its stored values. Every field is
// required in the asset file: a missing one stops the start with its name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/coin_type.h"
#include "core/random_bag.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/math.h"
#include "engine/render/material.h"

namespace game {

// A row of the investment odds; nothing in the game reads them.
struct InvestmentChance {
    float loseChance = 0.0f;
    float winChance = 0.0f;

    float WinPlusLose() const { return loseChance + winChance; }
};

class GameParameters : public engine::Asset {
public:
    enum class ControlType : int32_t { ChangeSpeed = 0, ChangePosition = 1 };

    // Stacking and capacity
    float timeScale = 0.0f;
    float stackDistanceBetweenItems = 0.0f;
    int32_t stackMaxSize = 0;
    float stackDistanceBetweenStacks = 0.0f;
    bool infiniteStackingOnStations = false;
    int32_t visualLimitPlayer = 0;
    int32_t visualLimitStorages = 0;
    int32_t maxCapacity = 0;
    int32_t maxCapacityUpgraded1 = 0;
    int32_t maxCapacityUpgraded2 = 0;
    int32_t maxCapacityUpgraded3 = 0;

    // Display
    int32_t euroMultiplier = 0;
    int32_t useKFormatThreshold = 0;

    // Activation and interaction
    float cameraCloseUpTransitionTime = 0.0f;
    float cameraCloseUpTime = 0.0f;
    float deactivateDelay = 0.0f;
    float activateDelay = 0.0f;
    float interactionGrabTime = 0.0f;
    float interactionPayTime = 0.0f;
    engine::Vector2 investInterval{0.0f, 0.0f};  // (min, max)
    std::vector<InvestmentChance> investmentChances;

    // Cameras
    float cameraPanoramicTransitionGo = 0.0f;
    float cameraPanoramicWait = 0.0f;
    float cameraPanoramicTransitionBack = 0.0f;
    float cameraGeneralTransitionDuration = 0.0f;
    float cameraSpeed = 0.0f;
    float cameraDelayBeforeZoomOut = 0.0f;
    float cameraZoomOutDuration = 0.0f;
    float cameraDelayAfterZoomOut = 0.0f;
    float cameraTransitionToGameDuration = 0.0f;

    // Player control
    ControlType controlType = ControlType::ChangeSpeed;
    bool moveAutomaticallyForward = false;
    bool useCountdown = false;
    float dragSensitivity = 0.0f;
    float speedDrag = 0.0f;
    float maxDragForce = 0.0f;
    float deadzone = 0.0f;
    float factorBrake = 0.0f;
    float playerSpeedWhenBreakingDown = 0.0f;
    float maxFallingSpeed = 0.0f;
    float distanceToWalls = 0.0f;
    int32_t playerSoftRotationFrames = 0;
    float speedForward = 0.0f;
    float speedForwardUpgrade1 = 0.0f;
    float speedForwardUpgrade2 = 0.0f;
    float speedForwardUpgrade3 = 0.0f;
    engine::Color colorShopUnselectedTab = engine::Color::White();
    float ofscreenIndicatorMargin = 0.0f;
    float playerCanvasHeight = 0.0f;

    // Characters
    float npcMovementSpeed = 0.0f;
    float npcMovementSpeedUpgrade1 = 0.0f;
    float npcMovementSpeedUpgrade2 = 0.0f;
    float slowNpcMovementSpeed = 0.0f;
    float slowNpcMovementSpeedUpgrade1 = 0.0f;
    float slowNpcMovementSpeedUpgrade2 = 0.0f;
    float npcAcceleration = 0.0f;
    float npcTurningSpeed = 0.0f;
    int32_t npcCarryCapacity = 0;
    int32_t npcCarryCapacityUpgrade1 = 0;
    int32_t npcCarryCapacityUpgrade2 = 0;
    int32_t slowNpcCarryCapacity = 0;
    int32_t slowNpcCarryCapacityUpgrade1 = 0;
    int32_t slowNpcCarryCapacityUpgrade2 = 0;
    engine::Ref<engine::Material> charactersDefaultMaterial;
    engine::Ref<engine::Material> charactersFrozenMaterial;
    engine::Ref<engine::Material> charactersBuffMaterial;

    // In-game messages, elevator and moves
    float startGameMessageDelay = 0.0f;
    float startGameMessageTweenDuration = 0.0f;
    float startGameMessageDuration = 0.0f;
    float openElevatorDoorsDuration = 0.0f;
    float openElevatorDoorsStartDelay = 0.0f;
    float playerMovementDuration = 0.0f;
    float consumerMovementDuration = 0.0f;
    float cameraSwitchTransitionDuration = 0.0f;
    float maxSlowDownTime = 0.0f;
    float crossingGoalTimeScale = 0.0f;
    float stunDuration = 0.0f;
    float congaDistance = 0.0f;
    float sliceSeparation = 0.0f;
    float explosionForce = 0.0f;
    float upwardsCompensationForce = 0.0f;
    float sliceLifetime = 0.0f;
    std::vector<std::string> iaNames;
    // Built over iaNames on the first GetRandomName; not authored.
    std::optional<RandomBag<std::string>> iaNamesBag;

    // Timers, bonuses and income (whole seconds unless a factor)
    int32_t arrivingDuration = 0;
    int32_t accelTime = 0;
    float visitSpeedBurstFactor = 0.0f;
    float visitFailFactor = 0.0f;
    int32_t chefEatTime = 0;
    int32_t chefBuffDuration = 0;
    float chefBuffFactor = 0.0f;
    int32_t expeditionDuration = 0;
    int32_t expeditionProduction = 0;
    float expeditionFactorTime = 0.0f;
    float expeditionFactorReward = 0.0f;
    int32_t interstitialDelay = 0;
    int32_t offlineEarningsMultiplier = 0;
    int32_t extraResourcesDuration = 0;
    int32_t extraResourcesTimeAmount = 0;
    int32_t extraResourcesStationTimeAmount = 0;
    int32_t extraResourcesStationDelay = 0;
    int32_t extraResourcesSmallPile = 0;
    int32_t extraResourcesMediumPile = 0;
    int32_t extraResourcesBigPile = 0;
    int32_t shopRewardVideo = 0;
    int32_t rateRewardTimeAmount = 0;
    float zefSpeedFactor = 0.0f;
    float zefStorageFactor = 0.0f;
    float zefProductionFactor = 0.0f;
    int32_t totalIncome = 0;
    int32_t intervalIncome = 0;
    int32_t maxTimeIncome = 0;

    // Item look
    engine::Ref<engine::Material> lightResourceMaterial;
    engine::Ref<engine::Material> darkResourceMaterial;
    // Authored names; nothing draws from them.
    std::vector<std::string> randomCharacters;

    // The player's carrying capacity for one coin before the storage factor:
    // maxCapacity, or maxCapacityUpgradedN after N bought inventory upgrades
    // of that coin (N = 1..3); any other count gives maxCapacity.
    int32_t GetMaxCapacity(CoinType coin) const;
    // The most items of one coin the player carries: the capacity times the
    // Zef storage factor, rounded up (a stack below a capacity of 30.5 still
    // takes its 31st item).
    int32_t CarryingLimit(CoinType coin) const;
    // No repeat until every name was drawn; std::out_of_range without names.
    std::string GetRandomName();
    // The resource path of a random registered "Characters/" template;
    // empty when none is registered.
    std::string LoadRandomCharacter() const;
    // "000", "001", ... up to maxExclusive - 1, at least three digits each.
    static std::vector<std::string> GenerateRandomCharacters(int32_t maxExclusive);
};

FROSTWORKS_DECLARED_FIELDS(InvestmentChance, loseChance, winChance)
// Every authored field, each required in the asset file; the control type
// reads through its own reader (0 or 1), colours, materials and the invest
// range through the asset field readers.
FROSTWORKS_DECLARED_FIELDS(GameParameters,
                           timeScale, stackDistanceBetweenItems, stackMaxSize, stackDistanceBetweenStacks,
                           infiniteStackingOnStations, visualLimitPlayer, visualLimitStorages, maxCapacity,
                           maxCapacityUpgraded1, maxCapacityUpgraded2, maxCapacityUpgraded3, euroMultiplier,
                           useKFormatThreshold, cameraCloseUpTransitionTime, cameraCloseUpTime, deactivateDelay,
                           activateDelay, interactionGrabTime, interactionPayTime, investInterval, investmentChances,
                           cameraPanoramicTransitionGo, cameraPanoramicWait, cameraPanoramicTransitionBack,
                           cameraGeneralTransitionDuration, cameraSpeed, cameraDelayBeforeZoomOut,
                           cameraZoomOutDuration, cameraDelayAfterZoomOut, cameraTransitionToGameDuration,
                           controlType, moveAutomaticallyForward, useCountdown, dragSensitivity, speedDrag,
                           maxDragForce, deadzone, factorBrake, playerSpeedWhenBreakingDown, maxFallingSpeed,
                           distanceToWalls, playerSoftRotationFrames, speedForward, speedForwardUpgrade1,
                           speedForwardUpgrade2, speedForwardUpgrade3, colorShopUnselectedTab,
                           ofscreenIndicatorMargin, playerCanvasHeight, npcMovementSpeed, npcMovementSpeedUpgrade1,
                           npcMovementSpeedUpgrade2, slowNpcMovementSpeed, slowNpcMovementSpeedUpgrade1,
                           slowNpcMovementSpeedUpgrade2, npcAcceleration, npcTurningSpeed, npcCarryCapacity,
                           npcCarryCapacityUpgrade1, npcCarryCapacityUpgrade2, slowNpcCarryCapacity,
                           slowNpcCarryCapacityUpgrade1, slowNpcCarryCapacityUpgrade2, charactersDefaultMaterial,
                           charactersFrozenMaterial, charactersBuffMaterial, startGameMessageDelay,
                           startGameMessageTweenDuration, startGameMessageDuration, openElevatorDoorsDuration,
                           openElevatorDoorsStartDelay, playerMovementDuration, consumerMovementDuration,
                           cameraSwitchTransitionDuration, maxSlowDownTime, crossingGoalTimeScale, stunDuration,
                           congaDistance, sliceSeparation, explosionForce, upwardsCompensationForce, sliceLifetime,
                           iaNames, arrivingDuration, accelTime, visitSpeedBurstFactor, visitFailFactor, chefEatTime,
                           chefBuffDuration, chefBuffFactor, expeditionDuration, expeditionProduction,
                           expeditionFactorTime, expeditionFactorReward, interstitialDelay,
                           offlineEarningsMultiplier, extraResourcesDuration, extraResourcesTimeAmount,
                           extraResourcesStationTimeAmount, extraResourcesStationDelay, extraResourcesSmallPile,
                           extraResourcesMediumPile, extraResourcesBigPile, shopRewardVideo, rateRewardTimeAmount,
                           zefSpeedFactor, zefStorageFactor, zefProductionFactor, totalIncome, intervalIncome,
                           maxTimeIncome, lightResourceMaterial, darkResourceMaterial, randomCharacters)

// The control type: 0 or 1.
void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, GameParameters::ControlType& out);
void from_json(const nlohmann::ordered_json& json, InvestmentChance& row);
void from_json(const nlohmann::ordered_json& json, GameParameters& parameters);

}  // namespace game
