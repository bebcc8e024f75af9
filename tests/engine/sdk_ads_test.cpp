// The message channel that native plug-ins report through, and the ad
// networks that report over it: the fake the game's tests script and the
// simulated one the app runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/fake_ad_network.h"
#include "engine/sdk/message_channel.h"
#include "engine/sdk/message_receiver.h"
#include "engine/sdk/simulated_ad_network.h"
#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using testing_support::EngineTest;
using Type = AdEventType;

// What reached the receiver object, and whether it came on the main thread.
class AdEventRecorder : public Behaviour {
public:
    // Reports in order of arrival, appended by the handler that SdkAdsTest::SetUp registers. Tests
    // clear it to leave out reports from their preparation.
    std::vector<AdEvent> events;
    // Reduces the reports to their types so that a whole sequence can be compared in one check.
    std::vector<Type> Types() const {
        std::vector<Type> types;
        for (const auto& e : events) types.push_back(e.type);
        return types;
    }
    // Combined with each report's result, so a single report on another thread leaves it false for
    // good.
    bool allOnMainThread = true;
    // Taken when the component is created. The fixture does that on the test's own thread, which
    // is the one that runs the frames.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Settings that pass validation, for tests to use as they are or to spoil in one place. The
// receiver name and the ad unit ids stay at their defaults.
AdSettings TestSettings() {
    AdSettings settings;
    settings.appKey = "test-app-key";
    settings.hasUserConsent = true;
    settings.showPrivacyDialog = true;
    settings.privacyPolicyUrl = "https://example.invalid/privacy/";
    settings.termsOfServiceUrl = "https://example.invalid/terms/";
    return settings;
}

class SdkAdsTest : public EngineTest {
protected:
    void SetUp() override {
        // The name has to equal the default receiverObjectName in AdSettings, because reports are
        // addressed by object name.
        GameObject& object = GameObject::Create("AdsEventReceiver");
        MessageReceiver& receiver = object.AddComponent<MessageReceiver>();
        recorder = &object.AddComponent<AdEventRecorder>();
        // The recorder is passed as the owner of the handler. The handler itself reaches it
        // through the fixture's pointer.
        ListenForAdEvents(receiver, *recorder, [this](const AdEvent& event) {
            recorder->events.push_back(event);
            recorder->allOnMainThread &= std::this_thread::get_id() == recorder->mainThread;
        });
    }

