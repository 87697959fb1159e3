// The timeline of "Ablauf": the step shown of all so far, a slider over them, the buttons that
// move through the record, and replaying a finished run.
#pragma once

#include "runview/model/lookBack.h"
#include "runview/model/runModel.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QSlider;
class QToolButton;

namespace runview {

class LiveLabel;

class Timeline : public QWidget
{
    Q_OBJECT
public:
    Timeline(RunModel &model, LookBack &lookBack, QWidget *parent = nullptr);

    // Shows the record's length and the step on view.
    void refresh();
    // The pause between the steps of a replay, in milliseconds; the program's pause by default.
    void setReplayPause(std::function<std::int32_t()> pause) { m_replayPause = std::move(pause); }

    // What the user does, by button, key or slider.
    void moveTo(std::size_t step);
    void back();
    void forward();
    void toFirst();
    void toPresent();
    void previousStop();
    void nextStop();
    void playOrHold();
    // A step of the live run, told once it is taken.
    void stepLive();
    bool playing() const { return m_playing; }
    void stopReplay() { stopPlaying(); }

    // "Schritt 212 von 640: Suche(5, 9) versucht links", as screen readers are told it.
    QString stepLine() const;

protected:
    void hideEvent(QHideEvent *event) override;

signals:
    // The step on view has changed: the window shows it.
    void moved();

private:
    QToolButton *makeButton(const QString &name, int icon, const QKeySequence &key);
    QAction *makeStopAction(const QString &name, const QKeySequence &key);
    void shown(bool tell);
    QString presentText() const;
    void showSlider();
    void showStepLabel(std::size_t shown, std::size_t last);
    void playNext();
    void stopPlaying();

    RunModel &m_model;
    LookBack &m_lookBack;
    std::function<std::int32_t()> m_replayPause;
    QTimer m_play;
    QTimer m_sliderLater;
    std::uint32_t m_sliderShownAt = 0;
    bool m_playing = false;
    bool m_playShown = false;
    bool m_toldHeld = false;
    bool m_tellStep = false;
    std::size_t m_tellStepAfter = 0;
    int m_labelDigits = 0;
    LiveLabel *m_label;
    QSlider *m_slider;
    QToolButton *m_first;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_present;
    QToolButton *m_playButton;
    QAction *m_previousStop;
    QAction *m_nextStop;
};

} // namespace runview
