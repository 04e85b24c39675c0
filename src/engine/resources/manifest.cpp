/*
 * Writes, checks and searches the catalogue that maps assets to bundles. Sign puts a hexadecimal
 * signature line before the JSON text; Verify checks that signature over the exact bytes of the
 * text before parsing them. The constructor then builds the sorted index from asset to bundle that
 * BundleOf and Assets use. The small version file carries the manifest's hash beside its number.
 */
#include "engine/resources/manifest.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

// A SHA-256 has 256 bits, and each hexadecimal digit stands for 4 of them.
constexpr size_t kDigestDigits = 64;

/// A digest becomes a file name and part of an address, so nothing else may pass for one.
std::string Digest(std::string text) {
    if (!IsDigest(text)) Fail("a hash is not a SHA-256 digest");
    return text;
}

}  // namespace

bool IsDigest(std::string_view text) {
    // Upper-case digits are refused, so a hash has a single spelling as a file name and as a map
    // key.
    return text.size() == kDigestDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string PublicKeyIn(const std::string& packedFolder) {
    // The key is stored as text, so surrounding white space such as a final line break is trimmed
    // before decoding.
    return HexDecode(Strings::Trim(Files::Read(Files::Inside(packedFolder, kPublicKeyFile))));
}

std::string TrustedKey(const std::string& packedFolder) {
    const std::string chosen = kContentPublicKey.Text();
    return chosen.empty() ? PublicKeyIn(packedFolder) : HexDecode(chosen);
}

// The index holds positions rather than pointers, so it stays right when a manifest is copied or
// moved. An asset listed by two bundles belongs to the first, since emplace keeps an existing
// entry.
Manifest::Manifest(int version, std::vector<BundleInfo> list) : version(version), bundles(std::move(list)) {
    for (size_t i = 0; i < bundles.size(); ++i)
        for (const std::string& asset : bundles[i].assets) bundleOfAsset.emplace(asset, i);
}

std::string Manifest::Sign(std::string_view privateKey) const {
    Json list = Json::Array();
    for (const BundleInfo& bundle : bundles)
        list.Push(Json::Object({{"name", bundle.name},
                                {"group", bundle.group},
                                {"sha256", bundle.hash},
                                {"size", bundle.size},
                                {"builtIn", bundle.builtIn},
                                {"assets", Json::ArrayOf(bundle.assets)}}));
    // The signature covers these exact bytes, so the text is built once and both signed and
    // written; even another indentation would make it invalid.
    const std::string body = Json::Object({{"version", version}, {"bundles", list}}).DumpIndented();
    return HexEncode(Crypto::Ed25519Sign(privateKey, body)) + "\n" + body;
}

Manifest Manifest::Verify(std::string_view file, std::string_view publicKey) {
    const size_t lineEnd = file.find('\n');
    // Without a line break npos + 1 wraps to 0 and the body is the whole file, which the next
    // check refuses before it looks at the signature.
    const std::string_view body = file.substr(lineEnd + 1);
    if (lineEnd == file.npos || !Crypto::Ed25519Verify(publicKey, body, HexDecode(file.substr(0, lineEnd))))
        Fail("the manifest's signature is not valid");

    const Json root = Json::Parse(body);
    std::vector<BundleInfo> bundles;
    for (const Json& entry : root.At("bundles").Elements()) {
        bundles.push_back({.name = entry.At("name").AsString(),
                           .group = entry.At("group").AsString(),
                           .hash = Digest(entry.At("sha256").AsString()),
                           .size = entry.At("size").AsLong(),
                           .builtIn = entry.Bool("builtIn"),
                           .assets = entry.At("assets").AsList<std::string>()});
        // The size also becomes a download's byte limit and its share of the progress, so it must
        // be positive.
        if (bundles.back().size <= 0) Fail("the bundle \"{}\" has no size", bundles.back().name);
    }
    return {root.At("version").AsInt(), std::move(bundles)};
}

// The copies keep the manifest's order, not that of the groups. A group that no bundle has adds
// nothing.
std::vector<BundleInfo> Manifest::InGroups(std::span<const std::string> groups) const {
    std::vector<BundleInfo> found;
    for (const BundleInfo& bundle : bundles)
        if (std::find(groups.begin(), groups.end(), bundle.group) != groups.end()) found.push_back(bundle);
    return found;
}

const BundleInfo* Manifest::BundleOf(std::string_view asset) const {
    const auto entry = bundleOfAsset.find(asset);
    // Points into this manifest and is valid as long as its list is.
    return entry == bundleOfAsset.end() ? nullptr : &bundles[entry->second];
}

std::vector<std::string> Manifest::Assets(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto it = bundleOfAsset.lower_bound(prefix); it != bundleOfAsset.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    return names;
}

std::string ContentVersion::Text() const { return fmt::format("{} {}\n", version, manifestHash); }

ContentVersion ContentVersion::Parse(std::string_view text) {
    // The line break that Text writes at the end is a separator here, so "7 <hash>" with or
    // without it gives two words.
    const auto words = Strings::Tokens(text, " \r\n");
    if (words.size() != 2) Fail("the version file is malformed");
    return {Strings::ParseInt(words[0]), Digest(words[1])};
}

}  // namespace reef
