#pragma once
// Shader property names and their ids.
//
//   Shader::PropertyToID(name)   the same id for the same name for the life of the process; ids are > 0
//   Shader::IDToName(id)         the name of an id, empty for an id never given out
//
// The names materials use by convention: "_Color" (main colour), "_MainTex" (main texture).
// Main thread only; safe to call during static initialisation (e.g. `static const int kTint = ...`).

#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    static std::string IDToName(int id);
};

}  // namespace engine
