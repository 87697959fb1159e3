// Pfadkunde's sounds missing or broken: the maze run goes on silently, and no stop lasts longer
// than the good sound plays.
#include "platform/help/helpViewer.h"
#include "platform/sound/wavePlayer.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/processMemory.h"
#include "platform/testing/testClock.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"
#include "tests/support/workFolder.h"

#include <QFile>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Plays a whole maze run with one of the two sounds broken and the other good, and checks that the
// run keeps its four stops and 217 pauses. Playing time passes on the test clock, so the time from
// the last pause to the gate, or to the end of the run, shows how long a sound held the run up. A
// log counts the player's reports by file. All observers must be in place before the click on the
// green button, which returns only when the run is over.
const QString goWav = QStringLiteral("go.wav");
const QString caroselWav = QStringLiteral("carosel.wav");

// How long a good wave file plays.
qint64 playingMs(const QString &path)
{
    SDL_AudioSpec format;
    Uint8 *samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &format, &samples, &bytes)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return 0;
    }
    // Only the byte count is needed from here on, so the samples can go before the length is
    // worked out.
    SDL_FreeWAV(samples);
    // A frame is one sample for every channel. With 16 bits and 2 channels it has 4 bytes, so at
    // 22050 Hz 44100 bytes play for 44100 * 1000 / 88200 = 500 ms. The 64-bit product does not
    // overflow, and the division rounds down.
    const qint64 frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return qint64(bytes) * 1000 / (frameBytes * format.freq);
}

// The real file, with a sample chunk that claims almost 4 GB.
QByteArray claimingGigabytes(QByteArray bytes)
{
    const qsizetype data = bytes.indexOf("data");
    EXPECT_GT(data, 0);
    // The size of a chunk follows the four letters of its name, and bytes 4 to 7 hold the size of
    // the whole RIFF file. Both become 4294967295, so that the outer size does not contradict the
    // inner one.
    for (int i = 0; i < 4; ++i) {
        bytes[data + 4 + i] = char(0xff);
        bytes[4 + i] = char(0xff);
    }
    return bytes;
}

struct BrokenWave
{
    const char *name;
    std::function<void(WorkFolder &, const QString &)> breakIt;
};

const BrokenWave brokenWaves[] = {
    {"Missing", [](WorkFolder &f, const QString &n) { f.remove(n); }},
    {"Empty", [](WorkFolder &f, const QString &n) { f.write(n, {}); }},
    {"Garbage", [](WorkFolder &f, const QString &n) { f.write(n, noise(16384)); }},
    {"ClaimingGigabytes",
     [](WorkFolder &f, const QString &n) { f.write(n, claimingGigabytes(f.read(n))); }},
    {"Folder", [](WorkFolder &f, const QString &n) { f.makeFolder(n); }},
};

void PrintTo(const BrokenWave &broken, std::ostream *out)
{
    *out << broken.name;
}

// The file to break, and how.
using WaveCase = std::tuple<std::string, BrokenWave>;

// The player's reports, counted by file.
struct PlayerLog
{
    PlayerLog()
    {
        platform::WavePlayer *player = platform::WavePlayer::instance();
        connections = {
            QObject::connect(player, &platform::WavePlayer::started,
                             [this](const QString &f) { ++started[f]; }),
            QObject::connect(player, &platform::WavePlayer::finished,
                             [this](const QString &f) { ++finished[f]; }),
            QObject::connect(player, &platform::WavePlayer::failed,
                             [this](const QString &f) { ++failed[f]; }),
        };
    }
    // The lambdas hold this object and were connected without a context object, so Qt would not
    // drop them by itself. A report after the log's end would otherwise write into destroyed maps.
    ~PlayerLog()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
    // Looking up a file without reports adds it with 0, so the checks can ask for any name.
    std::map<QString, int> started, finished, failed;
    std::vector<QMetaObject::Connection> connections;
};

} // namespace

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class BrokenWaveFile : public PfadkundeProgram, public testing::WithParamInterface<WaveCase>
{
};

