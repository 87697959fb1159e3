// The help window: beside its owner at the topic, reused, never modal, and plain about bad files.
#include "platform/help/helpViewer.h"
#include "platform/core/messagePump.h"
#include "platform/core/tick.h"
#include "platform/help/helpFile.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/userActions.h"
#include "tests/support/workFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include <sys/stat.h>

// Failures name the German texts as they read.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A bare name, so it is looked up in the current folder, which the fixture points at its temporary
// one. The expected notices quote the same name.
const QString helpName = QStringLiteral("Torvelin.HLP");

// A help file whose topics lie far apart, so that a jump has to scroll.
QByteArray helpFile(const QStringList &topics, const QString &extra = {})
{
    // `extra` goes in ahead of the first topic, so a style given there stands before the
    // paragraphs it is meant for.
    QString html = QStringLiteral("<html><head><title>Testhilfe</title></head><body>") + extra;
    for (const QString &topic : topics) {
        // Both places marked %1 take the topic: IDH_1000 becomes an anchor of that name on the
        // heading "Thema IDH_1000", which the screen reader test expects word for word. The links
        // are repeated under each heading, so a search from the start finds those of the first
        // topic.
        html += QStringLiteral("<h1><a name=\"%1\">Thema %1</a></h1><p>"
                               "<a href=\"#IDH_9000\">Überblick</a> "
                               "<a href=\"#IDH_2000\">Damen</a> "
                               "<a href=\"http://example.org/\">draußen</a></p>")
                    .arg(topic);
        // The filler also follows the last topic. Without it the page would end soon after that
        // heading and could not scroll far enough to bring it to the top.
        for (int i = 0; i < 60; ++i)
            html += QStringLiteral("<p>Absatz %1 über %2.</p>").arg(i).arg(topic);
    }
    return (html + QStringLiteral("</body></html>")).toUtf8();
}

// The order matters: IDH_9000 opens the page and IDH_2000 comes last, so a jump to IDH_2000 cannot
// be met by a page that stays unscrolled.
const QStringList allTopics
    = {QStringLiteral("IDH_9000"), QStringLiteral("IDH_1000"), QStringLiteral("IDH_2000")};

// Returns the document position of the first fragment that carries the anchor, or -1 if there is
// none. For a link it is the middle of the text, so that a click lands inside it: "Damen" has 5
// characters, which gives the fragment's start plus 2.
int anchorPosition(const QTextDocument *document, const QString &name, bool href = false)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A link's target is compared whole, so the caller writes "#IDH_2000" with its hash
            // sign, while an anchor's own name is looked up as plain "IDH_2000".
            if (href ? format.anchorHref() == name : format.anchorNames().contains(name))
                return it.fragment().position() + (href ? it.fragment().length() / 2 : 0);
        }
    }
    return -1;
}

// Where the anchor stands in the browser's viewport.
QRect anchorOnScreen(QTextBrowser *browser, const QString &name, bool href = false)
{
    const int position = anchorPosition(browser->document(), name, href);
    // A cursor cannot be set to position -1, so a missing anchor yields a null rectangle.
    if (position < 0)
        return {};
    QTextCursor cursor(browser->document());
    cursor.setPosition(position);
    // The rectangle counts from the viewport's top left corner and changes with scrolling: a top
    // near 0 means the anchor is at the upper edge, a negative one that it has scrolled out above.
    // The same coordinates serve for mouse clicks on the viewport.
    return browser->cursorRect(cursor);
}

