// The live run's events, as its model recorded them, beside those the run ahead recorded for the
// questions when the run began: the same recursion run twice must tell the same.
#pragma once

#include "runview/model/predictions.h"
#include "runview/model/runModel.h"

#include <string>
#include <vector>

namespace liveAndAhead {

inline std::string written(const runview::Event &event)
{
    static const char *const kinds[]
        = {"call", "leave", "cell", "queen", "tried", "pause", "beginStop", "endStop", "end"};
    return std::string(kinds[event.kind]) + " " + std::to_string(event.row) + ","
        + std::to_string(event.col) + " " + std::to_string(event.value);
}

inline std::vector<std::string> live(const runview::RunModel &model)
{
    std::vector<std::string> events;
    model.record().forEachEvent([&](const runview::Event &e) { events.push_back(written(e)); });
    return events;
}

inline std::vector<std::string> ahead(const runview::Predictions &predictions)
{
    std::vector<std::string> events;
    for (const runview::Event &e : predictions.ahead().events())
        events.push_back(written(e));
    return events;
}

} // namespace liveAndAhead
