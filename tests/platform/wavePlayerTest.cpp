// Tests of the wave player: how long playback takes, what reaches the device, and unplayable files.
#include "platform/sound/wavePlayer.h"
#include "platform/sound/waveDecoder.h"
#include "platform/testing/testClock.h"
#include "tests/support/workFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::playWave;
using platform::WavePlayer;

namespace {

using Clock = std::chrono::steady_clock;

// What "at once" allows: a sanitizer build on a busy machine takes a few tens of milliseconds to
// read and refuse a file, still far less than the sounds that these tests play to their end.
constexpr qint64 atOnceMs = 200;

// The player's device format; the disk driver writes exactly these samples.
constexpr int deviceRate = 44100;
constexpr int deviceChannels = 2;

// Interleaved 16-bit samples of a sine tone with 10 ms fades, so that it starts and ends on zero.
std::vector<std::int16_t> tone(int rate, int channels, int ms, double frequency)
{
    const int frames = rate * ms / 1000;
    const int fadeFrames = rate / 100;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const double fade
            = std::min({1.0, double(i) / fadeFrames, double(frames - 1 - i) / fadeFrames});
        const double value = fade * 0.5 * std::sin(2.0 * std::numbers::pi * frequency * i / rate);
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
    return samples;
}

void appendLe(QByteArray &bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A PCM wave header; dataBytes is what the header claims, which a broken file may exaggerate.
QByteArray waveHeader(int rate, int channels, std::uint32_t dataBytes)
{
    QByteArray bytes("RIFF");
    appendLe(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    appendLe(bytes, 16, 4);
    appendLe(bytes, 1, 2);
    appendLe(bytes, static_cast<std::uint32_t>(channels), 2);
    appendLe(bytes, static_cast<std::uint32_t>(rate), 4);
    appendLe(bytes, static_cast<std::uint32_t>(rate * channels * 2), 4);
    appendLe(bytes, static_cast<std::uint32_t>(channels * 2), 2);
    appendLe(bytes, 16, 2);
    bytes.append("data");
    appendLe(bytes, dataBytes, 4);
    return bytes;
}

QByteArray waveFile(int rate, int channels, const std::vector<std::int16_t> &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray bytes = waveHeader(rate, channels, dataBytes);
    bytes.append(reinterpret_cast<const char *>(samples.data()), qsizetype(dataBytes));
    return bytes;
}

// The log's form of a list of events, so that a failure prints them readably.
std::string events(const QStringList &list)
{
    return list.join("; ").toStdString();
}

qint64 msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Records the player's signals in the order they come, as "started go.wav" and so on.
class SignalLog
{
public:
    SignalLog()
    {
        WavePlayer *player = WavePlayer::instance();
        m_connections = {
            QObject::connect(player, &WavePlayer::started,
                             [this](const QString &name) { add("started", name); }),
            QObject::connect(player, &WavePlayer::finished,
                             [this](const QString &name) { add("finished", name); }),
            QObject::connect(player, &WavePlayer::failed,
                             [this](const QString &name) { add("failed", name); }),
        };
    }
    ~SignalLog()
    {
        for (const auto &connection : m_connections)
            QObject::disconnect(connection);
    }
    std::string takeEvents() { return std::exchange(m_events, {}).join("; ").toStdString(); }

private:
    void add(const char *what, const QString &name) { m_events << QString(what) + " " + name; }

    std::vector<QMetaObject::Connection> m_connections;
    QStringList m_events;
};

class WavePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // A case that chose another driver leaves the next one the driver of the whole process.
    void TearDown() override
    {
        qputenv("SDL_AUDIODRIVER", m_driver);
        qunsetenv("SDL_DISKAUDIOFILE");
        platform::resetAudioDevice();
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeTone(const QString &name, int rate, int channels, int ms)
    {
        const QString file = path(name);
        writeFile(file, waveFile(rate, channels, tone(rate, channels, ms, 440.0)));
        return file;
    }
    // A synchronous play of a sound of `ms` returns when the sound has ended, not before.
    void expectPlayedToItsEnd(const QString &file, qint64 ms)
    {
        const auto start = Clock::now();
        playWave(file, true);
        const qint64 elapsed = msSince(start);
        EXPECT_GE(elapsed, ms - 15);
        EXPECT_LT(elapsed, ms + 150);
        EXPECT_EQ(m_log.takeEvents(), events({"started " + file, "finished " + file}));
    }
    static void chooseAudioDriver(const char *driver)
    {
        qputenv("SDL_AUDIODRIVER", driver);
        platform::resetAudioDevice();
    }

    const QByteArray m_driver = qgetenv("SDL_AUDIODRIVER");
    QTemporaryDir m_dir;
    SignalLog m_log;
};

TEST_F(WavePlayerTest, SynchronousPlayReturnsWhenTheSoundHasEnded)
{
    expectPlayedToItsEnd(writeTone("tone.wav", 22050, 1, 300), 300);
}

TEST_F(WavePlayerTest, OnTheTestClockASynchronousSoundPassesItsLengthThere)
{
    const QString file = writeTone("tone.wav", 22050, 1, 300);
    TestClock clock;
    const std::uint32_t before = clock.now();
    const auto start = Clock::now();
    playWave(file, true);
    EXPECT_LT(msSince(start), atOnceMs);
    EXPECT_EQ(clock.now() - before, 300u);
    EXPECT_EQ(clock.sleepTime(), 300u);
    EXPECT_EQ(clock.idleCount(), 0);
    EXPECT_EQ(m_log.takeEvents(), events({"started " + file, "finished " + file}));

    playWave(file, false);
    EXPECT_EQ(clock.now() - before, 300u) << "an asynchronous sound takes no time";
}

TEST_F(WavePlayerTest, AsynchronousPlayReturnsAtOnceAndTheNextSoundReplacesIt)
{
    const QString longTone = writeTone("long.wav", 44100, 2, 2000);
    const QString shortTone = writeTone("short.wav", 44100, 2, 200);
    const auto start = Clock::now();
    playWave(longTone, false);
    EXPECT_LT(msSince(start), atOnceMs);
    EXPECT_EQ(m_log.takeEvents(), events({"started " + longTone}));

    expectPlayedToItsEnd(shortTone, 200);
}

TEST_F(WavePlayerTest, UnplayableFilesFailAtOnce)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) & 0xff));
    const QByteArray oneTone = waveFile(22050, 1, tone(22050, 1, 50, 440.0));
    QByteArray hugeFormat = oneTone;
    for (int i = 16; i < 20; ++i)
        hugeFormat[i] = char(0xff); // the fmt chunk's length
    QByteArray unsupported = oneTone;
    unsupported[20] = char(0x55); // format tag of MP3, which SDL cannot decode
    // Resampled to the device, 20 bytes of samples at 2 Hz would fill almost 1 MB, for 5 s.
    const QByteArray fewHertz = waveFile(2, 1, std::vector<std::int16_t>(10, 1000));

    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", garbage},
        {"header only", oneTone.left(44)},
        {"data claiming gigabytes", waveHeader(44100, 2, 0xfffffff0u) + garbage},
        {"fmt claiming gigabytes", hugeFormat},
        {"truncated samples", oneTone.left(oneTone.size() / 2)},
        {"unsupported encoding", unsupported},
        {"no samples", waveHeader(22050, 1, 0)},
        {"a rate of a few hertz", fewHertz},
        {"just below the lowest rate in use", waveFile(7999, 1, tone(7999, 1, 50, 440.0))},
    };
    std::vector<QString> files = {path("missing.wav")};
    for (const Case &c : cases) {
        files.push_back(path(QString(c.name) + ".wav"));
        writeFile(files.back(), c.content);
    }
    files.push_back(path("folder.wav"));
    ASSERT_TRUE(QDir().mkdir(files.back()));
    files.push_back(QString());

    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        for (bool synchronous : {true, false}) {
            const auto start = Clock::now();
            playWave(file, synchronous);
            EXPECT_LT(msSince(start), atOnceMs);
            EXPECT_EQ(m_log.takeEvents(), events({"failed " + file}));
        }
    }
}

