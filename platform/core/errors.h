// The platform's error, and the standard handler that reports it in a box and lets the program go
// on.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace platform {

// An error the platform raises, with a message meant for the user.
class Error : public std::exception
{
public:
    explicit Error(const QString &message);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Runs an event handler the way the application does: a platform error that it raises is shown in
// the standard error box (showError), and the program goes on after the handler.
void reportErrors(const std::function<void()> &handler);

} // namespace platform
