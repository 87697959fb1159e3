// Feeds arbitrary bytes to the wave decoder, the part of the wave player that reads a file.
#include "platform/sound/waveDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto samples = platform::decodeWave(bytes);
    // Whole frames of the device format, or nothing.
    if (samples && samples->size() % platform::waveDeviceFrameBytes != 0)
        __builtin_trap();
    return 0;
}