TEST_F(WavePlayerTest, WithoutAnAudioDeviceEveryCallFailsAtOnce)
{
    chooseAudioDriver("noSuchDriver");
    const QString file = writeTone("tone.wav", 22050, 1, 300);
    for (bool synchronous : {true, false, true}) {
        const auto start = Clock::now();
        playWave(file, synchronous);
        EXPECT_LT(msSince(start), atOnceMs);
        EXPECT_EQ(m_log.takeEvents(), events({"failed " + file}));
    }
}

TEST_F(WavePlayerTest, TheLowestRateInUsePlays)
{
    const QString file = writeTone("low.wav", 8000, 1, 100);
    playWave(file, true);
    EXPECT_EQ(m_log.takeEvents(), events({"started " + file, "finished " + file}));
}

// The file's samples at the device's rate and channel count, converted in one piece.
std::vector<std::int16_t> toDeviceFormat(int rate, int channels,
                                         const std::vector<std::int16_t> &in)
{
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate,
                                AUDIO_S16SYS, deviceChannels, deviceRate),
              0);
    cvt.len = static_cast<int>(in.size() * 2);
    std::vector<std::int16_t> out(in.size() * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(out.data(), in.data(), in.size() * 2);
    cvt.buf = reinterpret_cast<Uint8 *>(out.data());
    EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    out.resize(static_cast<std::size_t>(cvt.len_cvt) / 2);
    return out;
}

