// An installed outline font registered once more under another family name, for the duration of
// a test.
#pragma once

#include <QString>

class RenamedFont
{
public:
    // Reads the TrueType file `path` and registers a copy whose name table says `family`.
    RenamedFont(const QString &path, const QString &family);
    ~RenamedFont();
    RenamedFont(const RenamedFont &) = delete;
    RenamedFont &operator=(const RenamedFont &) = delete;

    // The families the font database found in the copy; empty if it was refused.
    QStringList families() const;

private:
    int m_id = -1;
};
