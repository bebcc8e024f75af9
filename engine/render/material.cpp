/*
 * Stores shader and material properties in memory as tables keyed by name, one table per value
 * type, and gives names integer ids. The overloads that take an id turn it back into its name and
 * call the overload that takes a name, so both routes reach the same entry. Shader's static calls
 * work on tables held by the current engine, while a Material works on its own tables and doesn't
 * look at the global ones. The id table is shared by both and outlives any engine, so an id once
 * obtained stays usable.
 */
#include "engine/render/material.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/render/render_assets.h"

namespace engine {

namespace {

// Property ids live for the process, like the names a shader is compiled with.
struct PropertyTable {
    // The two members mirror each other: ids[names[i]] is i. Entries are added in pairs and not
    // removed, which keeps every issued id valid.
    std::unordered_map<std::string, int32_t> ids;
    std::deque<std::string> names;  // a deque: names handed out by reference never move
};

// A function-local static is built on first call, so ids can be requested even while other statics
// are still being initialised.
PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

// Globals and found shaders belong to the engine, so every test starts clean.
struct ShaderGlobals : FrameSystem {
    // The transparent comparator std::less<> lets find and contains take a string_view without
    // building a std::string for each lookup.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int32_t, std::less<>> ints;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Matrix4x4, std::less<>> matrices;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    std::set<std::string, std::less<>> keywords;
    // Owns the shaders that Find hands out, one per name.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
};

ShaderGlobals& Globals() { return Engine::Current().System<ShaderGlobals>(); }

// Returns a copy, and a missing name yields the fallback without being inserted. Using operator[]
// here would make a mere read create the property and turn later Has checks true.
template <class Map>
auto Read(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Overwrites in place when the name exists, so a std::string key is allocated only for the first
// write of a name.
template <class Map, class V>
void Write(Map& map, std::string_view name, V&& value) {
    auto it = map.find(name);
    // Only one branch runs, so a forwarded value such as a texture Ref is moved from at most once.
    if (it == map.end())
        map.emplace(std::string(name), std::forward<V>(value));
    else
        it->second = std::forward<V>(value);
}

// Throws for an id that was never issued, so a call with a bad id fails before it touches a table.
const std::string& Name(int32_t id) { return Shader::IdToProperty(id); }

}  // namespace

// --- Shader ---------------------------------------------------------------

Shader::Shader(std::string name) { SetName(std::move(name)); }

// Creates the shader on the first request for a name, so an unknown name gives a new shader and
// not an empty Ref. Later calls with that name return the same object.
Ref<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Globals().shaders;
    auto it = shaders.find(name);
    if (it == shaders.end()) it = shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first;
    return Ref<Shader>(it->second.get());
}

// Ids are dense and start at 0: the first new name gets 0, the second 1, and asking for the first
// again returns 0.
int32_t Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Properties();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // Taken before the push, so the id equals the index the name is about to occupy.
    auto id = static_cast<int32_t>(table.names.size());
    // Copies the key, because the next line moves it away.
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::IdToProperty(int32_t id) {
    PropertyTable& table = Properties();
    // With three names registered, ids 0 to 2 pass, while -1 and 3 throw.
    if (id < 0 || static_cast<size_t>(id) >= table.names.size())
        throw std::out_of_range("No shader property has the id " + std::to_string(id) + ".");
    return table.names[static_cast<size_t>(id)];
}

// Each value type has its own table, so a float and an int of the same name coexist; setting one
// leaves the other unchanged.
void Shader::SetGlobalFloat(std::string_view name, float value) { Write(Globals().floats, name, value); }
void Shader::SetGlobalFloat(int32_t id, float value) { SetGlobalFloat(Name(id), value); }
float Shader::GetGlobalFloat(std::string_view name) { return Read(Globals().floats, name, 0.0f); }
float Shader::GetGlobalFloat(int32_t id) { return GetGlobalFloat(Name(id)); }
void Shader::SetGlobalInt(std::string_view name, int32_t value) { Write(Globals().ints, name, value); }
void Shader::SetGlobalInt(int32_t id, int32_t value) { SetGlobalInt(Name(id), value); }
int32_t Shader::GetGlobalInt(std::string_view name) { return Read(Globals().ints, name, 0); }
int32_t Shader::GetGlobalInt(int32_t id) { return GetGlobalInt(Name(id)); }
void Shader::SetGlobalColor(std::string_view name, Color value) { Write(Globals().colors, name, value); }
void Shader::SetGlobalColor(int32_t id, Color value) { SetGlobalColor(Name(id), value); }
Color Shader::GetGlobalColor(std::string_view name) { return Read(Globals().colors, name, Color::Clear()); }
Color Shader::GetGlobalColor(int32_t id) { return GetGlobalColor(Name(id)); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) { Write(Globals().vectors, name, value); }
void Shader::SetGlobalVector(int32_t id, Vector4 value) { SetGlobalVector(Name(id), value); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return Read(Globals().vectors, name, Vector4(0.0f)); }
Vector4 Shader::GetGlobalVector(int32_t id) { return GetGlobalVector(Name(id)); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { Write(Globals().matrices, name, value); }
void Shader::SetGlobalMatrix(int32_t id, const Matrix4x4& value) { SetGlobalMatrix(Name(id), value); }
// An unset matrix reads as the identity, not as zeros, so multiplying by it changes nothing.
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return Read(Globals().matrices, name, Matrix4x4(1.0f)); }
Matrix4x4 Shader::GetGlobalMatrix(int32_t id) { return GetGlobalMatrix(Name(id)); }
void Shader::SetGlobalTexture(std::string_view name, Ref<Texture> value) {
    Write(Globals().textures, name, std::move(value));
}
void Shader::SetGlobalTexture(int32_t id, Ref<Texture> value) { SetGlobalTexture(Name(id), std::move(value)); }
Ref<Texture> Shader::GetGlobalTexture(std::string_view name) { return Read(Globals().textures, name, Ref<Texture>()); }
Ref<Texture> Shader::GetGlobalTexture(int32_t id) { return GetGlobalTexture(Name(id)); }

// Keywords form a set, not a count: enabling one twice still takes a single disable to clear it.
void Shader::EnableKeyword(std::string_view keyword) { Globals().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = Globals().keywords;
    // Erases through the iterator because erasing by key would need a std::string; an absent
    // keyword is ignored.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return Globals().keywords.contains(keyword); }

// --- Material -------------------------------------------------------------

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
    SetName("New Material");
    // Every new material therefore starts with this property present, and color() reads white
    // until it is changed.
    colors.emplace("_Color", Color::White());
}

// Takes only the shader's name, so the material keeps no link to the shader object.
Material::Material(const Shader& s) : Material(s.name()) {}

Ref<Material> Material::Create(std::string shaderName) {
    return AdoptRenderAsset(std::make_unique<Material>(std::move(shaderName)));
}

// The clone gets its own tables, but its texture entries are copied Refs to the same textures.
Ref<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(shader);
    copy->CopyPropertiesFromMaterial(*this);
    // Needed because the constructor names the copy "New Material" and the property copy leaves
    // names alone.
    copy->SetName(name());
    return AdoptRenderAsset(std::move(copy));
}

