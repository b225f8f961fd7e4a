#include "engine/io/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ink {

namespace fs = std::filesystem;

namespace {
void setError(std::string* error, const std::string& what, const fs::path& path, int code) {
  if (error) *error = what + " " + path.string() + ": " + std::strerror(code);
}

// Owns a descriptor, closing it unless it was closed (and checked) on purpose.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A new, exclusively created file beside `path`; its name starts with a dot so folder listings skip it.
fs::path createTemp(const fs::path& path, int& fd) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const fs::path temp = path.parent_path() / name;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return temp;
  }
  return {};
}

// After the rename the new contents are in place; a folder that cannot be synced (some file systems refuse) only
// weakens the guarantee against power loss, so it does not fail the write.
void syncFolder(const fs::path& dir) {
  Descriptor folder(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}
}  // namespace

bool writeFileAtomically(const fs::path& path, std::string_view contents, std::string* error) {
  int rawFd = -1;
  const fs::path temp = createTemp(path, rawFd);
  Descriptor fd(rawFd);
  if (!fd.valid()) {
    setError(error, "cannot create a temporary file for", path, errno);
    return false;
  }
  // Keep the permissions the user gave the old file.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd.get(), old.st_mode & 07777);

  const char* failedStep = nullptr;
  if (!writeAll(fd.get(), contents)) failedStep = "cannot write";
  else if (::fsync(fd.get()) != 0) failedStep = "cannot sync";
  else if (!fd.close()) failedStep = "cannot close";
  else if (::rename(temp.c_str(), path.c_str()) != 0) failedStep = "cannot replace";
  if (failedStep) {
    const int code = errno;
    ::unlink(temp.c_str());
    setError(error, failedStep, path, code);
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  std::string contents;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return contents;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;  // a folder, or an I/O error
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
}

fs::path keepAside(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return {};
  for (int n = 1; n < 100000; ++n) {
    fs::path aside = path;
    aside += ".corrupt-" + std::to_string(n);
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : fs::path();
  }
  return {};
}

}  // namespace ink
