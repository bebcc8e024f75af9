/*
 * Keeps an object's activation flag and keyed storage in step with one text in PlayerPrefs, and
 * animates changes of the flag. On Load the flag comes from the storage, or goes into it when
 * nothing could be read; Save copies the flag back through OnPreSave just before writing. Activate
 * and Deactivate change the flag at once, while the game object follows later through a tween
 * sequence unless the call is instant.
 */
#include "flow/saved_in_store.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/tuning_holder.h"

namespace game {

ElementStorage& SavedInStore::elementStorage() {
    if (!_elementStorage) _elementStorage.emplace();
    return *_elementStorage;
}

void SavedInStore::MarkForSaving() {
    const engine::Ref<SavedInStore> self(this);
    if (std::find(markedForSaving.begin(), markedForSaving.end(), self) == markedForSaving.end())
        markedForSaving.push_back(self);
}

void SavedInStore::Save() {
    if (id.empty()) {
        engine::Log::Error("The object '" + gameObject().name() + "' has no id and its state is not saved.");
        return;
    }
    OnPreSave();
    engine::PlayerPrefs::SetString(id, engine::json::ToJson(elementStorage()));
}

void SavedInStore::Load() {
    // Taken before OnLoad can overwrite `active`, because ResetData goes back to this value.
    _originalActive = active;
    bool loaded = false;
    if (!id.empty() && engine::PlayerPrefs::HasKey(id)) {
        std::string error;
        loaded = engine::json::FromJsonOverwrite(engine::PlayerPrefs::GetString(id), elementStorage(), &error);
        if (!loaded)
            engine::Log::Error("The saved state of '" + gameObject().name() + "' (" + id + ") can't be read (" +
                               error + "); it starts as authored.");
    }
    if (loaded)
        OnLoad();
    else
        OnCreated();
    // OnLoad only changes the field; this call applies the loaded flag to the game object.
    gameObject().SetActive(active);
}

void SavedInStore::OnCreated() {
    elementStorage().AddBool(std::string(kActive), active);
    gameObject().SetActive(active);
}

void SavedInStore::OnLoad() { active = elementStorage().GetBool(kActive); }

void SavedInStore::OnPreSave() { elementStorage().SetBool(std::string(kActive), active); }

void SavedInStore::KillTransition() {
    if (!transition.IsActive()) return;
    transition.Kill();
    // A killed scale tween leaves the object at the size it had reached. Without this the next
    // Activate or Deactivate would record that partial size as the rest scale.
    transform().SetLocalScale(restScale);
}

void SavedInStore::Activate(bool instant) {
    // An instant call goes through even when the flag is already set, so it can cut short a
    // pending grow and show the object at full scale.
    if (active && !instant) return;
    // Past the early return an object that is not instant was inactive.
    active = true;
    KillTransition();
    if (instant) {
        MarkForSaving();
        gameObject().SetActive(true);
        return;
    }
    restScale = transform().localScale();
    const engine::Ref<SavedInStore> self(this);
    transition = engine::Tweens::Sequence();
    transition.SetTarget(*this);
    // With an activate delay of 2 s the object appears at scale zero after 0.5 s, starts growing
    // at 2.5 s and reaches its rest scale at 3.5 s.
    transition.AppendInterval(0.5f);
    transition.AppendCallback([self] {
        if (!self) return;
        self->MarkForSaving();
        self->gameObject().SetActive(true);
        self->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    });
    transition.AppendInterval(TuningHolder::Parameters().activateDelay);
    transition.Append(engine::tween::Scale(transform(), restScale, 1.0f).SetEase(engine::Ease::OutCubic));
}

void SavedInStore::Deactivate(bool instant) {
    if (!active && !instant) return;
    active = false;
    MarkForSaving();
    KillTransition();
    if (instant) {
        gameObject().SetActive(false);
        return;
    }
    restScale = transform().localScale();
    const engine::Ref<SavedInStore> self(this);
    const engine::Vector3 scale = restScale;
    transition = engine::Tweens::Sequence();
    transition.SetTarget(*this);
    transition.AppendInterval(TuningHolder::Parameters().deactivateDelay);
    transition.Append(engine::tween::Scale(transform(), 0.0f, 1.0f).SetEase(engine::Ease::InCubic));
    // The object is hidden before its scale is put back, so the full size does not flash up, and
    // the next Activate reads the right rest scale.
    transition.AppendCallback([self, scale] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->transform().SetLocalScale(scale);
    });
}

void SavedInStore::ResetData() {
    // The next elementStorage() call creates an empty storage again.
    _elementStorage.reset();
    active = _originalActive;
}

void SavedInStore::GenerateId(bool forceNew) {
    if (id.empty() || forceNew) id = ShopUpgrade::NewGuid();
}

}  // namespace game
