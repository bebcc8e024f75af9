#include "flow/game_scene.h"

#include <stdexcept>
#include <string>

#include "core/bound.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "floor/cameras/camera_for_game_state.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/economy/currencies.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/items/scene_pieces.h"
#include "floor/level/atlas_manager.h"
#include "floor/level/layer_manager.h"
#include "floor/level/level_builder.h"
#include "floor/level/level_manager.h"
#include "floor/look/bending_manager.h"
#include "floor/look/camera_postprocessing.h"
#include "floor/look/color_manager.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/tutorial/tutorial_arrows_builder.h"
#include "flow/device_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "flow/game_services.h"
#include "flow/level_start_scene.h"
#include "flow/player_director.h"
#include "flow/timers_scene.h"
#include "ui/widgets/in_game_joystick_controller.h"

namespace game {

namespace {

constexpr const char* kSpeedUpgradeIds[] = {"da8c1cee-4b18-4179-9e87-85465ef4afbc",
                                            "0ca23f97-6a02-4aba-ba9b-6e96cf8af853",
                                            "058bf967-e56e-404f-b742-c3c1e42a764b"};

constexpr const char* kPalettes[] = {"Palettes/Sunny", "Palettes/Dusk", "Palettes/Mint"};
constexpr const char* kUiAtlas = "UI/UIAtlas";

PlayerManager& BuildPlayer() {
    auto& body = engine::GameObject::Create("Player");
    body.SetTag("Player");
    body.SetLayer(kPlayerLayer);
    body.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& collider = body.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(0.4f);
    collider.SetHeight(1.8f);
    collider.SetCenter({0.0f, 0.9f, 0.0f});
    // The body the user sees is the avatar the player's set-up puts on; the
    // carried stack moves onto its backpack then.
    auto& player = body.AddComponent<PlayerManager>();
    player.physicalCurrencyManager = &AddStack(body, 1, 1, {0.0f, 0.9f, -0.45f});
    // The shop's walking-speed upgrades, in level order.
    if (auto catalogue = UpgradeList::Instance()) {
        player.speedUpgrade1 = catalogue->GetUpgradeWithId(kSpeedUpgradeIds[0]);
        player.speedUpgrade2 = catalogue->GetUpgradeWithId(kSpeedUpgradeIds[1]);
        player.speedUpgrade3 = catalogue->GetUpgradeWithId(kSpeedUpgradeIds[2]);
    }
    return player;
}

// The real camera renders; the game camera, a virtual one, follows the
// player from behind and above, pitched the way a portrait phone game frames
// its level, and the real camera follows it. The cameras are placed before
// the player steps onto its spawn point, 2 units nearer the camera, and the game
// camera keeps the offset it finds then: it stands 20 up and 10 behind. That
// keeps the player a quarter of the screen above its bottom with the floor
// ahead: at the spawn point the bottom edge barely passes the front wall, and
// the price tags on both sides of the opening are whole on screen.
void BuildCameras(engine::Transform& player) {
    constexpr engine::Vector3 kBehindAndAbove{0.0f, 20.0f, -12.0f};
    constexpr engine::Vector3 kPitch{47.0f, 0.0f, 0.0f};
    auto& real = engine::GameObject::Create("Main Camera");
    real.transform().SetPosition(player.position() + kBehindAndAbove);
    real.transform().SetEulerAngles(kPitch);
    real.SetTag("MainCamera");
    auto& camera = real.AddComponent<engine::Camera>();
    auto& main = real.AddComponent<MainCamera>();
    main.mainCamera = &camera;
    main.uiGameCamera = &camera;

    // Placed where the real camera stands: the placement is its offset.
    auto& virtualObject = engine::GameObject::Create("GameCamera");
    virtualObject.transform().SetPosition(player.position() + kBehindAndAbove);
    virtualObject.transform().SetEulerAngles(kPitch);
    auto& pose = virtualObject.AddComponent<engine::Camera>();
    pose.fieldOfView = camera.fieldOfView;
    pose.cullingMask = camera.cullingMask;
    pose.SetEnabled(false);
    auto& gameCamera = virtualObject.AddComponent<CameraForGameState>();
    gameCamera.gameState = Structs::GameState::Game;
    gameCamera.rotationType = Structs::CameraRotationType::Fixed;
    gameCamera.target = &player;
    gameCamera.myCamera = &pose;

    auto& manager = engine::GameObject::Create("Cameras").AddComponent<CameraManager>();
    manager.mainCamera = &main;
    manager.cameraForGameStates.emplace_back(&gameCamera);
    manager.playerCamera = &gameCamera;
}

// The screen canvas with the joystick view; the HUD's panels join it later.
engine::Transform& BuildHud() {
    engine::GameObject& canvasObject = CreateScreenCanvas();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

    auto& view = engine::ui::CreateUIObject("JoystickView", &canvasObject.transform());
    engine::RectTransform& viewRect = engine::ui::RectOf(view);
    viewRect.SetAnchorMin({0.0f, 0.0f});
    viewRect.SetAnchorMax({1.0f, 1.0f});
    viewRect.SetOffsetMin({0.0f, 0.0f});
    viewRect.SetOffsetMax({0.0f, 0.0f});
    auto& base = engine::ui::CreateUIObject("Base", &view.transform());
    engine::RectTransform& baseRect = engine::ui::RectOf(base);
    baseRect.SetAnchorMin({0.0f, 0.0f});
    baseRect.SetAnchorMax({0.0f, 0.0f});
    baseRect.SetSizeDelta({240.0f, 240.0f});
    // The base is a see-through ring, so the player under the finger stays
    // in sight; without the art both are plain see-through squares.
    auto& baseImage = base.AddComponent<engine::Image>();
    auto& knob = engine::ui::CreateUIObject("Knob", &base.transform());
    engine::ui::RectOf(knob).SetSizeDelta({110.0f, 110.0f});
    auto& knobImage = knob.AddComponent<engine::Image>();
    if (auto art = engine::LoadSpriteArt("JoystickBase")) {
        baseImage.SetSprite(art);
    } else {
        baseImage.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    }
    if (auto art = engine::LoadSpriteArt("JoystickKnob")) {
        knobImage.SetSprite(art);
        knobImage.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
    } else {
        knobImage.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    }

    auto& host = engine::GameObject::Create("Joystick");
    auto& joystick = host.AddComponent<InGameJoystickController>();
    joystick.rectTransform = &baseRect;
    joystick.joystick = &knobImage;
    joystick.viewPanel = &view;
    joystick.moveArea = 80.0f;
    view.SetActive(false);
    return canvasObject.transform();
}

// The menu director and its panels, from the panel layer when it answers.
void BuildPanels(engine::Transform& canvas) {
    if (IScenePanels* panels = FindBound<IScenePanels>()) panels->BuildPanels(canvas);
}

// The world's look: the bend with the real camera's culling box, the
// colour palettes, the UI atlas and the real camera's post-processing.
void BuildLook() {
    auto& look = engine::GameObject::Create("Look");
    engine::Camera* real = engine::Camera::main();
    auto& bending = look.AddComponent<BendingManager>();
    bending.curvature = 0.0015f;
    bending.bending = BendingManager::bendingType::cylindrical;
    if (real) bending.cameras.emplace_back(real);
    auto& colors = look.AddComponent<ColorManager>();
    for (const char* palette : kPalettes)
        if (auto loaded = engine::Resources::Load<ColorPalette>(palette)) colors.palettes.push_back(loaded);
    look.AddComponent<AtlasManager>().uiAtlas = engine::Resources::Load<engine::SpriteAtlas>(kUiAtlas);
    if (real)
        real->gameObject().AddComponent<CameraPostprocessing>().material = engine::Material::Create("PostProcess");
}

// The first level's tutorial arrows, as the layout places them.
void BuildTutorial(LevelManager& level) {
    BuildTutorialArrows(LoadTutorialArrowsLayout(kFirstLevelLayout), level.transform());
}

// The bursts a pick-up gives off, one system per coin in the coin's colour:
// short-lived dots rising from where the item was taken.
void BuildPickUpParticles(GameDirector& director) {
    const CoinType coins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
    const char* names[] = {"moneyParticles", "bitcoinParticles", "dogecoinParticles"};
    for (size_t i = 0; i < 3; ++i) {
        auto& object = engine::GameObject::Create(names[i]);
        object.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});  // forward points up
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.main.loop = false;
        particles.main.playOnAwake = false;
        particles.main.startLifetime = 0.6f;
        particles.main.startSpeed = 2.5f;
        particles.main.startSize = 0.3f;
        particles.main.startColor = Currencies::Instance()->GetColorFor(coins[i]);
        particles.emission.enabled = false;
        engine::Ref<engine::ParticleSystem> ref(&particles);
        (i == 0 ? director.moneyParticles : i == 1 ? director.bitcoinParticles : director.dogecoinParticles) = ref;
    }
}

