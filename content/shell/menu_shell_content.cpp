/*
 * Points the menu factory's three template fields at the shell templates, and separately registers
 * the flag sprites and the built-in squad texts under resource paths, so that screens can look
 * them up by name.
 */
#include "content/shell/menu_shell_templates.h"
#include "content/shell/squad_texts.h"
#include "host/texture.h"
#include "state/ControllerScript.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

void fillMenuShell(InstantiateMenuManager& factory) {
  factory.Header_ = headerTemplate();
  factory.alertMenu = alertTemplate();
  factory.coinsDrawer = coinsDrawerTemplate();
}

namespace {
// Takes whatever table can be iterated and whose entries convert to std::string, so the three team
// tables need no common type.
template <class Table>
void registerFlags(const Table& teams) {
  for (const auto& team : teams)
    host::Resources::Register<host::Sprite>("Flags/" + std::string(team), host::makeSprite(std::string(team), {128, 80}));
}
}  // namespace

void registerMenuShellResources() {
  registerFlags(ControllerScript::getArrayOfTopInternationalTeams);
  registerFlags(ControllerScript::LeagueTeams);
  registerFlags(ControllerScript::getArrayOfTeams());
  registerSquadTexts();
}

}  // namespace content
