// What the run of an own search asks of the tab "Eigene Suche": whether to use it, the student's
// file, and where to show what went wrong. The tab is one side, the run the other.
#pragma once

#include <QString>

class OwnSearchSource
{
public:
    // The check box "Eigene Suche verwenden" is ticked: "Start" runs the student's file.
    virtual bool InUse() const = 0;
    // The text in the editor, as it stands (saved or not).
    virtual QString Source() const = 0;
    // Marks the line (from 1; column 0 where none) in the editor and shows the German message.
    virtual void ShowProblem(int Line, int Column, const QString &Message) = 0;
    virtual void ClearProblem() = 0;

protected:
    ~OwnSearchSource() = default;
};
