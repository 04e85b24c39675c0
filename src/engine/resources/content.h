#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// A place that holds assets under content-relative names such as "ui/common/message_box.xml".
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    virtual std::vector<std::string> List(std::string_view prefix) const = 0;
};

/// The one way in which the engine's asset kinds read their bytes. Main thread only.
namespace Content {

/// A source mounted later hides the same names in earlier ones.
void Mount(std::shared_ptr<const ContentSource> source);
void Unmount(const ContentSource& source);

/// Mounts files that are held in memory.
void MountFiles(std::map<std::string, std::string, std::less<>> files);

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);

/// The names that begin with `prefix`, sorted.
std::vector<std::string> List(std::string_view prefix);

/// Changes whenever a name may have got other bytes: a cache of parsed assets empties itself when it sees a new one.
int Revision();
void NoteChange();

}  // namespace Content
}  // namespace reef
