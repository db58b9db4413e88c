/*
 * Builds what surrounds the pitch and registers the textures and models that are loaded by path.
 * Registration only fills the resource table, while the two add functions create objects in the
 * current scene. There, a script is usually handed the very material that its mesh renders with,
 * so a change the script makes to the material shows on the mesh. The environment holder is built
 * differently: it is switched off while its script is filled and switched on as the last step.
 */
#include "content/match/stadium_dressing.h"

#include <string>

#include "host/animation/legacy_animation.h"
#include "host/engine.h"
#include "host/render.h"
#include "host/scene.h"
#include "host/texture.h"
#include "match/EnvironmentScript.h"
#include "match/PitchObjects.h"
#include "presentation/CrowdDressing.h"
#include "presentation/StadiumDressing.h"
#include "state/ControllerScript.h"

namespace content {

namespace {

using host::GameObject;

// A null parent puts the object at the top level of the scene. The reference is to an object the
// scene holds, so callers may keep using it while they build.
GameObject& make(const std::string& name, GameObject* parent = nullptr) {
  return *GameObject::Create(name, parent ? &parent->transform() : nullptr);
}

// Makes a new material on each call, even for a name used before. Code that wants several meshes
// to share one must keep the returned reference, as the stands do.
host::MaterialRef material(const std::string& name, const char* shader = "Standard") {
  return host::makeMaterial(name, host::Shader::Find(shader));
}

// A mesh with its own material.
host::MeshRenderer& mesh(GameObject& g, const std::string& materialName, const char* shader = "Standard") {
  // Returns the renderer so that callers can read its shared material back and pass it to the
  // script that will change it.
  auto& r = g.AddComponent<host::MeshRenderer>();
  r.setSharedMaterial(material(materialName, shader));
  return r;
}

// A template because the team tables need not have the same type; it asks only that they can be
// looped over and that their elements convert to a string. The team's name is part of the path, so
// renaming a team in its table changes the path its flag is found under.
template <class Table>
void registerFlagTextures(const Table& teams) {
  for (const auto& team : teams)
    host::Resources::Register<host::Texture>("Flags/" + std::string(team), host::makeTexture("Flag " + std::string(team), 256, 160));
}

constexpr int kCrowdFrames = 3;
constexpr int kStandMeshes = 4;
constexpr int kHairStyles = 10;
constexpr int kDancers = 4;

}  // namespace

// Must run before anything loads these paths. Grass, background and ground numbers start at 1,
// while the opponent models start at 0.
void registerStadiumResources() {
  registerFlagTextures(ControllerScript::getArrayOfTopInternationalTeams);
  registerFlagTextures(ControllerScript::LeagueTeams);
  registerFlagTextures(ControllerScript::getArrayOfTeams());
  for (int i = 1; i <= 3; ++i)
    host::Resources::Register<host::Texture>("Grass/stadium" + std::to_string(i),
                                             host::makeTexture("Grass " + std::to_string(i), 1024, 1024));
  for (int i = 1; i <= 4; ++i) {
    host::Resources::Register<host::Texture>("Textures/" + std::to_string(i),
                                             host::makeTexture("Background " + std::to_string(i), 1024, 512));
    host::Resources::Register<host::Texture>("Textures/g" + std::to_string(i),
                                             host::makeTexture("Ground " + std::to_string(i), 1024, 1024));
  }
  // The longer of the two tables sets the count, so an index into either one has a model. With
  // tables of 16 and 20 teams, for example, Opponent_0 to Opponent_19 are registered. LeagueTeams
  // has no part in the count.
  const size_t opponents = std::max(ControllerScript::getArrayOfTopInternationalTeams.size(),
                                    ControllerScript::getArrayOfTeams().size());
  for (size_t i = 0; i < opponents; ++i) {
    const std::string name = "Opponent_" + std::to_string(i);
    // The lambda captures nothing and works only on the root it is given, so it does not depend on
    // the loop's variables, which are gone by the time a model is built.
    host::Resources::Register<host::Prefab>("Prefabs/Opponents/" + name, host::makePrefab(name, [](GameObject& root) {
                                              auto& idle = root.AddComponent<host::Animation>();
                                              idle.addClip({"idle", 2, true});
                                              idle.clip = "idle";
                                            }));
  }
}

void addStadiumDressing() {
  GameObject& root = make("StadiumDressing");
  auto& models = root.AddComponent<ActivateStadium>();
  // The list is indexed from 0 but the names count from 1: entry 0 is StadiumModel_1.
  for (int i = 0; i < kStadiumModels; ++i) models.Stadium.emplace_back(&make("StadiumModel_" + std::to_string(i + 1), &root));

  GameObject& flags = make("Flags", &root);
  auto& flagScript = flags.AddComponent<FlagScript>();
  flagScript.ownFlag = mesh(make("OwnFlag", &flags), "OwnFlag").sharedMaterial();
  flagScript.OppFlag = mesh(make("OpponentFlag", &flags), "OpponentFlag").sharedMaterial();
  // Called by hand once both materials are in place, since the component was added before either
  // was assigned.
  flagScript.updateFlags();

  GameObject& grass = make("PitchGrass", &root);
  // The right side of an assignment is evaluated first, so the mesh and its material exist before
  // GrassFieldTextures is added.
  grass.AddComponent<GrassFieldTextures>().randomFields = mesh(grass, "Grass").sharedMaterial();
  GameObject& ground = make("StadiumGround", &root);
  auto& groundTextures = ground.AddComponent<GroundTextures>();
  groundTextures.bg = mesh(make("Background", &ground), "Background").sharedMaterial();
  groundTextures.ground = mesh(make("Surroundings", &ground), "Surroundings").sharedMaterial();

  GameObject& crowd = make("Crowd", &root);
  auto& flipbook = crowd.AddComponent<TextureSwitcher>();
  flipbook.CrowdMat = mesh(crowd, "Crowd", "Unlit/Texture").sharedMaterial();
  for (int i = 0; i < kCrowdFrames; ++i) flipbook.crowd.push_back(host::makeTexture("Crowd " + std::to_string(i + 1), 512, 256));
  GameObject& sheet = make("CrowdSheet", &root);
  auto& scroll = sheet.AddComponent<UVScrollForCrowd>();
  scroll.spriteSheetMaterial = mesh(sheet, "CrowdSheet", "Unlit/Texture").sharedMaterial();
  // The sheet is 4 by 2 tiles, which makes the 8 sprites, and at 8 frames a second one pass takes
  // a second. Keep spriteCount equal to the product of the tile counts when the sheet changes.
  scroll.uvAnimationTileX = 4;
  scroll.uvAnimationTileY = 2;
  scroll.spriteCount = 8;
  scroll.framesPerSecond = 8;
  GameObject& stands = make("Stands", &root);
  // One material for all the stands, so a change to it shows on each of them. This is why they do
  // not go through mesh(), which would make one apiece.
  host::MaterialRef standShader = material("CrowdShading");
  for (int i = 0; i < kStandMeshes; ++i)
    make("Stand_" + std::to_string(i + 1), &stands).AddComponent<host::MeshRenderer>().setSharedMaterial(standShader);
  stands.AddComponent<RandomAnimTexHueBatcher>();

  GameObject& fans = make("Fans", &root);
  auto& hair = fans.AddComponent<HairManagerScript>();
  for (int i = 0; i < kHairStyles; ++i) {
    GameObject& h = make("Hair_" + std::to_string(i + 1), &fans);
    // Each style starts hidden; the manager's list keeps a reference through which it can be
    // shown.
    h.SetActive(false);
    hair.hairs.emplace_back(&h);
  }
  make("Windmill", &root).AddComponent<RotatObject>();

  GameObject& dancers = make("Dancers", &root);
  for (int i = 0; i < kDancers; ++i) {
    auto& dance = make("Dancer_" + std::to_string(i + 1), &dancers).AddComponent<host::Animation>();
    // Without this the dancers would start a clip by themselves; here playing is left to whoever
    // calls for one of the three dances.
    dance.playAutomatically = false;
    for (int n = 1; n <= 3; ++n) dance.addClip({"dance_" + std::to_string(n), 4, true});
  }
  // Added after the loop, when the dancers and their clips are already there.
  dancers.AddComponent<DancingGirlsManager>();
}

void addEnvironment() {
  GameObject& holder = make("Environments");
  std::vector<host::Ref<GameObject>> environments;
  for (int i = 0; i < kStadiumModels; ++i) {
    GameObject& e = make("Environment_" + std::to_string(i + 1), &holder);
    // Only Environment_1 starts active. This is each child's own setting, so switching the holder
    // off and on below leaves it unchanged.
    e.SetActive(i == 0);
    environments.emplace_back(&e);
  }
  GameObject& bigNet = make("GoalBigNet", &holder);
  GameObject& snow = make("SnowEffect", &holder);
  snow.AddComponent<host::ParticleSystem>();
  GameObject& rain = make("RainEffect", &holder);
  rain.AddComponent<host::ParticleSystem>();
  // Filled before it wakes, so that its weather draw finds the effects.
  holder.SetActive(false);
  auto& env = holder.AddComponent<EnvironmentScript>();
  // The local list is empty after the move; add further environments before this line.
  env.environments = std::move(environments);
  env.environmentObjects.push_back({"GoalBigNet", &bigNet});
  env.snowEffect = &snow;
  env.rainEffect = &rain;
  // Wakes the script, with all its fields set. Any new field has to be filled above this line to
  // be there for the weather draw.
  holder.SetActive(true);
}

}  // namespace content
