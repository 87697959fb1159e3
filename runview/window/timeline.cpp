// Moving through the record by slider, buttons and keys, and replaying a finished run.
#include "runview/window/timeline.h"

#include "platform/access/announcer.h"
#include "platform/access/quietChanges.h"
#include "platform/core/tick.h"
#include "platform/keys/windowKeys.h"
#include "runview/window/liveLabel.h"
#include "runview/wording/runWording.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace runview {

namespace {

// Without a pause of the program's own, a replay shows a step for as long as Kachelgang does.
constexpr std::int32_t defaultReplayPauseMs = 200;

// Where a replay waits: at the steps a live run lets the user see.
bool replayStopsAt(Search search, const Event &event)
{
    switch (event.kind) {
    case Event::pause:
    case Event::beginStop:
    case Event::end:
        return true;
    case Event::call:
        // The queens' run never pauses; each row it enters is its step.
        return search == Search::queens;
    default:
        return false;
    }
}

} // namespace

Timeline::Timeline(RunModel &model, LookBack &lookBack, QWidget *parent)
    : QWidget(parent),
      m_model(model),
      m_lookBack(lookBack),
      m_label(new LiveLabel(QStringLiteral("Schritt"), LiveLabel::Reads::text, this)),
      m_slider(new QSlider(Qt::Horizontal, this))
{
    m_slider->setAccessibleName(QStringLiteral("Zeitleiste"));
    m_slider->setMinimumWidth(60);
    // The window's keyboard starts on the slider, where the arrows move the timeline.
    setFocusProxy(m_slider);
    m_slider->setAccessibleDescription(
        QStringLiteral("Bild auf, Bild ab: voriger, nächster Halt; F6: zum Aufrufbaum"));
    m_first = makeButton(QStringLiteral("Zum Anfang"), QStyle::SP_MediaSkipBackward,
                         QKeySequence(Qt::Key_Home));
    m_back = makeButton(QStringLiteral("Zurück"), QStyle::SP_MediaSeekBackward,
                        QKeySequence(Qt::Key_Left));
    m_forward = makeButton(QStringLiteral("Vor"), QStyle::SP_MediaSeekForward,
                           QKeySequence(Qt::Key_Right));
    m_present = makeButton(QStringLiteral("Zur Gegenwart"), QStyle::SP_MediaSkipForward,
                           QKeySequence(Qt::Key_End));
    m_playButton = makeButton(QStringLiteral("Abspielen"), QStyle::SP_MediaPlay, {});
    m_previousStop = makeStopAction(QStringLiteral("Voriger Halt"), QKeySequence(Qt::Key_PageUp));
    m_nextStop = makeStopAction(QStringLiteral("Nächster Halt"), QKeySequence(Qt::Key_PageDown));

    connect(m_first, &QToolButton::clicked, this, &Timeline::toFirst);
    connect(m_back, &QToolButton::clicked, this, &Timeline::back);
    connect(m_forward, &QToolButton::clicked, this, &Timeline::forward);
    connect(m_present, &QToolButton::clicked, this, &Timeline::toPresent);
    connect(m_playButton, &QToolButton::clicked, this, &Timeline::playOrHold);
    connect(m_previousStop, &QAction::triggered, this, &Timeline::previousStop);
    connect(m_nextStop, &QAction::triggered, this, &Timeline::nextStop);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (std::size_t(value) != m_lookBack.shownStep())
            moveTo(std::size_t(value));
    });
    m_sliderLater.setSingleShot(true);
    connect(&m_sliderLater, &QTimer::timeout, this, &Timeline::showSlider);
    m_play.setSingleShot(true);
    connect(&m_play, &QTimer::timeout, this, &Timeline::playNext);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_label);
    row->addWidget(m_slider, 1);
    for (QToolButton *button : {m_first, m_back, m_forward, m_present, m_playButton})
        row->addWidget(button);
}

QToolButton *Timeline::makeButton(const QString &name, int icon, const QKeySequence &key)
{
    auto *button = new QToolButton(this);
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    button->setAccessibleName(name);
    button->setAutoRaise(false);
    if (key.isEmpty()) {
        button->setToolTip(name);
    } else {
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
        platform::bindKeys(button, {key});
    }
    return button;
}

