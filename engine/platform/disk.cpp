/*
 * Wraps POSIX file calls so that failures arrive as exceptions and descriptors are closed on the
 * way out. Replacing writes a full temporary file and renames it over the old one; appending
 * writes in place and cuts the file back on failure. Both first create the folder if it is
 * missing.
 */
#include "engine/platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine::disk {
namespace {

namespace fs = std::filesystem;

/// Retries a system call that a signal interrupted, and throws on any other failure.
template <class Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

class OpenFile {
 public:
  OpenFile(const fs::path& file, int flags)
      : _descriptor(Checked([&] { return open(file.c_str(), flags | O_CLOEXEC, 0644); })) {}
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() {
    std::string content;
    char block[16384];
    while (const ssize_t count = Checked([&] { return read(_descriptor, block, sizeof block); })) {
      content.append(block, count);
    }
    return content;
  }

  // `write` may take fewer bytes than offered: if it takes 4 of 10, the loop offers the other 6.
  void Write(std::string_view bytes) {
    while (!bytes.empty()) bytes.remove_prefix(Checked([&] { return write(_descriptor, bytes.data(), bytes.size()); }));
  }

  void Sync() {
    Checked([&] { return fsync(_descriptor); });
  }

 private:
  int _descriptor;
};

fs::path MakeFolderOf(const fs::path& file) {
  // Made absolute first, since a bare file name has an empty parent path, which could be neither
  // created nor opened.
  const fs::path folder = fs::absolute(file).parent_path();
  fs::create_directories(folder);
  return folder;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return OpenFile(file, O_RDONLY).ReadAll();
}

void Replace(const fs::path& file, std::string_view content) {
  const fs::path folder = MakeFolderOf(file);
  const fs::path temporary = WithSuffix(file, ".tmp");
  try {
    OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(content);
    // Must come before the rename, or a power cut could leave the final name on content that never
    // reached the disk.
    output.Sync();
    fs::rename(temporary, file);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();  // makes the rename itself last
}

void Append(const fs::path& file, std::string_view text, size_t rotateAtBytes) {
  MakeFolderOf(file);
  if (fs::exists(file) && fs::file_size(file) >= rotateAtBytes) fs::rename(file, WithSuffix(file, ".1"));
  OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
  // Taken after opening, which creates a missing file. If 100 bytes were there and the write fails
  // after 30 more, the file is cut back to 100.
  const auto sizeBefore = fs::file_size(file);
  try {
    output.Write(text);
  } catch (const std::system_error&) {
    fs::resize_file(file, sizeBefore);
    throw;
  }
}

}  // namespace engine::disk
