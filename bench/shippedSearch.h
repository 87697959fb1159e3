// The searches shipped beside Pfadkunde in its folder "Suchen", as its examples load them.
#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace bench {

inline QString shippedSearchPath(const char *name)
{
    return QStringLiteral(TORVELIN_SEARCHES_DIR "/") + QLatin1String(name);
}

// The file's text as UTF-8; empty when it cannot be read.
inline std::string shippedSearch(const char *name)
{
    QFile file(shippedSearchPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace bench
