/*
 * Keeps typed parameter values in four optional maps, one per value type. Setters create their map
 * on first use, while getters throw when the map or the key is absent. InitParameters replaces all
 * four maps and fills in the integer and text defaults, so it belongs before the first writes that
 * must last.
 */
#include "services/persistent_data_object.h"

#include <stdexcept>

namespace game {

void PersistentDataObject::Awake() {
    if (!instance) instance = engine::Ref<PersistentDataObject>(this);
}

// emplace discards a map that already exists, so calling this again drops earlier values. The flag
// and number maps start empty, and reading them throws until a setter has run.
void PersistentDataObject::InitParameters() {
    boolDictionary.emplace();
    floatDictionary.emplace();
    intDictionary.emplace();
    stringDictionary.emplace();
    (*intDictionary)[INT_PARAMS::percentage_unlocked] = 0;
    (*intDictionary)[INT_PARAMS::step_number] = 0;
    // Covers values 0 to 10, relying on the enum having no gaps and on feedback_text being last. A
    // key added after it gets no default unless this bound moves. like_game is blanked here too,
    // so its own default has to come after the loop.
    for (int32_t k = 0; k <= static_cast<int32_t>(STRING_PARAMS::feedback_text); ++k)
        (*stringDictionary)[static_cast<STRING_PARAMS>(k)] = "";
    (*stringDictionary)[STRING_PARAMS::like_game] = "NOQUESTION";
}

void PersistentDataObject::SetInt(INT_PARAMS key, int32_t value) {
    if (!intDictionary) intDictionary.emplace();
    (*intDictionary)[key] = value;
}

void PersistentDataObject::SetString(STRING_PARAMS key, const std::string& value) {
    if (!stringDictionary) stringDictionary.emplace();
    (*stringDictionary)[key] = value;
}

void PersistentDataObject::SetBool(BOOL_PARAMS key, bool value) {
    if (!boolDictionary) boolDictionary.emplace();
    (*boolDictionary)[key] = value;
}

void PersistentDataObject::SetFloat(FLOAT_PARAMS key, float value) {
    if (!floatDictionary) floatDictionary.emplace();
    (*floatDictionary)[key] = value;
}

bool PersistentDataObject::GetBool(BOOL_PARAMS key) const {
    if (!boolDictionary || !boolDictionary->contains(key)) throw std::out_of_range("No analytics flag parameter set.");
    return boolDictionary->at(key);
}

float PersistentDataObject::GetFloat(FLOAT_PARAMS key) const {
    if (!floatDictionary || !floatDictionary->contains(key))
        throw std::out_of_range("No analytics number parameter set.");
    return floatDictionary->at(key);
}

int32_t PersistentDataObject::GetInt(INT_PARAMS key) const {
    if (!intDictionary || !intDictionary->contains(key)) throw std::out_of_range("No analytics integer parameter set.");
    return intDictionary->at(key);
}

// Returns a reference into the map: a later SetString on the same key changes the text seen
// through it, and InitParameters leaves it dangling.
const std::string& PersistentDataObject::GetString(STRING_PARAMS key) const {
    if (!stringDictionary || !stringDictionary->contains(key))
        throw std::out_of_range("No analytics text parameter set.");
    return stringDictionary->at(key);
}

// Records the step twice, as the enum for GetFtueStep and as a number for GetInt: Zef03 is stored
// as 8.
void PersistentDataObject::SetFtueStep(FTUE_STEP_NAME step) {
    currentStep = step;
    SetInt(INT_PARAMS::step_number, static_cast<int32_t>(step));
}

}  // namespace game
