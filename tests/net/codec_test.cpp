/*
 * Checks the frame codec, which writes hexadecimal lengths and masks bodies with a key stream, and
 * the coder above it, which turns bodies into JSON. Incoming content is deflated, masked and then
 * decoded, so the helpers build it in that order. Expected bytes are written out by hand, so a
 * change of field order, width or byte order shows up.
 */
#include <gmock/gmock.h>

#include "engine/base/settings.h"
#include "engine/io/big_endian.h"
#include "engine/io/compression.h"
#include "net/net_coder.h"

namespace reef {
namespace {

using namespace std::string_literals;

// The body is a copy because it is masked in place. Decode gets the same codec, since XOR with the
// same key stream restores the bytes.
std::optional<Json> DecodeBody(std::string body) {
    const FrameCodec codec(77);
    codec.XorCodeing(body);
    return NetCoder::Decode(codec, body);
}

// A message that is dropped comes back as nothing, while a refused one throws through here; the
// tests tell the two apart.
std::string DecodeContent(const std::string& content) {
    const std::optional<Json> message = DecodeBody(Deflate(content));
    return message ? message->Dump() : "nothing";
}

TEST(FrameCodec, HeadersAreLenientHexadecimal) {
    EXPECT_EQ(FrameCodec::EncodeNumber(300), "012c");
    EXPECT_EQ(FrameCodec::EncodeNumber(65535), "ffff");
    // Digits go on past f, so g is 16 and z is 35, and other characters count as 0: 00g0 is 16 *
    // 16 = 256. The result keeps 16 bits: 35 * 4096 = 143360 becomes 12288.
    for (const auto& [header, number] : std::vector<std::pair<const char*, int>>{
             {"1000", 4096}, {"FFFF", 65535}, {"00g0", 256}, {"0?1 ", 16}, {"z000", 35 * 4096 % 65536}}) {
        EXPECT_EQ(FrameCodec::DecodeNumber(header), number) << header;
    }
}

TEST(FrameCodec, TheKeyStreamDependsOnSeedLengthAndModulus) {
    // Masking zero bytes lays the key stream bare. Seed and modulus are the same in both lines, so
    // the different bytes come from the length.
    EXPECT_EQ(FrameCodec(0x1234).Encode(std::string(4, '\0')), "0004\x93\x32\x18\xcb"s);
    EXPECT_EQ(FrameCodec(0x1234).Encode(std::string(3, '\0')), "0003\x7d\x3a\x7a"s);
    // Any number modulo 1 is 0, so the text passes unmasked. The constructor reads the setting,
    // which is why 0 is refused there.
    Settings::Set("net.modulus", "1");
    EXPECT_EQ(FrameCodec(9).Encode("plain"), "0005plain");
    // One byte more than four hexadecimal digits can tell.
    EXPECT_THROW(FrameCodec().Encode(std::string(65536, 'x')), Error);
    Settings::Set("net.modulus", "0");
    EXPECT_THROW(FrameCodec(), Error);
    // Settings are shared by the whole process, so the tests that follow need a usable modulus
    // again.
    Settings::Set("net.modulus", "251");
}

TEST(NetCoder, WritesBattleFramesWithTheLowBytesOfEachField) {
    // The first two values take eight bytes each and the third takes one, high byte first. Larger
    // values lose their upper part: 0x105 is written as 5 and 0x10004 as 0, 4.
    const std::string ids = "\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\2\3"s;
    const std::string point = "\x3f\0\0\0\x3e\x80\0\0"s;
    EXPECT_EQ(NetCoder::EncodeFireVerify({1, 2, 3, 4, 0.5f, 0.25f, 0x105}), "$fs\1" + ids + "\0\4"s + point + "\5");
    const NetCoder::Hit hit{1, 2, 3, 5, 0x10004, 0x0607, 0.5f, 0.25f};
    EXPECT_EQ(NetCoder::EncodeCatchVerify(hit), "$fs\4" + ids + "\5\0\4\6\7"s + point);
    EXPECT_EQ(NetCoder::EncodeCatchVerify2(hit), "$fs\7" + ids + "\5\0\4\6\7"s + point);
}

TEST(NetCoder, ReadsBattleFramesAndDropsThoseCutShort) {
    std::string response = "$fs\2", broadcast = "$fs\3", success = "$fs\5", failed = "$fs\6";
    BigEndianWriter(response).U8(200).U16(2101).U8(3).U64(-5).U64(5'000'000'000);
    BigEndianWriter(broadcast).U8(2).U8(9).U16(2157).Float(0.5f).Float(-0.25f).U64(70);
    BigEndianWriter(success).U8(4).U8(9).U16(2101).U16(40000).Float(1.5f).Float(0.5f).U8(2);
    // Counts are signed and ids are not: -2 comes back as -2, and 65535 stays 65535.
    BigEndianWriter(success).U16(101).U32(900).U16(65535).U32(-2);
    BigEndianWriter(failed).U8(9).U16(300).U8(1);

    for (const auto& [frame, json] : std::vector<std::pair<std::string, const char*>>{
             {response,
              R"({"cmd":"fire_response","bulletId":200,"weaponId":2101,"reason":3,"gold":-5,"totalGold":5000000000})"},
             {broadcast,
              R"({"cmd":"fire_broadcast","seatId":2,"bulletId":9,"weaponId":2157,"x":0.5,"y":-0.25,"gold":70})"},
             {success, R"({"cmd":"catch_success","seatId":4,"bulletId":9,"weaponId":2101,"fishId":40000,"dirx":1.5,)"
                       R"("diry":0.5,"items":[{"itemId":101,"count":900},{"itemId":65535,"count":-2}]})"},
             {failed, R"({"cmd":"catch_failed","bulletId":9,"fishId":300,"reason":1})"}}) {
        EXPECT_EQ(DecodeContent(frame), json);
        // Starts with the bare prefix and tries each shorter length, so a cut within any field is
        // met.
        for (size_t size = 3; size < frame.size(); ++size) EXPECT_EQ(DecodeContent(frame.substr(0, size)), "nothing");
    }
    // The item count is byte 18: four bytes of prefix and type, then 14 of fields. Set to 0, it
    // gives an empty list.
    EXPECT_THAT(DecodeContent(success.substr(0, 18) + '\0'), testing::EndsWith(R"("items":[]})"));
    // Six bytes are just the size of one more item, two for the id and four for the count, yet the
    // frame is dropped because its count says two.
    EXPECT_EQ(DecodeContent(success + "6bytes"), "nothing");
    EXPECT_EQ(DecodeContent(NetCoder::EncodeCatchVerify({})), "nothing");
}

TEST(NetCoder, RefusesWhatIsNoCompressedJsonObject) {
    EXPECT_THROW(DecodeBody("{}"), Error);
    // The text around the filling adds 8 characters, so the inflated size is just over the limit
    // although it compresses to very little.
    const std::string tooLong = R"({"a":")" + std::string(NetCoder::kMaxInflatedSize, 'x') + R"("})";
    for (const std::string& content : {""s, "[1]"s, "{"s, tooLong}) EXPECT_THROW(DecodeContent(content), Error);
}

}  // namespace
}  // namespace reef
