#include "engine/render/Shader.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{std::string{}};  // id 0 is never given out
};

// Built on first use, so other translation units' static initialisers may ask for ids.
PropertyNames& Names() {
    static PropertyNames table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    std::string key(name);
    if (const auto found = table.ids.find(key); found != table.ids.end())
        return found->second;
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

std::string Shader::IDToName(int id) {
    const PropertyNames& table = Names();
    if (id <= 0 || id >= static_cast<int>(table.names.size()))
        return {};
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
