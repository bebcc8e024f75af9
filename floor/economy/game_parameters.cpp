#include "floor/economy/game_parameters.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/collection_extensions.h"
#include "engine/assets/resources.h"
#include "floor/economy/asset_fields.h"
#include "floor/economy/upgrade_list.h"

namespace game {

namespace {

void ReadRange(const nlohmann::ordered_json& json, std::string_view key, engine::Vector2& out) {
    std::vector<float> pair;
    engine::RequiredField(json, key, pair);
    if (pair.size() != 2) throw engine::AssetFieldError(std::string(key), "expected [min, max]");
    out = {pair[0], pair[1]};
}

void ReadControlType(const nlohmann::ordered_json& json, GameParameters::ControlType& out) {
    int32_t value = 0;
    engine::RequiredField(json, "controlType", value);
    if (value != 0 && value != 1) throw engine::AssetFieldError("controlType", std::to_string(value) + " is not a control type");
    out = static_cast<GameParameters::ControlType>(value);
}

}  // namespace

int32_t GameParameters::GetMaxCapacity(CoinType coin) const {
    const auto catalogue = UpgradeList::Instance();
    switch (catalogue ? catalogue->GetUpgradeLevelFor(coin) : 0) {
        case 1: return maxCapacityUpgraded1;
        case 2: return maxCapacityUpgraded2;
        case 3: return maxCapacityUpgraded3;
        default: return maxCapacity;
    }
}

int32_t GameParameters::CarryingLimit(CoinType coin) const {
    const double capacity = static_cast<double>(zefStorageFactor) * static_cast<double>(GetMaxCapacity(coin));
    if (!(capacity > 0.0)) return 0;
    return capacity >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(std::ceil(capacity));
}

std::string GameParameters::GetRandomName() {
    if (!iaNamesBag) iaNamesBag.emplace(iaNames);
    return iaNamesBag->NextElement();
}

std::string GameParameters::LoadRandomCharacter() const {
    const std::vector<std::string> paths = engine::Resources::TemplatePaths("Characters");
    if (paths.empty()) return {};
    return CollectionExtensions::PickRandom(paths);
}

std::vector<std::string> GameParameters::GenerateRandomCharacters(int32_t maxExclusive) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < maxExclusive; ++i) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%03d", i);
        texts.emplace_back(buffer);
    }
    return texts;
}

void from_json(const nlohmann::ordered_json& json, InvestmentChance& row) {
    engine::RequiredField(json, "loseChance", row.loseChance);
    engine::RequiredField(json, "winChance", row.winChance);
}

