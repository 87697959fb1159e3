// The question panel: options as buttons, answers by click, by digit or by first letter.
#include "runview/window/questionPanel.h"

#include "platform/access/announcer.h"
#include "platform/keys/windowKeys.h"
#include "runview/window/liveLabel.h"
#include "runview/wording/questionText.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace runview {

namespace {

// The queens of eight take nine options, a digit each.
constexpr int mostOptions = 9;

QList<QKeySequence> letterAndDigitKeys()
{
    QList<QKeySequence> keys;
    for (const QKeySequence &key : platform::anyKey()) {
        if (key != QKeySequence(Qt::Key_Space) && key != QKeySequence(Qt::Key_Return)
            && key != QKeySequence(Qt::Key_Enter))
            keys << key;
    }
    return keys;
}

} // namespace

QuestionPanel::QuestionPanel(Predictions &predictions, QWidget *owner,
                             std::function<void()> refresh, QWidget *parent)
    : QWidget(parent),
      m_predictions(predictions),
      m_refresh(std::move(refresh)),
      m_keys(new platform::KeyClaim(this)),
      m_question(new LiveLabel(QStringLiteral("Frage"), LiveLabel::Reads::text, this)),
      m_optionBox(new QWidget(this)),
      m_verdict(new LiveLabel(QStringLiteral("Antwort"), LiveLabel::Reads::text, this)),
      m_score(new LiveLabel(QStringLiteral("Stand der Vorhersagen"), LiveLabel::Reads::text, this)),
      m_optionRow(new QWidget(parent)),
      m_predict(new QCheckBox(QStringLiteral("&Vorhersagen"), m_optionRow)),
      m_every(new QSpinBox(m_optionRow)),
      m_hideCode(new QCheckBox(QStringLiteral("Programmtext ver&bergen"), m_optionRow))
{
    setAccessibleName(QStringLiteral("Frage"));
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);
    m_question->setWordWrap(true);
    m_verdict->setWordWrap(true);
    buildOptionButtons();
    buildLayout();
    hide();
    buildOptionRow();
    claimKeys(owner, parent);
}

void QuestionPanel::buildOptionButtons()
{
    // Small buttons in one row, so that the window stays as narrow and as low as it is.
    auto *optionLayout = new QHBoxLayout(m_optionBox);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optionLayout->setSpacing(4);
    for (int i = 0; i < mostOptions; ++i) {
        auto *button = new QToolButton(m_optionBox);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setCheckable(true);
        optionLayout->addWidget(button);
        button->setAccessibleName(QStringLiteral("Antwort %1").arg(i + 1));
        // A click ticks the option, and so does a screen reader's action on it.
        connect(button, &QToolButton::toggled, this, [this, i](bool on) {
            if (on && m_predictions.open())
                m_predictions.answer(i);
        });
        m_options.push_back(button);
    }
    optionLayout->addStretch(1);
}

