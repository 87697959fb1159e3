// Reading the answers off the look ahead: the next mark, the next stop, the next placed queen.
#include "runview/model/question.h"

#include <algorithm>

namespace runview {

namespace {

Question make(Question::Kind kind, Search search, Cell at, int options, int answer)
{
    Question question;
    question.kind = kind;
    question.search = search;
    question.at = at;
    question.options = options;
    question.answer = answer;
    return question;
}

} // namespace

std::optional<Question> nextCellQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, Cell cell)
{
    const std::vector<FutureStep> &steps = future.steps();
    struct Neighbour
    {
        Found found;
        bool openNow;
    };
    std::vector<Neighbour> neighbours;
    // A neighbour that a walk leaves entered may have been entered after this moment, by the
    // branch of an earlier neighbour: it was open when the question was asked.
    std::vector<Cell> markedSince;
    std::optional<int> answer;
    int depth = 0;
    bool ended = false;
    for (std::size_t i = at + 1; i < steps.size() && !ended; ++i) {
        const FutureStep &step = steps[i];
        switch (step.kind) {
        case FutureStep::call:
            if (depth == 0) {
                const bool marked = std::find(markedSince.begin(), markedSince.end(), step.cell)
                    != markedSince.end();
                neighbours.push_back({step.found, step.found == Found::free || marked});
            }
            ++depth;
            break;
        case FutureStep::leave:
            ended = --depth < 0;
            break;
        case FutureStep::pause:
            if (steps[i - 1].kind == FutureStep::call) {
                markedSince.push_back(steps[i - 1].cell);
                if (!answer && depth == 1)
                    answer = int(neighbours.size()) - 1;
            }
            break;
        case FutureStep::stop:
        case FutureStep::tried:
            break;
        }
    }
    const auto open = std::count_if(neighbours.begin(), neighbours.end(),
                                    [](const Neighbour &n) { return n.openNow; });
    // With one open neighbour or none, the next cell is forced; without every neighbour known the
    // question could be one.
    if (open < 2 || !answer || (!ended && !complete && neighbours.size() < 4))
        return std::nullopt;
    Question question = make(Question::nextCell, search, cell, 5, *answer);
    for (int i = 0; i < *answer; ++i)
        question.tried.push_back({i, neighbours[std::size_t(i)].found});
    return question;
}

std::optional<Question> nextExitQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, const std::vector<OpenCall> &calls)
{
    const std::vector<Cell> &exits = future.exits;
    // Keys 1 to 5 reach four exits and "none".
    if (exits.empty() || exits.size() > 4 || calls.empty())
        return std::nullopt;
    const std::vector<FutureStep> &steps = future.steps();
    int depth = 0;
    int lowest = 0;
    std::optional<Cell> branch;
    for (std::size_t i = at + 1; i < steps.size(); ++i) {
        const FutureStep &step = steps[i];
        if (step.kind == FutureStep::call) {
            if (depth == lowest)
                branch = step.cell;
            ++depth;
        } else if (step.kind == FutureStep::leave) {
            if (--depth < lowest) {
                lowest = depth;
                branch.reset();
            }
        } else if (step.kind == FutureStep::stop) {
            const auto exit = std::find(exits.begin(), exits.end(), step.cell);
            const auto back = std::ptrdiff_t(calls.size()) - 1 + lowest;
            if (exit == exits.end() || back < 0 || !branch)
                return std::nullopt;
            Question question = make(Question::nextExit, search, calls.back().cell,
                                     int(exits.size()) + 1, int(exit - exits.begin()));
            question.backTo = calls[std::size_t(back)].cell;
            question.onward = directionTo(*question.backTo, *branch);
            return question;
        }
    }
    if (!complete)
        return std::nullopt;
    return make(Question::nextExit, search, calls.back().cell, int(exits.size()) + 1,
                int(exits.size()));
}

std::optional<Question> queenColumnQuestion(const FutureTrace &future, std::size_t at, int count,
                                            int row)
{
    const std::vector<FutureStep> &steps = future.steps();
    Question question = make(Question::queenColumn, Search::queens, {.row = row}, count + 1, count);
    int free = 0;
    int depth = 0;
    bool ended = false;
    for (std::size_t i = at + 1; i < steps.size() && !ended && free < 2; ++i) {
        const FutureStep &step = steps[i];
        if (step.kind == FutureStep::call)
            ++depth;
        else if (step.kind == FutureStep::leave)
            ended = --depth < 0;
        else if (step.kind == FutureStep::tried && depth == 0) {
            if (step.found == Found::free && free++ == 0)
                question.answer = step.cell.col - 1;
            else if (free == 0)
                question.tried.push_back({step.cell.col - 1, step.found});
        }
    }
    // One free column or none: the queen's place is forced.
    if (free < 2)
        return std::nullopt;
    return question;
}

} // namespace runview