    // Points to a component that belongs to the receiver object in the scene; the fixture does not
    // delete it.
    AdEventRecorder* recorder = nullptr;
};

// ---- Message channel ----

using SdkMessageChannel = SdkAdsTest;

// Sends from a second thread, then checks that nothing is delivered until a frame runs, and that
// the frame delivers in sending order on the main thread.
TEST_F(SdkMessageChannel, SendFromAnotherThreadIsDeliveredOnTheMainThreadNextFrame) {
    GameObject& object = GameObject::Create("StoreListener");
    auto& receiver = object.AddComponent<MessageReceiver>();
    std::vector<std::string> payloads;
    bool onMain = true;
    const auto mainThread = std::this_thread::get_id();
    receiver.Register("OnPurchase", [&](const std::string& payload) {
        payloads.push_back(payload);
        onMain &= std::this_thread::get_id() == mainThread;
    });
    // Called on the main thread before the plug-in thread starts. The tests below that send from
    // the main thread do not call it.
    MessageChannel::Open();

    std::thread plugin([] {
        MessageChannel::Send("StoreListener", "OnPurchase", "first");
        MessageChannel::Send("StoreListener", "OnPurchase", "second");
    });
    // Both sends are complete after the join, so the empty list below proves that they are waiting
    // for a frame and not merely late. It also keeps the two threads from touching the test's data
    // at once.
    plugin.join();
    EXPECT_TRUE(payloads.empty());
    Frame();
    EXPECT_EQ(payloads, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(onMain);
}

struct UndeliverableCase {
    const char* object;
    const char* method;
    const char* warning;
};
// Three ways to miss: no such object, an object without a handler for the method, and an object
// that exists but is inactive. The last is reported like an absent one.
constexpr UndeliverableCase kUndeliverable[] = {
    {"NoSuchObject", "OnAdEvent", "no active object named 'NoSuchObject' to receive the method 'OnAdEvent'"},
    {"AdsEventReceiver", "OnNothing", "'AdsEventReceiver' has no receiver for the method 'OnNothing'"},
    {"Hidden", "OnAdEvent", "no active object named 'Hidden'"},
};

TEST_F(SdkMessageChannel, AReportNobodyCanTakeWarnsWithBothNames) {
    GameObject& hidden = GameObject::Create("Hidden");
    // The hidden object does have a matching handler, so this row fails if delivery ignores the
    // inactive state.
    hidden.AddComponent<MessageReceiver>().Register("OnAdEvent", [](const std::string&) { FAIL(); });
    hidden.SetActive(false);
    for (const auto& c : kUndeliverable) {
        // Without this, a warning left by an earlier row could satisfy the check of a later one.
        log.Clear();
        MessageChannel::Send(c.object, c.method, "{}");
        Frame();
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << c.object << "." << c.method;
    }
}

TEST_F(SdkMessageChannel, AHandlerWhoseOwnerIsDestroyedIsDroppedNotCalled) {
    GameObject& object = GameObject::Create("Adapter");
    auto& receiver = object.AddComponent<MessageReceiver>();
    // The owner sits on a separate object, so destroying it leaves the Adapter and its receiver in
    // place.
    GameObject& ownerObject = GameObject::Create("Owner");
    auto& owner = ownerObject.AddComponent<AdEventRecorder>();
    int calls = 0;
    receiver.Register("OnPing", owner, [&](const std::string&) { ++calls; });
    // Destroyed before the message is sent, so delivery finds the receiver but no live owner for
    // its handler.
    DestroyImmediate(ownerObject);
    MessageChannel::Send("Adapter", "OnPing", "");
    Frame();
    EXPECT_EQ(calls, 0);
    // The outcome is the same warning as for a method that was never registered.
    EXPECT_TRUE(log.Contains("'Adapter' has no receiver for the method 'OnPing'", LogLevel::Warning));
}

// ---- Report payloads and settings ----

TEST(SdkAdEventPayload, ReadsBackWhatItWrites) {
    std::vector<AdEvent> events(5);
    events[0] = {Type::Loaded, AdKind::Interstitial, "iv-1", "", 0, "", "", 0, false};
    // The quotes in the unit id and the line break in the message must be escaped in the JSON and
    // come back unchanged.
    events[1] = {Type::LoadFailed, AdKind::Rewarded, "rv \"main\"", "", 7, "No fill\n", "", 0, false};
    events[2] = {Type::OpenFailed, AdKind::AppOpen, "aoa", "SplashAd", 3, "Not loaded", "", 0, false};
    events[3] = {Type::Earned, AdKind::Rewarded, "rv", "RESOURCES_SHOP", 0, "", "coins", 25, false};
    events[4] = {Type::Initialized, AdKind::Rewarded, "", "", 5, "down", "", 0, false};
    for (const auto& e : events) {
        const std::string payload = FormatAdEvent(e);
        const AdEvent back = ParseAdEvent(payload);
        EXPECT_EQ(back.type, e.type) << payload;
        EXPECT_EQ(back.kind, e.kind) << payload;
        EXPECT_EQ(back.adUnitId, e.adUnitId) << payload;
        EXPECT_EQ(back.placement, e.placement) << payload;
        EXPECT_EQ(back.errorCode, e.errorCode) << payload;
        EXPECT_EQ(back.message, e.message) << payload;
        EXPECT_EQ(back.rewardLabel, e.rewardLabel) << payload;
        EXPECT_EQ(back.amount, e.amount) << payload;
        EXPECT_EQ(back.success, e.success) << payload;
    }
    // Fixes the written form: the kind is a number, with Interstitial as 1, and empty or zero
    // fields are left out.
    EXPECT_EQ(FormatAdEvent(events[0]), R"({"event":"Loaded","kind":1,"adUnit":"iv-1"})");
}

// Beyond text that is not a JSON object, this covers an absent or unknown event, a kind that is
// out of range or given as a string, and an absent ad unit.
TEST(SdkAdEventPayload, RejectsWhatIsNotAnAdReport) {
    const char* bad[] = {
        "", "not json", "[]", R"({"kind":0,"adUnit":"x"})", R"({"event":"Exploded","kind":0,"adUnit":"x"})",
        R"({"event":"Loaded","kind":9,"adUnit":"x"})", R"({"event":"Loaded","kind":"0","adUnit":"x"})",
        R"({"event":"Loaded","kind":0})",
    };
    for (const char* payload : bad) EXPECT_THROW(ParseAdEvent(payload), std::invalid_argument) << payload;
}

struct BadSettingsCase {
    // Text that the error message must contain, so the reader learns which setting to correct.
    const char* field;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*spoil)(AdSettings&);
};
// Each row spoils one setting of an otherwise valid set, so the error can be about that setting
// alone. "#12" has too few digits for a colour, while the three-digit form "#00F" is accepted in
// the asset test below.
const BadSettingsCase kBadSettings[] = {
    {"appKey", [](AdSettings& s) { s.appKey.clear(); }},
    {"receiverObjectName", [](AdSettings& s) { s.receiverObjectName.clear(); }},
    {"privacyPolicyUrl", [](AdSettings& s) { s.privacyPolicyUrl.clear(); }},
    {"termsOfServiceUrl", [](AdSettings& s) { s.termsOfServiceUrl.clear(); }},
    {"privacyDialogColors.buttonText", [](AdSettings& s) { s.privacyDialogColors.buttonText = "#12"; }},
    {"Rewarded ad unit", [](AdSettings& s) { s.rewardedAdUnitId.clear(); }},
    {"AppOpen ad unit", [](AdSettings& s) { s.appOpenAdUnitId.clear(); }},
};

TEST(SdkAdSettings, NamesTheSettingThatCannotWork) {
    // Shows that the starting point is valid; if it threw, the rows below would prove nothing
    // about the setting they spoil.
    ValidateAdSettings(TestSettings());
    for (const auto& c : kBadSettings) {
        AdSettings settings = TestSettings();
        c.spoil(settings);
        try {
            ValidateAdSettings(settings);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    AdSettings noDialog = TestSettings();
    noDialog.showPrivacyDialog = false;
    noDialog.privacyPolicyUrl.clear();
    // The privacy address is needed just when the dialog that links to it is shown.
    EXPECT_NO_THROW(ValidateAdSettings(noDialog));
}

// Points the asset root at a temporary folder, so the test reads its own settings file and not the
// shipped one.
class SdkAdSettingsAsset : public EngineTest {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("frostworks-ads-" + std::to_string(::getpid()));
        // Creates the root and the Ads folder in one step. The file is written straight into it,
        // and an output stream does not create folders.
        fs::create_directories(root / "Ads");
        Resources::SetAssetRoot(root);
    }
    void TearDown() override {
        Resources::SetAssetRoot({});
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(SdkAdSettingsAsset, LoadsFromTheAssetFileKeepingDefaultsForAbsentKeys) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load.
    std::ofstream(root / "Ads" / "AdSettings.json")
        << R"({"appKey":"from-config","hasUserConsent":true,"doNotSell":true,"showPrivacyDialog":true,
              "privacyPolicyUrl":"https://example.invalid/privacy/","termsOfServiceUrl":"https://example.invalid/terms/",
              "privacyDialogColors":{"titleBackground":"#00F"}})";
    Ref<AdSettingsAsset> asset = Resources::Load<AdSettingsAsset>("Ads/AdSettings");
    ASSERT_TRUE(asset);
    const AdSettings settings = *asset;
    EXPECT_EQ(settings.appKey, "from-config");
    EXPECT_TRUE(settings.hasUserConsent);
    EXPECT_FALSE(settings.isAgeRestrictedUser);
    EXPECT_TRUE(settings.doNotSell);
    EXPECT_EQ(settings.privacyDialogColors.titleBackground, "#00F");
    // The file gives just one of the dialog colours. The others keep their defaults, so a partly
    // filled nested object does not blank the rest.
    EXPECT_EQ(settings.privacyDialogColors.contentText, "#000000");
    // The default that the fixture's receiver object is named after.
    EXPECT_EQ(settings.receiverObjectName, "AdsEventReceiver");
    EXPECT_NO_THROW(ValidateAdSettings(settings));
}

// ---- Fake network ----

class SdkFakeAds : public SdkAdsTest {
protected:
    // Creates the network on first use. After network.reset() the next call therefore gives a
    // fresh one, with no scripts, ads or records from before.
    FakeAdNetwork& Network() {
        if (!network) network = std::make_unique<FakeAdNetwork>();
        return *network;
    }
    // Initialised, with one ad of `kind` loaded, and the reports so far cleared.
    void Ready(AdKind kind, const std::string& unit) {
        Network().Initialize(TestSettings());
        // Gives initialisation its frame before the load is requested; a load on an uninitialised
        // network is refused with kNotInitialized.
        Frame();
        Network().Load(kind, unit);
        Frame();
        // A failed assertion returns from this helper, not from the test that called it.
        ASSERT_TRUE(Network().IsLoaded(kind, unit));
        recorder->events.clear();
    }
    std::unique_ptr<FakeAdNetwork> network;
};

// A scripted outcome and the exact sequence of reports it must lead to for the given kind of ad.
struct ShowCase {
    const char* name;
    AdKind kind;
    FakeAdNetwork::Outcome outcome;
    std::vector<Type> reports;
};
// The same EarnAndClose outcome gives Earned for a rewarded ad but not for an interstitial, so the
// kind decides whether a reward is possible. The numbers passed to FailToOpen must come back as
// the error code.
const ShowCase kShowCases[] = {
    {"rewarded watched", AdKind::Rewarded, FakeAdNetwork::Outcome::EarnAndClose(),
     {Type::Opened, Type::Earned, Type::Closed}},
    {"rewarded closed early", AdKind::Rewarded, FakeAdNetwork::Outcome::CloseWithoutReward(),
     {Type::Opened, Type::Closed}},
    {"rewarded fails to open", AdKind::Rewarded, FakeAdNetwork::Outcome::FailToOpen(42), {Type::OpenFailed}},
    {"interstitial never earns", AdKind::Interstitial, FakeAdNetwork::Outcome::EarnAndClose(),
     {Type::Opened, Type::Closed}},
    {"app-open fails to open", AdKind::AppOpen, FakeAdNetwork::Outcome::FailToOpen(9), {Type::OpenFailed}},
};

TEST_F(SdkFakeAds, AShownAdReportsItsScriptedOutcomeInOrderOnTheNextFrame) {
    for (const auto& c : kShowCases) {
        // Each row starts with a new network, which is why the list of shows holds exactly one
        // entry at the end.
        network.reset();
        Ready(c.kind, "unit-1");
        Network().ScriptShow(c.kind, c.outcome);
        Network().Show(c.kind, "unit-1", "RESOURCES_SHOP");
        EXPECT_TRUE(recorder->events.empty()) << c.name << ": reports arrive only with the next frame";
        Frame();
        EXPECT_EQ(recorder->Types(), c.reports) << c.name;
        for (const auto& e : recorder->events) {
            EXPECT_EQ(e.kind, c.kind) << c.name;
            EXPECT_EQ(e.placement, "RESOURCES_SHOP") << c.name;
            if (e.type == Type::OpenFailed) {
                // The code in the report is compared with the one the script was given, such as 42
                // for the rewarded ad that fails to open.
                EXPECT_EQ(e.errorCode, c.outcome.errorCode) << c.name;
            }
            if (e.type == Type::Earned) {
                EXPECT_EQ(e.amount, 1) << c.name;
            }
        }
        EXPECT_TRUE(recorder->allOnMainThread) << c.name;
        EXPECT_FALSE(Network().IsLoaded(c.kind, "unit-1")) << c.name << ": a shown ad is used up";
        EXPECT_FALSE(Network().isShowing()) << c.name;
        // The show is recorded even for the rows whose ad fails to open.
        ASSERT_EQ(Network().shows.size(), 1u);
        EXPECT_EQ(Network().shows[0].placement, "RESOURCES_SHOP");
    }
}

// A reward may come after the close, so code that listens cannot treat Closed as the end of the
// matter. The second half holds an ad open until the test ends it.
TEST_F(SdkFakeAds, ALateRewardArrivesFramesAfterTheCloseAndAHeldShowEndsWhenFinished) {
    Ready(AdKind::Rewarded, "rv");
    Network().ScriptShow(AdKind::Rewarded, FakeAdNetwork::Outcome::CloseThenEarn());
    Network().Show(AdKind::Rewarded, "rv", "RESOURCES_SHOP");
    Frame();
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened, Type::Closed}));
    // The reward follows kLateRewardFrames after the frame that reported the close.
    Frame(FakeAdNetwork::kLateRewardFrames);
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened, Type::Closed, Type::Earned}));

    recorder->events.clear();
    // The first show used up its ad, so a second one has to be loaded.
    Network().Load(AdKind::Rewarded, "rv");
    Frame();
    // Drops the report of that load, leaving just those of the second show.
    recorder->events.clear();
    Network().ScriptShow(AdKind::Rewarded, FakeAdNetwork::Outcome::OpenAndWait());
    Network().Show(AdKind::Rewarded, "rv", "RESOURCES_FLOOR");
    // Several frames pass to show that the ad is really held open and not just slow to close.
    Frame(10);
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened}));
    EXPECT_TRUE(Network().isShowing());
    EXPECT_TRUE(Network().FinishShow(true));
    // The first call already ended the show, so there is nothing left to finish and the result is
    // false.
    EXPECT_FALSE(Network().FinishShow(true));
    Frame();
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened, Type::Earned, Type::Closed}));
    EXPECT_FALSE(Network().isShowing());
}