void QuestionPanel::buildLayout()
{
    // The panel keeps its height from question to verdict: the window does not jump.
    m_verdict->setMinimumHeight(2 * m_verdict->fontMetrics().lineSpacing());
    m_question->setMinimumHeight(m_question->fontMetrics().lineSpacing());
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    auto *questionRow = new QHBoxLayout;
    questionRow->addWidget(m_question, 1);
    questionRow->addWidget(m_score, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(questionRow);
    layout->addWidget(m_optionBox);
    layout->addWidget(m_verdict);
}

int QuestionPanel::roomNeeded() const
{
    const QLayout *above = parentWidget() ? parentWidget()->layout() : nullptr;
    return sizeHint().height() + (above ? above->spacing() : 0);
}

void QuestionPanel::buildOptionRow()
{
    m_predict->setAccessibleDescription(
        QStringLiteral("Die Suche fragt nach ihrem nächsten Schritt. Antwort mit der Ziffer oder "
                       "dem Anfangsbuchstaben, auch im Hauptfenster"));
    m_every->setRange(1, 999);
    m_every->setValue(m_predictions.every());
    m_every->setAccessibleName(QStringLiteral("alle … Schritte"));
    m_every->setToolTip(QStringLiteral("Höchstens eine Frage in so vielen Schritten"));
    m_every->setSuffix(QStringLiteral(" Schritte"));
    auto *everyBefore = new QLabel(QStringLiteral("&alle"), m_optionRow);
    everyBefore->setBuddy(m_every);
    auto *row = new QHBoxLayout(m_optionRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_predict);
    row->addWidget(everyBefore);
    row->addWidget(m_every);
    row->addStretch(1);
    connect(m_predict, &QCheckBox::toggled, this, [this](bool on) {
        m_predictions.setOn(on);
        // The panel and the options of a maze's question are there before the run, and stay
        // between the questions, so that a question tells screen readers only what is new; with
        // no question open the options answer nothing.
        if (on && !m_predictions.open())
            setOptions(Question {});
        m_optionBox->setVisible(on);
        // The window makes room before the panel shows, and takes it back after it hid: a
        // panel shown first would grow the window past the screen, and that size would stay.
        if (on)
            emit roomWanted(roomNeeded());
        setVisible(on);
        if (!on)
            emit roomWanted(0);
    });
    m_predict->installEventFilter(this);
    connect(m_every, &QSpinBox::valueChanged, this,
            [this](int steps) { m_predictions.setEvery(steps); });
}

void QuestionPanel::claimKeys(QWidget *owner, QWidget *parent)
{
    // An open question takes its keys from both windows; in the program's window Space and Enter
    // would open the gate, so they wait for the answer too.
    m_keys->claim(owner, platform::anyKey());
    m_keys->claim(parent, letterAndDigitKeys());
    m_keys->onKey = [this](int key) { takeKey(key); };
    parent->installEventFilter(this);
    m_predictions.onChange = [this](Predictions::Change change) { changed(change); };
}

QLabel *QuestionPanel::verdictLine() const
{
    return m_verdict;
}

QLabel *QuestionPanel::scoreLine() const
{
    return m_score;
}

void QuestionPanel::setQuietly(QToolButton *button, const QString &name, const QString &description)
{
    if (button->accessibleName() != name)
        button->setAccessibleName(name);
    if (button->accessibleDescription() != description)
        button->setAccessibleDescription(description);
}

QuestionPanel::~QuestionPanel()
{
    m_predictions.onChange = nullptr;
}

bool QuestionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Its access key ticks the box at once: Qt's animated click comes 100 ms later, after an F5
    // typed right behind it has started a run without questions.
    if (watched == m_predict && event->type() == QEvent::Shortcut
        && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        m_predict->setFocus(Qt::ShortcutFocusReason);
        m_predict->click();
        return true;
    }
    // A closed window asks nothing: no one could answer, so the questions go off.
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        m_predict->setChecked(false);
    return QWidget::eventFilter(watched, event);
}

void QuestionPanel::takeKey(int key)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        m_predictions.answer(key - Qt::Key_1);
        return;
    }
    const Question *question = m_predictions.open() ? &*m_predictions.open() : nullptr;
    if (!question)
        return;
    const QList<QChar> letters = optionLetters(*question);
    const QString name = QKeySequence(key).toString().toLower();
    const QChar typed = name.size() == 1 ? name.at(0) : QChar();
    const auto at = letters.indexOf(typed);
    if (!typed.isNull() && at >= 0)
        m_predictions.answer(int(at));
}

