// Wave playback through SDL: one audio device in a fixed format, fed through SDL's audio queue.
#include "platform/sound/wavePlayer.h"

#include "platform/core/tick.h"
#include "platform/files/regularFile.h"
#include "platform/sound/waveDecoder.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

namespace platform {

namespace {

constexpr int deviceRate = waveDeviceRate;
constexpr SDL_AudioFormat deviceFormat = waveDeviceFormat;
constexpr int deviceChannels = waveDeviceChannels;
constexpr int deviceFrameBytes = waveDeviceFrameBytes;
// A small buffer keeps the end of a synchronous sound close to its real length.
constexpr Uint16 deviceBufferFrames = 512;

using Samples = WaveSamples;

std::optional<Samples> loadSamples(const QString &fileName)
{
    const RegularFile file = readRegularFile(fileName, maxWaveFileBytes);
    if (file.problem != ReadProblem::None)
        return {};
    return decodeWave(file.bytes);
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

    void reset()
    {
        close();
        m_unavailable = false;
    }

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

// The playing time of `bytes` of samples in the device's format, in whole milliseconds rounded up.
std::int32_t lengthMs(std::size_t bytes)
{
    const std::size_t perSecond = std::size_t(deviceRate) * deviceFrameBytes;
    return static_cast<std::int32_t>((bytes * 1000 + perSecond - 1) / perSecond);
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

void resetAudioDevice()
{
    audioDevice().reset();
}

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
    if (Clock *clock = testClock())
        clock->sleep(lengthMs(samples->size()));
    else if (!waitUntilPlayed(id, samples->size(), queued))
        audioDevice().forget();
    emit player->finished(fileName);
}

} // namespace platform
