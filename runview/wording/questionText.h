// The German words of a question: what it asks, its options, their keys, and why the answer holds.
#pragma once

#include "runview/model/question.h"

#include <QString>
#include <QStringList>

namespace runview {

QString questionText(const Question &question);
QStringList optionTexts(const Question &question);
// The letter that chooses each option, or a null character where its first letter is not unique.
QList<QChar> optionLetters(const Question &question);
// "Richtig." or "Nicht ganz.", and one line drawn from the code.
QString verdictText(bool right);
QString reasonText(const Question &question);
// "3 von 4 richtig".
QString scoreText(int right, int asked);

} // namespace runview
