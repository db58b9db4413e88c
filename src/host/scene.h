// Scenes, templates and resources by path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/game_object.h"

namespace host {

// A handle to a loaded (or loading) scene.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}
  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  int buildIndex() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // False when the scene does not exist (the operation is done at once).
  bool succeeded() const { return ok_; }
  Scene scene() const { return Scene(sceneHandle_); }

 private:
  friend class Engine;
  float progress_ = 0;
  bool done_ = false;
  bool ok_ = true;
  int sceneHandle_ = 0;
};

// A template: builds a fresh hierarchy under a root object each time it is instantiated.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};
using PrefabRef = std::shared_ptr<const Prefab>;
PrefabRef makePrefab(std::string name, std::function<void(GameObject& root)> build);

// Builds a scene's objects; called with the new scene active.
using SceneBuilder = std::function<void()>;

class SceneManager {
 public:
  // Registers a scene by name; buildIndex < 0 keeps it out of the build list.
  static void Register(std::string name, int buildIndex, SceneBuilder builder);
  static bool Exists(std::string_view name);

  // Synchronous loads take effect at the end of the current frame.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene s);
  static Scene GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene GetSceneAt(int i);
  // Moves every root object of src into dst; src is unloaded.
  static void MergeScenes(Scene src, Scene dst);
  static void MoveGameObjectToScene(GameObject& obj, Scene s);

  // Called after every scene load with the scene that holds the new objects, how it was loaded, and the
  // loaded scene's own name (another scene's name when it was merged into that scene).
  static int addSceneLoaded(std::function<void(Scene, LoadSceneMode, const std::string&)> fn);
  static void removeSceneLoaded(int id);
};

// Resources by path: templates, sprites, textures, text assets and any other asset type.
class Resources {
 public:
  template <class T>
  static void Register(std::string path, std::shared_ptr<const T> asset) {
    table()[std::type_index(typeid(T))][std::move(path)] = std::move(asset);
  }
  // Nothing (nullptr) when the path holds no asset of that type.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    auto& t = table();
    auto it = t.find(std::type_index(typeid(T)));
    if (it == t.end()) return nullptr;
    auto jt = it->second.find(std::string(path));
    if (jt == it->second.end()) return nullptr;
    return std::static_pointer_cast<const T>(jt->second);
  }
  template <class T>
  static std::vector<std::string> Paths() {
    std::vector<std::string> out;
    auto& t = table();
    auto it = t.find(std::type_index(typeid(T)));
    if (it != t.end())
      for (auto& [k, v] : it->second) out.push_back(k);
    return out;
  }
  static void Clear() { table().clear(); }

 private:
  using Table = std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>>;
  static Table& table();
};

// A text asset (authored texts, squad lists, tables).
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace host
