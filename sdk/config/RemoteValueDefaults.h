#pragma once
// The built-in default of every remote value: 42 keys, each once, in declaration order of the key
// holders followed by the five stepback keys. These answer until a configuration arrives, and for good
// when none does.

#include <span>
#include <string_view>

namespace veko {

struct RemoteValueDefault {
    std::string_view key;
    std::string_view value;
};

std::span<const RemoteValueDefault> RemoteValueDefaults();

}  // namespace veko
