#pragma once
// Where the game keeps its files on a Linux desktop (the XDG base-directory rules).
//
//   UserDataHome()                 $XDG_DATA_HOME when set to an absolute path, else ~/.local/share
//   ProductDataDirectory(product)  UserDataHome() / product

#include <filesystem>
#include <string_view>

namespace engine {

// Falls back to the password database when $HOME is unset, and to the working directory as a last resort.
std::filesystem::path UserDataHome();
std::filesystem::path ProductDataDirectory(std::string_view productName);

}  // namespace engine
