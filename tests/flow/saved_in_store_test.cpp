// Per-object saves: the element storage's keyed values and their stored
// text, marking and the director's one-second flush, loading over the
// authored state, the grow-in and shrink-out transitions cut off by a later
// change of state, and the director's reset of every save.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/storage/player_prefs.h"
#include "floor/economy/game_parameters.h"
#include "floor/level/level_manager.h"
#include "flow/data_manager.h"
#include "flow/element_storage.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/saved_in_store.h"
#include "support/engine_fixture.h"

namespace {

using game::CoinType;
using game::ElementStorage;
using game::SavedInStore;
using engine::PlayerPrefs;

// Each kind gets an element under another key first, so the lookups run over lists that are not
// empty. A getter that returned the first element whatever its key would give true, "x", 7 and so
// on, and fail here.
TEST(ElementStorage, AMissingKeyReadsAsTheKindsEmptyValue) {
    ElementStorage storage;
    storage.AddBool("other", true);
    storage.AddString("other", "x");
    storage.AddInt("other", 7);
    storage.AddFloat("other", 1.5f);
    storage.AddResourcePack("other", game::ResourcePack{{CoinType::Gems, 2}});
    storage.AddListString("other", {"a"});
    EXPECT_FALSE(storage.GetBool("missing"));
    EXPECT_EQ(storage.GetString("missing"), "");
    EXPECT_EQ(storage.GetInt("missing"), 0);
    EXPECT_EQ(storage.GetFloat("missing"), 0.0f);
    EXPECT_TRUE(storage.GetResourcePack("missing").IsEmpty());
    EXPECT_TRUE(storage.GetListString("missing").empty());
}

TEST(ElementStorage, SetChangesTheFirstElementOfAKeyOrAddsOne) {
    ElementStorage storage;
    storage.SetBool("active", true);
    // The list size tells changing from adding: the first SetBool creates the element, the second
    // must find it and leave the size at one.
    ASSERT_EQ(storage.SavedBools().size(), 1u);
    storage.SetBool("active", false);
    ASSERT_EQ(storage.SavedBools().size(), 1u);
    EXPECT_FALSE(storage.GetBool("active"));

    // Several elements of one key: only the first counts, for reading and setting.
    storage.AddInt("n", 1);
    // AddInt appends without looking for the key, which is how one key comes to have two elements.
    storage.AddInt("n", 2);
    EXPECT_EQ(storage.GetInt("n"), 1);
    storage.SetInt("n", 3);
    EXPECT_EQ(storage.GetInt("n"), 3);
    // The second element still holds its 2, so SetInt neither appended a third nor rewrote every
    // match.
    EXPECT_EQ(storage.SavedInts()[1].value, 2);
    // Keys are compared exactly.
    EXPECT_EQ(storage.GetInt("N"), 0);
}

// Compares the whole text, so the list names, their order and the number form of coinType are all
// fixed by this test. Changing one of them would make the saves that players already have
// unreadable or wrong.
TEST(ElementStorage, StoresEachKindUnderItsListsKeysAndReadsItBack) {
    ElementStorage storage;
    storage.AddString("s", "text");
    storage.AddBool("active", true);
    storage.AddInt("i", -4);
    // The float has to be written as the short 0.1 and not as the longer decimal expansion of the
    // nearest float, or the text comparison fails.
    storage.AddFloat("f", 0.1f);
    storage.AddResourcePack("p", game::ResourcePack{{CoinType::Money, 3}});
    storage.AddListString("l", {"a", "b"});
    const std::string text = engine::json::ToJson(storage);
    EXPECT_EQ(text,
              R"({"savedStrings":[{"key":"s","value":"text"}],"savedBools":[{"key":"active","value":true}],)"
              R"("savedInts":[{"key":"i","value":-4}],"savedFloats":[{"key":"f","value":0.1}],)"
              R"("savedResourcePacks":[{"key":"p","value":{"active":false,"coinAmounts":[{"coinType":1,"amount":3}]}}],)"
              R"("savedListStrings":[{"key":"l","value":["a","b"]}]})");
    ElementStorage read;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(text, read));
    // Writing the read storage out again compares all six lists in one step, without a getter call
    // for each.
    EXPECT_EQ(engine::json::ToJson(read), text);
    EXPECT_EQ(read.GetResourcePack("p").Amount(CoinType::Money), 3);
}

class SavedInStoreTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // A reference to the shared parameters, not a copy: what is written here stays for later
        // tests until TearDown puts the old values back.
        auto& p = game::GameInfoManager::Parameters();
        savedActivateDelay = p.activateDelay;
        savedDeactivateDelay = p.deactivateDelay;
        p.activateDelay = 0.25f;
        p.deactivateDelay = 0.5f;
        SavedInStore::markedForSaving.clear();
    }
    void TearDown() override {
        auto& p = game::GameInfoManager::Parameters();
        p.activateDelay = savedActivateDelay;
        p.deactivateDelay = savedDeactivateDelay;
        // Entries left over would refer to objects of a finished test and make the next test's
        // checks for an empty list fail.
        SavedInStore::markedForSaving.clear();
    }

    // An object with its save, authored active or not, under `parent`.
    SavedInStore& MakeSaved(const std::string& id, bool active, engine::Transform* parent = nullptr) {
        // The flag and the object's own activation are set from the same argument, so the authored
        // state is consistent from the start. Load is not called here; a test that needs stored
        // values or the reset calls it itself.
        auto& object = engine::GameObject::Create("Saved " + id, parent);
        auto& saved = object.AddComponent<SavedInStore>();
        saved.id = id;
        saved.active = active;
        object.SetActive(active);
        return saved;
    }

    // The flush of marked objects belongs to the director, so tests that expect something in the
    // store need this call, while tests of transitions alone do without it. The player director is
    // kept for the reset test, which changes the player's document through it.
    game::GameDirector& MakeDirector() {
        auto& managers = engine::GameObject::Create("Managers");
        playerDirector = &managers.AddComponent<game::PlayerDirector>();
        return managers.AddComponent<game::GameDirector>();
    }

    // True only when exactly one entry resolves to the object. An object listed twice gives a
    // count of 2 and fails just like one not listed, so this also checks that marking does not
    // duplicate.
    static bool Marked(SavedInStore& saved) {
        int count = 0;
        for (const auto& object : SavedInStore::markedForSaving) count += object.TryGet() == &saved;
        return count == 1;
    }

    // Runs frames for `seconds`, recording the object's activation and scale.
    struct Seen {
        bool everActive = false;
        float smallestScale = 1.0f;
    };
    // Looks after every single frame, because an object that showed for one frame and vanished
    // again would be missed by one long Advance followed by a check. Three seconds are about 180
    // frames.
    Seen Watch(SavedInStore& saved, float seconds) {
        Seen seen;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            Frame();
            seen.everActive = seen.everActive || saved.gameObject().activeSelf();
            seen.smallestScale = std::min(seen.smallestScale, saved.transform().localScale().x);
        }
        return seen;
    }

    game::PlayerDirector* playerDirector = nullptr;
    float savedActivateDelay = 0.0f;
    float savedDeactivateDelay = 0.0f;
};

TEST_F(SavedInStoreTest, AnObjectMarkedTwiceIsWrittenOnceAtTheNextFlush) {
    MakeDirector();
    SavedInStore& saved = MakeSaved("door", true);
    saved.MarkForSaving();
    saved.MarkForSaving();
    EXPECT_TRUE(Marked(saved));
    // Marking only queues the object; nothing reaches the store until the director flushes.
    EXPECT_FALSE(PlayerPrefs::HasKey("door"));
    // Just over the one-second interval, so that one flush has certainly run.
    Advance(1.05f);
    EXPECT_TRUE(SavedInStore::markedForSaving.empty());
    ElementStorage stored;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(PlayerPrefs::GetString("door"), stored));
    EXPECT_TRUE(stored.GetBool("active"));
    // One element and not two: saving sets the "active" value, it does not append another.
    ASSERT_EQ(stored.SavedBools().size(), 1u);
}

// The id is the key the save is stored under, so replacing an existing one would cut the object
// off from its stored state. That is why the call with false fills an empty id but leaves a
// present one alone, and only true forces a new one.
TEST_F(SavedInStoreTest, AnIdIsMadeOnlyWhenMissingOrAskedFor) {
    SavedInStore& saved = MakeSaved("", true);
    saved.GenerateId(false);
    const std::string first = saved.id;
    EXPECT_EQ(first.size(), 36u);
    saved.GenerateId(false);
    EXPECT_EQ(saved.id, first);
    saved.GenerateId(true);
    EXPECT_NE(saved.id, first);
}

TEST_F(SavedInStoreTest, AMarkedObjectDestroyedBeforeTheFlushIsLeftOut) {
    game::GameDirector& director = MakeDirector();
    SavedInStore& gone = MakeSaved("gone", true);
    SavedInStore& kept = MakeSaved("kept", true);
    gone.MarkForSaving();
    kept.MarkForSaving();
    // The list still has an entry for the destroyed object, which no longer resolves. The flush
    // has to skip that entry, go on to write the other object and still empty the list.
    engine::DestroyImmediate(gone.gameObject());
    director.SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_TRUE(SavedInStore::markedForSaving.empty());
}

