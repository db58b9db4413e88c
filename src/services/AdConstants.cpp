/*
 * Keeps shared ad state in statics and two on/off switches in the preference store, where a
 * missing value counts as 1, meaning on. Changing a switch saves at once, and turning one off also
 * hides the banner if a controller exists.
 */
#include "services/AdConstants.h"

#include "host/prefs.h"
#include "services/AdController.h"
#include "state/PrefKeys.h"

AdConstants::States AdConstants::currentState = AdConstants::States::OnGameOver;
bool AdConstants::sawRewarded = false;
bool AdConstants::isfirstTime = false;
bool AdConstants::isLowEndDevice = false;
std::string AdConstants::packageName = "com.example.football";
std::string AdConstants::storeListing = "https://play.google.com/store/apps/details?id=";

bool AdConstants::shouldDisplayAds() { return host::Prefs::GetInt(keys::ADS, 1) == 1; }

void AdConstants::disableAds() {
  host::Prefs::SetInt(keys::ADS, 0);
  host::Prefs::Save();
  if (auto* ads = AdController::instance.get()) ads->HideBanner();
}

void AdConstants::EnableAds() {
  host::Prefs::SetInt(keys::ADS, 1);
  host::Prefs::Save();
}

bool AdConstants::shouldDisplayRateMenu() { return host::Prefs::GetInt(keys::RATE, 1) == 1; }

void AdConstants::userHasRatedApp() {
  host::Prefs::SetInt(keys::RATE, 0);
  host::Prefs::Save();
  if (auto* ads = AdController::instance.get()) ads->HideBanner();
}

// The bold tag opens and closes inside the colour tag, so the two nest properly; text and colour
// are inserted as given.
std::string AdConstants::Colorize(const std::string& text, const std::string& colour, bool bold) {
  std::string out = "<color=" + colour + ">";
  if (bold) out += "<b>";
  out += text;
  if (bold) out += "</b>";
  return out + "</color>";
}

// The two strings and the stored switches keep their values.
void AdConstants::ResetStatics() {
  currentState = States::OnGameOver;
  sawRewarded = false;
  isfirstTime = false;
  isLowEndDevice = false;
}
