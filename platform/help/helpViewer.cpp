// The help window: one for the whole program, beside its owner, showing a help file at a topic.
#include "platform/help/helpViewer.h"

#include "platform/access/announcer.h"
#include "platform/controls/fonts.h"
#include "platform/desktop/placement.h"
#include "platform/files/regularFile.h"
#include "platform/help/helpFile.h"
#include "platform/keys/windowKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

// Narrower than this, a page of help holds too few words a line to read; it then lies over the
// other side windows, never over the owner.
constexpr SideWindowSize helpSize {520, 400, 480};

QPointer<HelpViewer> s_viewer;

void deleteViewer()
{
    delete s_viewer.data();
}

// The paragraph that holds the anchor, such as a topic's heading; invalid where there is none.
QTextBlock anchorBlock(const QTextDocument *document, const QString &name)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block;
        }
    }
    return {};
}

// The page fetches nothing from outside: local files only, as regular files of a sane size.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(type);
        // A null answer would let the document try the name itself; an empty one ends the matter.
        const QVariant refused = QByteArray();
        QString path;
        if (name.scheme().isEmpty() && name.host().isEmpty())
            path = name.path();
        else if (name.isLocalFile())
            path = name.toLocalFile();
        else
            return refused;
        const QFileInfo info(QDir(searchPaths().value(0)), path);
        if (path.isEmpty())
            return refused;
        const RegularFile file = readRegularFile(info.filePath(), maxHelpFileSize);
        return file.problem == ReadProblem::None ? QVariant(file.bytes) : refused;
    }
};

} // namespace

void helpJump(QWidget *owner, const QString &helpFile, const QString &topic)
{
    if (!s_viewer) {
        s_viewer = new HelpViewer;
        static bool deletedAtExit = false;
        if (!deletedAtExit) {
            qAddPostRoutine(deleteViewer);
            deletedAtExit = true;
        }
        // The help belongs to the window that asked for it and goes with it.
        if (owner)
            QObject::connect(owner->window(), &QObject::destroyed, s_viewer, &deleteViewer);
    }
    s_viewer->jump(owner, helpFile, topic);
}

HelpViewer *helpViewer()
{
    return s_viewer.data();
}

HelpViewer::HelpViewer()
    : QWidget(nullptr, Qt::Window), m_noticeLine(new QLabel(this)), m_browser(new HelpBrowser(this))
{
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_QuitOnClose, false);

    m_noticeLine->setWordWrap(true);
    m_noticeLine->setTextFormat(Qt::PlainText);
    m_noticeLine->setMargin(6);
    m_noticeLine->setFont(makeFont(QStringLiteral("Verdana Ref"), 13, Bold));
    m_noticeLine->setAutoFillBackground(true);
    QPalette notePalette = m_noticeLine->palette();
    notePalette.setColor(QPalette::Window, QColor(255, 244, 200));
    notePalette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_noticeLine->setPalette(notePalette);
    m_noticeLine->hide();

    m_browser->setReadOnly(true);
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setFont(makeFont(QStringLiteral("Verdana Ref"), 13));
    m_browser->setAccessibleName(QStringLiteral("Hilfetext"));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    // Escape closes the help, as in every help viewer.
    auto *closeAction = new QAction(QStringLiteral("Hilfe schließen"), this);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    bindKeys(closeAction, this, {Qt::Key_Escape});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_noticeLine);
    layout->addWidget(m_browser);
}

QString HelpViewer::shownText() const
{
    const QString page = m_browser->toPlainText();
    return m_notice.isEmpty() ? page : m_notice + u'\n' + page;
}

void HelpViewer::jump(QWidget *owner, const QString &helpFile, const QString &topic)
{
    m_opener = owner ? owner->window() : nullptr;
    loadIfChanged(helpFile);
    if (isVisible()) {
        // An open help window may lie behind the program; a newly shown one is on top anyway.
        if (isMinimized())
            showNormal();
        raise();
    } else {
        placeBesideOwner(owner);
        show();
    }
    activateWindow();
    if (m_loadedOk)
        showTopic(topic);
    tellWhatIsShown();
}

void HelpViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimised by the window manager, the help gives nothing back; closed, it does.
    if (event->spontaneous() || !m_opener || !m_opener->isVisible())
        return;
    m_opener->activateWindow();
}

void HelpViewer::loadIfChanged(const QString &helpFile)
{
    const QFileInfo info(helpFile);
    const FileStamp stamp {info.absoluteFilePath(), info.exists() ? info.size() : -1,
                           info.lastModified()};
    if (m_loadedOk && helpFile == m_helpFile && stamp == m_loaded)
        return;
    m_helpFile = helpFile;
    m_loaded = stamp;
    const HelpText text = readHelpFile(helpFile);
    m_loadedOk = text.problem.isEmpty();
    if (!m_loadedOk) {
        showProblem(text.problem);
        return;
    }
    m_browser->setSearchPaths({info.absolutePath()});
    setPage(text.html);
    const QString title = m_browser->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Hilfe") : QStringLiteral("Hilfe – ") + title);
}

void HelpViewer::showProblem(const QString &problem)
{
    setWindowTitle(QStringLiteral("Hilfe"));
    m_browser->setSearchPaths({});
    setPage(QStringLiteral(
        "<h2>Hilfe nicht verfügbar</h2>"
        "<p>Die Hilfedatei wird in dem Ordner gesucht, aus dem das Programm gestartet wurde.</p>"
        "<p>Das Programm arbeitet ohne die Hilfe ganz normal weiter.</p>"));
    m_topic.clear();
    setNotice(problem);
}

void HelpViewer::setPage(const QString &html)
{
    m_browser->setHtml(html);
    m_browser->document()->setDocumentMargin(10);
}

void HelpViewer::showTopic(const QString &topic)
{
    if (topic.isEmpty() || !anchorBlock(m_browser->document(), topic).isValid()) {
        m_topic.clear();
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->ensureCursorVisible();
        if (!topic.isEmpty())
            setNotice(QStringLiteral("Das Thema »%1« fehlt in der Hilfedatei »%2«.")
                          .arg(topic, m_helpFile));
        else
            setNotice({});
        return;
    }
    m_topic = topic;
    setNotice({});
    m_browser->scrollToAnchor(topic);
}

void HelpViewer::setNotice(const QString &notice)
{
    m_notice = notice;
    m_noticeLine->setText(notice);
    m_noticeLine->setVisible(!notice.isEmpty());
}

void HelpViewer::followLink(const QUrl &url)
{
    const bool sameFile = url.path().isEmpty() || url.path() == QFileInfo(m_helpFile).fileName();
    if (url.scheme().isEmpty() && url.host().isEmpty() && sameFile && url.hasFragment()) {
        showTopic(url.fragment());
    } else {
        // The help stays self-contained: no browser is started and nothing is fetched.
        setNotice(QStringLiteral("Verweise aus der Hilfe hinaus werden nicht geöffnet."));
    }
    tellWhatIsShown();
}

void HelpViewer::tellWhatIsShown()
{
    // What a sighted user reads first: the notice above the page, else the topic's heading.
    announceOnceActive(this, [this] {
        return m_notice.isEmpty() ? anchorBlock(m_browser->document(), m_topic).text().trimmed()
                                  : m_notice;
    });
}

void HelpViewer::placeBesideOwner(QWidget *owner)
{
    moveBeside(this, owner, helpSize);
}

} // namespace platform
