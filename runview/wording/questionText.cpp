// The questions' wording; every reason names what the test of the search's code found.
#include "runview/wording/questionText.h"

#include "runview/wording/runWording.h"

namespace runview {

namespace {

// Joins the parts as German lists them: a, b, c become "a, b und c". Fewer than two parts leave
// early, because last() needs a list that is not empty; no parts give an empty text.
QString inWords(const QStringList &parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ")
        + parts.last();
}

// Each phrase starts with the direction's word and has no full stop, so that nextCellReason can
// string several together. Only the wording for an exit depends on the search; a finding without a
// case of its own reads as free.
QString neighbourFound(Search search, Direction direction, Found found)
{
    const QString where = directionWord(direction);
    switch (found) {
    case Found::wall:
        return where + QStringLiteral(" ist eine Mauer");
    case Found::trail:
        return where + QStringLiteral(" liegt schon die Spur");
    case Found::entered:
        return where + QStringLiteral(" war die Suche schon");
    case Found::exit:
        return where
            + (search == Search::tileWalk
                   ? QStringLiteral(" ist der Ausgang, den sie nicht markiert")
                   : QStringLiteral(" ist ein Ausgang, den sie nicht markiert"));
    default:
        return where + QStringLiteral(" ist frei");
    }
}

// The answer is used as an index into directionOrder, so it has to stand for a direction. With a
// wall found below and left as the answer, the line reads "unten ist eine Mauer, also geht es nach
// links"; with nothing tried before, the reason is that the answer is the first direction of all.
QString nextCellReason(const Question &q)
{
    const Direction answer = directionOrder[q.answer];
    const QString to = QStringLiteral("nach ") + directionWord(answer);
    if (q.tried.empty())
        return directionWord(answer) + QStringLiteral(" ist frei, und die Suche versucht ")
            + directionWord(answer) + QStringLiteral(" zuerst, also geht es ") + to;
    QStringList parts;
    for (const Question::Tried &t : q.tried)
        parts << neighbourFound(q.search, directionOrder[t.option], t.found);
    return inWords(parts) + QStringLiteral(", also geht es ") + to;
}

QString nextExitReason(const Question &q)
{
    // No call to go back to means that the search unwinds completely without another exit, and the
    // answer's number is not used.
    if (!q.backTo)
        return QStringLiteral("Die Suche geht bis zum Anfang zurück und findet auf dem Weg keinen "
                              "Ausgang mehr");
    // The arg with two texts fills %1 and %2 in one pass, which leaves %3 for the number. Answers
    // count from 0 and exits from 1, so answer 2 is shown as "Ausgang 3".
    return QStringLiteral(
               "Die Suche geht zurück bis %1, versucht dort %2 und erreicht so Ausgang %3")
        .arg(callName(q.search, *q.backTo), directionWord(q.onward))
        .arg(q.answer + 1);
}

QString queenColumnReason(const Question &q)
{
    const int column = q.answer + 1;
    // Columns are tried in rising order, so an answer without earlier tries can only be the first
    // column; the text names it outright.
    if (q.tried.empty())
        return QStringLiteral("Spalte 1 ist frei, und die Suche versucht die Spalten von 1 an");
    QStringList taken, diagonal;
    // Whatever was not found to be a taken column counts as a diagonal. If option 0 was taken,
    // options 1 and 2 lay on diagonals and the answer is 3, the line becomes "Spalte 1 ist besetzt
    // und Spalte 2 und 3 liegen auf der Diagonale einer Dame, also Spalte 4, die erste freie".
    for (const Question::Tried &t : q.tried)
        (t.found == Found::column ? taken : diagonal) << QString::number(t.option + 1);
    QStringList parts;
    if (!taken.isEmpty())
        parts << QStringLiteral("Spalte %1 %2 besetzt")
                     .arg(inWords(taken),
                          taken.size() > 1 ? QStringLiteral("sind") : QStringLiteral("ist"));
    if (!diagonal.isEmpty())
        parts << QStringLiteral("Spalte %1 %2 auf der Diagonale einer Dame")
                     .arg(inWords(diagonal),
                          diagonal.size() > 1 ? QStringLiteral("liegen") : QStringLiteral("liegt"));
    return inWords(parts) + QStringLiteral(", also Spalte %1, die erste freie").arg(column);
}

} // namespace

QString questionText(const Question &question)
{
    switch (question.kind) {
    case Question::nextExit:
        return QStringLiteral("Welchen Ausgang erreicht die Suche als Nächstes?");
    case Question::queenColumn:
        return QStringLiteral("In welche Spalte setzt die Suche die Dame in Zeile %1?")
            .arg(question.at.row);
    case Question::nextCell:
        break;
    }
    return QStringLiteral("Welches Feld markiert die Suche als Nächstes?");
}

// The place in the list is the option's number, which the reasons above turn into an exit or a
// column by adding 1. The order must therefore stay as it is, with the option for going back or
// finding no more at the end.
QStringList optionTexts(const Question &question)
{
    QStringList texts;
    switch (question.kind) {
    case Question::nextCell:
        for (const Direction direction : directionOrder)
            texts << directionWord(direction);
        texts << QStringLiteral("keines – sie geht zurück");
        break;
    case Question::nextExit:
        // The count of options includes the closing one: with 4 options the loop writes exits 1 to
        // 3, and "keinen mehr" is the fourth.
        for (int i = 1; i < question.options; ++i)
            texts << QStringLiteral("Ausgang %1").arg(i);
        texts << QStringLiteral("keinen mehr");
        break;
    case Question::queenColumn:
        for (int i = 1; i < question.options; ++i)
            texts << QStringLiteral("Spalte %1").arg(i);
        texts << QStringLiteral("in keine – sie geht zurück");
        break;
    }
    return texts;
}

// The result has one entry per option in the same order, so a letter that is not unique becomes a
// null character instead of being dropped. Exits 1 and 2 both start with "a" and get none, while
// "keinen mehr" keeps its "k".
QList<QChar> optionLetters(const Question &question)
{
    const QStringList texts = optionTexts(question);
    QList<QChar> letters;
    for (const QString &text : texts) {
        // Reading the first character needs a text that is not empty, so a direction without a
        // word must not be among the options.
        const QChar first = text.at(0).toLower();
        const auto same = std::count_if(texts.begin(), texts.end(), [&](const QString &other) {
            return other.at(0).toLower() == first;
        });
        // The count includes the text itself, so 1 means that no other option starts with this
        // letter.
        letters << (same == 1 ? first : QChar());
    }
    return letters;
}

QString verdictText(bool right)
{
    return right ? QStringLiteral("Richtig.") : QStringLiteral("Nicht ganz.");
}

// Picks the reason by the question's kind. The reasons come without a closing full stop, unlike
// the verdict.
QString reasonText(const Question &question)
{
    switch (question.kind) {
    case Question::nextExit:
        return nextExitReason(question);
    case Question::queenColumn:
        return queenColumnReason(question);
    case Question::nextCell:
        break;
    }
    return nextCellReason(question);
}

QString scoreText(int right, int asked)
{
    return QStringLiteral("%1 von %2 richtig").arg(right).arg(asked);
}

} // namespace runview
