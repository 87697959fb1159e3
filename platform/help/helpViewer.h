// The help viewer: one window beside the program that shows a help file at a topic.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QUrl;

namespace platform {

// Opens the help window beside the owner's window, showing `helpFile` (an HTML file, looked up as
// given, relative to the working directory) scrolled to the anchor named `topic`. Returns at once;
// the window never blocks the program, and every problem with the file is told in the window. The
// help window closes for good with the owner's window.
void helpJump(QWidget *owner, const QString &helpFile, const QString &topic);

class HelpViewer;

// The help window, or nullptr before the first jump.
HelpViewer *helpViewer();

class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    HelpViewer();

    void jump(QWidget *owner, const QString &helpFile, const QString &topic);

    // The topic on view, empty while the window tells of a problem instead.
    QString topic() const { return m_topic; }
    // The German notice about a problem with the file, a topic or a link; empty when all is well.
    QString notice() const { return m_notice; }
    // Everything the window shows as text: the notice line, then the page.
    QString shownText() const;
    QTextBrowser *browser() const { return m_browser; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    struct FileStamp
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp &) const = default;
    };

    void loadIfChanged(const QString &helpFile);
    void setPage(const QString &html);
    void showProblem(const QString &problem);
    void showTopic(const QString &topic);
    void setNotice(const QString &notice);
    void tellWhatIsShown();
    void followLink(const QUrl &url);
    void placeBesideOwner(QWidget *owner);

    QLabel *m_noticeLine;
    QTextBrowser *m_browser;
    // The window that asked for the help last; it gets the keyboard back when the help closes.
    QPointer<QWidget> m_opener;
    QString m_helpFile;
    FileStamp m_loaded;
    bool m_loadedOk = false;
    QString m_topic;
    QString m_notice;
};

} // namespace platform
