#pragma once
// Templates: object trees built at run time from a builder registered by name or path ("Prefabs/Band").
//
//   Register(name, builder)   builder(root) fills a fresh root object: name, components, children, and
//                             root.SetActive(false) for an inactive template
//   Has(name)
//   Object::Instantiate(name, ...) / World::Instantiate   make a copy (see Object.h for the pose forms)
//
// The root starts named after the last path segment. Callbacks wait until the whole copy is built and
// placed: then objects active in hierarchy get Awake and OnEnable; an inactive copy gets them when activated.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

class TemplateRegistry {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    // nullptr when unknown.
    const TemplateBuilder* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
