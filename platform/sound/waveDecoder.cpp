// Wave decoding: the chunks are checked before SDL reads them, then converted in one piece.
#include "platform/sound/waveDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr qint64 maxConversionBytes = 128 * 1024 * 1024;
// Resampling to the device rate multiplies the samples by the ratio of the rates, so a rate of a
// few hertz would make a tiny file fill hundreds of megabytes. 8000 Hz is the lowest rate in use.
constexpr int minSampleRate = 8000;

std::uint32_t readLe32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
        | std::uint32_t(b[3]) << 24;
}

void writeLe32(char *bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// SDL allocates whatever a wave header claims, so the file is only handed over once every chunk up
// to the samples lies inside it. Returns where the sample chunk ends, or 0 for a broken file.
qint64 checkedWaveEnd(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return 0;
    bool haveFormat = false;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const char *header = data + pos;
        const qint64 body = pos + 8;
        const qint64 length = readLe32(header + 4);
        if (length > size - body)
            return 0;
        if (std::memcmp(header, "fmt ", 4) == 0)
            haveFormat = length >= 16;
        else if (std::memcmp(header, "data", 4) == 0)
            return haveFormat ? body + length : 0;
        pos = body + length + (length & 1);
    }
    return 0;
}

// Converts in one piece: SDL's streaming converter drops the last few milliseconds when it
// resamples, which would cut the end of every sound.
std::optional<WaveSamples> convertToDeviceFormat(const SDL_AudioSpec &fileFormat, const Uint8 *pcm,
                                                 Uint32 length)
{
    if (fileFormat.freq < minSampleRate)
        return {};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq,
                          waveDeviceFormat, waveDeviceChannels, waveDeviceRate)
        < 0)
        return {};
    const qint64 workBytes = qint64(length) * std::max(cvt.len_mult, 1);
    if (workBytes > maxConversionBytes)
        return {};
    WaveSamples samples(static_cast<std::size_t>(workBytes));
    std::memcpy(samples.data(), pcm, length);
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return {};
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    samples.shrink_to_fit();
    return samples;
}

} // namespace

std::optional<WaveSamples> decodeWave(QByteArray bytes)
{
    const qint64 end = checkedWaveEnd(bytes);
    if (end <= 0 || bytes.size() > maxWaveFileBytes)
        return {};
    // SDL sees the file only up to the end of its samples, with a RIFF size that says so.
    bytes.truncate(static_cast<qsizetype>(end));
    writeLe32(bytes.data() + 4, static_cast<std::uint32_t>(end - 8));

    SDL_RWops *source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!source)
        return {};
    SDL_AudioSpec fileFormat;
    Uint8 *pcm = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &fileFormat, &pcm, &length))
        return {};
    // Only whole frames are converted: SDL hands on a cut last frame, which the converter would
    // turn into a cut device frame. A file without one whole frame has nothing to play.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(fileFormat.format) / 8 * fileFormat.channels;
    const Uint32 wholeFrames = frameBytes > 0 ? length - length % frameBytes : 0;
    std::optional<WaveSamples> samples;
    if (wholeFrames > 0)
        samples = convertToDeviceFormat(fileFormat, pcm, wholeFrames);
    SDL_FreeWAV(pcm);
    return samples;
}

} // namespace platform