// Gives each test a current folder of its own and a shown owner window with a button. The help
// window is not a member: the tests reach it through platform::helpViewer(), which may be null,
// and must ask again once the window that called for it is gone.
class HelpViewerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test writes its
        // files into a folder it does not own.
        ASSERT_TRUE(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
        // The program names its help file bare, so the tests do so too, from a folder of their own.
        QDir::setCurrent(m_dir.path());
        m_owner.setWindowTitle(QStringLiteral("Besitzer"));
        m_button = new QPushButton(QStringLiteral("Knopf"), &m_owner);
        m_button->setGeometry(10, 10, 80, 30);
        // The owner is narrow and sits at the left edge of the area that panels leave free, so
        // there is room on its right, where the placement checks expect the help.
        const QRect area = m_owner.screen()->availableGeometry();
        m_owner.setGeometry(area.left() + 10, area.top() + 10, 200, 300);
        m_owner.show();
        // Lets the events of showing the window be handled before a test measures its frame or
        // moves the focus.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // Null when the test opened no help or when the help went with its owner.
        if (platform::HelpViewer *viewer = platform::helpViewer())
            viewer->hide();
        // Has to happen before the fixture is destroyed, because m_dir then deletes the folder
        // that is still the current one.
        QDir::setCurrent(m_oldCurrent);
    }

    // Members are destroyed in reverse order, so the owner window goes first and the folder with
    // its files last.
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    QWidget m_owner;
    // Owned by m_owner as its child.
    QPushButton *m_button = nullptr;
};

} // namespace

TEST_F(HelpViewerTest, JumpOpensBesideTheOwnerAtTheTopic)
{
    writeFile(helpName, helpFile(allTopics));
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));

    platform::HelpViewer *viewer = platform::helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->parentWidget(), nullptr) << "the owner's window must stay independent";
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hilfe – Testhilfe"));
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_2000"));
    EXPECT_TRUE(viewer->notice().isEmpty());
    EXPECT_TRUE(viewer->browser()->isReadOnly());

    // The frames are compared rather than the client areas, since title bar and borders count for
    // what covers what.
    const QRect owner = m_owner.frameGeometry();
    const QRect help = viewer->frameGeometry();
    // QRect::right() is left + width - 1. An undecorated owner at x = 10 with width 200 ends at
    // 209, so the help has to start between 210 and 229.
    EXPECT_GT(help.left(), owner.right()) << "right of the owner, where there is room";
    EXPECT_LE(help.left() - owner.right(), 20);
    EXPECT_EQ(help.top(), owner.top());

    QTextBrowser *browser = viewer->browser();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    const QRect anchor = anchorOnScreen(browser, QStringLiteral("IDH_2000"));
    // Both bounds are needed: a heading scrolled out above the page has a negative top and would
    // pass the upper bound alone.
    EXPECT_GE(anchor.top(), 0);
    EXPECT_LT(anchor.top(), 30) << "the topic's heading stands at the top of the page";
}

// The help takes the keyboard, as a help viewer does; Escape closes it, wherever its focus is, and
// gives the keyboard back to the window that asked for the help.
TEST_F(HelpViewerTest, EscapeClosesItAndTheOwnerGetsTheKeyboardBack)
{
    writeFile(helpName, helpFile(allTopics));
    m_button->setFocus();
    // The second round begins with the help closed by Escape, so the way back to the owner has to
    // work for a reopened window as well.
    for (int jump = 0; jump < 2; ++jump) {
        // The jump is given the button, not its window; what must become active again afterwards
        // is the window the button is in.
        platform::helpJump(m_button, helpName, QStringLiteral("IDH_1000"));
        platform::HelpViewer *viewer = platform::helpViewer();
        // The window system activates a window in its own time, so this has to be waited for; a
        // key sent earlier could go to the owner's button.
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return viewer->isActiveWindow(); }));
        viewer->browser()->setFocus();
        // The key goes to the widget with the focus, here the text browser, and still has to close
        // the window around it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible()) << "jump " << jump;
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_owner.isActiveWindow(); }));
        EXPECT_EQ(QApplication::focusWidget(), m_button);
    }
}

TEST_F(HelpViewerTest, TheHelpGoesWithTheWindowThatAskedForIt)
{
    writeFile(helpName, helpFile(allTopics));
    auto other = std::make_unique<QWidget>();
    other->show();
    platform::helpJump(other.get(), helpName, QStringLiteral("IDH_1000"));
    ASSERT_NE(platform::helpViewer(), nullptr);
    // The help has no parent widget, so Qt does not delete it along with this window. No event
    // loop runs before the next check, so helpViewer() must already be null when the destructor
    // returns.
    other.reset();
    EXPECT_EQ(platform::helpViewer(), nullptr);

    // The next window that asks gets a help window of its own.
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));
    ASSERT_NE(platform::helpViewer(), nullptr);
    EXPECT_TRUE(platform::helpViewer()->isVisible());
    EXPECT_EQ(platform::helpViewer()->topic(), QStringLiteral("IDH_2000"));
}

