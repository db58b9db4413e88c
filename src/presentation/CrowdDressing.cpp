/*
 * Dresses the stands with small behaviours that work independently, some once at start, some every
 * frame and some in endless coroutines. The crowd shading comes in two forms that share the same
 * draw and the same shader values: one writes to a shared material, the other gives each renderer
 * its own values over one common material.
 */
#include "presentation/CrowdDressing.h"

#include <cmath>

#include "host/engine.h"
#include "host/log.h"
#include "host/random.h"

TextureSwitcher::TextureSwitcher() {
  exposeMethod("StartCrowd", [this] { StartCrowd(); });
  exposeMethod("StopCrowd", [this] { StopCrowd(); });
}

void TextureSwitcher::Start() { StartCrowd(); }

void TextureSwitcher::StartCrowd() {
  // Ends a running loop first, so that repeated starts never leave two loops changing the same
  // material. The index is kept, so the crowd goes on where it stopped.
  StopCrowd();
  TexChange = StartCoroutine(switching());
}

void TextureSwitcher::StopCrowd() {
  if (TexChange) StopCoroutine(TexChange);
  TexChange = {};
}

host::Routine TextureSwitcher::switching() {
  for (;;) {
    // The wait comes before the checks so that continue also passes through it; otherwise an empty
    // list would loop without ever yielding.
    co_await host::WaitForSeconds(DelayInSwitch);
    if (crowd.empty() || !CrowdMat) continue;
    if (index < static_cast<int>(crowd.size())) {
      CrowdMat->setMainTexture(crowd[static_cast<size_t>(index)]);
      ++index;
    } else {
      index = 0;
      CrowdMat->setMainTexture(crowd[0]);
    }
  }
}

void UVScrollForCrowd::Update() {
  // Zero tiles would lead to divisions by zero below.
  if (uvAnimationTileX <= 0 || uvAnimationTileY <= 0 || !spriteSheetMaterial) return;
  const float now = host::Time::time();
  float f = (now - startTime) * static_cast<float>(framesPerSecond);
  if (f >= static_cast<float>(spriteCount)) {
    startTime = now;
    f = 0;
  }
  const float tileX = static_cast<float>(uvAnimationTileX), tileY = static_cast<float>(uvAnimationTileY);
  // On a 4 x 2 sheet, f = 5.5 gives column 1 and row 1, so the offset is (0.25, 0): second column,
  // bottom row. Texture v grows upwards, hence the subtraction from 1.
  const float c = std::fmod(f, tileX * tileY);
  size = {1 / tileX, 1 / tileY};
  uIndex = std::floor(std::fmod(c, tileX));
  vIndex = std::floor(c / tileX);
  offset = {uIndex / tileX, 1 - 1 / tileY - vIndex / tileY};
  spriteSheetMaterial->SetTextureOffset("_MainTex", offset);
  spriteSheetMaterial->SetTextureScale("_MainTex", size);
}

float RandomAnimTexHue::draw(float minOffset, float maxOffset) {
  // Draws in quarter units and rounds down: with 0 to 30 the range is 0 to 120, and a draw of 47.8
  // becomes 47 / 4 = 11.75.
  return std::floor(host::Random::Range(4 * minOffset, 4 * maxOffset)) / 4;
}

namespace {
// A template because it serves both a material and a property block. The first draw sets three
// values together; only _OffsetY varies on its own.
template <class Set>
void setCrowdShading(Set& target, float q1, float q2) {
  target.SetFloat("_Offset", q1);
  target.SetFloat("_Hue", q1);
  target.SetFloat("_OffsetX", q1);
  target.SetFloat("_OffsetY", q2);
}
}  // namespace

void RandomAnimTexHue::Start() {
  auto* r = GetComponent<host::MeshRenderer>();
  host::MaterialRef m = r ? r->sharedMaterial() : nullptr;
  if (!m) return;
  const float q1 = draw(minOffset, maxOffset), q2 = draw(minOffset, maxOffset);
  setCrowdShading(*m, q1, q2);
}

void RandomAnimTexHueBatcher::Start() {
  std::vector<host::MeshRenderer*> renderers = gameObject().GetComponentsInChildren<host::MeshRenderer>();
  if (renderers.empty()) return;
  // All the meshes get the first one's material, whatever they had before; their differences lie
  // only in the property blocks.
  host::MaterialRef shared = renderers.front()->sharedMaterial();
  for (host::MeshRenderer* r : renderers) {
    host::MaterialPropertyBlock block;
    const float q1 = RandomAnimTexHue::draw(minOffset, maxOffset), q2 = RandomAnimTexHue::draw(minOffset, maxOffset);
    setCrowdShading(block, q1, q2);
    r->SetPropertyBlock(block);
    r->setSharedMaterial(shared);
  }
}

void HairManagerScript::Start() {
  // With fewer than ten styles the list's length is the limit. The chosen style is switched on and
  // the others are left as they are.
  const int n = std::min<int>(10, static_cast<int>(hairs.size()));
  if (n == 0) return;
  const auto& chosen = hairs[static_cast<size_t>(host::Random::Range(0, n))];
  if (chosen) chosen->SetActive(true);
}

void LightsScript::Start() {
  // The endless loop draws an index without checking the size again, so the list must not become
  // empty later.
  if (!lightsParticle.empty()) StartCoroutine(flash());
}

host::Routine LightsScript::flash() {
  for (;;) {
    randindex = host::Random::Range(0, static_cast<int>(lightsParticle.size()));
    // A local reference, so that the light that was started is the one stopped after the wait; it
    // is tested again because it may have been destroyed meanwhile.
    host::Ref<host::ParticleSystem> p = lightsParticle[static_cast<size_t>(randindex)];
    if (p) p->Play();
    co_await host::WaitForSeconds(0.05f);
    if (p) p->Stop();
  }
}

// Scaled by frame time, so 45 degrees per second makes a full turn in 8 s at any frame rate.
void RotatObject::Update() { transform().Rotate(host::Vector3::forward(), rotationSpeed * host::Time::deltaTime()); }

void gestures_mocap_02_follow_player::Update() {
  if (!Player) return;
  const host::Vector3 p = Player->transform().position();
  host::Log::Debug(host::str(p.x));
  // Follows in x and z only; the height stays fixed even when the character leaves the ground.
  transform().setPosition({p.x + cameraDistance, cameraHeight, p.z});
}
