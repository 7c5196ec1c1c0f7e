// The file-system steps of one sort around its runs: the private work
// folder, the input and output checks, the output's temporary file, and the
// clearing of what killed sorts left behind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace xrsort {

// A new folder "XRsort.<process id>.XXXXXX" (mode 0700) in the native folder
// `parent`, removed with everything in it when the object goes. Raises the
// I/O error when it cannot be made. Work folders that ended processes left
// in `parent` are removed first.
class WorkFolder {
 public:
  WorkFolder() = default;
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  void Make(const std::string& parent);
  bool Made() const { return !path_.empty(); }
  // The folder, ending in "/".
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file that is not a folder.
bool IsFile(const std::string& native);
// Both names lead to one file: the same existing file, or, where a name does
// not exist yet, the same path once the links on the way, the last one
// included, are followed.
bool SameFile(const std::string& a, const std::string& b);
// A descriptor of a written file, closed when the object goes: while it is
// held, no new file can take the file's number, which the file keeps.
class HeldDescriptor {
 public:
  HeldDescriptor() = default;
  explicit HeldDescriptor(int fd) : fd_(fd) {}
  HeldDescriptor(HeldDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  HeldDescriptor& operator=(HeldDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~HeldDescriptor();
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};
// Renames `from` to `to` only while the name `from`, no link followed,
// still leads to the file `held` (the same device and number); false with
// errno set otherwise (EACCES when it leads to another file).
bool RenameNamed(const std::string& from, const std::string& to, const HeldDescriptor& held);

// The output's temporary file, in the output's folder:
// ".<output name>.XRsort-<process id>", the name cut so that it fits.
std::string TempOutputName(const std::string& output);
// Removes the temporary outputs that ended processes left beside `output`.
void RemoveLeftTempOutputs(const std::string& output);
// The output's bytes are handed to the disk a stretch of this size at a
// time as they are written, so that the sync at the end finds few left.
constexpr int64_t kWriteBackStretch = 8 << 20;
// Starts writing `length` bytes of the open file `fd` from `from` to the
// disk, without waiting for them. False (errno set) only for a failure that
// counts; `offered` turns false where the file system has no such call.
bool StartWriteBack(int fd, int64_t from, int64_t length, bool& offered);

// Copies `from` over `to` through the temporary output, created
// exclusively, given the default mode and synced through its descriptor,
// and renamed into place while its name still leads to it, so that `to` is
// either whole or untouched, and the rename lasts. Each finished stretch of
// the copy starts on its way to the disk at once.
bool CopyFileReplace(const std::string& from, const std::string& to);

}  // namespace xrsort
