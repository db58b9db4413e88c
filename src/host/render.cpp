/*
 * Holds the state behind shaders, materials, renderers, lines and particle systems. Shaders live
 * in one process-wide table by name, and a material without an explicit choice takes "Standard"
 * from it. Materials and property blocks are maps from property name to value, whose getters fall
 * back to a default without storing it. A renderer keeps its material slots beside a parallel list
 * of ownership flags, which decides when a shared material must be copied before it is handed out
 * for changes. Particle systems keep only a flag and a start time, and work out from the clock
 * whether they are still playing.
 */
#include "host/render.h"

#include "host/engine.h"
#include "host/log.h"

namespace host {

// ---------------- Shader ----------------

namespace {
// Built on first use, so a material constructed during static initialisation elsewhere still finds
// the built-in shaders. std::less<> lets find() take a string_view without building a string.
std::map<std::string, ShaderRef, std::less<>>& shaders() {
  static std::map<std::string, ShaderRef, std::less<>> table = [] {
    std::map<std::string, ShaderRef, std::less<>> t;
    for (const char* n : {"Standard", "Unlit/Texture", "Transparent/Diffuse", "UI/Default"})
      t.emplace(n, std::make_shared<const Shader>(n));
    return t;
  }();
  return table;
}
}  // namespace

ShaderRef Shader::Find(std::string_view name) {
  auto& t = shaders();
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second;
}

ShaderRef Shader::Register(std::string name) {
  auto& t = shaders();
  auto it = t.find(name);
  // A known name returns the existing shader, so references already held stay equal to the one
  // returned here.
  if (it != t.end()) return it->second;
  // The name is copied here and moved only in the next step; moving it first would leave the
  // shader without its name.
  auto s = std::make_shared<const Shader>(name);
  t.emplace(std::move(name), s);
  return s;
}

// ---------------- Material ----------------

Material::Material() : shader_(Shader::Find("Standard")) {}
Material::Material(ShaderRef shader, std::string n) : name(std::move(n)), shader_(std::move(shader)) {}

// A null shader becomes "Standard" here, whereas the Material constructor that takes a shader
// stores null as given.
MaterialRef makeMaterial(std::string name, ShaderRef shader) {
  return std::make_shared<Material>(shader ? std::move(shader) : Shader::Find("Standard"), std::move(name));
}

void Material::SetFloat(std::string_view n, float v) {
  auto it = floats_.find(n);
  if (it == floats_.end()) floats_.emplace(std::string(n), v);
  else it->second = v;
}
float Material::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.f : it->second;
}
void Material::SetColor(std::string_view n, Color c) {
  auto it = colors_.find(n);
  if (it == colors_.end()) colors_.emplace(std::string(n), c);
  else it->second = c;
}
Color Material::GetColor(std::string_view n) const {
  auto it = colors_.find(n);
  return it == colors_.end() ? Color::white() : it->second;
}
// Replaces only the texture of an existing slot; its offset and scale survive the change.
void Material::SetTexture(std::string_view n, TextureRef t) {
  auto it = textures_.find(n);
  if (it == textures_.end()) textures_.emplace(std::string(n), TextureSlot{std::move(t)});
  else it->second.texture = std::move(t);
}
TextureRef Material::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTextureOffset(std::string_view n, Vector2 o) {
  auto it = textures_.find(n);
  // An offset may be set before any texture: the new slot has a null texture and scale (1, 1), and
  // HasProperty then reports the name as present.
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  it->second.offset = o;
}
Vector2 Material::GetTextureOffset(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}
void Material::SetTextureScale(std::string_view n, Vector2 s) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  it->second.scale = s;
}
Vector2 Material::GetTextureScale(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}
bool Material::HasProperty(std::string_view n) const {
  return floats_.contains(n) || colors_.contains(n) || textures_.contains(n);
}

// ---------------- MaterialPropertyBlock ----------------

float MaterialPropertyBlock::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.f : it->second;
}
Color MaterialPropertyBlock::GetColor(std::string_view n) const {
  auto it = colors_.find(n);
  return it == colors_.end() ? Color::white() : it->second;
}
TextureRef MaterialPropertyBlock::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second;
}
bool MaterialPropertyBlock::HasProperty(std::string_view n) const {
  return floats_.contains(n) || colors_.contains(n) || textures_.contains(n);
}
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  textures_.clear();
}

// ---------------- Renderer ----------------

void Renderer::setSharedMaterial(MaterialRef m) {
  if (shared_.empty()) {
    shared_.push_back(std::move(m));
    own_.push_back(false);
  } else {
    // Only the first slot changes; further slots keep their materials and flags.
    shared_[0] = std::move(m);
    own_[0] = false;
  }
}

void Renderer::setSharedMaterials(std::vector<MaterialRef> ms) {
  shared_ = std::move(ms);
  own_.assign(shared_.size(), false);
}

// The copy replaces the shared material in slot 0, so sharedMaterial() returns the copy from then
// on. "Stone" becomes "Stone (Instance)" once; later calls see the flag and return the same
// object.
MaterialRef Renderer::material() {
  if (shared_.empty() || !shared_[0]) return nullptr;
  if (!own_[0]) {
    auto copy = std::make_shared<Material>(*shared_[0]);
    copy->name += " (Instance)";
    shared_[0] = std::move(copy);
    own_[0] = true;
  }
  return shared_[0];
}

void Renderer::setMaterial(MaterialRef m) {
  setSharedMaterial(std::move(m));
  // Must follow setSharedMaterial, which makes sure slot 0 exists but marks it as not owned.
  own_[0] = true;
}

// Does for each slot what material() does for the first, leaving null slots null. The returned
// vector is a copy: editing a material in it affects this renderer, replacing an element does not.
std::vector<MaterialRef> Renderer::materials() {
  for (size_t i = 0; i < shared_.size(); ++i) {
    if (!shared_[i] || own_[i]) continue;
    auto copy = std::make_shared<Material>(*shared_[i]);
    copy->name += " (Instance)";
    shared_[i] = std::move(copy);
    own_[i] = true;
  }
  return shared_;
}

// ---------------- LineRenderer ----------------

void LineRenderer::setPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::SetPosition(int i, Vector3 p) {
  if (i < 0 || i >= positionCount()) {
    Log::Warning(str("Line renderer '", name(), "': position index ", i, " is out of range (", positionCount(), ")"));
    return;
  }
  positions_[static_cast<size_t>(i)] = p;
}

// Unlike SetPosition, an index out of range gives a default vector without a warning.
Vector3 LineRenderer::GetPosition(int i) const {
  return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3{};
}

// ---------------- ParticleSystem ----------------

void ParticleSystem::playSelf() {
  // A refused play leaves the start time and the play count untouched; an accepted one restarts a
  // system that is already playing.
  if (!alive() || !enabled() || !gameObject().activeInHierarchy()) return;
  playing_ = true;
  startedAt_ = Time::timeAsDouble();
  ++plays_;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    playSelf();
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->playSelf();
}

// Clears the flags directly, without the checks of playSelf, so a disabled system can be stopped
// too.
void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    playing_ = false;
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = false;
}

// playing_ stays set when the time runs out; the end is found by comparing. With duration 5 and a
// start at 10, this is true at 14.9 and false at 15.
bool ParticleSystem::isPlaying() const {
  if (!playing_ || !alive()) return false;
  return loop || Time::timeAsDouble() - startedAt_ < duration;
}

// A looping system's time keeps growing past duration; it does not wrap.
float ParticleSystem::time() const {
  return isPlaying() ? static_cast<float>(Time::timeAsDouble() - startedAt_) : 0.f;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) playSelf();
}

}  // namespace host
