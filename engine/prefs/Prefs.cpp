/*
 * Keeps one owning pointer in a function-local static; Store fills it on first need, while Use
 * saves the old store before replacing it, which invalidates references Store handed out earlier.
 */
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& Prefs::Store() {
    std::unique_ptr<PreferenceStore>& store = Current();
    if (!store) {
        store = PreferenceStore::InMemory();
    }
    return *store;
}

void Prefs::Use(std::unique_ptr<PreferenceStore> store) {
    std::unique_ptr<PreferenceStore>& current = Current();
    if (current) {
        current->Save();
    }
    current = store ? std::move(store) : PreferenceStore::InMemory();
}

}  // namespace engine
