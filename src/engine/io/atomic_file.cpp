/*
 * Writes to a randomly named file beside the target and renames it over the target on Commit, so
 * readers of the path see the old content or the new, not a part.
 */
#include "engine/io/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/text/encoding.h"

namespace reef {

AtomicFile::AtomicFile(std::string target, Files::Access access) : path(std::move(target)) {
    constexpr size_t kNameBytes = 8;
    // A path without a slash gives an empty folder, because npos + 1 is 0. The temporary file
    // shares the target's folder since a rename cannot cross file systems.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!folder.empty()) Files::MakeFolders(folder);
    temporaryPath = fmt::format("{}.{}.tmp", folder, HexEncode(Crypto::RandomBytes(kNameBytes)));
    const mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a name that already exists.
    descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) FailWrite();
}

AtomicFile::~AtomicFile() {
    close(descriptor);
    if (!committed) unlink(temporaryPath.c_str());
}

void AtomicFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) FailWrite();
        // A write may take only some of the bytes; the loop continues with the rest.
        if (written > 0) bytes.remove_prefix(written);
    }
}

void AtomicFile::Commit() {
    // The data is flushed before the rename, so that a crash does not leave the final name on
    // unwritten content.
    if (fsync(descriptor) != 0 || std::rename(temporaryPath.c_str(), path.c_str()) != 0) FailWrite();
    committed = true;
}

void AtomicFile::FailWrite() const { Fail("cannot write {}: {}", path, std::generic_category().message(errno)); }

}  // namespace reef
