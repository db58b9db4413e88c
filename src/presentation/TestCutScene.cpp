/*
 * Reads the timeline's track list at start, or when invoked by name; without a timeline the list
 * stays unchanged.
 */
#include "presentation/TestCutScene.h"

#include "host/log.h"

TestCutScene::TestCutScene() { exposeMethod("BindTimelineTracks", [this] { BindTimelineTracks(); }); }

void TestCutScene::Start() {
  if (autoBindTracks) BindTimelineTracks();
}

void TestCutScene::BindTimelineTracks() {
  host::Log::Debug("Binding Timeline Tracks!");
  if (timeline) timelineAsset = timeline->tracks;
}
