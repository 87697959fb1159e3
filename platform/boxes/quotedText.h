// User text as a message quotes it: short enough for a box, every character visible.
#pragma once

#include <QString>

namespace platform {

// Enough for a file name or a version; a longer text would stretch its box across the screen.
constexpr int mostQuotedCharacters = 40;
// A path names a folder and a file, and may stay a little longer.
constexpr int mostQuotedPathCharacters = 80;

// `text` with its middle cut out and marked "…" where it is longer than `most` characters, so
// that its start and end (a file's extension) stay; control characters, which a box would show as
// nothing or as a line break, become "�".
inline QString quotedText(const QString &text, int most = mostQuotedCharacters)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    if (shown.size() <= most)
        return shown;
    qsizetype head = (most - 1) / 2;
    qsizetype tail = most - 1 - head;
    // A cut between the two halves of a surrogate pair would leave half a character.
    if (head > 0 && shown.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && shown.at(shown.size() - tail).isLowSurrogate())
        --tail;
    return shown.left(head) + QChar(0x2026) + shown.right(tail);
}

} // namespace platform
