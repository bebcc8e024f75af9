#pragma once
// Materials and shader globals as state. A material is a shader name plus
// named properties (colours, floats, ints, vectors, matrices, textures) and
// keywords; the level's bend and palette shaders read globals that the game
// publishes through Shader. Nothing here compiles a shader: the desktop back
// end maps shader names and properties onto its own drawing.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

class Shader : public Asset {
public:
    explicit Shader(std::string name);
    // Every shader exists headless: Find makes the named one on first use and
    // gives the same object afterwards.
    static Ref<Shader> Find(std::string_view name);

    // A process-wide id for a property name; the same name always gives the same id.
    static int32_t PropertyToID(std::string_view name);
    // The name behind an id; std::out_of_range for an id PropertyToID never gave.
    static const std::string& IdToProperty(int32_t id);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalFloat(int32_t id, float value);
    static float GetGlobalFloat(std::string_view name);
    static float GetGlobalFloat(int32_t id);
    static void SetGlobalInt(std::string_view name, int32_t value);
    static void SetGlobalInt(int32_t id, int32_t value);
    static int32_t GetGlobalInt(std::string_view name);
    static int32_t GetGlobalInt(int32_t id);
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalColor(int32_t id, Color value);
    static Color GetGlobalColor(std::string_view name);
    static Color GetGlobalColor(int32_t id);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalVector(int32_t id, Vector4 value);
    static Vector4 GetGlobalVector(std::string_view name);
    static Vector4 GetGlobalVector(int32_t id);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static void SetGlobalMatrix(int32_t id, const Matrix4x4& value);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(int32_t id);
    static void SetGlobalTexture(std::string_view name, Ref<Texture> value);
    static void SetGlobalTexture(int32_t id, Ref<Texture> value);
    static Ref<Texture> GetGlobalTexture(std::string_view name);
    static Ref<Texture> GetGlobalTexture(int32_t id);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
};

class Material : public Asset {
public:
    // A new material starts with "_Color" white, as the standard shaders do.
    explicit Material(std::string shaderName = "Standard");
    explicit Material(const Shader& shader);
    static Ref<Material> Create(std::string shaderName = "Standard");
    // A new material with this one's shader, properties, keywords and name;
    // changing one never changes the other.
    Ref<Material> Clone() const;
    // Copies shader, properties and keywords of `other` into this material.
    void CopyPropertiesFromMaterial(const Material& other);

    const std::string& shaderName() const { return shader; }
    void SetShaderName(std::string name) { shader = std::move(name); }

    // "_Color", or "_BaseColor" when only that one is set.
    Color color() const;
    // Writes "_Color", and "_BaseColor" too when the material has it.
    void SetColor(Color value);
    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Properties that were never set read as zero (black, empty) without a message.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int32_t id) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasInt(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    Color GetColor(std::string_view name) const;
    Color GetColor(int32_t id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int32_t id, Color value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    int32_t GetInt(std::string_view name) const;
    int32_t GetInt(int32_t id) const;
    void SetInt(std::string_view name, int32_t value);
    void SetInt(int32_t id, int32_t value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int32_t id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int32_t id, Vector4 value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Ref<Texture> GetTexture(std::string_view name) const;
    Ref<Texture> GetTexture(int32_t id) const;
    void SetTexture(std::string_view name, Ref<Texture> value);
    void SetTexture(int32_t id, Ref<Texture> value);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // The enabled keywords, sorted.
    std::vector<std::string> shaderKeywords() const;

    int32_t renderQueue = -1;  // -1: the shader's own queue

private:
    std::string shader;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int32_t, std::less<>> ints;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Matrix4x4, std::less<>> matrices;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    std::set<std::string, std::less<>> keywords;
};

}  // namespace engine
