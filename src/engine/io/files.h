#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files by path. A failure throws an Error that names the path and the reason.
namespace reef::Files {

/// Puts the three folders below under one folder in place of the XDG ones. Call it before any thread starts.
void UseDataDir(const std::string& folder);
/// The user's folders for settings and preferences, for lasting data, and for what can be fetched again. They may not
/// exist yet.
std::string ConfigDir();
std::string DataDir();
std::string CacheDir();
/// The folder of the running program.
std::string ProgramDir();

enum class Access { Default, OwnerOnly };

std::string Read(const std::string& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> TryRead(const std::string& path);
/// Writes, syncs and renames, so a crash leaves the old file or the new one. Makes the folders on the way.
void Write(const std::string& path, std::string_view bytes, Access access = Access::Default);

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
int64_t Size(const std::string& path);
void MakeFolders(const std::string& path);
/// Replaces `to`, and makes the folders on the way.
void Move(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all in it. A missing one is no error.
void Remove(const std::string& path);
/// The sorted names in a folder; none when it is missing.
std::vector<std::string> List(const std::string& folder);
/// The sorted relative paths of all files below a folder; none when it is missing.
std::vector<std::string> ListTree(const std::string& folder);

/// Whether a name from outside is one harmless path element: not empty, "." or "..", without slashes or control bytes.
bool IsPlainName(std::string_view name);
/// Whether it is plain names joined by "/".
bool IsPlainPath(std::string_view relative);
/// `folder/relative`; throws unless `relative` is a plain path, so the result cannot leave the folder.
std::string Inside(const std::string& folder, std::string_view relative);

/// A new private folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view relative) const { return Inside(path, relative); }

private:
    std::string path;
};

}  // namespace reef::Files
