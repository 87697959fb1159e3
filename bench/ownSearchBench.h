// The rows of an own search in Pfadkunde: the shipped model solution run from the tab "Eigene
// Suche" as a student runs it, its first start, the memory Python adds, and its runs beside the
// built-in search's.
#pragma once

class TfrmPfadkunde;

namespace bench {

// Loads the model solution into the tab and makes the first own search of the process: from
// "Start" to its first step, the memory Python adds, and whether Python was loaded before.
void reportOwnSearchFirstRun(TfrmPfadkunde &window);
// The model solution and the built-in search at pause 0, taking turns, `runs` of each.
void reportOwnSearchBesideBuiltIn(TfrmPfadkunde &window, int runs);

} // namespace bench
