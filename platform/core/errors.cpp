// The platform error and the application's standard handler for it.
#include "platform/core/errors.h"

#include "platform/boxes/messageBox.h"

namespace platform {

Error::Error(const QString &message) : m_message(message), m_utf8(message.toUtf8()) { }

void reportErrors(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Error &error) {
        showError(error.message());
    }
}

} // namespace platform
