// The own maze's actions and files; its editing is in ownMazeEditing.cpp, the editor itself in
// mazeEditor.cpp.
#include "pfadkunde/ownMaze.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/mazePage.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/access/announcer.h"
#include "platform/boxes/fileDialog.h"
#include "platform/boxes/messageBox.h"
#include "platform/boxes/quotedText.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/files/regularFile.h"
#include "platform/files/savedFile.h"
#include "platform/grid/symbolGrid.h"
#include "platform/keys/windowKeys.h"
#include "runview/model/lookBack.h"
#include "runview/window/runView.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include <utility>

namespace {

// Connects the user's own maze with its file, the editor and the board. A layout read from a file
// goes to the editor while that is active, otherwise through Adopt and ShowReady to the board;
// saving writes whatever Current returns. The file name and the unsaved flag change only once a
// read or write has succeeded, and StateChanged then tells listeners to read them again. Which
// actions are enabled is worked out afresh in UpdateActions, which an event filter on the stop
// button and the board triggers.
const QString Filter = QStringLiteral("Torvelin-Labyrinth (*.labyrinth);;Alle Dateien (*)");
// The shipped mazes lie in this folder beside the program.
const QString ShippedFolder = QStringLiteral("Labyrinthe");

// As a German keyboard labels the keys: "Strg+Umschalt+S".
QString GermanKeyName(const QKeySequence &Key)
{
    // PortableText gives the English key names whatever the interface language, so both
    // replacements find their words. Ctrl and Shift are the only modifiers in the keys bound here.
    return Key.toString(QKeySequence::PortableText)
        .replace(QLatin1String("Ctrl"), QLatin1String("Strg"))
        .replace(QLatin1String("Shift"), QLatin1String("Umschalt"));
}

// SaveFile's condition for writing. It stops at the first start cell, so it does not tell one
// start from several.
bool HasStart(const MazeLayout &Layout)
{
    for (const auto &Row : Layout) {
        for (const CellKind Kind : Row) {
            if (Kind == ckStart)
                return true;
        }
    }
    return false;
}

} // namespace

// The window's stop button and board must exist already, since the body installs filters on them
// and UpdateActions reads their state. Members are initialised in the header's order, so the
// editor is constructed before m_window is set.
OwnMaze::OwnMaze(TfrmPfadkunde *Window)
    : QObject(Window),
      EditAction(new QAction(QStringLiteral("Labyrinth bearbeiten"), this)),
      OpenAction(new QAction(QStringLiteral("Öffnen …"), this)),
      SaveAsAction(new QAction(QStringLiteral("Speichern unter …"), this)),
      OriginalAction(new QAction(QStringLiteral("Ursprüngliches Labyrinth"), this)),
      ClearAction(new QAction(QStringLiteral("Leeren"), this)),
      KindGroup(new QActionGroup(this)),
      Editor(new MazeEditor(Window, this)),
      m_window(Window)
{
    EditAction->setCheckable(true);
    for (std::size_t I = 0; I < KindActions.size(); ++I) {
        const PaletteEntry &Entry = Palette[I];
        QAction *Kind = new QAction(QString::fromUtf8(Entry.Name), this);
        Kind->setCheckable(true);
        Kind->setToolTip(QStringLiteral("%1, Taste %2 auf dem Brett")
                             .arg(Kind->text(), QKeySequence(Entry.Key).toString()));
        KindGroup->addAction(Kind);
        KindActions[I] = Kind;
        // Connected to triggered, not toggled: setChecked does not emit triggered, so ticking an
        // action from code, as onKindChosen does, never calls back into the editor.
        connect(Kind, &QAction::triggered, this,
                [this, I] { Editor->SetChosenKind(Palette[I].Kind); });
    }
    KindActions[0]->setChecked(true);
    Editor->onKindChosen = [this] {
        for (std::size_t I = 0; I < KindActions.size(); ++I)
            KindActions[I]->setChecked(Palette[I].Kind == Editor->ChosenKind());
        emit StateChanged();
    };
    Editor->onEdited = [this] {
        // Only the first edit after a load or save changes the state, so later ones emit nothing.
        if (!m_modified) {
            m_modified = true;
            emit StateChanged();
        }
    };
    // Unticking the action emits toggled, which runs SetEditing(false). The editor's own request
    // to end thus takes the same path as the button and the key, and the layout is adopted there.
    Editor->onEndAsked = [this] { EditAction->setChecked(false); };

    connect(EditAction, &QAction::toggled, this, &OwnMaze::SetEditing);
    connect(OpenAction, &QAction::triggered, this, &OwnMaze::ChooseAndOpen);
    connect(SaveAsAction, &QAction::triggered, this, &OwnMaze::ChooseAndSave);
    connect(OriginalAction, &QAction::triggered, this, &OwnMaze::ResetToOriginal);
    connect(ClearAction, &QAction::triggered, this, &OwnMaze::ClearAll);

    // The maze mode's state shows in the stop button and the board; no handler needs to call.
    m_window->btnRed->installEventFilter(this);
    m_window->Anzeigefeld->installEventFilter(this);
    BindKeysIn(m_window);
    UpdateActions();
}