// Refusals come back through the same channel as successes, with a code that tells why. The
// exception is an empty unit id, which throws at once.
TEST_F(SdkFakeAds, LoadsAndShowsAreRefusedWithTheReasonAsAReport) {
    FakeAdNetwork& ads = Network();
    ads.Load(AdKind::Rewarded, "rv");  // before initialisation
    ads.Initialize(TestSettings());
    Frame();
    ads.ScriptLoad(AdKind::Interstitial, FakeAdNetwork::LoadResult::Fail(204));
    ads.Load(AdKind::Interstitial, "iv");
    ads.Show(AdKind::Rewarded, "rv", "RESOURCES_FLOOR");  // nothing loaded
    Frame();
    // Reports keep the order of the calls: the load refused before initialisation comes ahead of
    // Initialized although both arrive in the same frame.
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::LoadFailed, Type::Initialized, Type::LoadFailed,
                                                    Type::OpenFailed}));
    EXPECT_EQ(recorder->events[0].errorCode, ad_error::kNotInitialized);
    EXPECT_EQ(recorder->events[2].errorCode, 204);
    EXPECT_EQ(recorder->events[3].errorCode, ad_error::kNotLoaded);
    EXPECT_FALSE(ads.IsLoaded(AdKind::Interstitial, "iv"));
    // Refused requests are recorded too: entry 0 is the load made before initialisation and entry
    // 1 the one scripted to fail.
    ASSERT_EQ(ads.loads.size(), 2u);
    EXPECT_EQ(ads.loads[1].adUnitId, "iv");
    EXPECT_THROW(ads.Load(AdKind::Rewarded, ""), std::invalid_argument);
}

