// What a run of the tutorial demo does beside its board: the live run shows each cell, pauses,
// plays its sounds and waits at the gate; the run ahead of it only tells its traces.
#pragma once

#include "pfadkunde/uDefin.h"

#include <QString>

#include <cstdint>

class RunEffects
{
public:
    // The board holds Kind at (Row, Col) now.
    virtual void ShowCell(std::int32_t Row, std::int32_t Col, CellKind Kind) = 0;
    virtual void PauseFor(std::int32_t Ms) = 0;
    virtual void WaitAtGate(const QString &Message, const QString &Sound) = 0;

protected:
    ~RunEffects() = default;
};
