// The question panel: options as buttons, answers by click, by digit or by first letter.
#include "questionPanel.h"

#include "announcer.h"
#include "questionText.h"
#include "windowKeys.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace runview {

namespace {

// The queens of eight take nine options, a digit each.
constexpr int mostOptions = 9;

// Leaves out Space, Return and Enter, so that in the panel's own window they are not taken from
// the control that has the focus.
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

// The option row is a child of `parent`, not of the panel, so it stays visible while the panel is
// hidden between questions. `parent` must not be null, since it is used below without a check.
QuestionPanel::QuestionPanel(Predictions &predictions, QWidget *owner,
                             std::function<void()> refresh, QWidget *parent)
    : QWidget(parent),
      m_predictions(predictions),
      m_refresh(std::move(refresh)),
      m_keys(new platform::KeyClaim(this)),
      m_question(new QLabel(this)),
      m_optionBox(new QWidget(this)),
      m_verdict(new QLabel(this)),
      m_score(new QLabel(this)),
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
    m_question->setAccessibleName(QStringLiteral("Frage"));
    m_verdict->setWordWrap(true);
    m_verdict->setAccessibleName(QStringLiteral("Antwort"));
    m_score->setAccessibleName(QStringLiteral("Stand der Vorhersagen"));

    // The options in one row and "none" below them: the window stays narrow.
    auto *optionLayout = new QGridLayout(m_optionBox);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optionLayout->setSpacing(4);
    // The buttons are made once and reused; `showQuestion` only labels, places and hides them.
    // Each one answers with its fixed index from 0, so button `i` must always carry option `i`.
    for (int i = 0; i < mostOptions; ++i) {
        auto *button = new QPushButton(m_optionBox);
        // In a dialog an auto-default button could be pressed by Enter, which would answer without
        // a choice.
        button->setAutoDefault(false);
        button->setAccessibleName(QStringLiteral("Antwort %1").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, i] { m_predictions.answer(i); });
        m_options.push_back(button);
    }
    m_optionLayout = optionLayout;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_question);
    layout->addWidget(m_optionBox);
    layout->addWidget(m_verdict);
    m_verdict->hide();
    hide();

    m_every->setRange(1, 999);
    // Set before the signal is connected, so showing the present value does not write it back.
    m_every->setValue(m_predictions.every());
    m_every->setAccessibleName(QStringLiteral("alle … Schritte"));
    m_every->setToolTip(QStringLiteral("Höchstens eine Frage in so vielen Schritten"));
    auto *everyBefore = new QLabel(QStringLiteral("&alle"), m_optionRow);
    everyBefore->setBuddy(m_every);
    auto *row = new QHBoxLayout(m_optionRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_predict);
    row->addWidget(everyBefore);
    row->addWidget(m_every);
    row->addWidget(new QLabel(QStringLiteral("Schritte"), m_optionRow));
    row->addSpacing(8);
    row->addWidget(m_hideCode);
    row->addSpacing(8);
    // Adding the score to this layout moves it from the panel to the option row, where it can be
    // read after the panel has hidden.
    row->addWidget(m_score);
    row->addStretch(1);
    // `setOn` comes first, so that visibility is judged by the state it leaves. Switching on shows
    // the panel only if there is a question or a result to see.
    connect(m_predict, &QCheckBox::toggled, this, [this](bool on) {
        m_predictions.setOn(on);
        setVisible(on && (m_predictions.open() || m_predictions.result()));
    });
    connect(m_every, &QSpinBox::valueChanged, this,
            [this](int steps) { m_predictions.setEvery(steps); });

    // An open question takes its keys from both windows; in the program's window Space and Enter
    // would open the gate, so they wait for the answer too.
    m_keys->claim(owner, platform::anyKey());
    m_keys->claim(parent, letterAndDigitKeys());
    m_keys->onKey = [this](int key) { takeKey(key); };
    parent->installEventFilter(this);
    m_predictions.onChange = [this](Predictions::Change change) { changed(change); };
}

// The callback captures this panel; left in place, a later change would call into a destroyed
// object.
QuestionPanel::~QuestionPanel()
{
    m_predictions.onChange = nullptr;
}

// Unchecking the box runs the toggle handler, which switches the predictions off and hides the
// panel. The event itself is only watched, and goes on to the base class.
bool QuestionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A closed window asks nothing: no one could answer, so the questions go off.
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        m_predict->setChecked(false);
    return QWidget::eventFilter(watched, event);
}

