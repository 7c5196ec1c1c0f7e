#include "platform/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/temporary_names.h"

namespace vb {

int OpenRegular(const std::string& native, int flags, unsigned mode, struct stat* st) {
  const int fd = ::open(native.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0 || (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) return fd;
  struct stat own;
  struct stat& status = st != nullptr ? *st : own;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  return fd;
}

int OpenFile(const std::string& native, int flags, FileOp op, unsigned mode, struct stat* st) {
  const int fd = OpenRegular(native, flags, mode, st);
  if (fd >= 0) return fd;
  if (errno == ENXIO) Raise(op == FileOp::OpenWrite ? 70 : 75, native + ": not a file");
  // A link in the file's place, where none is followed, is an access error.
  RaiseErrno(errno == ELOOP && (flags & O_NOFOLLOW) != 0 ? EACCES : errno, op, native);
}

int OpenNoFollow(const std::string& native, int flags, unsigned mode, struct stat* st) {
  return OpenFile(native, flags | O_NOFOLLOW, FileOp::OpenWrite, mode, st);
}

int OpenEmptied(const std::string& native, int flags, unsigned mode) {
  struct stat st {};
  const int fd = OpenNoFollow(native, flags | O_CREAT, mode, &st);
  struct stat named {};
  if (st.st_nlink == 1 && ::lstat(native.c_str(), &named) == 0 && named.st_ino == st.st_ino &&
      named.st_dev == st.st_dev) {
    if (st.st_size == 0 || ::ftruncate(fd, 0) == 0) return fd;
    const int err = errno;
    ::close(fd);
    RaiseErrno(err, FileOp::Write, native);
  }
  // A file of other names too, or one the name no longer leads to, is left
  // whole: a new file takes the name in one step.
  ::close(fd);
  std::string made;
  const int anew = MakeTemporary(native, made);
  if (anew < 0) RaiseErrno(errno, FileOp::OpenWrite, native);
  if (::fchmod(anew, ModeLessUmask(mode)) != 0 || ::rename(made.c_str(), native.c_str()) != 0) {
    const int err = errno;
    ::close(anew);
    ::unlink(made.c_str());
    RaiseErrno(err, FileOp::OpenWrite, native);
  }
  return anew;
}

unsigned ModeLessUmask(unsigned mode) {
  // Read rather than set and reset, which would briefly change it for every
  // thread of the process.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) != 0) continue;
    return mode & ~static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mode & ~static_cast<unsigned>(mask);
}

bool WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

ssize_t CopyStep(int in, off_t* from, int out, size_t most, bool& in_kernel, std::span<char> buffer,
                 bool& read_failed) {
  while (in_kernel) {
    const ssize_t n = ::copy_file_range(in, from, out, nullptr, most, 0);
    if (n >= 0) return n;
    if (errno != EINTR) in_kernel = false;
  }
  const size_t want = std::min(most, buffer.size());
  ssize_t n;
  do {
    n = from != nullptr ? ::pread(in, buffer.data(), want, *from) : ::read(in, buffer.data(), want);
  } while (n < 0 && errno == EINTR);
  read_failed = n < 0;
  if (n <= 0) return n;
  if (!WriteAll(out, buffer.data(), static_cast<size_t>(n))) return -1;
  if (from != nullptr) *from += n;
  return n;
}

bool CopyRest(int in, int out, off_t size, bool& read_failed) {
  char buffer[1 << 16];
  bool in_kernel = true;
  off_t copied = 0;
  for (;;) {
    // One byte more than is left, so that a short copy at the size is the end.
    const size_t most = in_kernel ? size_t{1} << 30 : sizeof buffer;
    const size_t asked =
        copied < size ? std::min(static_cast<size_t>(size - copied) + 1, most) : most;
    const ssize_t n = CopyStep(in, nullptr, out, asked, in_kernel, buffer, read_failed);
    if (n <= 0) return n == 0;
    copied += n;
    if (static_cast<size_t>(n) < asked && copied == size) return true;
  }
}

bool IsReadOnly(const struct stat& st, const std::string& native) {
  return S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(native.c_str(), W_OK) != 0);
}

bool SyncToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

bool SyncFolderOf(const std::string& native) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = SyncToDisk(fd);
  const int sync_error = errno;
  ::close(fd);
  errno = sync_error;
  return synced;
}

}  // namespace vb