TEST_F(SdkFakeAds, AScriptedInitialisationFailureLeavesTheNetworkUninitialised) {
    // The script has to be in place before Initialize is called, since that call is the one it
    // decides.
    Network().ScriptInitialize(false, 17);
    Network().Initialize(TestSettings());
    EXPECT_FALSE(Network().isInitialized());
    Frame();
    ASSERT_EQ(recorder->Types(), (std::vector<Type>{Type::Initialized}));
    EXPECT_FALSE(recorder->events[0].success);
    EXPECT_EQ(recorder->events[0].errorCode, 17);
    // Checked again after the frame, because delivering the failure report must not mark the
    // network as ready.
    EXPECT_FALSE(Network().isInitialized());
}

TEST_F(SdkFakeAds, ReportsGoToTheConfiguredObjectAndAGoneNetworkSendsNothing) {
    GameObject& other = GameObject::Create("OtherReceiver");
    std::vector<AdEvent> heard;
    // The handler belongs to the second object itself, so it can be called as long as that object
    // exists.
    ListenForAdEvents(other.AddComponent<MessageReceiver>(), other, [&](const AdEvent& e) { heard.push_back(e); });
    AdSettings settings = TestSettings();
    settings.receiverObjectName = "OtherReceiver";
    Network().Initialize(settings);
    Network().Load(AdKind::AppOpen, "aoa");
    network.reset();  // before the frame: its reports must not reach anyone
    Frame();
    EXPECT_TRUE(heard.empty());
    // Network() builds a new instance here, since the old one was destroyed above.
    Network().Initialize(settings);
    Frame();
    // The one report is the new network's Initialized. Two or more would mean that waiting reports
    // of the destroyed network had survived.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(recorder->events.empty());
}