void QuestionPanel::takeKey(int key)
{
    // Qt's digit keys follow one another, so the distance from 1 is the option's index: key 3
    // answers option 2, counted from 0.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        m_predictions.answer(key - Qt::Key_1);
        return;
    }
    const Question *question = m_predictions.open() ? &*m_predictions.open() : nullptr;
    if (!question)
        return;
    const QList<QChar> letters = optionLetters(*question);
    // A letter key's name is a single character, compared in lower case. Keys with longer names,
    // such as Space, leave `typed` null.
    const QString name = QKeySequence(key).toString().toLower();
    const QChar typed = name.size() == 1 ? name.at(0) : QChar();
    const auto at = letters.indexOf(typed);
    // The null test matters because an option without a letter has a null entry in the list, which
    // an unnamed key would otherwise match.
    if (!typed.isNull() && at >= 0)
        m_predictions.answer(int(at));
}

void QuestionPanel::changed(Predictions::Change change)
{
    switch (change) {
    // The refresh comes before the question appears, so the views it updates are current by the
    // time the question is read.
    case Predictions::Change::asked:
        if (m_refresh)
            m_refresh();
        showQuestion();
        break;
    case Predictions::Change::answered:
        showResult();
        break;
    // The keys are given back before hiding, or they would stay claimed with no question to
    // answer.
    case Predictions::Change::withdrawn:
        m_keys->setOn(false);
        hide();
        break;
    case Predictions::Change::runBegun:
        m_keys->setOn(false);
        m_score->clear();
        hide();
        break;
    // The score label still holds the text of the last answer. Without any question asked there is
    // nothing to announce.
    case Predictions::Change::runEnded:
        if (m_predictions.asked() > 0)
            platform::announce(m_score, m_score->text());
        break;
    }
}

// Needs an open question, which is dereferenced unchecked; it is called only when one has just
// been asked.
void QuestionPanel::showQuestion()
{
    const Question &question = *m_predictions.open();
    const QStringList texts = optionTexts(question);
    QStringList told;
    // With four texts, buttons 0 to 2 share the first row, button 3 is "none" in the second, and
    // buttons 4 to 8 are hidden.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        QPushButton *button = m_options[i];
        const int option = int(i);
        const bool used = option < texts.size();
        // Taken out of the grid first, because a button's cell depends on the question: the one
        // that was "none" last time may now belong in the first row.
        m_optionLayout->removeWidget(button);
        button->setVisible(used);
        if (!used)
            continue;
        const QString text = texts[option];
        const bool none = option == texts.size() - 1;
        // Where the option is its number, the number alone; "none" has a row of its own.
        button->setText(!none && question.kind != Question::nextCell
                            ? QString::number(i + 1)
                            : QStringLiteral("%1 %2").arg(i + 1).arg(text));
        // Overrides the label just set: for an exit the option's own text is shown, without the
        // position in front.
        if (question.kind == Question::nextExit && !none)
            button->setText(text);
        // The visible label may be a bare number, so the full text is given to assistive
        // technology here.
        button->setAccessibleName(text);
        // The column span of -1 reaches to the grid's right edge, so the longer text does not
        // widen the first column.
        if (none)
            m_optionLayout->addWidget(button, 1, 0, 1, -1, Qt::AlignLeft);
        else
            m_optionLayout->addWidget(button, 0, option);
        const QChar letter = optionLetters(question)[int(i)];
        button->setAccessibleDescription(
            letter.isNull() ? QStringLiteral("Taste %1").arg(i + 1)
                            : QStringLiteral("Taste %1 oder %2").arg(i + 1).arg(letter.toUpper()));
        told << QStringLiteral("%1 %2").arg(i + 1).arg(text);
    }
    m_question->setText(questionText(question));
    m_question->setAccessibleName(m_question->text());
    m_verdict->hide();
    m_optionBox->show();
    show();
    // Claimed only once the buttons and texts match the new question.
    m_keys->setOn(true);
    platform::announce(this,
                       m_question->text() + QLatin1Char(' ') + told.join(QStringLiteral(", ")));
}

void QuestionPanel::showResult()
{
    // Released first, so that a further key press cannot be taken as a second answer. The panel
    // stays visible, with the verdict in the place of the buttons.
    m_keys->setOn(false);
    const Predictions::Result &result = *m_predictions.result();
    m_optionBox->hide();
    m_verdict->show();
    m_verdict->setText(verdictText(result.right()) + QLatin1Char(' ') + reasonText(result.question)
                       + QLatin1Char('.'));
    m_score->setText(scoreText(m_predictions.answeredRight(), m_predictions.asked()));
    platform::announce(m_verdict, m_verdict->text());
}

} // namespace runview
