// The versus screen's flag carousel: a horizontally scrolling strip of flags and a detector in its
// middle; after a warning, the flag stopped in the detector becomes the player's team.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_view.h"

class SelectEnemyPlayerScript;

class TeamsDetector : public host::Behaviour {
 public:
  static constexpr const char* kWarning = "You will lose all progress. Continue?";

  int team = 0;  // the squad-text number of the detected team
  std::string xmlContentPlayer;
  host::Ref<SelectEnemyPlayerScript> mainScript;
  host::Ref<host::ScrollView> scroller;
  host::Ref<host::RectTransform> SelectedImage;
  host::Ref<host::GameObject> currentSelectedObj;
  std::vector<std::string> matchname;
  float initialScale = 0.78f;
  float maxScale = 1.5f;
  float scaleFactor = 0.1f;
  float scrollingFactor = 0.06187f;
  float scrollValue = 0;
  bool isScaling = false;
  bool firstTime = false;
  bool isShowedWarning = false;
  bool isApprovedWarning = false;

  TeamsDetector();
  void Start() override;
  void FixedUpdate() override;

  // A flag of the strip (tagged "TeamFlags") comes into the detector.
  void flagEntered(host::GameObject& flag);
  void StopMoving();
  void UpdateNewTeam();
  void AlertDialogConfirmedButtonClicked();
  void AlertDialogCloseButtonClicked();
  void disableVertical();
  void SettingTeamPlayers();
  void checkForTeam();
  void LoadFromXml();
  host::Routine ScaleCurrentObject();

  // The team a strip flag stands for: its object name up to "/", without surrounding blanks.
  static std::string teamOf(const std::string& flagName);

 private:
  // The strip flag whose rectangle holds the detector's centre along the strip (nullptr for none).
  host::GameObject* flagAtDetector() const;
  host::Ref<host::GameObject> inDetector_;
  host::RoutineId scaling_;
};
