// Settings through QSettings, once each file it would read has been looked at without reading it.
#include "platform/files/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

namespace platform {

namespace {

using Status = struct stat;

// The zoom takes a few lines; anything near this is no settings file of ours.
constexpr qint64 maxSettingsBytes = 64 * 1024;

// The folder where QSettings keeps an organisation's files in `scope`, learnt from a settings
// object of an organisation that has no files, so that nothing real is read.
QString folderOf(QSettings::Scope scope, const QString &app)
{
    const QString probe
        = QStringLiteral("Torvelin-ohne-Dateien-%1").arg(QCoreApplication::applicationPid());
    const QString name = QSettings(QSettings::NativeFormat, scope, probe, app).fileName();
    const qsizetype at = name.lastIndexOf(probe);
    return at < 0 ? QString() : name.left(at);
}

// The files QSettings() reads: the program's and its organisation's, the user's and the system's.
QStringList settingsFiles()
{
    const QString org = QCoreApplication::organizationName();
    const QString app = QCoreApplication::applicationName();
    const QString extension = QStringLiteral(".conf");
    QStringList files;
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QString folder = folderOf(scope, app);
        if (folder.isEmpty())
            continue;
        files << folder + org + QLatin1Char('/') + app + extension << folder + org + extension;
    }
    return files;
}

bool usable()
{
    for (const QString &file : settingsFiles()) {
        Status status {};
        if (::stat(QFile::encodeName(file).constData(), &status) != 0)
            continue;
        if (!S_ISREG(status.st_mode) || status.st_size > maxSettingsBytes) {
            qWarning("Die Einstellungen in »%s« bleiben ungelesen: keine gewöhnliche Datei oder "
                     "zu groß.",
                     qPrintable(file));
            return false;
        }
    }
    return true;
}

} // namespace

QVariant storedSetting(const QString &key, const QVariant &fallback)
{
    return usable() ? QSettings().value(key, fallback) : fallback;
}

void storeSetting(const QString &key, const QVariant &value)
{
    if (usable())
        QSettings().setValue(key, value);
}

} // namespace platform