std::size_t firstNonZero(const std::vector<std::int16_t> &samples)
{
    std::size_t i = 0;
    while (i < samples.size() && samples[i] == 0)
        ++i;
    return i;
}

std::vector<std::int16_t> readSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

TEST_F(WavePlayerTest, TheDeviceReceivesTheFileSamples)
{
    const QString output = path("device.raw");
    chooseAudioDriver("disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    const auto samples = tone(22050, 1, 300, 440.0);
    const QString file = path("tone.wav");
    writeFile(file, waveFile(22050, 1, samples));
    const std::vector<std::int16_t> expected = toDeviceFormat(22050, 1, samples);
    ASSERT_GT(expected.size(), 0u);

    playWave(file, true);
    EXPECT_EQ(m_log.takeEvents(), events({"started " + file, "finished " + file}));

    // The device goes on writing silence, which pushes the sound's last samples into the file.
    const std::size_t wanted = expected.size() + deviceRate * deviceChannels / 10;
    std::vector<std::int16_t> written;
    for (const auto start = Clock::now(); msSince(start) < 3000;) {
        written = readSamples(output);
        if (firstNonZero(written) + wanted <= written.size())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::size_t begin = firstNonZero(written);
    ASSERT_LE(begin + wanted, written.size()) << "the device wrote too little";
    ASSERT_GE(begin, firstNonZero(expected));
    const std::size_t offset = begin - firstNonZero(expected);
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        worst = std::max(worst, std::abs(written[offset + i] - expected[i]));
    EXPECT_LE(worst, 2);
    for (std::size_t i = offset + expected.size(); i < begin + wanted; ++i)
        ASSERT_EQ(written[i], 0) << "sound after the end of the file at sample " << i;
}

// A header whose block size is one sample lets SDL hand on a last frame cut short, which would
// reach the device as a stray sample and a cut device frame (at the device rate nothing is
// resampled, and resampling alone keeps to whole frames).
TEST(WaveDecoding, DropsACutLastFrame)
{
    for (int channels : {2, 6}) {
        SCOPED_TRACE(channels);
        const QByteArray whole = waveFile(44100, channels, tone(44100, channels, 20, 440.0));
        QByteArray cut = whole + QByteArray("\x10\x27", 2);
        cut[32] = 2; // the block size
        cut[40] = char(cut[40] + 2); // the data chunk's length
        cut[4] = char(cut[4] + 2);
        const auto expected = platform::decodeWave(whole);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(expected->size() % platform::waveDeviceFrameBytes, 0u);
        EXPECT_EQ(platform::decodeWave(cut), expected);
    }
}

// The build writes Pfadkunde's sounds into the folder it runs from, beside this test's build
// folder.
TEST(GeneratedWaves, AreShortSoundsThatStartAndEndInSilence)
{
    struct Expected
    {
        const char *name;
        double minSeconds;
        double maxSeconds;
    };
    const QDir runDir(QCoreApplication::applicationDirPath() + "/../../run/pfadkunde");
    for (const Expected &wave :
         {Expected {"go.wav", 0.6, 0.8}, Expected {"carosel.wav", 1.2, 1.6}}) {
        SCOPED_TRACE(wave.name);
        const QByteArray file = runDir.filePath(wave.name).toLocal8Bit();
        SDL_AudioSpec fileFormat;
        Uint8 *pcm = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(file.constData(), &fileFormat, &pcm, &length), nullptr)
            << SDL_GetError();
        EXPECT_EQ(fileFormat.format, AUDIO_S16LSB);
        const auto *samples = reinterpret_cast<const std::int16_t *>(pcm);
        const std::size_t count = length / 2;
        const double seconds = double(count / fileFormat.channels) / fileFormat.freq;
        EXPECT_GE(seconds, wave.minSeconds);
        EXPECT_LE(seconds, wave.maxSeconds);
        ASSERT_GT(count, 0u);
        EXPECT_LE(std::abs(samples[0]), 64);
        EXPECT_LE(std::abs(samples[count - 1]), 64);
        EXPECT_GT(*std::max_element(samples, samples + count), 8000) << "too quiet";
        SDL_FreeWAV(pcm);
    }
}

} // namespace
