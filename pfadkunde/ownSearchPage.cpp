// The page's controls stand for the own search's actions and state; it keeps no text of its own.
#include "pfadkunde/ownSearchPage.h"

#include "pfadkunde/ownSearchTab.h"
#include "platform/controls/codeEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the page as a view of an OwnSearchTab: the buttons carry its actions, the editor shows
// its document, and the tick box reports to SetInUse. In the other direction, StateChanged runs
// ShowState, which reads file name, tick and problem afresh. The constructor calls ShowState once
// itself, because new controls have heard no signal yet. The page remembers only the problem line
// it showed last, so that a refresh does not move the cursor again.
QToolButton *ActionButton(QAction *Action, QWidget *Parent)
{
    auto *Button = new QToolButton(Parent);
    // The button takes its text, tooltip and enabled state from the action and follows their later
    // changes, so ShowState need not update it.
    Button->setDefaultAction(Action);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return Button;
}

// Used both as the visible hint and as the editor's accessible description, so sighted users and
// screen reader users get the same words. Tab indents in the editor, so they need to be told how
// to leave it.
const QString KeysHint = QStringLiteral(
    "Tab rückt um vier Leerzeichen ein, Umschalt+Tab rückt aus. Strg+Tab geht zum nächsten "
    "Bedienelement, Strg+Umschalt+Tab zum vorigen. Esc hält einen Lauf an.");

} // namespace

OwnSearchPage::OwnSearchPage(OwnSearchTab *Search)
    : m_search(Search),
      m_file(new QLabel(this)),
      m_use(new QCheckBox(QStringLiteral("Eigene Suche verwenden"), this)),
      m_editor(new platform::CodeEditor(this)),
      m_problem(new QLabel(this))
{
    setAccessibleName(QStringLiteral("Eigene Suche"));
    m_file->setWordWrap(true);
    m_file->setAccessibleName(QStringLiteral("Datei"));
    m_use->setToolTip(QStringLiteral("Solange das Kästchen angekreuzt ist, führt »Start« (F5) "
                                     "den Text im Editor aus."));

    m_editor->setOwnWords(OwnSearchWords);
    m_editor->showDocument(Search->Document());
    m_editor->setAccessibleName(QStringLiteral("Eigene Suche"));
    m_editor->setAccessibleDescription(KeysHint);
    m_editor->setPlaceholderText(QStringLiteral("Mit »Vorlage« beginnen, ein Beispiel wählen "
                                                "oder eine Datei öffnen."));

    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own that leaves the
    // label out of the Tab order. With this one the keyboard reaches the message to read and copy
    // it.
    m_problem->setFocusPolicy(Qt::TabFocus);
    m_problem->setAccessibleName(QStringLiteral("Fehler"));
    m_problem->setStyleSheet(QStringLiteral("color: #a00000;"));
    auto *Hint = new QLabel(KeysHint, this);
    Hint->setWordWrap(true);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(m_file);
    Layout->addWidget(m_use);
    // The stretch of 1 gives the editor all the spare height; the other rows keep the height they
    // need.
    Layout->addWidget(m_editor, 1);
    Layout->addWidget(m_problem);
    Layout->addWidget(CreateButtons());
    Layout->addWidget(Hint);

    connect(m_use, &QCheckBox::toggled, Search, &OwnSearchTab::SetInUse);
    connect(Search, &OwnSearchTab::StateChanged, this, &OwnSearchPage::ShowState);
    ShowState();
}

// Two buttons to a row, so that the page fits a narrow window, as the tab "Labyrinth" does.
QWidget *OwnSearchPage::CreateButtons()
{
    auto *Buttons = new QWidget(this);
    auto *Grid = new QGridLayout(Buttons);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->addWidget(ActionButton(m_search->OpenAction, Buttons), 0, 0);
    Grid->addWidget(ActionButton(m_search->SaveAsAction, Buttons), 0, 1);
    // The first example action gets a button of its own and the rest go into the menu below, so
    // the list must not be empty and its order matters.
    Grid->addWidget(ActionButton(m_search->ExampleActions.constFirst(), Buttons), 1, 0);

    auto *Examples = new QToolButton(Buttons);
    Examples->setText(QStringLiteral("Beispiele"));
    Examples->setAccessibleName(QStringLiteral("Beispiele"));
    Examples->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Examples->setPopupMode(QToolButton::InstantPopup);
    Examples->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button is the menu's parent because setMenu does not take ownership.
    auto *Menu = new QMenu(Examples);
    Menu->addActions(m_search->ExampleActions.mid(1));
    Examples->setMenu(Menu);
    Grid->addWidget(Examples, 1, 1);
    return Buttons;
}

void OwnSearchPage::ShowState()
{
    if (!m_search)
        return;
    QString File = m_search->Origin().isEmpty()
        ? QStringLiteral("Noch keine Datei")
        : QStringLiteral("Datei: %1").arg(m_search->Origin());
    if (m_search->Modified())
        File += QStringLiteral(" – geändert, nicht gespeichert");
    m_file->setText(File);
    // setChecked emits toggled only on a real change, so a tick that came from the user and
    // returns through StateChanged is not sent to SetInUse again.
    m_use->setChecked(m_search->InUse());

    const int Line = m_search->ProblemLine();
    m_editor->setProblemLine(Line);
    m_problem->setText(m_search->ProblemMessage());
    // A hidden label takes no room in the layout, so the editor gets its height while there is no
    // problem.
    m_problem->setVisible(!m_search->ProblemMessage().isEmpty());
    // The cursor goes to a newly marked line, so that the screen reader can read it from there.
    if (Line > 0 && Line != m_shownProblemLine)
        m_editor->goToLine(Line, qMax(1, m_search->ProblemColumn()));
    m_shownProblemLine = Line;
}