TEST_F(SavedInStoreTest, DeactivatingAnInactiveObjectDoesNothingUnlessInstant) {
    game::GameDirector& director = MakeDirector();
    SavedInStore& saved = MakeSaved("crate", false);
    // The object is inactive already, so the call returns without marking it, and the SaveAll
    // below finds nothing to write.
    saved.Deactivate(false);
    EXPECT_TRUE(SavedInStore::markedForSaving.empty());
    director.SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("crate"));

    // The instant form skips that early return: it marks the object even though its state does not
    // change, so an inactive state can be put in the store on purpose.
    saved.Deactivate(true);
    EXPECT_TRUE(Marked(saved));
    Advance(1.05f);
    ElementStorage stored;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(PlayerPrefs::GetString("crate"), stored));
    EXPECT_FALSE(stored.GetBool("active"));
}

TEST_F(SavedInStoreTest, LoadSetsTheObjectUpFromItsStoredActivation) {
    // Only one of the six lists is present. Text with missing lists still loads, and the lists it
    // lacks stay empty.
    PlayerPrefs::SetString("lamp", R"({"savedBools":[{"key":"active","value":false}]})");
    SavedInStore& saved = MakeSaved("lamp", true);
    saved.Load();
    EXPECT_FALSE(saved.active);
    EXPECT_FALSE(saved.gameObject().activeSelf());
    // The authored state comes back with a reset.
    saved.ResetData();
    EXPECT_TRUE(saved.active);
    EXPECT_TRUE(saved.elementStorage().SavedBools().empty());
}

// One starting situation for Load. The reported flag says whether an error is logged: a missing
// save is normal and silent, text that cannot be read is not.
struct AuthoredCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    bool authored;
    bool reported;
};

constexpr AuthoredCase kAuthoredCases[] = {
    {"nothing stored, authored active", nullptr, true, false},
    {"nothing stored, authored inactive", nullptr, false, false},
    {"not JSON", "{not json", true, true},
    {"JSON of the wrong shape", R"({"savedBools":7})", false, true},
};

TEST_F(SavedInStoreTest, WithoutAReadableStoredTextTheObjectStartsAsAuthored) {
    for (const auto& c : kAuthoredCases) {
        // The cases share the id "sign", so text stored for one would be loaded by the next if the
        // store were not emptied.
        PlayerPrefs::DeleteAll();
        // A null text leaves the key absent, which is a different case from a key with unreadable
        // text.
        if (c.stored) PlayerPrefs::SetString("sign", c.stored);
        log.Clear();
        SavedInStore& saved = MakeSaved("sign", c.authored);
        saved.Load();
        EXPECT_EQ(saved.active, c.authored) << c.name;
        EXPECT_EQ(saved.gameObject().activeSelf(), c.authored) << c.name;
        // The authored state goes into the element storage as well, so the next save writes it
        // like a loaded one.
        EXPECT_EQ(saved.elementStorage().GetBool("active"), c.authored) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.reported ? 1u : 0u) << c.name;
        // Removes the object before the next case creates another with the same id.
        engine::DestroyImmediate(saved.gameObject());
    }
}

TEST_F(SavedInStoreTest, ActivatingAppearsAfterHalfASecondAndGrowsToItsScale) {
    SavedInStore& saved = MakeSaved("shelf", false);
    // A scale other than 1 shows that the object grows to its own size and not to a fixed one.
    saved.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    saved.Activate(false);
    // The flag changes at once, while the object itself appears only later; code that asks for the
    // state must not judge by the object's visibility.
    EXPECT_TRUE(saved.active);
    Advance(0.45f);
    // Still hidden at 0.45 s and shown at 0.55 s, so the appearance waits longer than the
    // activateDelay of 0.25 s.
    EXPECT_FALSE(saved.gameObject().activeSelf());
    Advance(0.1f);
    EXPECT_TRUE(saved.gameObject().activeSelf());
    EXPECT_TRUE(Marked(saved));
    // The object is shown at scale zero and stays there through activateDelay, after which the
    // growth starts; hence the 0.25 s plus 1.1 s of the next wait.
    EXPECT_FLOAT_EQ(saved.transform().localScale().x, 0.0f);
    Advance(0.25f + 1.1f);
    EXPECT_FLOAT_EQ(saved.transform().localScale().x, 2.0f);
}

