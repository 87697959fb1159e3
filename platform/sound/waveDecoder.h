// Turning a wave file's bytes into samples for the sound device, apart from the device itself.
#pragma once

#include <QByteArray>

#include <SDL_audio.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The one format the wave player's device is opened in: 44.1 kHz, 16-bit stereo.
constexpr int waveDeviceRate = 44100;
constexpr SDL_AudioFormat waveDeviceFormat = AUDIO_S16SYS;
constexpr int waveDeviceChannels = 2;
constexpr int waveDeviceFrameBytes = 2 * waveDeviceChannels;

// The programs play short signals; larger files are refused rather than held in memory.
constexpr qint64 maxWaveFileBytes = 16 * 1024 * 1024;

using WaveSamples = std::vector<std::uint8_t>;

// The samples of a wave file in the device format, or nothing for a file that is broken, too large
// or in an encoding that cannot be played.
std::optional<WaveSamples> decodeWave(QByteArray bytes);

} // namespace platform
