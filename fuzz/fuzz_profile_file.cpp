// The profile file as the game loads it: the container, unscrambled, then the stream.
//
// Most mutations of a scrambled file would only garble it, so the mutator mostly works on the
// unscrambled stream and scrambles it again under the file's own seed; now and then it changes the
// file's bytes as they are, header included.
#include "core/profile/game_save_model.h"
#include "profile_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zk::GameSaveModel save;
    if (!save.Load({data, size})) return 0;
    save.Decrypt();
    if (const auto model = save.Get()) zk::fuzz::CheckProfile(*model);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    zk::GameSaveModel save;
    if (seed % 8 == 0 || maxSize <= zk::GameSaveModel::HeaderSize || !save.Load({data, size}))
        return LLVMFuzzerMutate(data, size, maxSize);
    save.Decrypt();
    const std::size_t plain = save.Data.size();
    const std::size_t room = maxSize - zk::GameSaveModel::HeaderSize;
    save.Data.resize(std::max(plain, room));
    save.Data.resize(LLVMFuzzerMutate(save.Data.data(), std::min(plain, room), room));
    save.Decrypt(); // the same seed scrambles it again
    const auto bytes = save.Save();
    const std::size_t n = std::min(bytes.size(), maxSize);
    std::copy_n(bytes.begin(), n, data);
    return n;
}
