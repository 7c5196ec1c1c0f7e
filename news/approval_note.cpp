#include "news/approval_note.h"

#include <charconv>
#include <vector>

#include "common/bulletin_record_file.h"
#include "common/news_record.h"
#include "platform/native_paths.h"
#include "platform/paths.h"
#include "platform/replace_file.h"
#include "platform/shared_file.h"
#include "platform/text.h"
#include "platform/vb_error.h"

namespace news {

namespace {

constexpr const char* kNoteName = "ovnews.apr";
// Longer than any note: a file past it is not one, and is not read whole.
constexpr std::size_t kLongestNote = 80;
constexpr int L = common::kNewsRecordLength;

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

bool IsChecksum(std::string_view text) {
  return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The words of `text` between single blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0;;) {
    const size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

// The note in the regular file at `path`, never read through a link; none
// for what cannot be read as one.
std::optional<ApprovalNote> ReadNote(const std::string& path) {
  try {
    vb::SharedFile file;
    file.Open(path, vb::SharedFile::Access::kRead);
    std::string bytes(kLongestNote + 1, '\0');
    bytes.resize(file.ReadAt(0, bytes.data(), bytes.size()));
    if (bytes.size() > kLongestNote) return std::nullopt;
    return ApprovalNote::Parse(bytes);
  } catch (const vb::Error&) {
    return std::nullopt;
  }
}

// Marks the noted submission processed when its record is still the one the
// note was written for.
void MarkSubmission(const ApprovalNote& note, const std::string& submission_folder) {
  common::BulletinRecordFile submissions;
  submissions.Open(submission_folder + "ovnewssub.dat", L);
  if (note.submission > submissions.RecordCount()) return;
  const std::string record = submissions.ReadRecordAt(note.submission);
  if (vb::Fnv1a64Hex(record) != note.submission_checksum || common::IsDeadRecord(record)) return;
  submissions.WriteRecordAt(note.submission, common::ProcessedSubmissionRecord());
  submissions.Sync();
}

// Finishes the approval of `note` where the store proves it.
void Finish(const ApprovalNote& note, const std::string& tool_folder, const std::string& submission_folder) {
  common::BulletinRecordFile store;
  store.Open(tool_folder + "ovnews.dat", L);
  const std::int64_t length = store.Lof();
  if (length < note.store_length) return;  // the store is not the one noted
  // The item goes where an append after the noted length puts it.
  const int item = common::NextRecordNumberOfLength(note.store_length, L);
  const std::int64_t item_start = static_cast<std::int64_t>(item - 1) * L;
  if (length == item_start + L) {
    if (vb::Fnv1a64Hex(store.ReadRecordAt(item)) == note.record_checksum) MarkSubmission(note, submission_folder);
  } else if (item_start <= note.store_length && note.store_length < length && length < item_start + L) {
    // Only bytes past the noted length, all inside the item's place, go.
    store.TruncateTo(note.store_length);
    store.Sync();
  }
}

}  // namespace

ApprovalNote ApprovalNote::Of(std::int32_t submission, std::int64_t store_length, std::string_view record,
                              std::string_view submission_record) {
  return {submission, store_length, vb::Fnv1a64Hex(record), vb::Fnv1a64Hex(submission_record)};
}

std::string ApprovalNote::Text() const {
  return std::to_string(submission) + " " + std::to_string(store_length) + " " + record_checksum + " " +
         submission_checksum + "\r\n";
}

std::optional<ApprovalNote> ApprovalNote::Parse(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return std::nullopt;
  const std::vector<std::string_view> words = Words(bytes.substr(0, bytes.size() - 2));
  ApprovalNote note;
  if (words.size() != 4 || !ParseNumber(words[0], note.submission) || note.submission < 1 ||
      !ParseNumber(words[1], note.store_length) || note.store_length < 0 || !IsChecksum(words[2]) ||
      !IsChecksum(words[3])) {
    return std::nullopt;
  }
  note.record_checksum = words[2];
  note.submission_checksum = words[3];
  return note;
}

void WriteApprovalNote(const std::string& tool_folder, const ApprovalNote& note) {
  vb::ReplaceFile(tool_folder + kNoteName, note.Text(), vb::ReplaceRules());
}

void RemoveApprovalNote(const std::string& tool_folder) { vb::RemoveFile(tool_folder + kNoteName); }

bool FinishStoppedApproval(const std::string& tool_folder, const std::string& submission_folder) {
  const std::string path = tool_folder + kNoteName;
  const auto native = vb::Resolve(path);
  if (vb::IsNativeFolder(native) && !vb::IsNativeLink(native)) return false;
  // What a link leads to is not the note, nor is anything but a file.
  if (vb::IsNativeRegularFile(native)) {
    if (const std::optional<ApprovalNote> note = ReadNote(path)) Finish(*note, tool_folder, submission_folder);
  }
  RemoveApprovalNote(tool_folder);
  return true;
}

}  // namespace news
