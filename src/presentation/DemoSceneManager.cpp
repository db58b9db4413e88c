/*
 * Drives a demonstration screen whose whole state is which objects are active. Start hides the
 * three menu canvases and the regions' unlocked pictures and effects. A menu handler trades
 * DemoCanvas for its own canvas, a region handler trades the locked picture for the unlocked one,
 * and DemoCanvasReturnPressed undoes both. The tester body shares nothing with this: it gets one
 * push towards its target at start.
 */
#include "presentation/DemoSceneManager.h"

#include <cmath>

#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"

namespace {
// An unassigned reference is skipped, so the scene may leave out pictures or effects.
void show(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

DemoSceneManager::DemoSceneManager() {
  exposeMethod("MainMenuPressed", [this] { MainMenuPressed(); });
  exposeMethod("WorldMenuPressed", [this] { WorldMenuPressed(); });
  exposeMethod("SubWorldMenuPressed", [this] { SubWorldMenuPressed(); });
  exposeMethod("DemoCanvasReturnPressed", [this] { DemoCanvasReturnPressed(); });
  exposeMethod("EuropePressed", [this] { EuropePressed(); });
  exposeMethod("AsiaPressed", [this] { AsiaPressed(); });
  exposeMethod("AustraliaPressed", [this] { AustraliaPressed(); });
  exposeMethod("SouthAmericaPressed", [this] { SouthAmericaPressed(); });
}

void DemoSceneManager::Start() {
  // DemoCanvas and the locked pictures are not touched here, so they must already be active in the
  // scene.
  for (auto* g : {&MainMenuCanvas, &WorldMapCanvas, &SubWorldCanvas, &EuropeUnclocked, &EuropeFx, &AsiaUnclocked, &AsiaFx,
                  &AustraliaUnclocked, &AustraliaFx, &SouthAmericaUnclocked, &SouthAmericaFx})
    show(*g, false);
}

void DemoSceneManager::MainMenuPressed() {
  show(DemoCanvas, false);
  show(MainMenuCanvas, true);
}

void DemoSceneManager::WorldMenuPressed() {
  show(DemoCanvas, false);
  show(WorldMapCanvas, true);
}

void DemoSceneManager::SubWorldMenuPressed() {
  show(DemoCanvas, false);
  show(SubWorldCanvas, true);
}

void DemoSceneManager::DemoCanvasReturnPressed() {
  for (auto* g : {&MainMenuCanvas, &WorldMapCanvas, &SubWorldCanvas, &EuropeUnclocked, &EuropeFx, &AsiaUnclocked, &AsiaFx,
                  &AustraliaUnclocked, &AustraliaFx, &SouthAmericaUnclocked, &SouthAmericaFx})
    show(*g, false);
  // Relocks the regions on each return; an unlock does not outlast the visit to the screen.
  for (auto* g : {&EuropeLocked, &AsiaLocked, &AustraliaLocked, &SouthAmericaLocked}) show(*g, true);
  show(DemoCanvas, true);
}

void DemoSceneManager::EuropePressed() {
  show(EuropeLocked, false);
  show(EuropeUnclocked, true);
  show(EuropeFx, true);
}

void DemoSceneManager::AsiaPressed() {
  show(AsiaLocked, false);
  show(AsiaUnclocked, true);
  show(AsiaFx, true);
}

void DemoSceneManager::AustraliaPressed() {
  show(AustraliaLocked, false);
  show(AustraliaUnclocked, true);
  show(AustraliaFx, true);
}

void DemoSceneManager::SouthAmericaPressed() {
  show(SouthAmericaLocked, false);
  show(SouthAmericaUnclocked, true);
  show(SouthAmericaFx, true);
}

// Launch speed that just reaches jumpHeight, v = sqrt(2gh): 5 high at gravity 9.81 gives about
// 9.9. A negative product gives NaN, so pass gravity as a magnitude.
float tester::CalculateJumpSpeed(float jumpHeight, float gravity) { return std::sqrt(2 * jumpHeight * gravity); }

void tester::Start() {
  auto* body = GetComponent<host::Rigidbody>();
  if (!body || !target) return;
  const float g = host::Physics::gravity().magnitude();
  // The formula of CalculateJumpSpeed for a height of 10, since 2 * 10 * g = 20g; at 9.81 the
  // factor is about 14. The offset is not normalised, so a farther target gets a stronger push.
  const float k = std::sqrt(20 * g);
  body->AddForce((target->position() - transform().position()) * k, host::ForceMode::Force);
}