TEST_P(BrokenWaveFile, MazeRunGoesOnSilentlyAndWaitsOnlyForTheGoodSound)
{
    const QString broken = QString::fromStdString(std::get<0>(GetParam()));
    const BrokenWave &how = std::get<1>(GetParam());
    const QString good = broken == goWav ? caroselWav : goWav;
    WorkFolder folder({goWav, caroselWav, QStringLiteral("Torvelin.HLP")});
    const qint64 goodMs = playingMs(folder.path(good));
    how.breakIt(folder, broken);
    folder.enter();

    TestClock clock;
    start();
    choose(window->HM11);
    ASSERT_EQ(state(), states::mazeReady);

    // Between the last pause before a stop and the gate lies nothing but the sound, which passes
    // its length on the test clock.
    std::uint32_t lastPause = clock.now();
    clock.onIdle = [&] { lastPause = clock.now(); };
    std::vector<qint64> stopMs;
    ClickWhenShown gate(window->panTor);
    struct GateShown : QObject
    {
        std::function<void()> shown;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                shown();
            // False lets the event go on to the panel, so watching does not change how the gate
            // behaves.
            return false;
        }
    } gateShown;
    gateShown.shown = [&] { stopMs.push_back(clock.now() - lastPause); };
    // Qt removes the filter from the panel by itself when gateShown is destroyed at the end of the
    // test.
    window->panTor->installEventFilter(&gateShown);
    bool boxSeen = false;
    // Returning false keeps this check repeating. The flag stays set once a box was seen, so a box
    // that has gone again before the end still counts.
    userActions::repeatUntil([&] {
        boxSeen = boxSeen || userActions::openMessageBox();
        return false;
    });
    // Made only now, so that it counts the reports of the run alone.
    PlayerLog log;
    const MemoryUse before = memoryUse();

    userActions::click(window->btnGreen);
    // The run ends with a sound too, so what passed since the last pause is the length of that
    // sound.
    const qint64 endMs = clock.now() - lastPause;
    const MemoryUse after = memoryUse();

    EXPECT_EQ(gate.clicks(), 4);
    EXPECT_EQ(clock.idleCount(), 217) << "every pause of the run was made";
    EXPECT_EQ(state(), states::mazeFinished);
    EXPECT_TRUE(window->CellIs(6, 8, ckDone));
    EXPECT_FALSE(boxSeen) << "nothing is reported";
    EXPECT_EQ(platform::helpViewer(), nullptr);

    // A run plays go.wav at each of its four stops and carosel.wav once at the end, five plays in
    // all. With go.wav broken, 4 plays fail and 1 finishes; with carosel.wav broken, 1 fails and 4
    // finish.
    const int brokenPlays = broken == goWav ? 4 : 1;
    EXPECT_EQ(log.failed[broken], brokenPlays);
    EXPECT_EQ(log.started[broken], 0);
    EXPECT_EQ(log.failed[good], 0);
    EXPECT_EQ(log.finished[good], 5 - brokenPlays) << "the good sound still plays to its end";

    // The player rounds the length up to whole milliseconds after resampling to the device.
    const qint64 goodStopMs = broken == goWav ? 0 : goodMs;
    ASSERT_EQ(stopMs.size(), 4u);
    for (qint64 ms : stopMs)
        EXPECT_LE(std::abs(ms - goodStopMs), 1) << ms << " ms, a stop without its sound is 0 ms";
    // The reverse of the stops: with carosel.wav broken, each stop lasts as long as go.wav and the
    // end takes 0 ms. The tolerance of 1 ms covers the different rounding of the two lengths.
    const qint64 goodEndMs = broken == caroselWav ? 0 : goodMs;
    EXPECT_LE(std::abs(endMs - goodEndMs), 1) << endMs << " ms, the end without its sound is 0 ms";

    // A header that claims gigabytes is believed nowhere, not even as address space.
    EXPECT_LT(after.peakVirtual - before.peakVirtual, qint64(512) << 20);
    // Reserved address space need not be used, so this second, lower limit is for the memory
    // really touched.
    EXPECT_LT(after.peakResident - before.peakResident, qint64(64) << 20);
}

// Two files and five ways to break them give ten cases.
INSTANTIATE_TEST_SUITE_P(Pfadkunde, BrokenWaveFile,
                         testing::Combine(testing::Values(std::string("go.wav"),
                                                          std::string("carosel.wav")),
                                          testing::ValuesIn(brokenWaves)),
                         [](const testing::TestParamInfo<WaveCase> &param) {
                             // Test names may not contain a dot, so the file name is replaced by a
                             // word: go.wav with Missing becomes GoMissing.
                             const std::string &file = std::get<0>(param.param);
                             return (file == "go.wav" ? "Go" : "Carosel")
                                 + std::string(std::get<1>(param.param).name);
                         });
