#pragma once

#include <string>
#include <string_view>

#include "engine/io/files.h"

namespace reef {

/// A file written piece by piece under a temporary name. It takes the place of `path` only on `Commit`, and is
/// removed if it is destroyed before. Failures throw.
class AtomicFile {
public:
    explicit AtomicFile(std::string path, Files::Access access = Files::Access::Default);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void FailWrite() const;

    std::string path, temporaryPath;
    int descriptor = -1;
    bool committed = false;
};

}  // namespace reef
