// The profile's unscrambled stream, read as the current version and, when it reads, as the oldest one
// too, which renumbers pictures and awards on the way.
#include "core/profile/profile_stream.h"
#include "profile_checks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stream(data, size);
    const auto model = zk::ProfileStream::Read(stream, zk::ProfileStream::CurrentVersion);
    if (!model) return 0;
    zk::fuzz::CheckProfile(*model);
    if (const auto old = zk::ProfileStream::Read(stream, 3)) zk::fuzz::CheckProfile(*old);
    return 0;
}
