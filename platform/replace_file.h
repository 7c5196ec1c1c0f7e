// Replacing a file's contents in one durable step: the new contents go to a
// temporary file beside the target, which is synced, renamed over the target,
// and the folder synced, so the target is always the old file or the new one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vb {

// What a caller does with what stands at the target, and the mode the new
// file is given. Paths are in Windows or native form.
struct ReplaceRules {
  // Anything but a regular file in the target's place (a link, a folder) is
  // refused with `refusal_number`; otherwise a link there is itself replaced.
  bool refuse_other_than_file = false;
  // A read-only target is refused with `refusal_number`; otherwise it is
  // replaced.
  bool refuse_read_only = false;
  // A link in the target's place is replaced even where anything else but a
  // regular file is refused.
  bool replace_link = false;
  // A target that this account may not write is refused, as writing it in
  // place would be; a read-only one that it may write is replaced.
  bool refuse_unwritable = false;
  // The error a refusal raises: 75, or 70 for a caller whose write in place
  // raised 70 for what is refused.
  int refusal_number = 75;
  enum class Mode {
    kOldFile,    // the old file's, and its group where this user belongs to
                 // it; an ordinary file's when there is none
    kOrdinary,   // 0666 less the process's mask; a copied program stays runnable
    kSecret,     // 0600, the saver's alone; a replaced regular file of the
                 // saver's own passes on its group and its group's bits,
                 // where this user belongs to the group
  } mode = Mode::kOrdinary;
};

// The new file of a replacement while it is written: made empty beside the
// target under a name of this process's own (temporary_names.h), with the
// mode and group the rules give, and removed unless it takes the target's
// place. Nothing is ever written through another name.
class ScratchFile {
 public:
  // Tests the target (Windows or native form) against the rules, then makes
  // the file; `program`: a program is copied, which stays runnable.
  ScratchFile(std::string_view target, const ReplaceRules& rules, bool program = false);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // A descriptor of the file for another writer, which closes it.
  int Duplicate() const;
  // The native path of the file it is to replace.
  const std::filesystem::path& Target() const { return target_; }
  void Write(std::string_view bytes);
  // Copies the rest of the open file `in`, of size `size`, from `source`.
  void CopyFrom(int in, long long size, const std::filesystem::path& source);
  // Syncs and closes the file and renames it over the target in one step.
  void TakePlace();

 private:
  [[noreturn]] void Fail(int err) const;

  std::filesystem::path target_;
  std::string path_;
  int fd_ = -1;
  bool placed_ = false;
};

// Tests the target against the rules without writing anything: what they
// refuse raises `rules.refusal_number`.
void CheckReplaceable(std::string_view target, const ReplaceRules& rules);

// Replaces `target` with `contents`. On an error before the rename, the
// temporary file is removed, the target stays as it was and the error is
// raised (61 for a full drive, 76 for a missing folder ...). A sync that the
// file system does not offer is no error, and nothing after the rename is.
void ReplaceFile(std::string_view target, std::string_view contents, const ReplaceRules& rules);

// The same with the bytes of the file `source` (missing: 53; a folder or
// anything else but a regular file: 75).
void ReplaceWithCopy(std::string_view source, std::string_view target, const ReplaceRules& rules);

// Removes the file `target` and syncs its folder, so that the removal lasts;
// a missing file is no error. A failed removal raises its error, and so does
// a failed sync of the folder.
void RemoveFile(std::string_view target);

// Renames the file `temporary_name` of the target's folder to the target
// when no target is there and that file is a regular file that is not
// empty: the put-back of a replacement whose rename never came.
void PutBackIfMissing(std::string_view target, const std::string& temporary_name);

}  // namespace vb
