// Writes the two wave files of Pfadkunde: a chime for an exit found and a carousel tune at the end.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

struct Note
{
    double startSeconds;
    double frequency;
    double lengthSeconds;
    double loudness;
};

// A struck bell or music-box tine: a few partials that fade out, the higher ones faster.
double tine(double frequency, double t)
{
    struct Partial
    {
        double ratio;
        double level;
        double decay;
    };
    static constexpr Partial partials[] = {
        {1.0, 1.00, 5.0},
        {2.0, 0.35, 9.0},
        {3.0, 0.12, 14.0},
        {4.2, 0.06, 20.0},
    };
    double value = 0.0;
    for (const Partial &p : partials)
        value += p.level * std::exp(-p.decay * t)
            * std::sin(2.0 * std::numbers::pi * frequency * p.ratio * t);
    return value;
}

// Short ramps at both ends of every note and of the whole sound keep the speaker from clicking.
double ramp(double t, double length, double attack, double release)
{
    if (t < 0.0 || t > length)
        return 0.0;
    const double in = t < attack ? t / attack : 1.0;
    const double out = length - t < release ? (length - t) / release : 1.0;
    return in * out;
}

std::vector<double> render(const std::vector<Note> &notes, double lengthSeconds)
{
    const auto frames = static_cast<std::size_t>(lengthSeconds * sampleRate);
    std::vector<double> mix(frames, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        for (const Note &note : notes) {
            const double local = t - note.startSeconds;
            const double envelope = ramp(local, note.lengthSeconds, 0.004, 0.03);
            if (envelope > 0.0)
                mix[i] += note.loudness * envelope * tine(note.frequency, local);
        }
        mix[i] *= ramp(t, lengthSeconds, 0.005, 0.05);
    }
    return mix;
}

void putLe(std::ofstream &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWave(const std::string &path, const std::vector<double> &mix)
{
    double peak = 0.0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0.0 ? 0.7 / peak : 0.0;

    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double v : mix) {
        const auto sample = static_cast<std::int16_t>(std::lround(v * gain * 32767.0));
        putLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

// Two rising bell notes, the second held: about 0.7 s.
std::vector<double> chime()
{
    const std::vector<Note> notes = {
        {0.00, 987.77, 0.70, 0.8}, // B5
        {0.12, 1318.51, 0.58, 1.0}, // E6
    };
    return render(notes, 0.70);
}

// A waltz-time music-box figure over a low note on each bar's first beat: about 1.5 s.
std::vector<double> carousel()
{
    constexpr double beat = 0.15;
    const double melody[] = {
        783.99,  987.77,  1174.66, // G5 B5 D6
        1567.98, 1174.66, 987.77, // G6 D6 B5
        1046.50, 1318.51, 1567.98, // C6 E6 G6
    };
    std::vector<Note> notes;
    for (int i = 0; i < 9; ++i)
        notes.push_back({i * beat, melody[i], 0.3, 0.7});
    notes.push_back({0.0 * beat, 196.00, 0.45, 0.5}); // G3
    notes.push_back({3.0 * beat, 293.66, 0.45, 0.5}); // D4
    notes.push_back({6.0 * beat, 261.63, 0.55, 0.5}); // C4
    return render(notes, 1.50);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: waveGenerator <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeWave(folder + "/go.wav", chime())
        || !writeWave(folder + "/carosel.wav", carousel())) {
        std::cerr << "waveGenerator: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