QAction *Timeline::makeStopAction(const QString &name, const QKeySequence &key)
{
    auto *action = new QAction(name, this);
    platform::bindKeys(action, parentWidget() ? parentWidget()->window() : this, {key});
    return action;
}

void Timeline::refresh()
{
    const RunRecord &record = m_model.record();
    const std::size_t shown = m_lookBack.shownStep();
    const bool steps = record.hasSteps();
    showStepLabel(shown, record.lastStep());
    // The slider stays enabled over an empty record: enabling it as a run begins would be two
    // more changes for screen readers in its busiest second.
    showSlider();
    const bool before = steps && shown > record.firstStep();
    m_first->setEnabled(before);
    m_back->setEnabled(before);
    // Past the present, "Vor" is the next step of a run that waits for one.
    m_forward->setEnabled((m_lookBack.active() && shown < record.lastStep())
                          || (!m_lookBack.active() && m_model.waitingForStep()));
    m_present->setEnabled(m_lookBack.active());
    m_playButton->setEnabled(steps && !m_model.running());
    if (m_playShown != m_playing) {
        m_playShown = m_playing;
        m_playButton->setIcon(
            style()->standardIcon(m_playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        const QString name = m_playing ? QStringLiteral("Anhalten") : QStringLiteral("Abspielen");
        m_playButton->setAccessibleName(name);
        m_playButton->setToolTip(name);
    }
    m_previousStop->setEnabled(steps && record.stopBefore(shown) != 0);
    m_nextStop->setEnabled(steps && record.stopAfter(shown) != 0);
    if (m_tellStep && record.lastStep() > m_tellStepAfter) {
        m_tellStep = false;
        platform::announce(m_label, stepLine());
    }
}

void Timeline::showSlider()
{
    // Each move of the slider is an event for screen readers: a live run moves it at their pace,
    // and the step line says the rest.
    const bool live = m_model.running() && !m_lookBack.active()
        && m_model.state().phase != Phase::stop && !m_model.waitingForStep();
    // A slider with the keyboard would have each of its values spoken: it moves where the run
    // waits.
    if (live && m_slider->hasFocus())
        return;
    const std::int32_t since = platform::ticksSince(m_sliderShownAt);
    // Its range and its value are two events.
    constexpr std::int32_t interval = 2 * platform::quietIntervalMs;
    if (live && since >= 0 && since < interval) {
        if (!m_sliderLater.isActive())
            m_sliderLater.start(interval - since);
        return;
    }
    m_sliderLater.stop();
    m_sliderShownAt = platform::tickCount();
    const RunRecord &record = m_model.record();
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(int(record.hasSteps() ? record.firstStep() : 0), int(record.lastStep()));
    m_slider->setValue(int(m_lookBack.shownStep()));
    m_slider->setPageStep(std::max(1, int(record.lastStep() - record.droppedSteps()) / 10));
}

void Timeline::showStepLabel(std::size_t shown, std::size_t last)
{
    // A label of fixed size takes a new text without laying out the window anew; it grows only
    // when the number of steps gets another digit.
    const int digits = int(QString::number(last).size());
    if (digits != m_labelDigits) {
        m_labelDigits = digits;
        const QString widest(digits, u'0');
        const QFontMetrics metrics = m_label->fontMetrics();
        m_label->setFixedSize(
            metrics.horizontalAdvance(QStringLiteral("Schritt %1 von %1").arg(widest)) + 4,
            metrics.height() + 2);
    }
    m_label->showText(QStringLiteral("Schritt %1 von %2").arg(shown).arg(last));
}

QString Timeline::stepLine() const
{
    const RunRecord &record = m_model.record();
    if (!record.hasSteps())
        return QStringLiteral("Noch kein Schritt");
    const std::size_t shown = m_lookBack.shownStep();
    QString line
        = QStringLiteral("Schritt %1 von %2: %3")
              .arg(shown)
              .arg(record.lastStep())
              .arg(stepText(m_lookBack.shown(), record.eventOf(shown),
                            [this](const OpenCall &call) { return m_model.ownCallText(call); }));
    // The tile walk's code takes the column first, Pfadkunde's the row: the order is said.
    if (m_lookBack.shown().search == Search::tileWalk)
        line += QStringLiteral(" (Spalte, Zeile)");
    return line;
}

void Timeline::moveTo(std::size_t step)
{
    stopPlaying();
    m_lookBack.moveTo(step);
    shown(true);
}

void Timeline::back()
{
    const std::size_t shown = m_lookBack.shownStep();
    if (shown > m_model.record().firstStep())
        moveTo(shown - 1);
}

void Timeline::stepLive()
{
    // The step is taken when the run reaches its next pause; it is told as a step back is.
    m_tellStepAfter = m_model.record().lastStep();
    m_tellStep = true;
    m_model.step();
}

void Timeline::forward()
{
    if (!m_lookBack.active()) {
        stepLive();
        return;
    }
    moveTo(m_lookBack.shownStep() + 1);
}

void Timeline::toFirst()
{
    moveTo(m_model.record().firstStep());
}

void Timeline::toPresent()
{
    moveTo(m_model.record().lastStep());
}

void Timeline::previousStop()
{
    if (const std::size_t stop = m_model.record().stopBefore(m_lookBack.shownStep()))
        moveTo(stop);
}

void Timeline::nextStop()
{
    if (const std::size_t stop = m_model.record().stopAfter(m_lookBack.shownStep()))
        moveTo(stop);
}

void Timeline::playOrHold()
{
    if (m_playing) {
        stopPlaying();
        shown(true);
        return;
    }
    const RunRecord &record = m_model.record();
    if (!record.hasSteps() || m_model.running())
        return;
    // From the end there is nothing left to play: it starts again at the first step.
    if (!m_lookBack.active())
        m_lookBack.moveTo(record.firstStep());
    m_playing = true;
    shown(false);
    m_play.start(m_replayPause ? std::max(0, m_replayPause()) : defaultReplayPauseMs);
}

void Timeline::playNext()
{
    // A run begun meanwhile has a record of its own, and a replay must not hold it.
    if (m_model.running()) {
        stopPlaying();
        return;
    }
    const RunRecord &record = m_model.record();
    const Search search = m_lookBack.shown().search;
    std::size_t step = m_lookBack.shownStep() + 1;
    while (step < record.lastStep() && !replayStopsAt(search, record.eventOf(step)))
        ++step;
    m_lookBack.moveTo(step);
    if (!m_lookBack.active()) {
        m_playing = false;
        shown(true);
        return;
    }
    shown(false);
    m_play.start(m_replayPause ? std::max(0, m_replayPause()) : defaultReplayPauseMs);
}

void Timeline::stopPlaying()
{
    m_playing = false;
    m_play.stop();
}

void Timeline::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closing the window ends the look back; a later one is told afresh.
    stopPlaying();
    m_toldHeld = false;
}

QString Timeline::presentText() const
{
    // What the run does now that the look back has ended.
    if (m_model.state().phase == Phase::stop)
        return QStringLiteral(". Gegenwart, der Lauf wartet am Tor.");
    if (m_model.waitingForStep())
        return QStringLiteral(". Gegenwart, der Lauf wartet im Einzelschritt.");
    if (!m_model.running())
        return QStringLiteral(". Gegenwart, der Lauf ist zu Ende.");
    return QStringLiteral(". Gegenwart, der Lauf geht weiter.");
}

void Timeline::shown(bool tell)
{
    // Whether the run waits for the user is told once, as it begins and as it ends.
    const bool held = m_lookBack.active() && m_model.running();
    QString line = stepLine();
    if (held != m_toldHeld)
        line += held ? QStringLiteral(". Rückblick, der Lauf wartet.") : presentText();
    m_toldHeld = held;
    emit moved();
    refresh();
    if (tell)
        platform::announce(m_label, line);
}

} // namespace runview