void from_json(const nlohmann::ordered_json& json, GameParameters& p) {
    engine::RequiredField(json, "timeScale", p.timeScale);
    engine::RequiredField(json, "stackDistanceBetweenItems", p.stackDistanceBetweenItems);
    engine::RequiredField(json, "stackMaxSize", p.stackMaxSize);
    engine::RequiredField(json, "stackDistanceBetweenStacks", p.stackDistanceBetweenStacks);
    engine::RequiredField(json, "infiniteStackingOnStations", p.infiniteStackingOnStations);
    engine::RequiredField(json, "visualLimitPlayer", p.visualLimitPlayer);
    engine::RequiredField(json, "visualLimitStorages", p.visualLimitStorages);
    engine::RequiredField(json, "maxCapacity", p.maxCapacity);
    engine::RequiredField(json, "maxCapacityUpgraded1", p.maxCapacityUpgraded1);
    engine::RequiredField(json, "maxCapacityUpgraded2", p.maxCapacityUpgraded2);
    engine::RequiredField(json, "maxCapacityUpgraded3", p.maxCapacityUpgraded3);
    engine::RequiredField(json, "euroMultiplier", p.euroMultiplier);
    engine::RequiredField(json, "useKFormatThreshold", p.useKFormatThreshold);
    engine::RequiredField(json, "cameraCloseUpTransitionTime", p.cameraCloseUpTransitionTime);
    engine::RequiredField(json, "cameraCloseUpTime", p.cameraCloseUpTime);
    engine::RequiredField(json, "deactivateDelay", p.deactivateDelay);
    engine::RequiredField(json, "activateDelay", p.activateDelay);
    engine::RequiredField(json, "interactionGrabTime", p.interactionGrabTime);
    engine::RequiredField(json, "interactionPayTime", p.interactionPayTime);
    ReadRange(json, "investInterval", p.investInterval);
    engine::RequiredField(json, "investmentChances", p.investmentChances);
    engine::RequiredField(json, "cameraPanoramicTransitionGo", p.cameraPanoramicTransitionGo);
    engine::RequiredField(json, "cameraPanoramicWait", p.cameraPanoramicWait);
    engine::RequiredField(json, "cameraPanoramicTransitionBack", p.cameraPanoramicTransitionBack);
    engine::RequiredField(json, "cameraGeneralTransitionDuration", p.cameraGeneralTransitionDuration);
    engine::RequiredField(json, "cameraSpeed", p.cameraSpeed);
    engine::RequiredField(json, "cameraDelayBeforeZoomOut", p.cameraDelayBeforeZoomOut);
    engine::RequiredField(json, "cameraZoomOutDuration", p.cameraZoomOutDuration);
    engine::RequiredField(json, "cameraDelayAfterZoomOut", p.cameraDelayAfterZoomOut);
    engine::RequiredField(json, "cameraTransitionToGameDuration", p.cameraTransitionToGameDuration);
    ReadControlType(json, p.controlType);
    engine::RequiredField(json, "moveAutomaticallyForward", p.moveAutomaticallyForward);
    engine::RequiredField(json, "useCountdown", p.useCountdown);
    engine::RequiredField(json, "dragSensitivity", p.dragSensitivity);
    engine::RequiredField(json, "speedDrag", p.speedDrag);
    engine::RequiredField(json, "maxDragForce", p.maxDragForce);
    engine::RequiredField(json, "deadzone", p.deadzone);
    // The joystick maps its length from [deadzone, 1] onto [0, 1]: a dead zone
    // of 1 or more would divide by zero or leave no range at all.
    if (!(p.deadzone >= 0.0f && p.deadzone < 1.0f))
        throw engine::AssetFieldError("deadzone", std::to_string(p.deadzone) + " is outside [0, 1)");
    engine::RequiredField(json, "factorBrake", p.factorBrake);
    engine::RequiredField(json, "playerSpeedWhenBreakingDown", p.playerSpeedWhenBreakingDown);
    engine::RequiredField(json, "maxFallingSpeed", p.maxFallingSpeed);
    engine::RequiredField(json, "distanceToWalls", p.distanceToWalls);
    engine::RequiredField(json, "playerSoftRotationFrames", p.playerSoftRotationFrames);
    engine::RequiredField(json, "speedForward", p.speedForward);
    engine::RequiredField(json, "speedForwardUpgrade1", p.speedForwardUpgrade1);
    engine::RequiredField(json, "speedForwardUpgrade2", p.speedForwardUpgrade2);
    engine::RequiredField(json, "speedForwardUpgrade3", p.speedForwardUpgrade3);
    RequiredColorField(json, "colorShopUnselectedTab", p.colorShopUnselectedTab);
    engine::RequiredField(json, "ofscreenIndicatorMargin", p.ofscreenIndicatorMargin);
    engine::RequiredField(json, "playerCanvasHeight", p.playerCanvasHeight);
    engine::RequiredField(json, "npcMovementSpeed", p.npcMovementSpeed);
    engine::RequiredField(json, "npcMovementSpeedUpgrade1", p.npcMovementSpeedUpgrade1);
    engine::RequiredField(json, "npcMovementSpeedUpgrade2", p.npcMovementSpeedUpgrade2);
    engine::RequiredField(json, "slowNpcMovementSpeed", p.slowNpcMovementSpeed);
    engine::RequiredField(json, "slowNpcMovementSpeedUpgrade1", p.slowNpcMovementSpeedUpgrade1);
    engine::RequiredField(json, "slowNpcMovementSpeedUpgrade2", p.slowNpcMovementSpeedUpgrade2);
    engine::RequiredField(json, "npcAcceleration", p.npcAcceleration);
    engine::RequiredField(json, "npcTurningSpeed", p.npcTurningSpeed);
    engine::RequiredField(json, "npcCarryCapacity", p.npcCarryCapacity);
    engine::RequiredField(json, "npcCarryCapacityUpgrade1", p.npcCarryCapacityUpgrade1);
    engine::RequiredField(json, "npcCarryCapacityUpgrade2", p.npcCarryCapacityUpgrade2);
    engine::RequiredField(json, "slowNpcCarryCapacity", p.slowNpcCarryCapacity);
    engine::RequiredField(json, "slowNpcCarryCapacityUpgrade1", p.slowNpcCarryCapacityUpgrade1);
    engine::RequiredField(json, "slowNpcCarryCapacityUpgrade2", p.slowNpcCarryCapacityUpgrade2);
    RequiredMaterialField(json, "charactersDefaultMaterial", p.charactersDefaultMaterial);
    RequiredMaterialField(json, "charactersFrozenMaterial", p.charactersFrozenMaterial);
    RequiredMaterialField(json, "charactersBuffMaterial", p.charactersBuffMaterial);
    engine::RequiredField(json, "startGameMessageDelay", p.startGameMessageDelay);
    engine::RequiredField(json, "startGameMessageTweenDuration", p.startGameMessageTweenDuration);
    engine::RequiredField(json, "startGameMessageDuration", p.startGameMessageDuration);
    engine::RequiredField(json, "openElevatorDoorsDuration", p.openElevatorDoorsDuration);
    engine::RequiredField(json, "openElevatorDoorsStartDelay", p.openElevatorDoorsStartDelay);
    engine::RequiredField(json, "playerMovementDuration", p.playerMovementDuration);
    engine::RequiredField(json, "consumerMovementDuration", p.consumerMovementDuration);
    engine::RequiredField(json, "cameraSwitchTransitionDuration", p.cameraSwitchTransitionDuration);
    engine::RequiredField(json, "maxSlowDownTime", p.maxSlowDownTime);
    engine::RequiredField(json, "crossingGoalTimeScale", p.crossingGoalTimeScale);
    engine::RequiredField(json, "stunDuration", p.stunDuration);
    engine::RequiredField(json, "congaDistance", p.congaDistance);
    engine::RequiredField(json, "sliceSeparation", p.sliceSeparation);
    engine::RequiredField(json, "explosionForce", p.explosionForce);
    engine::RequiredField(json, "upwardsCompensationForce", p.upwardsCompensationForce);
    engine::RequiredField(json, "sliceLifetime", p.sliceLifetime);
    engine::RequiredField(json, "iaNames", p.iaNames);
    engine::RequiredField(json, "arrivingDuration", p.arrivingDuration);
    engine::RequiredField(json, "accelTime", p.accelTime);
    engine::RequiredField(json, "visitSpeedBurstFactor", p.visitSpeedBurstFactor);
    engine::RequiredField(json, "visitFailFactor", p.visitFailFactor);
    engine::RequiredField(json, "chefEatTime", p.chefEatTime);
    engine::RequiredField(json, "chefBuffDuration", p.chefBuffDuration);
    engine::RequiredField(json, "chefBuffFactor", p.chefBuffFactor);
    engine::RequiredField(json, "expeditionDuration", p.expeditionDuration);
    engine::RequiredField(json, "expeditionProduction", p.expeditionProduction);
    engine::RequiredField(json, "expeditionFactorTime", p.expeditionFactorTime);
    engine::RequiredField(json, "expeditionFactorReward", p.expeditionFactorReward);
    engine::RequiredField(json, "interstitialDelay", p.interstitialDelay);
    engine::RequiredField(json, "offlineEarningsMultiplier", p.offlineEarningsMultiplier);
    engine::RequiredField(json, "extraResourcesDuration", p.extraResourcesDuration);
    engine::RequiredField(json, "extraResourcesTimeAmount", p.extraResourcesTimeAmount);
    engine::RequiredField(json, "extraResourcesStationTimeAmount", p.extraResourcesStationTimeAmount);
    engine::RequiredField(json, "extraResourcesStationDelay", p.extraResourcesStationDelay);
    engine::RequiredField(json, "extraResourcesSmallPile", p.extraResourcesSmallPile);
    engine::RequiredField(json, "extraResourcesMediumPile", p.extraResourcesMediumPile);
    engine::RequiredField(json, "extraResourcesBigPile", p.extraResourcesBigPile);
    engine::RequiredField(json, "shopRewardVideo", p.shopRewardVideo);
    engine::RequiredField(json, "rateRewardTimeAmount", p.rateRewardTimeAmount);
    engine::RequiredField(json, "zefSpeedFactor", p.zefSpeedFactor);
    engine::RequiredField(json, "zefStorageFactor", p.zefStorageFactor);
    engine::RequiredField(json, "zefProductionFactor", p.zefProductionFactor);
    engine::RequiredField(json, "totalIncome", p.totalIncome);
    engine::RequiredField(json, "intervalIncome", p.intervalIncome);
    engine::RequiredField(json, "maxTimeIncome", p.maxTimeIncome);
    RequiredMaterialField(json, "lightResourceMaterial", p.lightResourceMaterial);
    RequiredMaterialField(json, "darkResourceMaterial", p.darkResourceMaterial);
    engine::RequiredField(json, "randomCharacters", p.randomCharacters);
}

}  // namespace game
