// Turning a run's state into the lines the window shows and screen readers speak.
#include "runview/wording/runWording.h"

namespace runview {

QString titleOf(Search search)
{
    switch (search) {
    case Search::tileWalk:
        return QStringLiteral("Suche im Labyrinth aus Kacheln");
    case Search::queens:
        return QStringLiteral("Problem der Damen");
    case Search::maze:
        break;
    }
    return QStringLiteral("Wege aus dem Torvelin");
}

// Direction::none gives an empty text, which callers append as it is.
QString directionWord(Direction direction)
{
    switch (direction) {
    case Direction::right:
        return QStringLiteral("rechts");
    case Direction::down:
        return QStringLiteral("unten");
    case Direction::left:
        return QStringLiteral("links");
    case Direction::up:
        return QStringLiteral("oben");
    case Direction::none:
        break;
    }
    return {};
}

// Names a call with its arguments in the order the search's code takes them. For row 5 and column
// 9 the maze gives "Suche(5, 9)" and the tile walk "Suche(9, 5)"; the queens' call has only its
// row.
QString callName(Search search, Cell cell)
{
    if (search == Search::queens)
        return QStringLiteral("Versuche(%1)").arg(cell.row);
    const bool rowFirst = search == Search::maze;
    return QStringLiteral("Suche(%1, %2)")
        .arg(rowFirst ? cell.row : cell.col)
        .arg(rowFirst ? cell.col : cell.row);
}

// Describes one open call; the index must lie within state.calls, whose last entry is the
// innermost. The order of the tests matters, as each later line relies on the earlier cases being
// gone.
QString callText(const RunState &state, std::size_t index, const std::string *ownName)
{
    const OpenCall &call = state.calls[index];
    const bool innermost = index + 1 == state.calls.size();
    const QString name
        = ownName ? QString::fromStdString(*ownName) : callName(state.search, call.cell);
    // Decided before the phase is looked at: a queens' call shows its column whether it is
    // innermost or not.
    if (state.search == Search::queens)
        return name + QStringLiteral(": Spalte %1").arg(state.queens.columnOf(call.cell.row));
    // An outer call is waiting for the call it made, so the direction it is trying says all about
    // it.
    if (!innermost)
        return name + QStringLiteral(": ") + directionWord(call.trying);
    if (state.phase == Phase::stop)
        return name + QStringLiteral(": Ausgang erreicht");
    // Seen only in a step of the past: the call has begun and tests its cell.
    if (state.phase == Phase::running && call.callsMade == 0 && !call.marked)
        return name + QStringLiteral(": prüft das Feld");
    // A call that has made no calls yet is at its pause after marking; one that has made some is
    // taken to be done with all four directions.
    if (call.callsMade == 0)
        return name + QStringLiteral(": markiert, Pause");
    return name + QStringLiteral(": alle vier versucht, wieder frei, Pause");
}

QString phaseText(const RunState &state, bool waitingForStep)
{
    switch (state.phase) {
    case Phase::noRun:
        return QStringLiteral("Noch kein Lauf. Hier erscheint der nächste, sobald er beginnt.");
    case Phase::running:
        return QStringLiteral("Der Lauf arbeitet.");
    case Phase::pause: {
        const QString wait
            = waitingForStep ? QStringLiteral(" – wartet auf »Nächster Schritt«") : QString();
        // The line numbers in this code are compared with state.line below, and they fit only the
        // search's own listing.
        const SearchCode &code = codeOf(state.search);
        // The student's lines are not the search's: the innermost call tells the pause.
        if (state.own && !state.calls.empty())
            return (state.calls.back().marked ? QStringLiteral("Pause nach dem Markieren")
                                              : QStringLiteral("Pause nach dem Zurückgehen"))
                + wait;
        // With no call left open, the pause can only be the one at the end.
        if (state.own)
            return QStringLiteral("Pause am Schluss: die Suche ist fertig") + wait;
        if (state.line == code.markPause)
            return QStringLiteral("Pause nach dem Markieren") + wait;
        if (state.line == code.clearPause)
            return QStringLiteral("Pause nach dem Zurückgehen") + wait;
        // A pause at neither of the two known lines is the closing one.
        return QStringLiteral("Pause am Schluss: die Suche ist fertig") + wait;
    }
    case Phase::stop:
        // The count of stops serves as the solution's number: at the third stop the line reads
        // "Lösung 3: wartet am Tor".
        if (state.search == Search::queens)
            return QStringLiteral("Lösung %1: wartet am Tor").arg(state.counters.stops);
        if (state.search == Search::tileWalk)
            return QStringLiteral("Halt am Ausgang: wartet auf »Weiter«");
        return QStringLiteral("Halt am Ausgang: wartet am Tor");
    case Phase::finished:
        return QStringLiteral("Lauf beendet. Die Zahlen gelten bis zum nächsten Lauf.");
    }
    return {};
}

// In the running phase the step itself says more than "Der Lauf arbeitet.", which remains the
// fallback for steps without words. The full stop is added here because stepText leaves it out. A
// past step is never told as waiting for the next click.
QString pastPhaseText(const RunState &state, const Event &step, const OwnCallNames &own)
{
    if (state.phase == Phase::running) {
        const QString did = stepText(state, step, own);
        if (!did.isEmpty())
            return did + QLatin1Char('.');
    }
    return phaseText(state, false);
}

// Expects the state as it is after the step: a call just begun is already the last of the open
// calls, and its caller is the one before it.
QString stepText(const RunState &state, const Event &step, const OwnCallNames &own)
{
    const auto &calls = state.calls;
    // The innermost open call at `cell` by the name its code gives it.
    const auto nameAt = [&](Cell cell) {
        // Going from the back finds the innermost call if several are open at the same cell. A
        // missing name function, a null name or a cell without an open call all lead to the
        // search's usual name.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->cell == cell) {
                const std::string *text = own ? own(*call) : nullptr;
                return text ? QString::fromStdString(*text) : callName(state.search, cell);
            }
        }
        return callName(state.search, cell);
    };
    switch (step.kind) {
    case Event::call:
        // The first call has no caller to speak of, and reading the entry before the last would go
        // out of range.
        if (calls.size() < 2)
            return nameAt(step.where()) + QStringLiteral(" beginnt");
        if (state.search == Search::queens) {
            // The caller has placed its queen before calling on, so its column can be read from
            // the board: "Versuche(2): Dame in Spalte 4, weiter mit Versuche(3)".
            const Cell caller = calls[calls.size() - 2].cell;
            return nameAt(caller)
                + QStringLiteral(": Dame in Spalte %1, weiter mit ")
                      .arg(state.queens.columnOf(caller.row))
                + nameAt(step.where());
        }
        return nameAt(calls[calls.size() - 2].cell) + QStringLiteral(" versucht ")
            + directionWord(calls[calls.size() - 2].trying);
    case Event::tried:
        // The column is filled into the chosen text before the name is put in front, so a percent
        // sign in a name of the student's own is not taken for a marker.
        return nameAt(step.where())
            + (step.value ? QStringLiteral(": Spalte %1 bedroht")
                          : QStringLiteral(": Spalte %1 frei"))
                  .arg(step.col);
    case Event::pause:
        // Must come before the use of back(), which needs an open call; the closing pause has
        // none.
        if (calls.empty())
            return QStringLiteral("Pause am Schluss");
        return nameAt(calls.back().cell)
            + (calls.back().marked ? QStringLiteral(" markiert, Pause")
                                   : QStringLiteral(" wieder frei, Pause"));
    case Event::beginStop:
        if (state.search == Search::queens)
            return QStringLiteral("Lösung %1").arg(state.counters.stops);
        return calls.empty()
            ? QStringLiteral("Ausgang erreicht")
            : nameAt(calls.back().cell) + QStringLiteral(" erreicht einen Ausgang");
    case Event::end:
        return QStringLiteral("Lauf beendet");
    // Other kinds of step have no words. pastPhaseText relies on the empty text to fall back to
    // the phase.
    default:
        break;
    }
    return {};
}

} // namespace runview
