// The German words of the window "Ablauf" for what the model holds.
#pragma once

#include "runview/model/runRecord.h"
#include "runview/model/runState.h"

#include <QString>

#include <functional>
#include <string>

namespace runview {

// "rechts", "unten", "links", "oben"; empty for none.
// How the window names a search's run: "Wege aus dem Torvelin", "Problem der Damen".
QString titleOf(Search search);

QString directionWord(Direction direction);

// A call by its name and cell: "Suche(6, 8)", "Versuche(3)". The maze names the row first,
// the tile walk the column.
QString callName(Search search, Cell cell);

// One line of the open calls: "Suche(6, 8): rechts", "Versuche(3): Spalte 5". `ownName` names a
// call of the student's own code as the code wrote it, "suche(6, 8)".
QString callText(const RunState &state, std::size_t index, const std::string *ownName = nullptr);

// Where the run stands: "Pause nach dem Markieren", "Halt am Ausgang: wartet am Tor".
QString phaseText(const RunState &state, bool waitingForStep);

// How the student's own code wrote an open call ("suche(6, 8)"), or nullptr for the search's name.
using OwnCallNames = std::function<const std::string *(const OpenCall &call)>;

// Where the run stood at a step of the past, `step` being that step: what the step did while the
// run worked ("Suche(5, 9) versucht links."), else as phaseText says.
QString pastPhaseText(const RunState &state, const Event &step, const OwnCallNames &own = {});

// What a step of the record did, as screen readers speak it after "Schritt k von n: ":
// "Suche(5, 9) versucht links", "Versuche(2): Spalte 3 bedroht". `state` is the state just
// after the step; `own` names the calls of a student's code as it wrote them.
QString stepText(const RunState &state, const Event &step, const OwnCallNames &own = {});

} // namespace runview
