#include "engine/platform/folders.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Relative to the executable: installed, in a build folder, and a test within one.
constexpr const char* kResourcePlaces[] = {"../share/glimwash/resources", "resources", "../resources"};

fs::path TakePath(char* text) {
  const fs::path path = text ? text : "";
  SDL_free(text);
  return path;
}

}  // namespace

fs::path FindPlayerFolder(const std::string& company, const std::string& name) {
  const fs::path folder = TakePath(SDL_GetPrefPath(company.c_str(), name.c_str()));
  if (!folder.empty()) return folder;
  Log::Error("There is no folder for saves, so progress will not be kept: {}", SDL_GetError());
  return "/dev/null";  // nothing can be read or made below it
}

fs::path FindResourcesFolder() {
  const fs::path base = TakePath(SDL_GetBasePath());
  for (const char* place : kResourcePlaces) {
    std::error_code unreadable;
    if (fs::is_directory(base / place, unreadable)) return (base / place).lexically_normal();
  }
  return base / "resources";
}

}  // namespace engine
