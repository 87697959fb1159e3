// The own search's text and files; its tab is in ownSearchPage.cpp, its run elsewhere.
#include "pfadkunde/ownSearchTab.h"

#include "pfadkunde/ownMaze.h"
#include "pfadkunde/ownSearchNames.h"
#include "pfadkunde/ownSearchPage.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/boxes/fileDialog.h"
#include "platform/boxes/messageBox.h"
#include "platform/boxes/quotedText.h"
#include "platform/files/regularFile.h"
#include "platform/files/savedFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextDocument>

// Keeps the student's Python text in one document, with its file name, its origin and the marked
// problem beside it. Opening a file and loading an example both go through ReadSource and then
// Adopt, so nothing is replaced until the read has succeeded. Saving keeps the text and only
// renames it. Changes of this state are announced by StateChanged. OpenFile itself does not ask
// about unsaved edits: ChooseAndOpen and LoadExample call ConfirmDiscard first, and a new caller
// has to do the same.
const QStringList OwnSearchWords = [] {
    QStringList Words;
    for (const char *Name : OwnSearchNames::All)
        Words << QString::fromLatin1(Name);
    return Words;
}();

namespace {

const QString Filter = QStringLiteral("Python-Datei (*.py);;Alle Dateien (*)");
// The shipped searches lie in this folder beside the program, as the mazes lie in "Labyrinthe".
const QString ShippedFolder = QStringLiteral("Suchen");
// A search a student writes is a page or two; anything far larger is no search.
constexpr qint64 SourceMaxBytes = 1 << 20;

// The position in Examples is the index LoadExample takes and the order of ExampleActions, so an
// entry moved here moves in both.
struct Example
{
    const char *Title;
    const char *File;
};
// clang-format off
const Example Examples[] = {
    {"Vorlage",                           "vorlage.py"},
    {"Musterlösung",                      "musterloesung.py"},
    {"Vier Richtungen in einer Schleife", "vier-richtungen.py"},
    {"Fehler: markiert nie",              "markiert-nie.py"},
    {"Fehler: löscht nie",                "loescht-nie.py"},
    {"Andere Reihenfolge",                "andere-reihenfolge.py"},
    {"Damen: Musterlösung",               "damen-musterloesung.py"},
};
// clang-format on

// The text of a file that must be UTF-8, or a German reason why it is not one.
QString ReadSource(const QString &Path, QString &Text)
{
    // The limit is 1 << 20, that is 1048576 bytes.
    const platform::RegularFile File = platform::readRegularFile(Path, SourceMaxBytes);
    if (File.problem != platform::ReadProblem::None)
        return platform::readProblemText(File.problem);
    QStringDecoder Decoder(QStringDecoder::Utf8);
    // The bytes are decoded by this assignment, so hasError() can only be asked after it. Text is
    // already overwritten when the check fails, which is why the callers pass a local string.
    Text = Decoder(File.bytes);
    if (Decoder.hasError())
        return QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben.");
    // An empty answer means success; the callers test just that.
    return {};
}

void TellNotOpened(const QString &Name, const QString &Problem)
{
    // Both values go into one arg() call, so a "%2" inside a file name is not taken for the second
    // placeholder.
    platform::messageBox(QStringLiteral("»%1« lässt sich nicht als eigene Suche öffnen.\n\n%2")
                             .arg(platform::quotedText(Name), Problem),
                         QStringLiteral(" Eigene Suche öffnen"),
                         platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace

OwnSearchTab::OwnSearchTab(TfrmPfadkunde *Window)
    : QObject(Window),
      OpenAction(new QAction(QStringLiteral("Öffnen …"), this)),
      SaveAsAction(new QAction(QStringLiteral("Speichern unter …"), this)),
      m_window(Window),
      m_document(new QTextDocument(this))
{
    // A QPlainTextEdit accepts only a document with this layout, and the document is made before
    // any page exists.
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
    for (int I = 0; I < int(std::size(Examples)); ++I) {
        auto *Action = new QAction(QString::fromUtf8(Examples[I].Title), this);
        connect(Action, &QAction::triggered, this, [this, I] { LoadExample(I); });
        ExampleActions << Action;
    }
    connect(OpenAction, &QAction::triggered, this, &OwnSearchTab::ChooseAndOpen);
    connect(SaveAsAction, &QAction::triggered, this, &OwnSearchTab::ChooseAndSave);
    // This fires only when the modified flag flips: the first edit after a save reports, further
    // typing does not.
    connect(m_document, &QTextDocument::modificationChanged, this, &OwnSearchTab::StateChanged);
}

// The editor shows the document; it goes first, so that it never shows one that is gone.
OwnSearchTab::~OwnSearchTab()
{
    // The document is a child of this object and goes in QObject's destructor, after this body. If
    // the page's owner has deleted it already, the QPointer is null and nothing happens here.
    delete m_page.data();
}

QWidget *OwnSearchTab::Page()
{
    // The QPointer turns null when the page is deleted, so a later call builds a new page over the
    // same text.
    if (!m_page)
        m_page = new OwnSearchPage(this);
    return m_page;
}

void OwnSearchTab::SetInUse(bool On)
{
    // A listener that sets the same value again while handling StateChanged ends here instead of
    // looping.
    if (m_inUse == On)
        return;
    m_inUse = On;
    emit StateChanged();
}

QString OwnSearchTab::Source() const
{
    return m_document->toPlainText();
}

void OwnSearchTab::ShowProblem(int Line, int Column, const QString &Message)
{
    m_problemLine = Line;
    m_problemColumn = Column;
    m_problemMessage = Message;
    emit StateChanged();
}

void OwnSearchTab::ClearProblem()
{
    ShowProblem(0, 0, {});
}

bool OwnSearchTab::Modified() const
{
    return m_document->isModified();
}

void OwnSearchTab::Adopt(const QString &Text, const QString &FileName, const QString &Origin)
{
    // Name, origin and problem are set before the document is touched: a flip of its modified flag
    // raises StateChanged at once, and a listener must not read the old values then.
    m_fileName = FileName;
    m_origin = Origin;
    m_problemLine = m_problemColumn = 0;
    m_problemMessage.clear();
    m_document->setPlainText(Text);
    m_document->setModified(false);
    // Needed although the flag may have signalled already: replacing one unmodified text by
    // another flips nothing, yet name and origin have changed.
    emit StateChanged();
}

bool OwnSearchTab::OpenFile(const QString &Path)
{
    QString Text;
    const QString Problem = ReadSource(Path, Text);
    if (!Problem.isEmpty()) {
        TellNotOpened(QFileInfo(Path).fileName(), Problem);
        return false;
    }
    const QFileInfo Info(Path);
    // The absolute path is kept, so a later change of the working directory does not alter which
    // file is meant.
    Adopt(Text, Info.absoluteFilePath(), Info.fileName());
    return true;
}

bool OwnSearchTab::SaveFile(const QString &Path)
{
    const QString Error = platform::saveFile(Path, Source().toUtf8());
    if (!Error.isEmpty()) {
        platform::messageBox(QStringLiteral("Die eigene Suche ließ sich nicht als »%1« speichern."
                                            "\n\n%2\n\nEine Datei dieses Namens bleibt, wie sie "
                                            "war.")
                                 .arg(platform::quotedText(QFileInfo(Path).fileName()), Error),
                             QStringLiteral(" Eigene Suche speichern"),
                             platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    // Only a successful save renames the text. Unlike Adopt this leaves the document's content,
    // its undo history and a marked problem alone.
    const QFileInfo Info(Path);
    m_fileName = Info.absoluteFilePath();
    m_origin = Info.fileName();
    m_document->setModified(false);
    emit StateChanged();
    return true;
}

bool OwnSearchTab::LoadExample(int Index)
{
    // The range is tested first, so a wrong index fails without asking the user anything.
    if (Index < 0 || Index >= int(std::size(Examples)) || !ConfirmDiscard())
        return false;
    const Example &Chosen = Examples[Index];
    const QString Path = QDir(ShippedFolder).filePath(QLatin1String(Chosen.File));
    QString Text;
    const QString Problem = ReadSource(Path, Text);
    if (!Problem.isEmpty()) {
        TellNotOpened(QString::fromUtf8(Chosen.File), Problem);
        return false;
    }
    // A shipped file is not the student's to write: saving asks for a name of their own.
    Adopt(Text, {}, QStringLiteral("Beispiel »%1«").arg(QString::fromUtf8(Chosen.Title)));
    return true;
}

bool OwnSearchTab::ConfirmDiscard()
{
    if (!Modified())
        return true;
    // "No" is the default button, so a hasty Enter keeps the edits; any answer but "Yes" counts as
    // a refusal.
    return platform::messageBox(QStringLiteral("Die eigene Suche wurde geändert und ist nicht "
                                               "gespeichert. Die Änderungen verwerfen?"),
                                QStringLiteral(" Eigene Suche"),
                                platform::MB_YESNO | platform::MB_ICONQUESTION
                                    | platform::MB_DEFBUTTON2)
        == platform::IDYES;
}

void OwnSearchTab::TakeStartFile()
{
    if (m_startFile.isEmpty())
        return;
    // The path is taken out before anything else runs, so a second call finds it empty and does
    // nothing.
    const QString Path = std::exchange(m_startFile, QString());
    if (ActiveDemo != dmMaze)
        m_window->HM11Click(m_window);
    // The own search is switched on only if its file could be read; the change to the maze mode
    // above happens either way.
    if (OpenFile(Path))
        SetInUse(true);
}

// The dialogs open over the window the student works in, mostly "Ablauf".
QWidget *OwnSearchTab::DialogParent() const
{
    return m_page && m_page->isVisible() ? m_page->window() : static_cast<QWidget *>(m_window);
}

QString OwnSearchTab::Folder() const
{
    // An example has no file name, so after loading one the dialog starts in the shipped folder.
    if (!m_fileName.isEmpty())
        return QFileInfo(m_fileName).absolutePath();
    return QDir(ShippedFolder).absolutePath();
}

void OwnSearchTab::ChooseAndOpen()
{
    // Agreeing here discards nothing yet: if no file is chosen afterwards, the edits are still in
    // the editor.
    if (!ConfirmDiscard())
        return;
    const QString Path = platform::chooseFileToOpen(
        DialogParent(), QStringLiteral("Eigene Suche öffnen"), Folder(), Filter);
    if (!Path.isEmpty())
        OpenFile(Path);
}

void OwnSearchTab::ChooseAndSave()
{
    QString Proposed = m_fileName;
    // An example is proposed as "suche.py" in the documents folder, and a "vorlage.py" opened from
    // the shipped folder as "vorlage.py" there. A file from anywhere else is proposed under its
    // own path.
    if (Proposed.isEmpty()
        || QFileInfo(Proposed).absolutePath() == QDir(ShippedFolder).absolutePath()) {
        const QString Documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        Proposed = QDir(Documents).filePath(Proposed.isEmpty() ? QStringLiteral("suche.py")
                                                               : QFileInfo(Proposed).fileName());
    }
    const QString Path
        = platform::chooseFileToSave(DialogParent(), QStringLiteral("Eigene Suche speichern"),
                                     Proposed, Filter, QStringLiteral("py"));
    if (!Path.isEmpty())
        SaveFile(Path);
}

void OpenAtStart(TfrmPfadkunde &Window, const QStringList &Paths)
{
    // Suche only stores the path until TakeStartFile, so of two ".py" files the later one is
    // opened.
    for (const QString &Path : Paths) {
        if (Path.endsWith(QLatin1String(".py"), Qt::CaseInsensitive))
            Window.Suche->OpenAtStart(Path);
        else
            Window.Labyrinth->OpenAtStart(Path);
    }
}
