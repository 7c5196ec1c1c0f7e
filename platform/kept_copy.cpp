#include "platform/kept_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/replace_file.h"
#include "platform/text.h"
#include "platform/vb_error.h"

namespace vb {

namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() {
  // A cache home that is not absolute is to be ignored.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && cache[0] == '/') return fs::path(cache) / "orvane";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : "/") / ".cache" / "orvane";
}

// Makes `folder` and whichever of its parents are missing, each for this user
// alone (0700), as the XDG base-directory rules ask of a cache folder; a folder
// that is there keeps its rights. False when one could not be made.
bool MakeOwnFolders(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder && !MakeOwnFolders(parent)) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, ec));
}

}  // namespace

std::string KeepCopyInCache(const std::string& native_file) {
  const fs::path file(native_file);
  const fs::path folder = CacheFolder();
  const std::string name = Fnv1a64Hex(file.parent_path().string()) + "-" + file.filename().string();
  const fs::path copy = folder / name;
  if (!MakeOwnFolders(folder)) return {};
  ReplaceRules rules;
  rules.mode = ReplaceRules::Mode::kSecret;
  try {
    ReplaceWithCopy(NativeToText(file), NativeToText(copy), rules);
  } catch (const Error&) {
    return {};
  }
  return copy.string();
}

}  // namespace vb
