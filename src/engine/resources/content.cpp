/*
 * Keeps the stack of mounted sources and answers every lookup by asking them in turn, the latest
 * first. Exists and Read stop at the first source that has the name, while List merges the names
 * of all. Mounting and unmounting raise the revision, by which caches of parsed assets notice that
 * their contents may be stale.
 */
#include "engine/resources/content.h"

#include <set>

namespace reef::Content {
namespace {

using Files = std::map<std::string, std::string, std::less<>>;

class FilesInMemory final : public ContentSource {
public:
    explicit FilesInMemory(Files files) : files(std::move(files)) {}

    bool Exists(std::string_view name) const override { return files.contains(name); }

    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    std::vector<std::string> List(std::string_view prefix) const override {
        std::vector<std::string> names;
        // The map is sorted, so names with a common prefix stand together: for "ui/" the walk
        // starts at the first name not less than "ui/" and ends at the first that does not begin
        // with it.
        for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it) {
            names.push_back(it->first);
        }
        return names;
    }

private:
    Files files;
};

std::vector<std::shared_ptr<const ContentSource>> newestFirst;
int revision = 1;

}  // namespace

void Mount(std::shared_ptr<const ContentSource> source) {
    newestFirst.insert(newestFirst.begin(), std::move(source));
    NoteChange();
}

void Unmount(const ContentSource& source) {
    // Sources are compared by address, so the caller passes the very object it mounted.
    std::erase_if(newestFirst, [&](const auto& mounted) { return mounted.get() == &source; });
    NoteChange();
}

void MountFiles(Files files) { Mount(std::make_shared<FilesInMemory>(std::move(files))); }

bool Exists(std::string_view name) {
    for (const auto& source : newestFirst) {
        if (source->Exists(name)) return true;
    }
    return false;
}

std::optional<std::string> Read(std::string_view name) {
    for (const auto& source : newestFirst) {
        if (auto bytes = source->Read(name)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view prefix) {
    std::set<std::string> names;
    for (const auto& source : newestFirst) {
        // A name held by several sources is listed once; the set also does the sorting.
        for (std::string& name : source->List(prefix)) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

int Revision() { return revision; }

void NoteChange() { ++revision; }

}  // namespace reef::Content
