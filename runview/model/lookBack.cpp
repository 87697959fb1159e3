// Moving through the record and painting only the cells that differ from what is shown.
#include "runview/model/lookBack.h"

namespace runview {

LookBack::LookBack(RunModel &model) : m_model(model)
{
    // The model keeps a pointer to this object in the function, so the destructor has to take it
    // away and the model must outlive it.
    m_model.leavePast = [this] { toPresent(); };
}

LookBack::~LookBack()
{
    m_model.leavePast = nullptr;
}

std::size_t LookBack::shownStep() const
{
    return m_active ? m_step : m_model.record().lastStep();
}

void LookBack::moveTo(std::size_t step)
{
    const RunRecord &record = m_model.record();
    if (!record.hasSteps() || step >= record.lastStep()) {
        toPresent();
        return;
    }
    // Steps before the record's first show the first.
    step = std::max(step, record.firstStep());
    // Without a reader the live board is taken as what is painted, but only on leaving the
    // present; between two past steps `m_painted` is already right.
    if (!m_active && !m_read)
        m_painted = m_model.state().board;
    m_active = true;
    m_step = step;
    m_past = record.stateAt(step);
    paintBoard(m_past.board);
    m_model.setLookingBack(true);
}

void LookBack::toPresent()
{
    if (!m_active)
        return;
    m_active = false;
    paintBoard(m_model.state().board);
    m_model.setLookingBack(false);
}

void LookBack::paintBoard(const Board &board)
{
    // Without a reader, boards of different size cannot be compared cell by cell, so nothing is
    // painted.
    if (!m_read && (board.rows != m_painted.rows || board.cols != m_painted.cols))
        return;
    m_painted.rows = board.rows;
    m_painted.cols = board.cols;
    m_painted.cells.resize(board.cells.size());
    for (std::int32_t row = 0; row < board.rows; ++row) {
        for (std::int32_t col = 0; col < board.cols; ++col) {
            const std::size_t i = std::size_t(row * board.cols + col);
            // Read before the next line overwrites `m_painted`, or no cell would seem to differ.
            const std::uint8_t shown = m_read ? m_read(row, col) : m_painted.cells[i];
            m_painted.cells[i] = board.cells[i];
            if (board.cells[i] != shown && m_paint)
                m_paint(row, col, board.cells[i]);
        }
    }
}

} // namespace runview
