#pragma once

#include "engine/io/files.h"
#include "tools/pack/packer.h"

namespace reef {

/// A throw-away project for the packer.
class PackProject {
public:
    PackProject() { Files::MakeFolders(folder / "content"); }

    /// The path starts at the project's root: "content/..." or "hot/...".
    void Write(std::string_view path, std::string_view text) const { Files::Write(folder / path, text); }
    void Remove(std::string_view path) const { Files::Remove(folder / path); }

    PackOutcome Pack() const { return reef::Pack({folder.Path(), Packed(), folder / "state", folder / "cache"}); }
    std::string Packed() const { return folder / "packed"; }

private:
    Files::TempFolder folder;
};

}  // namespace reef
