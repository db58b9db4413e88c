// What is drawn, kept as state that tests can read: shaders, materials, renderers, meshes,
// line and trail renderers and particle systems. Nothing is drawn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/texture.h"

namespace host {

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // The shader of that name, or nothing when none is known by it.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  // Makes a shader known (the built-in "Standard", "Unlit/Texture", "Transparent/Diffuse" and
  // "UI/Default" always are).
  static std::shared_ptr<const Shader> Register(std::string name);

 private:
  std::string name_;
};
using ShaderRef = std::shared_ptr<const Shader>;

// Named shader properties; the main colour is "_Color" and the main texture "_MainTex".
class Material {
 public:
  Material();
  explicit Material(ShaderRef shader, std::string name = {});
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;

  const ShaderRef& shader() const { return shader_; }
  void setShader(ShaderRef s) { shader_ = std::move(s); }

  Color color() const { return GetColor("_Color"); }
  void setColor(Color c) { SetColor("_Color", c); }
  TextureRef mainTexture() const { return GetTexture("_MainTex"); }
  void setMainTexture(TextureRef t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void setMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;  // 0 when unset
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  void SetColor(std::string_view name, Color c);
  Color GetColor(std::string_view name) const;  // white when unset
  void SetTexture(std::string_view name, TextureRef t);
  TextureRef GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 o);
  Vector2 GetTextureOffset(std::string_view name) const;  // (0, 0) when unset
  void SetTextureScale(std::string_view name, Vector2 s);
  Vector2 GetTextureScale(std::string_view name) const;   // (1, 1) when unset
  bool HasProperty(std::string_view name) const;

 private:
  struct TextureSlot {
    TextureRef texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  ShaderRef shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};
using MaterialRef = std::shared_ptr<Material>;
MaterialRef makeMaterial(std::string name, ShaderRef shader = nullptr);

// Per-renderer overrides of material properties.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, TextureRef t) { textures_[std::string(name)] = std::move(t); }
  TextureRef GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
  void Clear();

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureRef, std::less<>> textures_;
};

class Renderer : public Component {
 public:
  // The materials as assigned, shared with every other user.
  MaterialRef sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
  void setSharedMaterial(MaterialRef m);
  const std::vector<MaterialRef>& sharedMaterials() const { return shared_; }
  void setSharedMaterials(std::vector<MaterialRef> ms);
  // This renderer's own copy of its first material, made at the first call, so that changes to
  // it leave the other users of the shared material alone. Nothing without a material.
  MaterialRef material();
  // Puts m on this renderer as its own material (no copy is made later).
  void setMaterial(MaterialRef m);
  std::vector<MaterialRef> materials();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

 private:
  std::vector<MaterialRef> shared_;
  std::vector<bool> own_;  // per slot: the material is this renderer's copy
  MaterialPropertyBlock block_;
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};

struct Mesh {
  std::string name;
};
using MeshRef = std::shared_ptr<const Mesh>;

class MeshFilter : public Component {
 public:
  MeshRef mesh;
};

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int n);
  // Out-of-range indices are ignored (a warning is logged).
  void SetPosition(int i, Vector3 p);
  Vector3 GetPosition(int i) const;
  void SetPositions(std::vector<Vector3> ps) { positions_ = std::move(ps); }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::white(), endColor = Color::white();

 private:
  std::vector<Vector3> positions_;
};

class TrailRenderer : public Renderer {
 public:
  float time = 5;  // seconds a point of the trail lasts
  bool emitting = true;
  float startWidth = 1, endWidth = 1;
  // Removes the points drawn so far.
  void Clear() { ++clears_; }
  int clearCount() const { return clears_; }

 private:
  int clears_ = 0;
};

// A particle effect. It plays for `duration` seconds of scaled time, or until stopped when it
// loops; with playOnAwake it starts each time it is enabled; disabling it stops it.
class ParticleSystem : public Behaviour {
 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;

  // withChildren also plays or stops every particle system below this one.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const;
  bool isStopped() const { return !isPlaying(); }
  // Seconds since the last play (0 when stopped).
  float time() const;
  int playCount() const { return plays_; }

  void OnEnable() override;
  void OnDisable() override { playing_ = false; }

 private:
  void playSelf();
  bool playing_ = false;
  double startedAt_ = 0;
  int plays_ = 0;
};

}  // namespace host
