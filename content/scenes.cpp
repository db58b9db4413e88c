#include "content/scenes.h"

#include "content/demo/demo_scene.h"

namespace content {

void registerScenes() {
  static bool done = false;
  if (done) return;
  done = true;
  registerDemoScene();
}

std::string startScene() { return kDemoScene; }

}  // namespace content
