// The note the news tool keeps beside its store, "ovnews.apr", while it
// approves an item, so that a run stopped between the item's append and its
// submission's mark is finished by the next start rather than repeated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace news {

// Which submission is being approved, the store's length before the item's
// append, and the checksums (FNV-1a, 64-bit, 16 lower-case hexadecimal
// digits) of the record appended and of the submission's record as read.
// The note's bytes: the four in that order, one blank between, then CR LF.
struct ApprovalNote {
  std::int32_t submission = 0;
  std::int64_t store_length = 0;
  std::string record_checksum;
  std::string submission_checksum;

  // The note of appending `record` to a store of `store_length` bytes for
  // `submission`, whose record reads `submission_record`.
  static ApprovalNote Of(std::int32_t submission, std::int64_t store_length, std::string_view record,
                         std::string_view submission_record);
  std::string Text() const;
  // The note of `bytes`; none for anything else (torn or foreign bytes, or
  // a note of two numbers, which proves nothing).
  static std::optional<ApprovalNote> Parse(std::string_view bytes);
};

// Written whole and synced, with its folder, before the item's append.
void WriteApprovalNote(const std::string& tool_folder, const ApprovalNote& note);
// Removed, the removal synced, once the submission is marked.
void RemoveApprovalNote(const std::string& tool_folder);

// At start-up, with the note a stopped run left: the note proves what the
// run did, or nothing is changed. From where an append after the noted
// length puts the item, the store holds a whole record of the noted
// checksum: the submission is marked processed when its record still has its
// noted checksum and is not dead ("D"). It ends past the noted length but
// short of the item's end: the append was cut short, and the submission
// waits again; when the noted length is at or after the item's start, so
// that only bytes of the item's place lie past it, the store is cut back to
// that length and synced, and otherwise it is left as it stands. A note that
// proves nothing, and anything at the note's name but a regular file (a link
// included), is not acted on: the submission then waits as it stands, so an
// item may be approved twice but none is lost. The note is removed. False,
// with nothing touched, when a folder stands at the note's name, where no
// approval could keep its note. `submission_folder` ends with a separator.
bool FinishStoppedApproval(const std::string& tool_folder, const std::string& submission_folder);

}  // namespace news
