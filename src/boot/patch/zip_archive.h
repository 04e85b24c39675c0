#pragma once

#include <string>
#include <string_view>

#include "engine/io/zip.h"

namespace reef {

/// Each gives false, and logs why, when it fails. An empty password is none.
namespace UtilityZip {

/// Packs the one file under its name, without folders.
bool ZipFile(const std::string& file, const std::string& archivePath, const std::string& password = {});

/// Every file lands in the folder itself, under the last part of its name. What was written before an error stays.
bool UnzipFile(const std::string& archivePath, const std::string& folder, const std::string& password = {});
bool UnzipBytes(std::string archive, const std::string& folder, const std::string& password = {});
/// One entry. This form throws.
void UnzipFile(const ZipReader& reader, const ZipReader::Entry& entry, const std::string& folder);

}  // namespace UtilityZip

/// The marker that says that the archive of all bundles has been unpacked, and the paths of that road.
struct ZipCache {
    static std::string GetCacheFilePath();
    static std::string GetZipFileSavePath();
    static std::string GetZipOutputPath();

    static ZipCache LoadCache();
    static void UpdateCache();
    static void DeleteCacheFile();

    std::string CDNVersion;
};

}  // namespace reef