TEST_F(HelpViewerTest, SecondJumpReusesTheWindowAndReloadsAChangedFile)
{
    writeFile(helpName, helpFile(allTopics));
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_1000"));
    platform::HelpViewer *viewer = platform::helpViewer();
    ASSERT_NE(viewer, nullptr);
    // The user puts the window elsewhere; a later jump leaves it there.
    viewer->move(viewer->pos() + QPoint(5, 7));
    // Read back instead of computed, so that the comparison holds even if the window did not land
    // exactly where it was sent.
    const QPoint placed = viewer->pos();

    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_9000"));
    EXPECT_EQ(platform::helpViewer(), viewer);
    EXPECT_EQ(viewer->pos(), placed);
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_9000"));
    EXPECT_LT(anchorOnScreen(viewer->browser(), QStringLiteral("IDH_9000")).top(), 30);

    // Name and folder stay the same and only the content changes, so the new sentence shows up
    // only if the jump reads the file again.
    writeFile(helpName, helpFile(allTopics, QStringLiteral("<p>Neu geschrieben.</p>")));
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));
    EXPECT_EQ(platform::helpViewer(), viewer);
    EXPECT_TRUE(viewer->shownText().contains(QStringLiteral("Neu geschrieben.")));
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_2000"));

    // Closed by the user, it comes back beside the owner at the next jump.
    viewer->close();
    ASSERT_FALSE(viewer->isVisible());
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_1000"));
    EXPECT_EQ(platform::helpViewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_GT(viewer->frameGeometry().left(), m_owner.frameGeometry().right());
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_1000"));
}

