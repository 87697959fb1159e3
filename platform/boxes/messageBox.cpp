// Message boxes on QMessageBox, with the answers of the system box.
#include "platform/boxes/messageBox.h"

#include "platform/controls/form.h"
#include "platform/core/application.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

// Translates numeric flags into a QMessageBox and the clicked button back into a numeric answer.
// The flags hold three parts: the low four bits choose the buttons, the next four the icon, and
// 0x100 the default button. showError takes the same path.
int messageBox(const QString &text, const QString &caption, int flags)
{
    // Over the main window once it is shown; before that, centred on the screen.
    Form *owner = Form::mainForm();
    QMessageBox box(owner && owner->isVisible() ? owner : nullptr);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The icon values are numbers, not single bits: 0x30 is also 0x10 | 0x20, so the masked part
    // is compared whole.
    switch (flags & 0xF0) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
    if ((flags & 0xF) == MB_YESNO) {
        first = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    } else {
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(first);
    }
    // In an OK box `second` is null, so MB_DEFBUTTON2 has no effect there.
    box.setDefaultButton((flags & MB_DEFBUTTON2) && second ? second : first);
    box.exec();
    if (second && box.clickedButton() == second)
        return IDNO;
    // Only Ja gives IDYES; a box that ends in another way counts as Nein.
    if ((flags & 0xF) == MB_YESNO)
        return box.clickedButton() == first ? IDYES : IDNO;
    return IDOK;
}

void showError(const QString &text)
{
    messageBox(text, Application::title(), MB_OK | MB_ICONSTOP);
}

} // namespace platform
