/*
 * Loads a PNG or WAV file whole and walks its chunks, so tests can check that it is intact and
 * read its size, or its length and loudness. The first problem found ends the walk and comes back
 * as a short text in the returned struct. PNG numbers are big-endian and WAV numbers
 * little-endian, hence the two sets of readers. Pixels are never decompressed.
 */
#include "art/resource_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zk::test {
namespace {

// An empty file and one that cannot be opened both give no bytes; opened tells them apart.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path, bool& opened) {
    std::ifstream in(path, std::ios::binary);
    opened = static_cast<bool>(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, which the caller must have checked exist. The casts come before the shifts
// because a byte of 0x80 or more shifted by 24 would overflow int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t LittleEndian32(const std::uint8_t* p) {
    return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t LittleEndian16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Works a byte at a time from a table built on the first call.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

PngInfo ReadPng(const std::filesystem::path& path) {
    PngInfo info;
    bool opened = false;
    const auto bytes = ReadAll(path, opened);
    if (!opened) return {"missing", 0, 0};
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return {"not a PNG file", 0, 0};
    std::size_t at = 8;
    bool header = false, data = false;
    while (true) {
        // The smallest chunk takes 12 bytes: length, type and checksum, four each.
        if (bytes.size() - at < 12) return {"cut short before its end chunk", 0, 0};
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12) return {"a chunk runs past the end of the file", 0, 0};
        const std::uint8_t* type = &bytes[at + 4];
        // The checksum covers type and data but not the length, so the length has to be bounded
        // first.
        if (Crc32(type, length + 4) != BigEndian32(&bytes[at + 8 + length]))
            return {"a chunk's checksum is wrong", 0, 0};
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (!header) {
            if (name != "IHDR" || length != 13) return {"does not start with its header", 0, 0};
            info.Width = static_cast<int>(BigEndian32(type + 4));
            info.Height = static_cast<int>(BigEndian32(type + 8));
            header = true;
        } else if (name == "IDAT") {
            data = true;
        } else if (name == "IEND") {
            if (!data) return {"holds no image data", 0, 0};
            return info;
        }
        at += 12 + length;
    }
}

WavInfo ReadWav(const std::filesystem::path& path) {
    bool opened = false;
    const auto bytes = ReadAll(path, opened);
    if (!opened) return {"missing"};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return {"not a WAVE file"};
    // These stay zero until a format chunk is read, so sound data placed before it is refused.
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    for (std::size_t at = 12; bytes.size() - at >= 8;) {
        const std::uint32_t length = LittleEndian32(&bytes[at + 4]);
        if (length > bytes.size() - at - 8) return {"a chunk runs past the end of the file"};
        const std::uint8_t* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && length >= 16) {
            if (LittleEndian16(body) != 1) return {"not plain PCM"};
            channels = LittleEndian16(body + 2);
            rate = LittleEndian32(body + 4);
            bits = LittleEndian16(body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (bits != 16 || channels < 1 || rate == 0) return {"its format is not 16-bit PCM"};
            // Counts samples of all channels together; an odd last byte is dropped.
            const std::size_t samples = length / 2;
            if (samples == 0) return {"holds no sound"};
            WavInfo info;
            // Scales to 0 to 1: -32768 gives exactly 1.0, 32767 slightly less.
            auto level = [&](std::size_t i) {
                return std::abs(static_cast<std::int16_t>(LittleEndian16(body + 2 * i)) / 32768.0);
            };
            for (std::size_t i = 0; i < samples; ++i)
                info.Peak = std::max(info.Peak, level(i));
            info.EdgeLevel = std::max(level(0), level(samples - 1));
            // 88200 samples in 2 channels at a rate of 44100 make 1 second.
            info.Seconds = static_cast<double>(samples) / channels / rate;
            return info;
        }
        // Chunks are padded to even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return {"has no data chunk"};
}

} // namespace zk::test
