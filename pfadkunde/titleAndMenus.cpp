// The title screen and the two menus of the main window.
#include "pfadkunde/uPfadkunde.h"

#include "pfadkunde/programPicture.h"
#include "pfadkunde/uAbout.h"
#include "platform/access/accessibility.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

#include <QAction>
#include <QMenu>

namespace colors = platform::colors;

// Builds the start picture, the three labels around it and the actions behind the menu bar.
// CreateControls calls CreateTitle before it makes the board grid, and CreateMenus after it, then
// hands HptMenu to the bar. ShowTitle switches the title's four controls as one group, so it needs
// CreateTitle to have run. The connected actions hold no logic of their own and only forward to
// the window's click handlers.
void TfrmPfadkunde::CreateTitle()
{
    QWidget *client = this->client();

    TitelIcon = new platform::Image(client);
    TitelIcon->setGeometry(56, 64, 120, 120);
    TitelIcon->setPicture(pfadkunde::programPicture());
    TitelIcon->setStretch(true);
    TitelIcon->setAccessibleName(QStringLiteral("Programmbild: eine brennende Fackel"));

    Titelfeld2 = new platform::Label(client);
    Titelfeld2->move(230, 304);
    Titelfeld2->setAlignment(Qt::AlignHCenter);
    Titelfeld2->setColor(colors::maroon);
    Titelfeld2->setCaptionFont(QStringLiteral("Verdana Ref"), 21, platform::Plain, colors::yellow);
    Titelfeld2->setCaption(QStringLiteral("Ein Demonstrationsprogramm"));

    labCopyright = new platform::Label(client);
    labCopyright->move(48, 360);
    labCopyright->setCaptionFont(QStringLiteral("MS Sans Serif"), 11, platform::Plain,
                                 colors::yellow);
    labCopyright->setCaption(QString::fromUtf8(CreditLine));

    // The memo of the title: two centred lines without a border.
    Titelfeld1 = new platform::Label(client);
    // Here the box is fixed, so that centring and word wrap have a set width of 417 to work in;
    // the other two labels are given only a position.
    Titelfeld1->setAutoSize(false);
    Titelfeld1->setGeometry(184, 144, 417, 137);
    Titelfeld1->setAlignment(Qt::AlignHCenter);
    Titelfeld1->setWordWrap(true);
    Titelfeld1->setColor(colors::maroon);
    Titelfeld1->setCaptionFont(QStringLiteral("Wonton ICG"), 48, platform::Plain, colors::white);
    Titelfeld1->setCaption(QStringLiteral("\"WEGE AUS DEM \nTORVELIN\""));
}

void TfrmPfadkunde::CreateMenus()
{
    HM10 = new QAction(QStringLiteral("  &Auswahl  "), this);
    HM11 = new QAction(QStringLiteral("    (1) Wege aus dem Torvelin    "), this);
    HM12 = new QAction(QStringLiteral("    (2) Problem der acht Damen    "), this);
    HM13T = new QAction(this);
    HM13T->setSeparator(true);
    HM14 = new QAction(QStringLiteral("          &Beenden"), this);
    HM20 = new QAction(QStringLiteral("  &Info  "), this);
    HM30 = new QAction(QStringLiteral("  &Beenden  "), this);
    // An empty caption would let the bar shrink; one blank keeps its height.
    OM10 = new QAction(QStringLiteral(" "), this);
    platform::setAccessibleName(OM10,
                                QStringLiteral("Menü während der Vorführung nicht verfügbar"));

    auto *auswahl = new QMenu(this);
    // A menu is a window of its own and takes no font from the main window by itself.
    auswahl->setFont(font());
    // The menu only refers to these actions; the window is their parent and deletes them.
    auswahl->addActions({HM11, HM12, HM13T, HM14});
    HM10->setMenu(auswahl);

    // HM11 to HM14 are absent because they are reached through the submenu of HM10.
    HptMenu = {HM10, HM20, HM30};
    OptMenu = {OM10};

    connect(HM11, &QAction::triggered, this, [this] { HM11Click(this); });
    connect(HM12, &QAction::triggered, this, [this] { HM12Click(this); });
    // The submenu's entry and HM30 on the bar share one handler, so both ways of ending the
    // program stay alike.
    connect(HM14, &QAction::triggered, this, [this] { HM30Click(this); });
    connect(HM20, &QAction::triggered, this, [this] { HM20Click(this); });
    connect(HM30, &QAction::triggered, this, [this] { HM30Click(this); });
}

void TfrmPfadkunde::ShowTitle(std::uint8_t Visible)
{
    // Visible is a number: 1 shows the title, 0 hides it, and a larger value leaves it as it is.
    // Without this test ShowTitle(2) would hide it, since 2 == 1 is false below.
    if (Visible > 1)
        return;
    TitelIcon->setVisible(Visible == 1);
    Titelfeld1->setVisible(Visible == 1);
    Titelfeld2->setVisible(Visible == 1);
    labCopyright->setVisible(Visible == 1);
}
