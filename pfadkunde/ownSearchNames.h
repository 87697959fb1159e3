// The names of the functions an own search calls: the run defines them, the editor colours them.
#pragma once

#include <array>

namespace OwnSearchNames {

// The maze's.
inline constexpr char Start[] = "start";
inline constexpr char Free[] = "frei";
inline constexpr char Exit[] = "ausgang";
inline constexpr char Mark[] = "markieren";
inline constexpr char Report[] = "melden";
inline constexpr char Clear[] = "loeschen";
// The queens'.
inline constexpr char Count[] = "N";
inline constexpr char Attacked[] = "bedroht";
inline constexpr char Place[] = "setzen";
inline constexpr char Remove[] = "entfernen";
inline constexpr char Solution[] = "loesung";

inline constexpr std::array All {Start, Free,     Exit,  Mark,   Report,  Clear,
                                 Count, Attacked, Place, Remove, Solution};

} // namespace OwnSearchNames
