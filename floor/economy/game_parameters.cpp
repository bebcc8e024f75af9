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

void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, GameParameters::ControlType& out) {
    int32_t value = 0;
    engine::RequiredField(json, key, value);
    if (value != 0 && value != 1) throw engine::AssetFieldError(std::string(key), std::to_string(value) + " is not a control type");
    out = static_cast<GameParameters::ControlType>(value);
}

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

void from_json(const nlohmann::ordered_json& json, InvestmentChance& row) { ReadDeclaredFields(json, row); }

void from_json(const nlohmann::ordered_json& json, GameParameters& p) {
    ReadDeclaredFields(json, p);
    // The joystick maps its length from [deadzone, 1] onto [0, 1]: a dead zone
    // of 1 or more would divide by zero or leave no range at all.
    if (!(p.deadzone >= 0.0f && p.deadzone < 1.0f))
        throw engine::AssetFieldError("deadzone", std::to_string(p.deadzone) + " is outside [0, 1)");
    // Play time is game time divided by timeScale.
    if (!(p.timeScale > 0.0f))
        throw engine::AssetFieldError("timeScale", std::to_string(p.timeScale) + " is not above 0");
    // Offline income counts whole intervals; the stamp moves by them.
    if (p.intervalIncome <= 0)
        throw engine::AssetFieldError("intervalIncome", std::to_string(p.intervalIncome) + " is not above 0");
    if (p.maxTimeIncome < 0)
        throw engine::AssetFieldError("maxTimeIncome", std::to_string(p.maxTimeIncome) + " is below 0");
    // Nothing in the game runs the countdown that would start play: with it
    // on, the game would stay in Menu for ever.
    if (p.useCountdown) throw engine::AssetFieldError("useCountdown", "is on; the game has no start countdown");
}

}  // namespace game
