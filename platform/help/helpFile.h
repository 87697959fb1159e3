// Reading a help file with care: every way it can be unfit comes back as a German sentence.
#pragma once

#include <QString>

namespace platform {

// A help file is a few dozen kilobytes. Files beyond this are refused without being read whole,
// and so are local resources the page names.
constexpr qint64 maxHelpFileSize = 256 * 1024;

struct HelpText
{
    QString html;
    // Empty when the file can be shown; else what is wrong with it, for the user.
    QString problem;
};

// Reads `fileName` as given (relative to the working directory). The text must be UTF-8 HTML of a
// shape the viewer lays out in a moment; anything else is reported, never shown.
HelpText readHelpFile(const QString &fileName);

} // namespace platform
