#pragma once
// The smallest floor the zones need: a player body (tag "Player", a
// kinematic body, a collider and a carried stack), the directors the zones
// report to, and zone objects with a trigger box and a stack of their own.
// Every physics step is one frame of 0.02 s, so a test counts steps.

#include <string>
#include <utility>
#include <vector>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "floor/economy/game_parameters.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/player/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "support/engine_fixture.h"

namespace zones_testing {

class ZonesTest : public testing_support::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        game::RegisterFloorTemplates();
        // The shipped tuning asset is shared by every test: keep it as found.
        auto& p = game::GameInfoManager::Parameters();
        saved = Tuning::Of(p);
        p.interactionGrabTime = 0.1f;
        p.interactionPayTime = 0.1f;
        p.activateDelay = 0.0f;
        p.deactivateDelay = 0.0f;
        p.visualLimitStorages = 30;
        p.infiniteStackingOnStations = false;
        p.maxCapacity = 10;
        p.zefStorageFactor = 1.0f;
        p.moveAutomaticallyForward = false;
        p.cameraCloseUpTime = 0.5f;

        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        auto& directors = engine::GameObject::Create("Managers");
        playerDirector = &directors.AddComponent<game::PlayerDirector>();
        gameDirector = &directors.AddComponent<game::GameDirector>();
        player = &MakePlayer();
        gameDirector->players.emplace_back(player);
        Frame();
    }

    void TearDown() override {
        saved.ApplyTo(game::GameInfoManager::Parameters());
        game::EventsManager::ResetAllForTests();
    }

    // Runs `n` frames of one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kStep);
    }

    static game::PhysicalCurrencyManager& AddStack(engine::GameObject& holder, int slots = 9) {
        auto& stackObject = engine::GameObject::Create(holder.name() + " stack", &holder.transform());
        auto& stack = stackObject.AddComponent<game::PhysicalCurrencyManager>();
        for (int i = 0; i < slots; ++i) {
            auto& slot = engine::GameObject::Create("Slot" + std::to_string(i), &stackObject.transform());
            slot.transform().SetLocalPosition({0.0f, 0.3f * static_cast<float>(i), 0.0f});
            stack.currencyPositions.emplace_back(&slot.transform());
        }
        stack.Setup(game::StorageData{}, 30, false);
        return stack;
    }

    game::PlayerManager& MakePlayer() {
        auto& body = engine::GameObject::Create("Player");
        body.SetActive(false);
        body.SetTag("Player");
        body.AddComponent<engine::Rigidbody>().isKinematic = true;
        body.AddComponent<engine::BoxCollider>().SetSize({0.5f, 2.0f, 0.5f});
        auto& manager = body.AddComponent<game::PlayerManager>();
        manager.physicalCurrencyManager = &AddStack(body);
        manager.statePlayer = game::PlayerManager::StatePlayer::Movement;
        body.transform().SetPosition(kAway);
        body.SetActive(true);
        return manager;
    }

    // A zone at `position` with a 2 × 2 × 2 trigger and its own stack; `wire`
    // sets its fields before it wakes.
    template <class Zone, class Wire>
    Zone& MakeZone(const std::string& name, engine::Vector3 position, Wire wire) {
        auto& object = engine::GameObject::Create(name);
        object.SetActive(false);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        object.AddComponent<engine::Rigidbody>();
        auto& zone = object.AddComponent<Zone>();
        zone.physicalCurrencyManager = &AddStack(object);
        wire(zone);
        object.SetActive(true);
        return zone;
    }

    // Hands the player `n` new items of the coin, as a storage would.
    void Give(game::CoinType coin, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(player->TakePhysicalCurrency(game::NewCurrencyItem(coin, nullptr), false));
    }

    int32_t Carried(game::CoinType coin) const { return player->physicalCurrencyManager->AmountOf(coin); }

    // Walks the body to `position`: a frame on the way (outside every zone),
    // then standing still there.
    void WalkTo(engine::Vector3 position) {
        player->isMoving = true;
        player->transform().SetPosition(kAway);
        Steps(2);
        player->transform().SetPosition(position);
        player->isMoving = false;
    }

    static constexpr engine::Vector3 kAway{100.0f, 0.0f, 100.0f};

    // The tuning values these tests change.
    struct Tuning {
        float interactionGrabTime, interactionPayTime, activateDelay, deactivateDelay, zefStorageFactor,
            cameraCloseUpTime;
        int32_t visualLimitStorages, maxCapacity;
        bool infiniteStackingOnStations, moveAutomaticallyForward;

        static Tuning Of(const game::GameParameters& p) {
            return {p.interactionGrabTime, p.interactionPayTime, p.activateDelay,        p.deactivateDelay,
                    p.zefStorageFactor,    p.cameraCloseUpTime,  p.visualLimitStorages,  p.maxCapacity,
                    p.infiniteStackingOnStations, p.moveAutomaticallyForward};
        }
        void ApplyTo(game::GameParameters& p) const {
            p.interactionGrabTime = interactionGrabTime;
            p.interactionPayTime = interactionPayTime;
            p.activateDelay = activateDelay;
            p.deactivateDelay = deactivateDelay;
            p.zefStorageFactor = zefStorageFactor;
            p.cameraCloseUpTime = cameraCloseUpTime;
            p.visualLimitStorages = visualLimitStorages;
            p.maxCapacity = maxCapacity;
            p.infiniteStackingOnStations = infiniteStackingOnStations;
            p.moveAutomaticallyForward = moveAutomaticallyForward;
        }
    };

    Tuning saved{};
    game::PlayerDirector* playerDirector = nullptr;
    game::GameDirector* gameDirector = nullptr;
    game::PlayerManager* player = nullptr;
};

}  // namespace zones_testing
