#include "engine/io/zip.h"

#include <array>

#include <zip.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/io/atomic_file.h"

namespace reef {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

Source MemorySource(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) Fail("zip: out of memory");
    return source;
}

Archive OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail("zip: {}", reason);
    zip_source_keep(source.get());  // the archive has taken a reference over
    return archive;
}

void Check(bool succeeded, const Archive& archive) {
    if (!succeeded) Fail("zip: {}", zip_strerror(archive.get()));
}

void Add(const Archive& archive, const ZipInput& file, const ZipOptions& options) {
    const Source content = MemorySource(file.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), file.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, archive);
    zip_source_keep(content.get());
    Check(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, options.level) == 0, archive);
    Check(zip_file_set_mtime(archive.get(), index, Clock::NowSeconds(), 0) == 0, archive);
    if (options.password.empty()) return;
    Check(zip_file_set_encryption(archive.get(), index, ZIP_EM_AES_256, options.password.c_str()) == 0, archive);
}

std::string ReadAll(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0)
        Fail("zip: nothing was written");
    std::string bytes(stat.size, '\0');
    const zip_int64_t got = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    if (got != std::ssize(bytes)) Fail("zip: cannot read the archive back");
    return bytes;
}

}  // namespace

ZipReader::ZipReader(std::string archiveBytes, const std::string& password)
    : bytes(std::make_unique<std::string>(std::move(archiveBytes))),
      archive(OpenArchive(MemorySource(*bytes), ZIP_RDONLY)) {
    if (bytes->empty()) Fail("zip: the archive is empty");
    if (!password.empty()) Check(zip_set_default_password(archive.get(), password.c_str()) == 0, archive);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t stat;
        Check(zip_stat_index(archive.get(), index, 0, &stat) == 0, archive);
        const std::string name = stat.name;
        entries.push_back({name, name.ends_with('/'), stat.size, stat.index});
    }
}

void ZipReader::Stream(const Entry& entry, uint64_t maxBytes, const std::function<void(std::string_view)>& sink) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                 zip_fclose);
    Check(file != nullptr, archive);
    std::array<char, 1 << 14> chunk;
    uint64_t total = 0;
    while (const zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (got < 0) Fail("zip: {}: {}", entry.name, zip_file_strerror(file.get()));
        total += got;
        if (total > maxBytes) Fail("zip: {} holds more than {} bytes", entry.name, maxBytes);
        sink({chunk.data(), static_cast<size_t>(got)});
    }
}

std::string ZipReader::Read(const Entry& entry, uint64_t maxBytes) const {
    std::string content;
    Stream(entry, maxBytes, [&](std::string_view chunk) { content += chunk; });
    return content;
}

void ZipReader::Extract(const Entry& entry, const std::string& path, uint64_t maxBytes) const {
    AtomicFile file(path);
    Stream(entry, maxBytes, [&](std::string_view chunk) { file.Append(chunk); });
    file.Commit();
}

std::string WriteZip(std::span<const ZipInput> files, const ZipOptions& options) {
    if (files.empty()) Fail("zip: an archive needs a file");
    const Source target = MemorySource({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    for (const ZipInput& file : files) Add(archive, file, options);
    Check(zip_close(archive.get()) == 0, archive);
    static_cast<void>(archive.release());  // closing has freed it
    return ReadAll(target);
}

}  // namespace reef
