/*
 * Reads, writes, lists and moves whole files, and works out where the program's settings, data and
 * cache live. Those folders come from the XDG variables or HOME unless `UseDataDir` has set one
 * folder, which is the only state kept here and has no lock. `Check` turns error codes into
 * exceptions that name the action and the path, while `Exists` and `IsFolder` answer false on an
 * error. `Inside` joins a relative path to a folder only if each of its parts is a plain name.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/error.h"
#include "engine/io/atomic_file.h"
#include "engine/text/strings.h"

namespace reef::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "reefshot";
constexpr size_t kMaxNameBytes = 255;

std::string& OneFolder() {
    static std::string folder;
    return folder;
}

// With XDG_DATA_HOME=/srv/d this gives /srv/d/reefshot; without it and with HOME=/home/u,
// /home/u/.local/share/reefshot. An empty variable counts as unset.
std::string XdgDir(const char* variable, std::string_view belowHome) {
    // The XDG rules say to ignore a relative path.
    if (const char* base = std::getenv(variable); base && *base == '/') return fmt::format("{}/{}", base, kAppFolder);
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("neither {} nor HOME is set; name a folder with --data-dir", variable);
    return fmt::format("{}/{}/{}", home, belowHome, kAppFolder);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

void Check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) Fail("cannot {} {}: {}", action, path, error.message());
}

std::error_code ReadInto(const std::string& path, std::string& bytes) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return LastError();
    std::error_code sizeUnknown;
    // The size is only a hint for the allocation: files such as those in /proc report 0 yet have
    // content, so the loop reads until nothing comes.
    if (const auto size = fs::file_size(path, sizeUnknown); !sizeUnknown) bytes.reserve(size);
    std::array<char, 1 << 16> chunk;
    while (const size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get())) bytes.append(chunk.data(), got);
    // `fread` returns 0 both at the end and on an error. The code is taken before `fclose` runs,
    // which could change `errno`.
    return std::ferror(file.get()) ? LastError() : std::error_code();
}

template <class Walk>
std::vector<std::string> SortedNames(const std::string& folder, bool filesOnly) {
    std::vector<std::string> names;
    if (!IsFolder(folder)) return names;
    std::error_code error;
    // `increment` reports through `error` where `++` would throw. The loop then stops and `Check`
    // raises it, so no partial list is returned.
    for (Walk entry(folder, error); !error && entry != Walk(); entry.increment(error)) {
        // Below /d, the file /d/a/b.txt is listed as a/b.txt.
        if (!filesOnly || entry->is_regular_file()) names.push_back(entry->path().lexically_relative(folder));
    }
    Check(error, "list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The path is made absolute so that a later change of the working directory does not move it. An
// empty one brings the XDG folders back.
void UseDataDir(const std::string& folder) { OneFolder() = folder.empty() ? "" : fs::absolute(folder).string(); }

std::string ConfigDir() { return OneFolder().empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : OneFolder(); }
std::string DataDir() { return OneFolder().empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : OneFolder(); }
std::string CacheDir() { return OneFolder().empty() ? XdgDir("XDG_CACHE_HOME", ".cache") : OneFolder() + "/cache"; }
std::string ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string Read(const std::string& path) {
    std::string bytes;
    Check(ReadInto(path, bytes), "read", path);
    return bytes;
}

std::optional<std::string> TryRead(const std::string& path) {
    std::string bytes;
    if (ReadInto(path, bytes)) return std::nullopt;
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, Access access) {
    AtomicFile file(path, access);
    file.Append(bytes);
    file.Commit();
}

bool Exists(const std::string& path) {
    std::error_code absent;
    return fs::exists(path, absent);
}

bool IsFolder(const std::string& path) {
    std::error_code absent;
    return fs::is_directory(path, absent);
}

int64_t Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Check(error, "measure", path);
    return static_cast<int64_t>(size);
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "make the folder", path);
}

void Move(const std::string& from, const std::string& to) {
    if (const fs::path folder = fs::path(to).parent_path(); !folder.empty()) MakeFolders(folder);
    std::error_code error;
    // A rename cannot cross file systems; such a move fails here and leaves the source in place.
    fs::rename(from, to, error);
    Check(error, "move", from);
}

void Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "remove", path);
}

std::vector<std::string> List(const std::string& folder) { return SortedNames<fs::directory_iterator>(folder, false); }

std::vector<std::string> ListTree(const std::string& folder) {
    return SortedNames<fs::recursive_directory_iterator>(folder, true);
}

bool IsPlainName(std::string_view name) {
    // The byte is unsigned so that UTF-8 bytes from 0x80 up pass; as signed chars they would be
    // negative and count as control bytes.
    const auto unsafe = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), unsafe);
}

bool IsPlainPath(std::string_view relative) {
    // Each part must pass by itself, so a/../b fails at its second part.
    const std::vector<std::string> names = Strings::Split(relative, '/');
    return std::all_of(names.begin(), names.end(), IsPlainName);
}

std::string Inside(const std::string& folder, std::string_view relative) {
    if (!IsPlainPath(relative)) Fail("\"{}\" is not a plain relative path", relative);
    return fmt::format("{}/{}", folder, relative);
}

TempFolder::TempFolder() : path(fs::temp_directory_path() / fmt::format("{}-XXXXXX", kAppFolder)) {
    // `mkdtemp` replaces the six X in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) Check(LastError(), "make the folder", path);
}

TempFolder::~TempFolder() {
    // `Remove` can throw, and an exception that left a destructor would end the program.
    Guard("temporary folder", [&] { Remove(path); });
}

}  // namespace reef::Files
