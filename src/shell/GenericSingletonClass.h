// Generic persistent singletons: the one component of a type, found in the loaded scenes or created.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "host/engine.h"
#include "host/log.h"

namespace singleton_detail {
// A readable name of a component type ("AnalyticsManager").
std::string typeName(const std::type_info& t);
}  // namespace singleton_detail

// The first copy that wakes becomes the instance and persists across scene loads; later copies
// destroy their own object. A copy that the accessor found before it woke is the instance itself
// and stays.
template <class T>
class GenericSingletonClass : public host::Behaviour {
 public:
  static host::Ref<T> instance;

  static T* Instance() {
    if (!instance) {
      instance = host::FindObjectOfType<T>();
      if (!instance) {
        host::GameObject* g = host::GameObject::Create(singleton_detail::typeName(typeid(T)));
        instance = &g->AddComponent<T>();
      }
    }
    return instance.get();
  }

  void Awake() override {
    host::DontDestroyOnLoad(transform().root().gameObject());
    T* self = dynamic_cast<T*>(this);
    if (instance && instance.get() != self) {
      host::Destroy(&gameObject());
      return;
    }
    instance = self;
  }
};
template <class T>
host::Ref<T> GenericSingletonClass<T>::instance;

// Created on first use and kept across scene loads; after the application quits it is never
// created again.
template <class T>
class Singleton : public host::Behaviour {
 public:
  static host::Ref<T> instance;
  static std::mutex lock;
  static bool applicationIsQuitting;

  // Once there is an instance it is handed out as it is; the lock and the type's name are only for
  // finding or making one.
  static T* Instance() {
    if (applicationIsQuitting) {
      host::Log::Warning(host::str("[Singleton] Instance '", typeName(),
                                   "' already destroyed on application quit. Won't create again - returning null."));
      return nullptr;
    }
    if (T* existing = instance.get()) return existing;
    std::lock_guard<std::mutex> guard(lock);
    if (!instance) {
      auto all = host::FindObjectsOfType<T>();
      if (!all.empty()) instance = all.front();
      if (all.size() > 1) {
        host::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
      } else if (all.empty()) {
        host::GameObject* g = host::GameObject::Create();
        instance = &g->AddComponent<T>();
        g->setName("~" + typeName());
        host::DontDestroyOnLoad(*g);
        host::Log::Debug(host::str("[Singleton] An instance of ", typeName(),
                                   " is needed in the scene, so '", g->name(), "' was created with DontDestroyOnLoad."));
      } else {
        host::Log::Debug(host::str("[Singleton] Using instance already created: ", instance->gameObject().name()));
      }
    }
    return instance.get();
  }

  // Only quitting ends creation; losing one copy does not.
  // (A destroyed instance reads as empty, so the next call creates a new one.)
  void OnApplicationQuit() override { applicationIsQuitting = true; }

  // Fresh-process values (tests).
  static void ResetStatics() {
    instance = nullptr;
    applicationIsQuitting = false;
  }

 private:
  // T's bare class name, worked out once.
  static const std::string& typeName() {
    static const std::string name = singleton_detail::typeName(typeid(T));
    return name;
  }
};
template <class T>
host::Ref<T> Singleton<T>::instance;
template <class T>
std::mutex Singleton<T>::lock;
template <class T>
bool Singleton<T>::applicationIsQuitting = false;