OwnMaze::~OwnMaze()
{
    // Ends the editor directly instead of through SetEditing, which would also adopt the layout
    // and load and repaint the board of a window that is going away.
    if (Editor->Active())
        Editor->End();
}

QWidget *OwnMaze::Page()
{
    // The QPointer turns null when the tab widget deletes the page, so a later call makes a new
    // page instead of returning a dangling pointer.
    if (!m_page)
        m_page = new MazePage(this);
    return m_page;
}

void OwnMaze::BindKeysIn(QWidget *Window)
{
    // A window already bound is left alone, so a repeated call does not bind its keys twice.
    if (m_keyWindows.contains(Window))
        return;
    m_keyWindows.append(Window);
    const std::pair<QAction *, QKeySequence> Keys[] = {
        {EditAction, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {OpenAction, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {SaveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    // The tooltip is built from the action's text, not from its old tooltip, so binding a second
    // window sets the same words again, such as "Labyrinth bearbeiten (Strg+E)", and does not
    // append the key twice.
    for (const auto &[Action, Key] : Keys) {
        platform::bindKeys(Action, Window, {Key});
        // The page's button tells its key, to the eye and to screen readers.
        Action->setToolTip(QStringLiteral("%1 (%2)").arg(Action->text(), GermanKeyName(Key)));
    }
}

bool OwnMaze::eventFilter(QObject *Watched, QEvent *Event)
{
    // Qt sends these events after the state has changed, so UpdateActions already reads the new
    // values. The two ToParent events match isHidden(), which follows the widget's own show and
    // hide, not those of its window.
    const QEvent::Type Type = Event->type();
    if (Type == QEvent::EnabledChange || Type == QEvent::ShowToParent
        || Type == QEvent::HideToParent)
        UpdateActions();
    return QObject::eventFilter(Watched, Event);
}

void OwnMaze::UpdateActions()
{
    const bool Editing = Editor->Active();
    // An active editor suffices by itself, whatever the stop button's state. Without it, all the
    // other conditions must hold: in the maze mode with no run under way, the first three actions
    // are on while reset, clear and the cell kinds stay off.
    const bool Usable = Editing
        || (ActiveDemo == dmMaze && !m_window->Anzeigefeld->isHidden()
            && m_window->btnRed->isEnabled() && !RunStoppable);
    EditAction->setEnabled(Usable);
    OpenAction->setEnabled(Usable);
    SaveAsAction->setEnabled(Usable);
    OriginalAction->setEnabled(Editing);
    ClearAction->setEnabled(Editing);
    KindGroup->setEnabled(Editing);
    emit StateChanged();
}

bool OwnMaze::OpenFile(const QString &Path)
{
    // Reading is capped at MazeFileMaxBytes. A read error and a parse error both end up in
    // Problem, and nothing of the current maze is touched until it has proved empty.
    const platform::RegularFile File = platform::readRegularFile(Path, MazeFileMaxBytes);
    QString Problem = platform::readProblemText(File.problem);
    MazeReading Reading;
    if (Problem.isEmpty()) {
        Reading = ReadMazeFile(File.bytes);
        if (!Reading.Ok)
            Problem = Reading.Error.Message();
    }
    if (!Problem.isEmpty()) {
        platform::messageBox(QStringLiteral("»%1« lässt sich nicht als Labyrinth öffnen.\n\n%2")
                                 .arg(platform::quotedText(QFileInfo(Path).fileName()), Problem),
                             QStringLiteral(" Labyrinth öffnen"),
                             platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    // Stored as an absolute path, so that Folder and ChooseAndSave can compare and reuse it.
    m_fileName = QFileInfo(Path).absoluteFilePath();
    m_modified = false;
    LeavePast();
    // In the editor only its layout is replaced; OwnBoard and m_inUse follow when editing ends.
    // Otherwise Adopt must come first, because ShowReady picks the board to load by the m_inUse
    // that Adopt sets.
    if (Editor->Active()) {
        Editor->SetLayout(Reading.Layout);
    } else {
        Adopt(Reading.Layout);
        ShowReady();
    }
    emit StateChanged();
    // Told once the file dialog has given the window back, after what it says of the focus.
    const QString Told = QStringLiteral("»%1« geöffnet").arg(QFileInfo(Path).fileName());
    // The lambda holds its own copy of the text, since it may be called after this method has
    // returned.
    platform::announceOnceActive(m_window, [Told] { return Told; });
    return true;
}

bool OwnMaze::SaveFile(const QString &Path)
{
    const MazeLayout Layout = Current();
    const QString Caption = QStringLiteral(" Labyrinth speichern");
    // Checked before anything is written, so a maze without a start leaves an existing file
    // untouched.
    if (!HasStart(Layout)) {
        platform::messageBox(QStringLiteral("Das Labyrinth hat keinen Start. Setzen Sie erst ein "
                                            "Feld »Start«; dann lässt es sich speichern."),
                             Caption, platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    const QString Error = platform::saveFile(Path, WriteMazeFile(Layout));
    if (!Error.isEmpty()) {
        platform::messageBox(QStringLiteral("Das Labyrinth ließ sich nicht als »%1« speichern.\n\n"
                                            "%2\n\nEine Datei dieses Namens bleibt, wie sie war.")
                                 .arg(platform::quotedText(QFileInfo(Path).fileName()), Error),
                             Caption, platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    // Reached only after a successful write. After a failed one the maze still counts as modified,
    // and ConfirmDiscard goes on asking.
    m_fileName = QFileInfo(Path).absoluteFilePath();
    m_modified = false;
    emit StateChanged();
    const QString Told = QStringLiteral("»%1« gespeichert").arg(QFileInfo(Path).fileName());
    platform::announceOnceActive(m_window, [Told] { return Told; });
    return true;
}

bool OwnMaze::ConfirmDiscard()
{
    if (!m_modified)
        return true;
    // "No" is the preset button, so a hasty Enter keeps the edits; only an explicit "Yes" gives
    // them up. OpenFile does not ask this itself, so its callers must where edits could be lost.
    return platform::messageBox(QStringLiteral("Das Labyrinth wurde geändert und ist nicht "
                                               "gespeichert. Die Änderungen verwerfen?"),
                                QStringLiteral(" Labyrinth"),
                                platform::MB_YESNO | platform::MB_ICONQUESTION
                                    | platform::MB_DEFBUTTON2)
        == platform::IDYES;
}

void OwnMaze::TakeStartFile()
{
    if (m_startFile.isEmpty())
        return;
    // The name is cleared before the file is opened, so a second call does nothing, and a file
    // that fails to open is not tried again.
    const QString Path = m_startFile;
    m_startFile.clear();
    m_window->HM11Click(m_window);
    OpenFile(Path);
}

QString OwnMaze::Folder() const
{
    if (!m_fileName.isEmpty())
        return QFileInfo(m_fileName).absolutePath();
    // The folder name is relative, so it is resolved against the working directory.
    return QDir(ShippedFolder).absolutePath();
}

void OwnMaze::ChooseAndOpen()
{
    // Asked before the dialog appears. Agreeing resets nothing yet: if the dialog then returns no
    // path, the maze and its unsaved flag stay as they are.
    if (!ConfirmDiscard())
        return;
    const QString Path = platform::chooseFileToOpen(m_window, QStringLiteral("Labyrinth öffnen"),
                                                    Folder(), Filter);
    if (!Path.isEmpty())
        OpenFile(Path);
}

void OwnMaze::ChooseAndSave()
{
    // With no file yet the proposal is "labyrinth.labyrinth"; a shipped "a.labyrinth" is proposed
    // by that bare name, and a file in another folder by its full path.
    QString Proposed = m_fileName;
    // The shipped mazes' folder is the program's and, once installed, not the user's to write:
    // a bare name goes where the user saved last.
    if (Proposed.isEmpty()
        || QFileInfo(Proposed).absolutePath() == QDir(ShippedFolder).absolutePath())
        Proposed = Proposed.isEmpty() ? QStringLiteral("labyrinth.labyrinth")
                                      : QFileInfo(Proposed).fileName();
    const QString Path = platform::chooseFileToSave(m_window, QStringLiteral("Labyrinth speichern"),
                                                    Proposed, Filter, QStringLiteral("labyrinth"));
    if (!Path.isEmpty())
        SaveFile(Path);
}