// ---- Simulated network ----

class SdkSimulatedAds : public SdkAdsTest {
protected:
    void SetUp() override {
        SdkAdsTest::SetUp();
        // Whether a load is filled is drawn at random, so a fixed seed gives the same fills in
        // every run.
        Random::InitState(1234);
    }
    // Replaces the current network, which is destroyed in the process. A reference from an earlier
    // call must not be used afterwards.
    SimulatedAdNetwork& Make(SimulatedAdOptions options) {
        network = std::make_unique<SimulatedAdNetwork>(options);
        return *network;
    }
    std::unique_ptr<SimulatedAdNetwork> network;
};

// Steps to just before and just after each delay: 0.25 s is short of 300 ms and 0.35 s is past it.
// The fill delay counts from the load, as 0.9 s is still too early and 1.05 s is enough.
TEST_F(SdkSimulatedAds, InitialisesAndFillsAfterTheirLatencyInRealTime) {
    SimulatedAdNetwork& ads = Make({.initializeLatencyMs = 300, .fillLatencyMs = 1000});
    ads.Initialize(TestSettings());
    Advance(0.25f);
    EXPECT_FALSE(ads.isInitialized());
    Advance(0.1f);
    EXPECT_TRUE(ads.isInitialized());
    ads.Load(AdKind::Rewarded, "rv");
    Advance(0.9f);
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded, "rv"));
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Initialized}));
    Advance(0.15f);
    EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded, "rv"));
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Initialized, Type::Loaded}));
    EXPECT_TRUE(recorder->allOnMainThread);
}

