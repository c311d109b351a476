/*
 * Stores template builders by name; registering a name again replaces its builder.
 */
#include "engine/core/TemplateRegistry.h"

#include <utility>

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const TemplateRegistry::TemplateBuilder* TemplateRegistry::Find(std::string_view name) const {
    const auto it = builders_.find(std::string(name));
    // The pointer refers into the map and survives registration of other names; an empty builder
    // reads as unknown.
    return it == builders_.end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
