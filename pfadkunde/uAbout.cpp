// The About box's layout and colours, and the comment it fills in when it is created.
#include "pfadkunde/uAbout.h"

#include "pfadkunde/programPicture.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"

#include <QPushButton>

namespace colors = platform::colors;
using platform::Bold;
using platform::Italic;

// Lays out the About box in code and keeps a global pointer to the box created last. The
// constructor builds the controls, lets FormCreate fill in the comment, and then enters the box in
// frmAbout. The destructor takes that entry back, and the OK button ends the box with the result
// mrOk.
TfrmAbout *frmAbout = nullptr;

namespace {

constexpr unsigned AboutColour = 884978;

} // namespace

TfrmAbout::TfrmAbout(QWidget *Owner) : platform::Form(Owner)
{
    CreateControls();
    // Needs CreateControls to have run, because it writes to Comments. The global pointer is set
    // after both, so it does not point to a half-built box.
    FormCreate(this);
    frmAbout = this;
}

TfrmAbout::~TfrmAbout()
{
    // If a second box was created meanwhile, frmAbout points to that one and must survive the end
    // of this one.
    if (frmAbout == this)
        frmAbout = nullptr;
}

void TfrmAbout::CreateControls()
{
    setBorderStyle(platform::BorderStyle::ToolWindow);
    setBorderIcons(platform::NoBorderIcons);
    setCaption(QStringLiteral(" "));
    setColor(colors::fromBgr(AboutColour));
    setFormFont(QStringLiteral("MS Sans Serif"), 11);
    setScreenCenter(true);

    Panel1 = new platform::Panel(client());
    Panel1->setGeometry(24, 8, 281, 185);
    Panel1->setColor(colors::maroon);
    Panel1->setBevelOuter(platform::Bevel::Lowered);
    Panel1->setBevelInner(platform::Bevel::Raised);
    Panel1->setBevelWidth(1);
    Panel1->setAccessibleName(QStringLiteral("Programminfo"));
    Panel1->setAccessibleRole(QAccessible::Grouping);

    ProgramIcon = new platform::Image(Panel1);
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setPicture(pfadkunde::programPicture());
    ProgramIcon->setStretch(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Programmbild: eine brennende Fackel"));

    ProductName = new platform::Label(Panel1);
    // Positions count from the panel's corner, not the window's: Version at (16, 152) on a panel
    // at (24, 8) lies at (40, 160) in the box.
    ProductName->move(96, 24);
    ProductName->setCaptionFont(QStringLiteral("Wonton ICG"), 27, Bold | Italic, colors::white);
    ProductName->setCaption(QStringLiteral(" TORVELIN "));

    Version = new platform::Label(Panel1);
    Version->move(16, 152);
    Version->setCaptionFont(QStringLiteral("Arial Narrow"), 13, platform::Plain, colors::white);
    Version->setCaption(QStringLiteral("Version 1.0"));

    Copyright = new platform::Label(Panel1);
    Copyright->move(128, 152);
    Copyright->setCaptionFont(QStringLiteral("Arial Narrow"), 11, platform::Plain, colors::white);
    // CreditLine is a plain char array with a character outside ASCII, so it has to be decoded as
    // UTF-8.
    Copyright->setCaption(QString::fromUtf8(CreditLine));

    Comments = new platform::Label(Panel1);
    Comments->setAutoSize(false);
    Comments->setGeometry(48, 80, 193, 57);
    Comments->setAlignment(Qt::AlignHCenter);
    Comments->setWordWrap(true);
    Comments->setCaptionFont(QStringLiteral("Verdana Ref"), 12, Italic, colors::white);

    OKButton = new QPushButton(QStringLiteral("OK"), client());
    OKButton->setGeometry(132, 212, 75, 25);
    OKButton->setDefault(true);
    // The only control of the box that takes the focus, so it has it whenever the box is shown.
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, [this] { setModalResult(platform::mrOk); });

    // OK ends at 212 + 25 = 237, so a height of 245 leaves 8 pixels below it, as many as lie above
    // the panel.
    setClientSize(332, 245);
}

void TfrmAbout::FormCreate(QObject *)
{
    Comments->setCaption(
        QStringLiteral("Demonstrationsprogramm\rzu Tutorial\r\"Wege aus dem Torvelin\""));
}
