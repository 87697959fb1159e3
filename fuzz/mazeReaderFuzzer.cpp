// Feeds arbitrary bytes to Pfadkunde's maze reader; what it accepts must have exactly one start
// and read back the same after writing.
#include "pfadkunde/mazeFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const MazeReading reading = ReadMazeFile(bytes);
    if (!reading.Ok) {
        if (reading.Error.Message().isEmpty())
            std::abort();
        return 0;
    }
    int starts = 0;
    for (const auto &row : reading.Layout) {
        for (const CellKind kind : row) {
            if (kind == ckStart)
                ++starts;
            else if (kind != ckFree && kind != ckWall && kind != ckExit)
                std::abort();
        }
    }
    const MazeReading again = ReadMazeFile(WriteMazeFile(reading.Layout));
    if (starts != 1 || !again.Ok || again.Layout != reading.Layout)
        std::abort();
    return 0;
}
