#pragma once
// Readers that check a rendered resource file is whole, without decoding it for display.
#include <filesystem>
#include <string>

namespace zk::test {

struct PngInfo {
    std::string Error; // empty when the file is a whole PNG
    int Width = 0;
    int Height = 0;
};

// Checks the signature, the header, every chunk's length and checksum, that image data is present and
// that the file ends with its end chunk.
PngInfo ReadPng(const std::filesystem::path& path);

struct WavInfo {
    std::string Error; // empty when the file is 16-bit PCM with a data chunk
    double Seconds = 0;
    double Peak = 0;      // largest sample, 1 = full scale
    double EdgeLevel = 0; // largest of the first and last samples, 1 = full scale
};

WavInfo ReadWav(const std::filesystem::path& path);

} // namespace zk::test
