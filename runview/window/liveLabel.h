// A line of "Ablauf" that changes as a run goes on, read by screen readers as it is now: its text
// is its name (or, for a counter, its value is its description), and its changes are told at a
// listener's pace.
#pragma once

#include <QLabel>

namespace runview {

class LiveLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Reads {
        // The name is the text shown, the description says which line it is ("Schritt").
        text,
        // The name says what is counted, the description is the value shown: a counter.
        value,
    };

    // `name` says which line it is, also while it shows nothing.
    LiveLabel(const QString &name, Reads reads, QWidget *parent);

    // Shows `text`; screen readers learn of it with the other changes of the moment.
    void showText(const QString &text);

    Reads reads() const { return m_reads; }

private:
    Reads m_reads;
};

} // namespace runview
