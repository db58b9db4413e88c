// Key names as scripts write them; apart from the input service, so that the console's parser is built
// without the engine.
#include <algorithm>
#include <array>
#include <cctype>

#include "host/input.h"

namespace host {

namespace {

struct KeyName {
  KeyCode key;
  const char* name;
};
// Keys whose names can't be computed from their place in the enum. Keep the size equal to the
// number of entries: a spare one would have a null name, which the comparison in keyFromName would
// read.
constexpr std::array<KeyName, 15> kNamedKeys{{
    {KeyCode::Space, "Space"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Period, "Period"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightControl, "RightControl"},
}};
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

KeyCode keyFromName(std::string_view name) {
  std::string lower;
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Letters, and the digits below, are found by offset, so A to Z and Alpha0 to Alpha9 must stay
  // in unbroken order in KeyCode. "C" becomes 'c', offset 2, and so KeyCode::C.
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
  // Exactly one digit is taken: "ALPHA7" gives Alpha7, while "alpha10" has seven characters and
  // ends as None.
  if (lower.size() == 6 && lower.starts_with("alpha") && std::isdigit(static_cast<unsigned char>(lower[5])))
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[5] - '0'));
  for (auto& k : kNamedKeys)
    if (sameIgnoringCase(lower, k.name)) return k.key;
  return KeyCode::None;
}

// Reverses keyFromName with the same offsets and table. A value outside them gives "None", which
// keyFromName turns back into KeyCode::None.
std::string keyName(KeyCode key) {
  int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return "Alpha" + std::to_string(k - static_cast<int>(KeyCode::Alpha0));
  for (auto& n : kNamedKeys)
    if (n.key == key) return n.name;
  return "None";
}

}  // namespace host