// Replaces each table whole instead of merging, so a property only this material had is gone
// afterwards. A new kind of property must be added here too, or Clone loses it.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    shader = other.shader;
    colors = other.colors;
    floats = other.floats;
    ints = other.ints;
    vectors = other.vectors;
    matrices = other.matrices;
    textures = other.textures;
    keywords = other.keywords;
    renderQueue = other.renderQueue;
}

// "_Color" wins when both colours exist; with neither, the result is clear.
Color Material::color() const {
    if (auto it = colors.find("_Color"); it != colors.end()) return it->second;
    return GetColor("_BaseColor");
}

// Keeps an existing "_BaseColor" in step but doesn't add one, so HasColor("_BaseColor") keeps its
// answer. The overload that takes a name changes just that entry: after SetColor("_BaseColor",
// red) on a new material, color() is still white.
void Material::SetColor(Color value) {
    colors["_Color"] = value;
    if (auto it = colors.find("_BaseColor"); it != colors.end()) it->second = value;
}

// True if any value table holds the name; keywords don't count.
bool Material::HasProperty(std::string_view name) const {
    return HasColor(name) || HasFloat(name) || HasInt(name) || HasVector(name) || HasTexture(name) ||
           matrices.contains(name);
}
// An id that was never issued throws here; it doesn't give false.
bool Material::HasProperty(int32_t id) const { return HasProperty(Name(id)); }
bool Material::HasColor(std::string_view name) const { return colors.contains(name); }
bool Material::HasFloat(std::string_view name) const { return floats.contains(name); }
bool Material::HasInt(std::string_view name) const { return ints.contains(name); }
bool Material::HasVector(std::string_view name) const { return vectors.contains(name); }
bool Material::HasTexture(std::string_view name) const { return textures.contains(name); }

