/*
 * Checks what the engine keeps on disk and the formats it uses there: atomic files, preferences,
 * compression, zip archives, cryptography and QR codes. Most tests write into a temporary folder,
 * damage, shorten or interrupt something, and then check that the fault is reported and that no
 * half-written file remains.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/io/atomic_file.h"
#include "engine/io/compression.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/qr_code.h"
#include "engine/io/zip.h"
#include "engine/text/encoding.h"

namespace reef {
namespace {

using testing::ElementsAre;

TEST(Files, AnUnfinishedWriteLeavesTheOldFile) {
    const Files::TempFolder folder;
    const std::string path = folder / "deep/er/save";
    Files::Write(path, "old");
    // The temporary writer is destroyed at the end of this statement with its write unfinished, so
    // the old text must stay and no extra file may show in the listing.
    AtomicFile(path).Append("half");
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("deep/er/save"));
    EXPECT_THROW(Files::Write(folder / "deep", "a folder is in the way"), Error);
    EXPECT_FALSE(Files::TryRead(folder / "deep"));
}

TEST(Files, NamesFromOutsideCannotLeaveTheirFolder) {
    for (const std::string_view bad : {"", "..", "../x", "a/../../x", "/etc/passwd", "a//b", "a\\b", "a\n"}) {
        EXPECT_THROW(Files::Inside("/cache", bad), Error) << bad;
    }
    // A name that merely begins with two dots is an ordinary one.
    EXPECT_EQ(Files::Inside("/cache", "a/..b"), "/cache/a/..b");
}

TEST(Prefs, KeepTheirTypesInAPrivateFile) {
    const Files::TempFolder folder;
    const std::string path = folder / "prefs.json";
    Prefs::Open(path);
    Prefs::SetInt("volume", 1);
    // The later call also changes the stored type, so after reopening GetInt finds no integer and
    // returns its fallback, -1.
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("token", "鱼\n");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();

    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("token"), "鱼\n");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Prefs, ADamagedFileGivesDefaultsAndThePumpRewritesIt) {
    const Files::TempFolder folder;
    const std::string path = folder / "prefs.json";
    Clock::Simulate(0);
    // In turn: text that is cut off, a root that is not an object, and a number too large for an
    // int.
    for (const char* damaged : {"{\"level\":", "[1]", "{\"level\":99999999999}"}) {
        Files::Write(path, damaged);
        Prefs::Open(path);
        EXPECT_EQ(Prefs::GetInt("level", 3), 3);
    }
    // Sets the level, moves the simulated clock on and pumps once, then looks for the level's
    // digits in the file on disk.
    const auto savedAfter = [&](double seconds, int level) {
        Prefs::SetInt("level", level);
        Clock::Advance(seconds);
        Prefs::Pump();
        return Files::Read(path).find(std::to_string(level)) != std::string::npos;
    };
    EXPECT_TRUE(savedAfter(0, 4));
    // Half a second after the last save the pump holds the change back; another half second makes
    // it a full one, and the same value is written.
    EXPECT_FALSE(savedAfter(0.5, 5));
    EXPECT_TRUE(savedAfter(0.5, 5));
}

TEST(Compression, InflateIsBoundedAndNoticesDamage) {
    const std::string bytes(100'000, 'x');
    const std::string stream = Deflate(bytes);
    EXPECT_THROW(Inflate(stream, bytes.size() - 1), Error);
    // A missing last byte is noticed even when the size is not limited.
    EXPECT_THROW(Inflate(stream.substr(0, stream.size() - 1), SIZE_MAX), Error);
    EXPECT_THROW(Inflate("not zlib", 100), Error);
    EXPECT_THROW(Inflate("", 100), Error);
    EXPECT_EQ(Inflate(stream, bytes.size()), bytes);
    // Compressed emptiness is a valid stream and fits a limit of 0, while an empty input above is
    // an error.
    EXPECT_EQ(Inflate(Deflate(""), 0), "");
}

TEST(Zip, RoundTripsUnderAPassword) {
    const std::vector<ZipInput> files{{"a/鱼.txt", std::string(50'000, 'x')}, {"empty", ""}};
    const std::string archive = WriteZip(files, {.password = "open"});
    const ZipReader reader(archive, "open");
    ASSERT_EQ(reader.Entries().size(), 2u);
    const ZipReader::Entry& entry = reader.Entries()[0];
    EXPECT_EQ(entry.name, files[0].name);
    EXPECT_EQ(reader.Read(entry), files[0].bytes);
    EXPECT_THROW(reader.Read(entry, 49'999), Error);
    EXPECT_THROW(ZipReader(archive, "wrong").Read(entry), Error);
}

TEST(Zip, ADamagedEntryWritesNoFile) {
    std::string archive = WriteZip(std::vector<ZipInput>{{"noise", Crypto::RandomBytes(1000)}});
    // A zip file keeps its directory at the end, so half an archive cannot even be opened.
    EXPECT_THROW(ZipReader(archive.substr(0, 500)), Error);
    // Random bytes do not compress, so byte 500 lies inside the entry's data. The directory is
    // intact and the archive opens; the damage shows when the entry is extracted.
    archive[500] ^= 1;
    const ZipReader reader(archive);
    const Files::TempFolder folder;
    EXPECT_THROW(reader.Extract(reader.Entries().at(0), folder / "noise"), Error);
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre());
}

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string key = HexDecode("133457799BBCDFF1"), block = HexDecode("0123456789ABCDEF");
    EXPECT_EQ(HexEncode(Crypto::DesEcbEncrypt(key, block)), "85e813540f0ab405");
    EXPECT_EQ(Crypto::DesEcbDecrypt(key, HexDecode("85e813540f0ab405")), block);
    // DES in this mode takes whole blocks of 8 bytes, and this text has 5.
    EXPECT_THROW(Crypto::DesEcbEncrypt(key, "short"), Error);
}

TEST(Crypto, ASignatureFitsOneKeyAndMessage) {
    const auto keys = Crypto::Ed25519Generate();
    const std::string signature = Crypto::Ed25519Sign(keys.privateKey, "manifest");
    EXPECT_TRUE(Crypto::Ed25519Verify(keys.publicKey, "manifest", signature));
    EXPECT_FALSE(Crypto::Ed25519Verify(keys.publicKey, "manifesto", signature));
    EXPECT_FALSE(Crypto::Ed25519Verify(Crypto::Ed25519Generate().publicKey, "manifest", signature));
    EXPECT_FALSE(Crypto::Ed25519Verify(keys.publicKey, "manifest", ""));
}

TEST(QrCode, HasItsFinderPattern) {
    const QrCode code("reef");
    ASSERT_EQ(code.Size(), 21);
    std::string row;
    // Row 3 crosses the middle of the top right finder pattern, which fills columns 14 to 20.
    // Column 13 is its light border, and column 21 lies outside the code and reads as light.
    for (int x = 13; x <= 21; ++x) row += code.IsDark(x, 3) ? '#' : '.';
    EXPECT_EQ(row, ".#.###.#.");
    EXPECT_THROW(QrCode(std::string(5000, 'x')), Error);
}

}  // namespace
}  // namespace reef