TEST_F(SavedInStoreTest, ALaterChangeOfStateCutsOffThePendingTransition) {
    {
        // Deactivated before it appeared: it never shows and keeps its scale.
        SavedInStore& saved = MakeSaved("a", false);
        saved.Activate(false);
        Advance(0.2f);
        // Activate has already set the flag, so this call is not treated as deactivating an
        // inactive object and cancels the appearance due at half a second.
        saved.Deactivate(false);
        const Seen seen = Watch(saved, 3.0f);
        EXPECT_FALSE(seen.everActive);
        EXPECT_FALSE(saved.gameObject().activeSelf());
        EXPECT_FALSE(saved.transitionPending());
        EXPECT_FLOAT_EQ(saved.transform().localScale().x, 1.0f);
    }
    {
        // Activated again before it shrank: it ends shown at its full scale.
        SavedInStore& saved = MakeSaved("b", true);
        saved.Deactivate(false);
        // Within the deactivateDelay of 0.5 s, so the shrink has not begun.
        Advance(0.3f);
        saved.Activate(false);
        Watch(saved, 3.0f);
        EXPECT_TRUE(saved.active);
        EXPECT_TRUE(saved.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(saved.transform().localScale().x, 1.0f);
    }
    {
        // Activated again halfway through the shrink: back at full scale, shown.
        SavedInStore& saved = MakeSaved("c", true);
        saved.Deactivate(false);
        Advance(1.0f);
        // Makes sure that the interruption really falls inside the shrink; otherwise this block
        // would repeat the previous one.
        ASSERT_LT(saved.transform().localScale().x, 1.0f);
        saved.Activate(false);
        Watch(saved, 3.0f);
        EXPECT_TRUE(saved.gameObject().activeSelf());
        // The growth aims at the original scale. If it took the scale at the moment of
        // interruption as its target, the object would stay too small.
        EXPECT_FLOAT_EQ(saved.transform().localScale().x, 1.0f);
    }
}

TEST_F(SavedInStoreTest, DeactivatingShrinksAfterTheDelayAndGoesAtItsOwnScale) {
    SavedInStore& saved = MakeSaved("bin", true);
    saved.Deactivate(false);
    EXPECT_FALSE(saved.active);
    EXPECT_TRUE(Marked(saved));
    // The checks fall at 0.45 s, before the delay of 0.5 s ends, at 1.05 s, during the shrink, and
    // at 2.05 s, when it is over.
    Advance(0.45f);
    EXPECT_FLOAT_EQ(saved.transform().localScale().x, 1.0f);
    Advance(0.6f);
    EXPECT_LT(saved.transform().localScale().x, 1.0f);
    EXPECT_TRUE(saved.gameObject().activeSelf());
    Advance(1.0f);
    EXPECT_FALSE(saved.gameObject().activeSelf());
    // The scale is restored once the object is hidden, so the next activation does not start from
    // an object of size zero.
    EXPECT_FLOAT_EQ(saved.transform().localScale().x, 1.0f);
}

TEST_F(SavedInStoreTest, ResetSaveDataStartsTheDocumentAndEverySaveOver) {
    game::GameDirector& director = MakeDirector();
    Frame();
    auto& levelObject = engine::GameObject::Create("Level");
    director.currentLevel = &levelObject.AddComponent<game::LevelManager>();
    SavedInStore& shown = MakeSaved("shown", true, &levelObject.transform());
    SavedInStore& hidden = MakeSaved("hidden", false, &levelObject.transform());
    shown.Load();
    hidden.Load();
    // Moves both saves away from their authored state, one by its activation and the other by an
    // extra value, so that the reset has something to undo in each.
    shown.Deactivate(true);
    hidden.elementStorage().SetInt("uses", 3);
    director.SaveAll();
    playerDirector->collectedFirstMoney = true;
    playerDirector->nickname = "Ada";
    playerDirector->SavePlayer(false);
    // A key that belongs to no object or document shows that the reset clears the whole store and
    // not just the keys it knows.
    PlayerPrefs::SetString("stray", "x");
    // A mark still pending at the reset must be dropped, or the next flush would write the
    // object's save into the emptied store.
    shown.MarkForSaving();

    director.ResetSaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey("stray"));
    EXPECT_FALSE(PlayerPrefs::HasKey("shown"));
    EXPECT_TRUE(SavedInStore::markedForSaving.empty());
    // Both saves are back at their authored state, inactive ones too.
    EXPECT_TRUE(shown.active);
    EXPECT_FALSE(hidden.active);
    EXPECT_EQ(hidden.elementStorage().GetInt("uses"), 0);
    // The document written is a first run's, in memory and in the store.
    EXPECT_FALSE(playerDirector->collectedFirstMoney);
    EXPECT_EQ(playerDirector->nickname, "You");
    // The stored text is checked too, because a reset in memory alone would bring the old document
    // back at the next start.
    const std::string stored = PlayerPrefs::GetString(game::DataManager::kPlayerDataKey);
    EXPECT_NE(stored.find(R"("collectedFirstMoney":false)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("nickname":"You")"), std::string::npos) << stored;
}

}  // namespace
