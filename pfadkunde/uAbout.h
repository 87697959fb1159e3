// The About box of the tutorial demo: the program's name, version and tutorial.
#pragma once

#include "platform/controls/form.h"

class QObject;
class QPushButton;

namespace platform {
class Image;
class Label;
class Panel;
} // namespace platform

// The credit line of the About box and the title screen.
inline constexpr char CreditLine[] = "© Die Autoren des Tutorials";

class TfrmAbout : public platform::Form
{
    Q_OBJECT
public:
    // The owner is the window the box is shown over.
    explicit TfrmAbout(QWidget *Owner = nullptr);
    ~TfrmAbout() override;

    platform::Panel *Panel1;
    platform::Image *ProgramIcon;
    platform::Label *ProductName;
    platform::Label *Version;
    platform::Label *Copyright;
    platform::Label *Comments;
    QPushButton *OKButton;

    void FormCreate(QObject *Sender);

private:
    void CreateControls();
};

// The program's About box: the one the program start created, null before that.
extern TfrmAbout *frmAbout;
