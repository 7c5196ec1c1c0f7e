// Calls the platform's file classes and the sorting library share: opens
// that neither wait, lead elsewhere nor empty a file of other names, a copy
// step inside the kernel, the read-only test, and the syncs of what was written.
#pragma once

#include <span>
#include <string>

#include "platform/vb_error.h"

// The file status of <sys/stat.h>, which the files that test one include.
struct stat;

namespace vb {

// Opens `native` with `flags` (O_CREAT makes it with `mode` less the umask).
// The open never waits, as it would for a FIFO with no other end, and leads
// to nothing but a regular file: -1 with errno ENXIO for anything else (a
// FIFO that no one reads fails its open so), or with the open's own errno.
// The descriptor is closed on exec; it keeps the flag that lets the open not
// wait, which changes nothing for a regular file. With `st`, the status of
// the file that was there is given. A file the open made (O_CREAT | O_EXCL)
// is a new regular file and is not looked at: `st` is not written then.
int OpenRegular(const std::string& native, int flags, unsigned mode, struct stat* st = nullptr);

// Opens as OpenRegular does, `st` too, for `op`, FileOp::OpenRead or OpenWrite:
// anything but a regular file is refused as a folder in its place is, 75 to
// read, 70 to write, and a failed open raises its own error.
int OpenFile(const std::string& native, int flags, FileOp op, unsigned mode = 0666,
             struct stat* st = nullptr);

// The same to write, never through a link in its place: that is refused
// with 70, as anything else but a regular file is.
int OpenNoFollow(const std::string& native, int flags, unsigned mode = 0666,
                 struct stat* st = nullptr);

// Opens the regular file `native` to write it from empty (`flags` O_WRONLY
// or O_RDWR), never through a link in its place, as OpenNoFollow does with
// O_CREAT | O_TRUNC. A file of this name alone is emptied through the
// descriptor and keeps its owner, mode and group; a file that has another
// name too (a hard link), or that the name no longer leads to once opened,
// is left whole, and a new file of `mode` less the umask takes the name in
// one step (a rename), so that the name is never missing.
int OpenEmptied(const std::string& native, int flags, unsigned mode = 0666);

// `mode` less the process's umask: the mode a file made with it gets.
unsigned ModeLessUmask(unsigned mode);

// Writes all of `bytes` to `fd`; false with errno set when the system refuses.
bool WriteAll(int fd, const char* bytes, size_t size);

// One step of a copy of at most `most` bytes from `in`, read at `*from`
// (which moves past them) or, with `from` null, where `in` stands, to where
// `out` stands. The bytes go inside the kernel while `in_kernel` holds; a
// copy there that fails, whatever the cause, turns it false for good, and
// the step goes by read and write through `buffer`, which tell which side
// failed and how. The bytes copied, 0 at the end of `in`, or -1 with errno
// set and `read_failed` telling whether the read failed.
ssize_t CopyStep(int in, off_t* from, int out, size_t most, bool& in_kernel, std::span<char> buffer,
                 bool& read_failed);

// Copies the rest of `in` to `out` from where each stands, step by step;
// `size` is what `in` held when it was looked at, so that the copy ends
// without a further call to find the end. False with errno set when a read
// (`read_failed`) or a write fails.
bool CopyRest(int in, int out, off_t size, bool& read_failed);

// Whether the file of status `st` at `native` is a regular file that may
// not be written: no one has write permission (the Windows read-only
// attribute) or this user has none.
bool IsReadOnly(const struct stat& st, const std::string& native);

// Syncs `fd` to the disk; false (errno set) only for a failure that counts:
// a file system that offers no sync (EINVAL, ENOTSUP) has nothing to flush.
bool SyncToDisk(int fd);

// Syncs the folder that holds `native` (the current folder for a bare
// name), opened as a folder, so that a rename or a removal there lasts;
// false (errno set) when the folder could not be opened or synced. A file
// is synced through the descriptor that wrote it (SyncToDisk).
bool SyncFolderOf(const std::string& native);

}  // namespace vb
