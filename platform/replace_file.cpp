#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/file_calls.h"
#include "platform/path_memory.h"
#include "platform/paths.h"
#include "platform/temporary_names.h"
#include "platform/vb_error.h"

namespace fs = std::filesystem;

namespace vb {

namespace {

// What follows a file's rename to `target`: the path layer learns of it and
// the folder is synced so that the rename lasts. Nothing that fails here is
// reported: the new file is in place.
void Settle(const fs::path& target) {
  NoteMade(target.string(), false);
  SyncFolderOf(target.string());
}

// The folder part of a path as written, with its separator.
std::string FolderText(std::string_view path) {
  const size_t end = path.find_last_of("\\/");
  return end == std::string_view::npos ? std::string() : std::string(path.substr(0, end + 1));
}

// The old file's mode and group, and whether it is this account's own.
struct OldFile {
  mode_t mode;
  gid_t group;
  bool own;
};

// Gives the open file `group`, when there is one, and returns the mode it is
// to have then: `mode`, but 0600 for a secret that keeps the user's own
// group, as the user does not belong to `group`. The group goes first, as a
// change of group may clear the mode's set-id bits.
mode_t GiveGroup(int fd, mode_t mode, const std::optional<gid_t>& group, bool secret) {
  if (group && ::fchown(fd, static_cast<uid_t>(-1), *group) != 0 && secret) return 0600;
  return mode;
}

// Tests what stands at the target against the rules; what the old file had
// when it is a regular one.
std::optional<OldFile> Examine(const fs::path& target, const ReplaceRules& rules) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno != ENOENT && rules.refuse_other_than_file) RaiseErrno(errno, FileOp::OpenWrite, target);
    return std::nullopt;
  }
  const bool replaced_link = rules.replace_link && S_ISLNK(st.st_mode);
  if ((rules.refuse_other_than_file && !S_ISREG(st.st_mode) && !replaced_link) ||
      (rules.refuse_read_only && IsReadOnly(st, target.string())) ||
      (rules.refuse_unwritable && S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) != 0)) {
    Raise(rules.refusal_number, target.string() + ": may not be replaced");
  }
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return OldFile{static_cast<mode_t>(st.st_mode & 07777), st.st_gid, st.st_uid == ::geteuid()};
}

bool IsSecret(const ReplaceRules& rules) { return rules.mode == ReplaceRules::Mode::kSecret; }

// Whether the old file may pass its group and mode on to a secret: only a
// file of the saver's own does, never one that another account put there.
bool SharesSecret(const std::optional<OldFile>& old) { return old && old->own; }

// The group the new file is given: the old file's with its mode, else none.
std::optional<gid_t> NewGroup(const ReplaceRules& rules, const std::optional<OldFile>& old) {
  if (rules.mode == ReplaceRules::Mode::kOldFile && old) return old->group;
  if (IsSecret(rules) && SharesSecret(old)) return old->group;
  return std::nullopt;
}

mode_t NewMode(const ReplaceRules& rules, const std::optional<OldFile>& old, bool program) {
  // A secret is never open to others, and always to the one who saved it.
  if (IsSecret(rules)) return SharesSecret(old) ? static_cast<mode_t>((old->mode & 0070) | 0600) : 0600;
  if (rules.mode == ReplaceRules::Mode::kOldFile && old) return old->mode;
  const mode_t mode = static_cast<mode_t>(ModeLessUmask(0666));
  // A program may be run wherever it may be read.
  return program ? static_cast<mode_t>(mode | ((mode & 0444) >> 2)) : mode;
}

// The file a copy is made from, open for reading.
class Source {
 public:
  explicit Source(std::string_view path);
  ~Source() { ::close(fd_); }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  bool IsProgram() const { return (st_.st_mode & 0111) != 0; }
  // Its bytes into `scratch`.
  void CopyInto(ScratchFile& scratch) const { scratch.CopyFrom(fd_, st_.st_size, path_); }

 private:
  fs::path path_;
  int fd_ = -1;
  struct stat st_ {};
};

Source::Source(std::string_view path) : path_(Resolve(path)) {
  fd_ = OpenFile(path_.string(), O_RDONLY, FileOp::OpenRead, 0, &st_);
}

}  // namespace

ScratchFile::ScratchFile(std::string_view target, const ReplaceRules& rules, bool program)
    : target_(Resolve(target)) {
  const std::optional<OldFile> old = Examine(target_, rules);
  fd_ = MakeTemporary(target_, path_);
  if (fd_ < 0) RaiseErrno(errno, FileOp::OpenWrite, target_);
  if (::fchmod(fd_, GiveGroup(fd_, NewMode(rules, old, program), NewGroup(rules, old), IsSecret(rules))) != 0) {
    const int err = errno;
    ::close(std::exchange(fd_, -1));
    ::unlink(path_.c_str());
    Fail(err);
  }
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!placed_) ::unlink(path_.c_str());
}

void ScratchFile::Fail(int err) const { RaiseErrno(err, FileOp::Write, target_); }

int ScratchFile::Duplicate() const {
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) Fail(errno);
  return fd;
}

void ScratchFile::Write(std::string_view bytes) {
  if (!WriteAll(fd_, bytes.data(), bytes.size())) Fail(errno);
}

void ScratchFile::CopyFrom(int in, long long size, const fs::path& source) {
  bool read_failed = false;
  if (CopyRest(in, fd_, static_cast<off_t>(size), read_failed)) return;
  if (read_failed) RaiseErrno(errno, FileOp::Copy, source);
  Fail(errno);
}

void ScratchFile::TakePlace() {
  if (!SyncToDisk(fd_)) Fail(errno);
  if (::close(std::exchange(fd_, -1)) != 0) Fail(errno);
  if (::rename(path_.c_str(), target_.c_str()) != 0) Fail(errno);
  placed_ = true;
  Settle(target_);
}

void CheckReplaceable(std::string_view target, const ReplaceRules& rules) { Examine(Resolve(target), rules); }

void ReplaceFile(std::string_view target, std::string_view contents, const ReplaceRules& rules) {
  ScratchFile scratch(target, rules);
  scratch.Write(contents);
  scratch.TakePlace();
}

void ReplaceWithCopy(std::string_view source, std::string_view target, const ReplaceRules& rules) {
  Source from(source);
  ScratchFile scratch(target, rules, from.IsProgram());
  from.CopyInto(scratch);
  scratch.TakePlace();
}

void RemoveFile(std::string_view target) {
  const fs::path native = Resolve(target);
  if (::unlink(native.c_str()) != 0) {
    if (errno == ENOENT) return;
    RaiseErrno(errno, FileOp::Remove, native);
  }
  NoteRemoved(native.string());
  if (!SyncFolderOf(native.string())) RaiseErrno(errno, FileOp::Remove, native);
}

void PutBackIfMissing(std::string_view target, const std::string& temporary_name) {
  const fs::path native = Resolve(target);
  const fs::path temporary = Resolve(FolderText(target) + temporary_name);
  struct stat st {};
  if (::lstat(native.c_str(), &st) == 0 || errno != ENOENT) return;
  if (::lstat(temporary.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
  if (::rename(temporary.c_str(), native.c_str()) != 0) RaiseErrno(errno, FileOp::Rename, native);
  Settle(native);
}

}  // namespace vb