void BuildScene(engine::Scene&) {
    // The hub's frame relay and the game manager live on the survivors'
    // object (flow/game_services.h), not here.
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<DeviceManager>();
    auto& layers = managers.AddComponent<LayerManager>();
    layers.floorMask = 1 << kFloorLayer;
    layers.worldLimitsMask = 1 << kWorldLimitsLayer;
    layers.playerMask = 1 << kPlayerLayer;
    layers.collectableMask = 1 << kCollectableLayer;
    layers.goalMask = 1 << kGoalLayer;
    // The level list must be there when the player director wakes and loads.
    auto& info = managers.AddComponent<GameInfoManager>();
    info.gameParameters = engine::Resources::Load<GameParameters>("GameParameters");
    info.gameInfoData = engine::Resources::Load<GameInfoData>("GameInfoData");
    managers.AddComponent<PlayerDirector>();
    auto& director = managers.AddComponent<GameDirector>();
    PlayerManager& player = BuildPlayer();
    director.players.emplace_back(&player);
    BuildCameras(player.transform());
    BuildPanels(BuildHud());
    BuildPickUpParticles(director);
    director.touchManager = &engine::GameObject::Create("TouchManager").AddComponent<TouchManager>();
    LevelManager& level = BuildLevelFromAssets(kFirstLevelLayout);
    director.listLevels.emplace_back(&level);
    BuildLevelStart(director, level);
    BuildTimers(director, level);
    BuildLook();
    BuildTutorial(level);
}

}  // namespace

engine::GameObject& CreateScreenCanvas() {
    auto& canvasObject = engine::ui::CreateUIObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    scaler.matchWidthOrHeight = 0.5f;
    return canvasObject;
}

void RegisterGameScene(engine::SceneManager& scenes) {
    scenes.Register(kGameSceneName, BuildScene);
}

LevelManager& LoadGameScene(engine::SceneManager& scenes) {
    if (!scenes.IsRegistered(kGameSceneName)) RegisterGameScene(scenes);
    // Opened without the splash, the survivors start here; the level starts
    // below at once, so the menu director must not start it again.
    CreateGameServices();
    if (auto manager = GameManager::instance) manager->loadFromInit = true;
    scenes.LoadScene(kGameSceneName);
    auto director = GameDirector::instance;
    if (!director) throw std::logic_error(std::string("the scene ") + kGameSceneName + " has no GameDirector");
    director->Setup();
    return *director->currentLevel;
}

}  // namespace game
