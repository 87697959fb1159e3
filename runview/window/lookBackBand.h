// The band over the program's board while "Ablauf" shows an earlier step: "Rückblick: Schritt 209
// von 655 …", so that no one takes the past on the board for the present. Hidden at the present.
#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

namespace runview {

class LookBackBand : public QLabel
{
    Q_OBJECT
public:
    // Lies across the top of `board`, in the board's parent; `text` is the step shown, or empty
    // at the present.
    LookBackBand(QWidget *board, std::function<QString()> text);

    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_board;
    std::function<QString()> m_text;
};

} // namespace runview
