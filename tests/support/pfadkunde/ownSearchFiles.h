// The files and the tab of the tests of an own search: the tab as the run sees it, and the
// searches shipped with the program.
#pragma once

#include "pfadkunde/ownSearchSource.h"

#include <QFile>
#include <QString>

namespace ownSearchFiles {

// The tab "Eigene Suche" as the run sees it: the file's text, the box, the problem shown.
class FakeSource : public OwnSearchSource
{
public:
    bool InUse() const override { return inUse; }
    QString Source() const override { return text; }
    void ShowProblem(int Line, int Column, const QString &Message) override
    {
        line = Line;
        column = Column;
        message = Message;
    }
    void ClearProblem() override
    {
        line = column = -1;
        message.clear();
    }

    bool inUse = true;
    QString text;
    int line = -1;
    int column = -1;
    QString message;
};

// A search shipped beside the program in "Suchen", as the tab's examples load it; empty when it
// cannot be read.
inline QString shipped(const char *name)
{
    QFile file(QStringLiteral(PFADKUNDE_SEARCHES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QString mazeModel()
{
    return shipped("musterloesung.py");
}

// The model solution written another way: a loop over the four directions.
inline QString mazeLoop()
{
    return shipped("vier-richtungen.py");
}

inline QString queensModel()
{
    return shipped("damen-musterloesung.py");
}

// The line (from 1) of `file` that reads `text`, or 0 where none does.
inline int lineOf(const QString &file, const QString &text)
{
    return int(file.split(QLatin1Char('\n')).indexOf(text)) + 1;
}

} // namespace ownSearchFiles
