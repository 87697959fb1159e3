// A search of the student's own, written in Python in the tab "Eigene Suche": "Start" runs it in
// place of the built-in search, on the same board, with the same pauses, sounds and gates.
#pragma once

class MazeSearch;
class QueensSolver;
class TfrmPfadkunde;

namespace pyrunner {
class Runner;
} // namespace pyrunner

// Whether "Start" runs the student's file: the tab is there and its box is ticked.
bool OwnSearchInUse(const TfrmPfadkunde &Window);
// Checks the file and runs it in the demonstration chosen; a syntax error starts no run. The
// user may stop the run, and what went wrong is shown at the student's line.
void RunOwnSearch(TfrmPfadkunde &Window);

// The functions the file calls by name, each doing what the built-in search does at that line.
void DefineMazeFunctions(pyrunner::Runner &Runner, MazeSearch &Search);
void DefineQueensFunctions(pyrunner::Runner &Runner, QueensSolver &Solver);
