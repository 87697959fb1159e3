// Pfadkunde's maze run as the benchmark makes it: chosen, the slider at 0, started with its button,
// every gate opened the moment it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class TfrmPfadkunde;

namespace bench {

// The steps of a maze run: 108 marks, 108 clearings and the finish symbol, each with its pause.
inline constexpr int mazeSteps = 217;
inline constexpr int mazeExits = 4;

struct MazeRun
{
    double wallMs;
    int pauses;
    std::int64_t startNs; // when "Start" was clicked, on nowNs()
};

// Empty when the run did not go as the program promises. With the box "Eigene Suche verwenden"
// ticked, "Start" runs the student's file instead of the built-in search.
std::optional<MazeRun> runMaze(TfrmPfadkunde &window, bool onBenchClock);
std::vector<MazeRun> repeatMaze(TfrmPfadkunde &window, bool onBenchClock, int runs);
std::vector<double> wallTimes(const std::vector<MazeRun> &runs);

} // namespace bench
