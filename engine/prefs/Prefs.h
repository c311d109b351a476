#pragma once
// The process's current preference store, reached by the game and the SDK (main thread).
//
//   Prefs::Store()     the current store; an in-memory one until a store is installed
//   Prefs::Use(store)  install a store; the previous one is saved and closed (nullptr: a fresh in-memory one)
//   Prefs::GetInt ...  shorthands for Prefs::Store().GetInt ... with the same names and defaults
//
// Tests install a fresh store per test: engine::Prefs::Use(engine::PreferenceStore::InMemory());

#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
public:
    static PreferenceStore& Store();
    static void Use(std::unique_ptr<PreferenceStore> store);

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
