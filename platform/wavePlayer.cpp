// Wave playback through SDL: one audio device in a fixed format, fed through SDL's audio queue.
#include "wavePlayer.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr int deviceRate = 44100;
constexpr SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
constexpr int deviceChannels = 2;
constexpr int deviceFrameBytes = 2 * deviceChannels;
// A small buffer keeps the end of a synchronous sound close to its real length.
constexpr Uint16 deviceBufferFrames = 512;

// The programs play short signals; larger files are refused rather than held in memory.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
constexpr qint64 maxConversionBytes = 128 * 1024 * 1024;

using Samples = std::vector<Uint8>;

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
std::optional<Samples> convertToDeviceFormat(const SDL_AudioSpec &fileFormat, const Uint8 *pcm,
                                             Uint32 length)
{
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq,
                          deviceFormat, deviceChannels, deviceRate)
        < 0)
        return {};
    const qint64 workBytes = qint64(length) * std::max(cvt.len_mult, 1);
    if (workBytes > maxConversionBytes)
        return {};
    Samples samples(static_cast<std::size_t>(workBytes));
    std::memcpy(samples.data(), pcm, length);
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return {};
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    samples.shrink_to_fit();
    return samples;
}

std::optional<Samples> loadSamples(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > maxFileBytes)
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(maxFileBytes + 1);
    const qint64 end = checkedWaveEnd(bytes);
    if (end <= 0 || bytes.size() > maxFileBytes)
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
    std::optional<Samples> samples = convertToDeviceFormat(fileFormat, pcm, length);
    SDL_FreeWAV(pcm);
    return samples;
}

// The one output device, opened on first use and kept until the program ends, since reopening
// it for every sound would add a noticeable delay.
class AudioDevice
{
public:
    ~AudioDevice() { close(); }

    // Returns the device, or 0 when there is none; a failed attempt is not repeated.
    SDL_AudioDeviceID get()
    {
        if (m_id == 0 && !m_unavailable)
            open();
        return m_id;
    }

    std::chrono::microseconds bufferLatency() const
    {
        return std::chrono::microseconds(1'000'000LL * m_bufferFrames / deviceRate);
    }

    // After the device went away (unplugged), the next sound tries to open a new one.
    void forget() { close(); }

private:
    void open()
    {
        // SDL would turn SIGINT and SIGTERM into a quit event that no one reads; the signals must
        // keep ending the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_unavailable = true;
            return;
        }
        SDL_AudioSpec wanted {};
        wanted.freq = deviceRate;
        wanted.format = deviceFormat;
        wanted.channels = deviceChannels;
        wanted.samples = deviceBufferFrames;
        SDL_AudioSpec obtained {};
        m_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (m_id == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_unavailable = true;
            return;
        }
        m_bufferFrames = obtained.samples;
        SDL_PauseAudioDevice(m_id, 0);
    }

    void close()
    {
        if (m_id == 0)
            return;
        SDL_CloseAudioDevice(m_id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_id = 0;
    }

    SDL_AudioDeviceID m_id = 0;
    bool m_unavailable = false;
    Uint16 m_bufferFrames = deviceBufferFrames;
};

AudioDevice &audioDevice()
{
    static AudioDevice device;
    return device;
}

// Sleeps until the queue has gone to the device and the device has played its last buffer, and at
// least for the sound's length since it was queued, for drivers whose clock runs a little fast.
// Returns false if the device stopped taking samples before the end.
bool waitUntilPlayed(SDL_AudioDeviceID id, std::size_t bytes,
                     std::chrono::steady_clock::time_point queued)
{
    using namespace std::chrono;
    const auto length = microseconds(bytes * 1'000'000 / (deviceRate * deviceFrameBytes));
    const auto deadline = queued + length + seconds(1);
    while (SDL_GetQueuedAudioSize(id) > 0) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING || steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    std::this_thread::sleep_for(audioDevice().bufferLatency());
    std::this_thread::sleep_until(queued + length);
    return true;
}

} // namespace

WavePlayer *WavePlayer::instance()
{
    static WavePlayer player;
    return &player;
}

void playWave(const QString &fileName, bool synchronous)
{
    WavePlayer *player = WavePlayer::instance();
    const std::optional<Samples> samples = loadSamples(fileName);
    const SDL_AudioDeviceID id = samples ? audioDevice().get() : 0;
    if (id == 0) {
        emit player->failed(fileName);
        return;
    }
    SDL_ClearQueuedAudio(id);
    const auto queued = std::chrono::steady_clock::now();
    if (SDL_QueueAudio(id, samples->data(), static_cast<Uint32>(samples->size())) != 0) {
        emit player->failed(fileName);
        return;
    }
    emit player->started(fileName);
    if (!synchronous)
        return;
    if (!waitUntilPlayed(id, samples->size(), queued))
        audioDevice().forget();
    emit player->finished(fileName);
}

} // namespace platform
