// The few settings a user makes (the zoom), kept in the desktop's settings file of the program.
#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// The stored value of `key`, or `fallback`. A settings file that is no regular file (a pipe would
// hold up the start until a writer comes) or is far too large is neither read nor written: the
// program then starts with its defaults and keeps nothing.
QVariant storedSetting(const QString &key, const QVariant &fallback);
void storeSetting(const QString &key, const QVariant &value);

} // namespace platform