// The jump comes from a timer while waitUntil is running, as it would from a click during a pause.
// If helpJump blocked or the help were modal, the click on the owner's button would not get
// through.
TEST_F(HelpViewerTest, ARunWaitingInItsPauseGoesOnAndTheOwnerTakesClicks)
{
    writeFile(helpName, helpFile(allTopics));
    bool clicked = false;
    QObject::connect(m_button, &QPushButton::clicked, [&] { clicked = true; });
    // The help button is pressed during a pause; later the user clicks in the owner window.
    QTimer::singleShot(20, &m_owner, [this] {
        platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_1000"));
    });
    userActions::repeatUntil([this] {
        platform::HelpViewer *viewer = platform::helpViewer();
        // Returning false asks to be called again, so the click waits until the help is really on
        // the screen.
        if (!viewer || !viewer->isVisible())
            return false;
        userActions::click(m_button);
        return true;
    });

    const std::uint32_t start = platform::tickCount();
    int passes = 0;
    // The condition also turns true after 5000 ticks, so an owner that takes no clicks fails the
    // check on `clicked` instead of leaving the test hanging.
    platform::waitUntil(
        [&] {
            ++passes;
            return clicked || platform::ticksSince(start) >= 5000;
        },
        start + 5000);
    EXPECT_TRUE(clicked) << "the owner window must still take clicks";
    // The first pass finds neither a click nor the time used up, so a second one shows that the
    // wait went on checking after the help had opened.
    EXPECT_GT(passes, 1);
    ASSERT_NE(platform::helpViewer(), nullptr);
    EXPECT_TRUE(platform::helpViewer()->isVisible());
    EXPECT_FALSE(platform::helpViewer()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each case makes a bad file, jumps, and compares the notice as a whole. Then it puts a good file
// in the same place and jumps again, which shows that a failure leaves nothing behind in the
// reused window.
TEST_F(HelpViewerTest, BadFilesAreToldInGermanAndTheHelpRecovers)
{
    struct Case
    {
        const char *what;
        // Runs with the case's own folder as the current one and leaves it empty where the file is
        // to be missing.
        std::function<void()> make;
        QString notice;
    };
    const QString prefix = QStringLiteral("Die Hilfedatei »Torvelin.HLP« ");
    QByteArray binary;
    // The factor 37 is odd, so 256 steps run through all byte values, starting 11, 48, 85. The
    // 4096 bytes are 16 such rounds: the same in every run, with zero bytes and sequences that are
    // not UTF-8.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 37 + 11) % 256));
    const Case cases[] = {
        {"missing", [] {}, prefix + "wurde nicht gefunden."},
        {"empty", [] { writeFile(helpName, {}); }, prefix + "ist leer."},
        {"blank", [] { writeFile(helpName, " \n\t \r\n"); }, prefix + "ist leer."},
        {"directory", [] { QDir().mkdir(helpName); }, prefix + "kann nicht gelesen werden."},
        {"pipe", [] { ::mkfifo(qPrintable(helpName), 0600); },
         prefix + "kann nicht gelesen werden."},
        {"binary", [&] { writeFile(helpName, binary); },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"not UTF-8",
         [] {
             // F6 and DF are "ö" and "ß" in Latin-1 but no valid UTF-8. The literal is split
             // because the "e" would otherwise be read as a further hex digit of \xdf.
             writeFile(helpName,
                       "<html><body>Gr\xf6\xdf"
                       "e</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"not HTML", [] { writeFile(helpName, "Nur ein Satz ohne Auszeichnung."); },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        // Shapes that would keep the text engine busy for minutes count as broken.
        {"deeply nested",
         [] {
             // Each run of six x becomes "<span>", also six characters, which gives 20000 elements
             // opened one inside the other and never closed.
             writeFile(helpName,
                       "<html><body>" + QByteArray(20000 * 6, 'x').replace("xxxxxx", "<span>")
                           + "</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"endless word",
         [] { writeFile(helpName, "<html><body>" + QByteArray(200000, 'x') + "</body></html>"); },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"anchors galore",
         [] {
             // The names run from n0 to n4999, so no two anchors are alike and all of them stand
             // in one paragraph.
             QByteArray html = "<html><body>";
             for (int i = 0; i < 5000; ++i)
                 html += "<a name=\"n" + QByteArray::number(i) + "\">a</a> ";
             writeFile(helpName, html + "</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        // Each table inside a table doubles the layout; a row left open nests all that follow.
        {"tables nested deeply",
         [] {
             // With a doubling per table, 14 levels multiply the work by 16384, although the file
             // itself is only a few hundred bytes of tags and 200 words.
             writeFile(helpName,
                       "<html><body>" + QByteArray("<table><tr><td>").repeated(14)
                           + QByteArray("Wort ").repeated(200)
                           + QByteArray("</td></tr></table>").repeated(14) + "</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"a row without its start tag",
         [] {
             const QByteArray table = "<table border=1><tr><td>a</td><td><p>"
                 + QByteArray("Wort ").repeated(200) + "</p></td></tr></table>";
             // The cell "b" comes after a closed row without a new <tr>. The ten tables after it
             // look like neighbours in the source, so counting how deep the table tags nest would
             // not show the trouble.
             writeFile(helpName,
                       "<html><body><table><tr><td>a</td></tr><td>b</td></tr></table>"
                           + table.repeated(10) + "</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        // Lengths this large run the layout past the end of its fixed-point numbers.
        {"table spacing beyond the layout's reach",
         [] {
             // Qt's text layout counts in 64ths of a pixel in 32 bits, which ends at about 33.5
             // million pixels; this spacing is three times that.
             writeFile(helpName,
                       "<html><body><table cellspacing=\"99999999\"><tr><td>a</td></tr></table>"
                       "</body></html>");
         },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        // Per cent is no length: this one scales the lines tenfold.
        {"line height beyond reason",
         [] { writeFile(helpName, helpFile(allTopics, "<style>p {line-height:1000%}</style>")); },
         prefix + "ist beschädigt oder keine Hilfedatei."},
        {"huge",
         [] {
             QFile file(helpName);
             // Inside a lambda the assertion leaves only the lambda, not the test.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Sets the length without writing any data, so making the file takes next to no time.
             file.resize(64 * 1024 * 1024);
         },
         prefix + "ist zu groß."},
        {"topic missing",
         [] {
             // The file is sound and even links to #IDH_2000, but no anchor has that name, so the
             // notice speaks of the topic and not of a damaged file.
             writeFile(helpName,
                       helpFile({QStringLiteral("IDH_9000"), QStringLiteral("IDH_1000")}));
         },
         QStringLiteral("Das Thema »IDH_2000« fehlt in der Hilfedatei »Torvelin.HLP«.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Made from the temporary folder's full path, because the current folder is still that of
        // the case before.
        QDir(m_dir.path()).mkdir(QString::fromLatin1(c.what));
        QDir::setCurrent(m_dir.filePath(QString::fromLatin1(c.what)));
        c.make();
        // Started after the file is made, so that only the jump is measured.
        QElapsedTimer wall;
        wall.start();
        platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));
        EXPECT_LT(wall.elapsed(), 2000);
        platform::HelpViewer *viewer = platform::helpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->notice(), c.notice);
        EXPECT_TRUE(viewer->shownText().contains(c.notice));
        EXPECT_TRUE(viewer->topic().isEmpty());
        EXPECT_EQ(userActions::openMessageBox(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        // Once the file is put right, the next jump shows the topic.
        QDir().rmdir(helpName);
        // One of the two calls fits what the case made and the other just fails: rmdir takes the
        // directory, remove the file or the pipe. The pipe has to go before the good file is
        // written, as opening one for writing waits for a reader.
        QFile::remove(helpName);
        writeFile(helpName, helpFile(allTopics));
        platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));
        EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_2000"));
        EXPECT_TRUE(viewer->notice().isEmpty());
    }
}

// A long help file that spaces its lines in per cent, as style sheets do, is read: a percentage
// is no length in pixels, and its paragraphs are too many for it to count as one.
TEST_F(HelpViewerTest, ALongFileWithLineHeightsInPerCentIsShown)
{
    for (const char *spacing : {"150%", "20px"}) {
        SCOPED_TRACE(spacing);
        QByteArray html
            = helpFile(allTopics, QByteArray("<style>p {line-height:") + spacing + ";}</style>");
        const QByteArray paragraph = "<p>Ein Satz.</p>";
        // The paragraph has 16 bytes, so 193536 / 16 = 12096 copies go in after the last topic.
        // Taken for pixels, 150 for each of them would add up to 1814400.
        html.insert(html.lastIndexOf("</body>"), paragraph.repeated(189 * 1024 / paragraph.size()));
        ASSERT_GT(html.size(), 189 * 1024);
        // Below the size limit, so a notice could not come from the file's length alone.
        ASSERT_LT(html.size(), platform::maxHelpFileSize);
        writeFile(helpName, html);
        platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_2000"));
        EXPECT_EQ(platform::helpViewer()->notice(), QString());
        EXPECT_EQ(platform::helpViewer()->topic(), QStringLiteral("IDH_2000"));
    }
}

TEST_F(HelpViewerTest, LinksBetweenTopicsWorkAndNothingOutsideIsOpenedOrFetched)
{
    // A small file beside the help file, which must still be delivered: it shows that the refusals
    // below are not simply a refusal of everything.
    writeFile(QStringLiteral("bild.png"), "not really a picture");
    QFile big(QStringLiteral("riesig.png"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.resize(64 * 1024 * 1024);
    big.close();
    writeFile(helpName,
              helpFile(allTopics,
                       QStringLiteral("<img src=\"http://example.org/x.png\">"
                                      "<img src=\"riesig.png\">")));
    platform::helpJump(&m_owner, helpName, QStringLiteral("IDH_9000"));
    platform::HelpViewer *viewer = platform::helpViewer();
    ASSERT_NE(viewer, nullptr);
    QTextBrowser *browser = viewer->browser();

    const QRect outside = anchorOnScreen(browser, QStringLiteral("http://example.org/"), true);
    // A click outside the viewport would miss the link, and the checks after it would say nothing
    // about links.
    ASSERT_TRUE(browser->viewport()->rect().contains(outside.center()));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, outside.center());
    EXPECT_EQ(viewer->notice(),
              QStringLiteral("Verweise aus der Hilfe hinaus werden nicht geöffnet."));
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_9000"));

    // Measured anew after the first click, since viewport coordinates hold only for the scroll
    // position and layout at the time they were taken.
    const QRect link = anchorOnScreen(browser, QStringLiteral("#IDH_2000"), true);
    ASSERT_TRUE(browser->viewport()->rect().contains(link.center()));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link.center());
    EXPECT_EQ(viewer->topic(), QStringLiteral("IDH_2000"));
    EXPECT_TRUE(viewer->notice().isEmpty());
    EXPECT_LT(anchorOnScreen(browser, QStringLiteral("IDH_2000")).top(), 30);

    // Asks the browser directly, without a page in between. A refused resource shows as an empty
    // array, which is also what an invalid QVariant converts to.
    const auto fetched = [browser](const char *url) {
        return browser->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url)))
            .toByteArray();
    };
    EXPECT_TRUE(fetched("http://example.org/x.png").isEmpty());
    EXPECT_TRUE(fetched("riesig.png").isEmpty());
    // This device never comes to an end, so reading it to the end would hang or use up the memory.
    EXPECT_TRUE(fetched("/dev/zero").isEmpty());
    EXPECT_EQ(fetched("bild.png"), QByteArray("not really a picture"));
    // What the page itself asks for goes the same way, without a fallback that reads the name.
    const QVariant page = browser->document()->resource(QTextDocument::ImageResource,
                                                        QUrl(QStringLiteral("riesig.png")));
    // Far below the 64 MiB of the picture, so its content cannot have come through.
    EXPECT_LT(page.toByteArray().size(), 1024);
}

TEST_F(HelpViewerTest, TheGeneratedHelpFileHasAllThreeTopics)
{
    // Built from the test program's own folder, because the fixture has changed the current one.
    const QString path = QCoreApplication::applicationDirPath()
        + QStringLiteral("/../../run/pfadkunde/Torvelin.HLP");
    ASSERT_TRUE(QFile::exists(path)) << "build the pfadkunde_help target first";
    for (const QString &topic : allTopics) {
        SCOPED_TRACE(qPrintable(topic));
        platform::helpJump(&m_owner, path, topic);
        platform::HelpViewer *viewer = platform::helpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->topic(), topic);
        EXPECT_TRUE(viewer->notice().isEmpty());
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hilfe – Wege aus dem Torvelin"));
        // The anchor's position leads to the paragraph that holds it, whose heading level is 1 for
        // an <h1>.
        const int at = anchorPosition(viewer->browser()->document(), topic);
        EXPECT_EQ(viewer->browser()->document()->findBlock(at).blockFormat().headingLevel(), 1)
            << "each topic opens with its heading";
        EXPECT_LT(anchorOnScreen(viewer->browser(), topic).top(), 30);
    }
}

TEST_F(HelpViewerTest, JumpTellsScreenReadersTheTopicsHeadingOrWhatIsWrong)
{
    writeFile(helpName, helpFile(allTopics));
    struct Case
    {
        QString file;
        QString topic;
        // Left empty where the expected text is whatever notice the viewer shows.
        QString told;
    };
    for (const Case &c :
         {Case {helpName, QStringLiteral("IDH_1000"), QStringLiteral("Thema IDH_1000")},
          Case {helpName, QStringLiteral("IDH_7"),
                QStringLiteral("Das Thema »IDH_7« fehlt in der Hilfedatei »Torvelin.HLP«.")},
          Case {QStringLiteral("Fehlt.HLP"), QStringLiteral("IDH_1000"), QString()}}) {
        // New in each round and set up before the jump, so it holds the announcements of this jump
        // alone and misses none.
        AnnouncementSpy spy;
        platform::helpJump(&m_owner, c.file, c.topic);
        platform::HelpViewer *viewer = platform::helpViewer();
        ASSERT_NE(viewer, nullptr);
        const QString expected = c.told.isEmpty() ? viewer->notice() : c.told;
        ASSERT_FALSE(expected.isEmpty());
        // The announcement may come only after helpJump has returned, so the event loop has to run
        // for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.told().isEmpty(); }))
            << c.topic.toStdString();
        // The whole list is compared, so a second announcement by this time fails as well.
        EXPECT_EQ(spy.texts(), QStringList {expected}) << c.topic.toStdString();
        EXPECT_EQ(spy.told().first().source, viewer);
    }
}