Color Material::GetColor(std::string_view name) const { return Read(colors, name, Color::Clear()); }
Color Material::GetColor(int32_t id) const { return GetColor(Name(id)); }
void Material::SetColor(std::string_view name, Color value) { Write(colors, name, value); }
void Material::SetColor(int32_t id, Color value) { SetColor(Name(id), value); }
// A missing float reads as 0 even when a global of that name is set; use HasFloat to tell unset
// from zero.
float Material::GetFloat(std::string_view name) const { return Read(floats, name, 0.0f); }
float Material::GetFloat(int32_t id) const { return GetFloat(Name(id)); }
void Material::SetFloat(std::string_view name, float value) { Write(floats, name, value); }
void Material::SetFloat(int32_t id, float value) { SetFloat(Name(id), value); }
int32_t Material::GetInt(std::string_view name) const { return Read(ints, name, 0); }
int32_t Material::GetInt(int32_t id) const { return GetInt(Name(id)); }
void Material::SetInt(std::string_view name, int32_t value) { Write(ints, name, value); }
void Material::SetInt(int32_t id, int32_t value) { SetInt(Name(id), value); }
Vector4 Material::GetVector(std::string_view name) const { return Read(vectors, name, Vector4(0.0f)); }
Vector4 Material::GetVector(int32_t id) const { return GetVector(Name(id)); }
void Material::SetVector(std::string_view name, Vector4 value) { Write(vectors, name, value); }
void Material::SetVector(int32_t id, Vector4 value) { SetVector(Name(id), value); }
Matrix4x4 Material::GetMatrix(std::string_view name) const { return Read(matrices, name, Matrix4x4(1.0f)); }
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) { Write(matrices, name, value); }
Ref<Texture> Material::GetTexture(std::string_view name) const { return Read(textures, name, Ref<Texture>()); }
Ref<Texture> Material::GetTexture(int32_t id) const { return GetTexture(Name(id)); }
// Storing an empty Ref still creates the entry, so HasTexture is then true although GetTexture
// returns nothing usable.
void Material::SetTexture(std::string_view name, Ref<Texture> value) { Write(textures, name, std::move(value)); }
void Material::SetTexture(int32_t id, Ref<Texture> value) { SetTexture(Name(id), std::move(value)); }

void Material::EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
// Looks at this material's keywords alone; one enabled through Shader::EnableKeyword doesn't show
// here.
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
// Returns a separate copy, so the caller may toggle keywords while looping over it.
std::vector<std::string> Material::shaderKeywords() const { return {keywords.begin(), keywords.end()}; }

}  // namespace engine
