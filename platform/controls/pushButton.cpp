// The push button that Enter clicks while it has the focus.
#include "platform/controls/pushButton.h"

namespace platform {

PushButton::PushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Outside a dialog a Qt button ignores Enter unless it is a default one; a focused classic
    // button is the default, so Enter clicks it as Space does.
    setAutoDefault(true);
}

} // namespace platform
