#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where the system keeps this program's files for the current user.
std::filesystem::path FindPlayerFolder(const std::string& company, const std::string& name);
/// The resources that came with the running executable, in a build folder or installed, whatever the working folder.
std::filesystem::path FindResourcesFolder();

}  // namespace engine