void QuestionPanel::changed(Predictions::Change change)
{
    switch (change) {
    case Predictions::Change::asked:
        if (m_refresh)
            m_refresh();
        showQuestion();
        break;
    case Predictions::Change::answered:
        showResult();
        break;
    case Predictions::Change::withdrawn:
        m_keys->setOn(false);
        hide();
        break;
    case Predictions::Change::runBegun:
        // The panel stays while "Vorhersagen" is on: showing it anew would tell screen readers
        // each of its lines once more.
        m_keys->setOn(false);
        m_score->showText({});
        m_question->showText({});
        m_verdict->showText({});
        setVisible(m_predict->isChecked());
        break;
    case Predictions::Change::runEnded:
        if (m_predictions.asked() > 0)
            platform::announce(m_score, m_score->text());
        break;
    }
}

void QuestionPanel::setOptions(const Question &question)
{
    const QStringList texts = optionTexts(question);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        QToolButton *button = m_options[i];
        const int option = int(i);
        const bool used = option < texts.size();
        button->setVisible(used);
        if (!used)
            continue;
        const QString text = texts[option];
        const bool none = option == texts.size() - 1;
        // A column is its number alone, an exit its name: each says its key already.
        if (none || question.kind == Question::nextCell)
            button->setText(QStringLiteral("%1 %2").arg(i + 1).arg(text));
        else if (question.kind == Question::nextExit)
            button->setText(text);
        else
            button->setText(QString::number(i + 1));
        // Each change is an event for screen readers, and the next question mostly has the
        // same options: only what differs is set. Where the button's text says the option, it
        // is the name too; the description names the digit alone, which every kind of question
        // keeps (the box "Vorhersagen" tells of the first letters).
        const bool textSays = none || question.kind != Question::queenColumn;
        setQuietly(button, textSays ? QString() : text, QStringLiteral("Taste %1").arg(i + 1));
        const QSignalBlocker quiet(button);
        button->setChecked(false);
    }
}

void QuestionPanel::showQuestion()
{
    const Question &question = *m_predictions.open();
    setOptions(question);
    QStringList told;
    const QStringList texts = optionTexts(question);
    for (int i = 0; i < texts.size(); ++i)
        told << QStringLiteral("%1 %2").arg(i + 1).arg(texts[i]);
    m_question->showText(questionText(question));
    // The last verdict, greyed, stays for a moment that a run without pauses would not give it.
    m_verdict->showText(resultText());
    setGreyed(m_verdict, true);
    m_optionBox->show();
    show();
    m_keys->setOn(true);
    platform::announce(this,
                       m_question->text() + QLatin1Char(' ') + told.join(QStringLiteral(", ")));
}

void QuestionPanel::setGreyed(QLabel *label, bool greyed)
{
    // By its colour alone: disabling it would tell screen readers two changes each time.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText,
                     QApplication::palette().color(greyed ? QPalette::Disabled : QPalette::Active,
                                                   QPalette::WindowText));
    palette.setColor(QPalette::Inactive, QPalette::WindowText,
                     QApplication::palette().color(greyed ? QPalette::Disabled : QPalette::Inactive,
                                                   QPalette::WindowText));
    label->setPalette(palette);
}

QString QuestionPanel::resultText() const
{
    const std::optional<Predictions::Result> &result = m_predictions.result();
    if (!result)
        return {};
    return verdictText(result->right()) + QLatin1Char(' ') + reasonText(result->question)
        + QLatin1Char('.');
}

void QuestionPanel::showResult()
{
    m_keys->setOn(false);
    // The options stay, the one given pressed, so that the verdict reads beside the question.
    const int given = m_predictions.result()->given;
    // Only the options shown: every change of a hidden one is still an event for screen readers.
    // They stay enabled, as greying them and back would tell screen readers two changes an
    // option; with no question open they answer nothing.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isHidden())
            continue;
        const QSignalBlocker quiet(m_options[i]);
        m_options[i]->setChecked(int(i) == given);
    }
    m_verdict->showText(resultText());
    setGreyed(m_verdict, false);
    m_score->showText(scoreText(m_predictions.answeredRight(), m_predictions.asked()));
    platform::announce(m_verdict, m_verdict->text());
}

} // namespace runview