TEST_F(SdkSimulatedAds, AnEmptyAppKeyRefusesToInitialise) {
    SimulatedAdNetwork& ads = Make({.initializeLatencyMs = 0});
    AdSettings settings = TestSettings();
    settings.appKey.clear();
    try {
        ads.Initialize(settings);
        FAIL() << "an empty app key was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("appKey is empty"), std::string::npos) << e.what();
    }
    // Gives a wrongly scheduled start time to show itself; with zero latency it would have
    // finished long before.
    Advance(1.0f);
    EXPECT_FALSE(ads.isInitialized());
    EXPECT_TRUE(recorder->events.empty());
    // Settings that work still initialise afterwards.
    ads.Initialize(TestSettings());
    Frame(2);
    EXPECT_TRUE(ads.isInitialized());
}

// A rate of 0 fills nothing and a rate of 1 fills everything, whatever the random draws are, so
// exact counts can be checked.
TEST_F(SdkSimulatedAds, TheFillRateDecidesBetweenLoadedAndNoFill) {
    struct Case {
        float fillRate;
        int loaded;  // of 20 loads
    };
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 20}}) {
        // Drops the previous rate's reports so that the totals below cover one network.
        recorder->events.clear();
        SimulatedAdNetwork& ads = Make({.initializeLatencyMs = 0, .fillLatencyMs = 0, .fillRate = c.fillRate});
        ads.Initialize(TestSettings());
        Frame(2);
        // Every load uses its own unit id, so each request stands for a separate draw.
        for (int i = 0; i < 20; ++i) ads.Load(AdKind::Interstitial, "iv-" + std::to_string(i));
        Frame(2);
        int loaded = 0;
        for (const auto& e : recorder->events) {
            if (e.type == Type::Loaded) ++loaded;
            if (e.type == Type::LoadFailed) {
                EXPECT_EQ(e.errorCode, ad_error::kNoFill);
            }
        }
        EXPECT_EQ(loaded, c.loaded) << c.fillRate;
        // One Initialized report and one answer for each of the 20 loads; a load without an answer
        // or with two would change the sum.
        EXPECT_EQ(recorder->events.size(), 21u) << c.fillRate;
    }
    // A partial rate fills some and not others, the same way for the same seed.
    SimulatedAdNetwork& ads = Make({.initializeLatencyMs = 0, .fillLatencyMs = 0, .fillRate = 0.5f});
    ads.Initialize(TestSettings());
    Frame(2);
    for (int i = 0; i < 40; ++i) ads.Load(AdKind::Interstitial, "half-" + std::to_string(i));
    Frame(2);
    int filled = 0;
    for (int i = 0; i < 40; ++i) filled += ads.IsLoaded(AdKind::Interstitial, "half-" + std::to_string(i));
    // Just the two extremes are ruled out, so the test does not depend on the exact number a seed
    // happens to give.
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 40);
}

