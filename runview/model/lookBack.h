// Looking at an earlier step of the record: the state shown, and the program's board painted as
// it was at that step and as it is again at the present. No window.
#pragma once

#include "runview/model/runModel.h"

#include <functional>

namespace runview {

class LookBack
{
public:
    explicit LookBack(RunModel &model);
    ~LookBack();
    LookBack(const LookBack &) = delete;
    LookBack &operator=(const LookBack &) = delete;

    // Shows one cell of the program's board with a code of the record, without changing what
    // the program's run reads there.
    using CellPainter = std::function<void(std::int32_t row, std::int32_t col, std::uint8_t code)>;
    // What a cell shows now. A program that paints its board also outside a run (a new
    // demonstration chosen while the past is on view) gives it, so that no cell is left as the
    // look back believes it to be.
    using CellReader = std::function<std::uint8_t(std::int32_t row, std::int32_t col)>;
    void setCellPainter(CellPainter painter, CellReader reader = {})
    {
        m_paint = std::move(painter);
        m_read = std::move(reader);
    }

    // True while an earlier step is shown; the run, if one is going on, is held meanwhile.
    bool active() const { return m_active; }
    // The step shown: the one looked at, or the record's last at the present.
    std::size_t shownStep() const;
    // The state shown: that of the step looked at, or the live one.
    const RunState &shown() const { return m_active ? m_past : m_model.state(); }

    // Shows a step of the record; a step at or after the last is the present.
    void moveTo(std::size_t step);
    void toPresent();

private:
    void paintBoard(const Board &board);

    RunModel &m_model;
    CellPainter m_paint;
    CellReader m_read;
    bool m_active = false;
    std::size_t m_step = 0;
    RunState m_past;
    // What the program's board shows while the past is on view.
    Board m_painted;
};

} // namespace runview
