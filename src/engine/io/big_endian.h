#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace reef {

/// Appends big-endian fields to a string. A field narrower than its value takes the value's low bytes.
class BigEndianWriter {
public:
    explicit BigEndianWriter(std::string& out) : out(out) {}

    BigEndianWriter& U8(uint64_t value) { return Put(value, 1); }
    BigEndianWriter& U16(uint64_t value) { return Put(value, 2); }
    BigEndianWriter& U32(uint64_t value) { return Put(value, 4); }
    BigEndianWriter& U64(uint64_t value) { return Put(value, 8); }
    BigEndianWriter& Float(float value) { return U32(std::bit_cast<uint32_t>(value)); }

private:
    BigEndianWriter& Put(uint64_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
        return *this;
    }

    std::string& out;
};

/// Takes big-endian fields from the front of some bytes, and throws rather than read past their end.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : rest(bytes) {}

    int U8() { return static_cast<int>(Take(1)); }
    int U16() { return static_cast<int>(Take(2)); }
    int32_t I32() { return static_cast<int32_t>(Take(4)); }
    int64_t I64() { return static_cast<int64_t>(Take(8)); }
    float Float() { return std::bit_cast<float>(I32()); }

    size_t Left() const { return rest.size(); }

private:
    uint64_t Take(size_t size) {
        if (rest.size() < size) Fail("a field of {} bytes is cut off after {}", size, rest.size());
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value = value << 8 | static_cast<uint8_t>(rest[i]);
        rest.remove_prefix(size);
        return value;
    }

    std::string_view rest;
};

}  // namespace reef
