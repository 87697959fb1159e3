// Turning the model's state into the lines the window shows and screen readers speak.
#include "runWording.h"

namespace runview {

// Builds German text from a RunModel without changing it: callText describes one open call by its
// index, and phaseText describes the run as a whole. Both choose their words by the kind of search
// first, then by the phase and the details the model holds.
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

QString callText(const RunModel &model, std::size_t index)
{
    const OpenCall &call = model.openCalls()[index];
    const bool innermost = index + 1 == model.openCalls().size();
    const Search search = model.search();
    if (search == Search::queens)
        return QStringLiteral("Versuche(%1): Spalte %2")
            .arg(call.cell.row)
            .arg(model.queenColumn(call.cell.row));
    // The maze names its cells row first, the other search column first: row 8, column 6 reads
    // "Suche(8, 6)" in the maze and "Suche(6, 8)" in the tile walk.
    const bool rowFirst = search == Search::maze;
    const QString name = QStringLiteral("Suche(%1, %2): ")
                             .arg(rowFirst ? call.cell.row : call.cell.col)
                             .arg(rowFirst ? call.cell.col : call.cell.row);
    // An outer call is still inside the call it made, so the direction it is trying tells where it
    // stands.
    if (!innermost)
        return name + directionWord(call.trying);
    // Tested before callsMade, so that a call at an exit that has made no calls does not read as
    // just marked.
    if (model.phase() == Phase::stop)
        return name + QStringLiteral("Ausgang erreicht");
    if (call.callsMade == 0)
        return name + QStringLiteral("markiert, Pause");
    return name + QStringLiteral("alle vier versucht, wieder frei, Pause");
}

QString phaseText(const RunModel &model)
{
    const Search search = model.search();
    switch (model.phase()) {
    case Phase::noRun:
        return QStringLiteral("Noch kein Lauf. Hier erscheint der nächste, sobald er beginnt.");
    case Phase::running:
        return QStringLiteral("Der Lauf arbeitet.");
    case Phase::pause: {
        const QString wait = model.waitingForStep()
            ? QStringLiteral(" – wartet auf »Nächster Schritt«")
            : QString();
        // The code line the run stands on tells the pauses apart; a line that is neither of these
        // two counts as the closing pause.
        const SearchCode &code = codeOf(search);
        if (model.codeLine() == code.markPause)
            return QStringLiteral("Pause nach dem Markieren") + wait;
        if (model.codeLine() == code.clearPause)
            return QStringLiteral("Pause nach dem Zurückgehen") + wait;
        return QStringLiteral("Pause am Schluss: die Suche ist fertig") + wait;
    }
    case Phase::stop:
        if (search == Search::queens)
            return QStringLiteral("Lösung %1: wartet am Tor").arg(model.counters().stops);
        if (search == Search::tileWalk)
            return QStringLiteral("Halt am Ausgang: wartet auf »Weiter«");
        return QStringLiteral("Halt am Ausgang: wartet am Tor");
    case Phase::finished:
        return QStringLiteral("Lauf beendet. Die Zahlen gelten bis zum nächsten Lauf.");
    }
    return {};
}

} // namespace runview