TEST_F(SdkSimulatedAds, AShownRewardedAdStaysOnScreenThenRewardsAndCloses) {
    SimulatedAdNetwork& ads =
        Make({.initializeLatencyMs = 0, .fillLatencyMs = 0, .displaySeconds = 3.0f, .rewardLabel = "gems",
              .rewardAmount = 5});
    std::vector<std::pair<AdKind, float>> overlays;
    ads.onShowOverlay.AddListener([&](AdKind kind, float seconds) { overlays.emplace_back(kind, seconds); });
    ads.Initialize(TestSettings());
    Frame(2);
    ads.Load(AdKind::Rewarded, "rv");
    Frame(2);
    recorder->events.clear();

    ads.Show(AdKind::Rewarded, "rv", "OFFLINE_EARNINGS_X2");
    // The overlay is asked for inside Show itself, before any frame has run.
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0], std::make_pair(AdKind::Rewarded, 3.0f));
    ads.Show(AdKind::Rewarded, "rv", "RESOURCES_SHOP");  // one ad at a time
    // At 2.9 s the 3 s ad is still up; the further 0.2 s below brings it to 3.1 s, past its end.
    Advance(2.9f);
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened, Type::OpenFailed}));
    EXPECT_EQ(recorder->events[1].errorCode, ad_error::kAlreadyShowing);
    Advance(0.2f);
    EXPECT_FALSE(ads.isShowing());
    // The refused second show leaves the first one running, which still ends with Earned and then
    // Closed.
    EXPECT_EQ(recorder->Types(), (std::vector<Type>{Type::Opened, Type::OpenFailed, Type::Earned, Type::Closed}));
    EXPECT_EQ(recorder->events[2].rewardLabel, "gems");
    EXPECT_EQ(recorder->events[2].amount, 5);
    // The close carries the placement of the first show, so the refused request has not replaced
    // it.
    EXPECT_EQ(recorder->events[3].placement, "OFFLINE_EARNINGS_X2");
}

TEST(SdkSimulatedAdOptions, RefusesOptionsThatCannotWork) {
    // There is no fixture here, so the test brings its own log capture and engine. The engine is
    // declared last and so destroyed first, while the capture is still listening.
    LogCapture log;
    Engine engine;
    // Each entry breaks one option: a negative delay, a fill rate outside 0 to 1, or a negative
    // display time. The options left out keep their defaults.
    const SimulatedAdOptions bad[] = {
        {.initializeLatencyMs = -1}, {.fillLatencyMs = -5}, {.fillRate = 1.5f}, {.fillRate = -0.1f},
        {.displaySeconds = -1.0f},
    };
    // The constructor itself must throw, so a network with such options never exists.
    for (const auto& options : bad) EXPECT_THROW(SimulatedAdNetwork{options}, std::invalid_argument);
}

}  // namespace
}  // namespace engine

// Guards the settings file delivered with the app, where the tests above use settings of their
// own.
TEST(AdSettingsAssetTest, TheShippedSettingsLoadAndAreUsable) {
    engine::Engine engine;
    // Clears any override so that the load uses the environment's asset folder or the built-in
    // default, not a temporary one.
    engine::Resources::SetAssetRoot({});
    engine::Ref<engine::AdSettingsAsset> settings = engine::Resources::Load<engine::AdSettingsAsset>("Ads/AdSettings");
    // An absent file gives an empty handle, so this has to stop the test before the handle is
    // dereferenced.
    ASSERT_TRUE(settings);
    EXPECT_NO_THROW(engine::ValidateAdSettings(*settings));
    EXPECT_FALSE(settings->appKey.empty());
}
