// The bit button: a push button with a picture left of its caption; the close kind closes its
// window.
#pragma once

#include "platform/controls/pushButton.h"

namespace platform {

enum class BitButtonKind { Close };

class BitButton : public PushButton
{
    Q_OBJECT
public:
    // The kind brings its caption, its picture and its action: "&Schließen" closes the window.
    explicit BitButton(BitButtonKind kind, QWidget *parent = nullptr);

    BitButtonKind kind() const { return m_kind; }

private:
    BitButtonKind m_kind;
};

} // namespace platform
