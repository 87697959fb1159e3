// The maze display window's table, its controls at their places and its three handlers.
#include "gitterzeig/uDemo.h"

#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/controls/panel.h"
#include "platform/controls/pushButton.h"
#include "platform/desktop/windowZoom.h"
#include "platform/grid/symbolGrid.h"

namespace colors = platform::colors;

namespace {
// Short names for the codes, so that the maze below reads as a picture of itself.
constexpr std::uint8_t _ = mcPath;
constexpr std::uint8_t W = mcWall;
constexpr std::uint8_t I = mcEntrance; // the arrow in
constexpr std::uint8_t O = mcExit; // the arrow out
} // namespace

// clang-format off
const std::uint8_t MazeLayout[LayoutRows][LayoutCols] = {
    {W, W, W, W, W, W, W, W, W, W, W, W},
    {I, _, _, _, _, _, _, _, _, _, _, W},
    {W, W, W, W, W, W, W, W, _, W, W, W},
    {W, _, _, _, _, _, _, _, _, _, _, W},
    {W, _, W, W, W, W, W, W, _, W, W, W},
    {W, W, W, _, _, _, W, _, _, _, _, W},
    {O, _, _, _, W, _, W, W, W, W, _, W},
    {W, W, W, W, W, _, W, W, W, W, _, W},
    {W, _, _, _, _, _, W, W, _, _, _, W},
    {W, _, W, W, W, W, W, W, _, W, _, W},
    {W, _, _, _, _, _, _, _, _, W, _, W},
    {W, W, W, W, W, W, W, W, W, W, W, W},
};
// clang-format on

namespace {

constexpr char CaptionText[] = "  Ausgabe eines Torvelins auf Bildschirm";

// What a screen reader says for each code: the arrow into the maze is its entrance, the arrow
// out of it its exit.
QString CellKindName(const QString &Text)
{
    // This test comes first because at(0) needs at least one character. A path cell does not end
    // here: its code 32 is a space, so its text has length one and is named "Weg".
    if (Text.isEmpty())
        return QStringLiteral("Leer");
    // Only the first character decides, which is enough because btnAusgebenClick writes exactly
    // one per cell. A cell holding the character 204 is named "Wand".
    switch (Text.at(0).unicode()) {
    case mcWall:
        return QStringLiteral("Wand");
    case mcPath:
        return QStringLiteral("Weg");
    case mcEntrance:
        return QStringLiteral("Eingang");
    case mcExit:
        return QStringLiteral("Ausgang");
    default:
        return QStringLiteral("Unbekannt");
    }
}

// Both buttons share one size and font, so only Left tells them apart: 30 to 155 for the first,
// 208 to 333 for the second. At top 4 and 25 high they end at 29, inside the 30 pixels of the
// panel.
platform::PushButton *MakeButton(QWidget *Parent, const char *Caption, int Left)
{
    auto *Button = new platform::PushButton(QString::fromUtf8(Caption), Parent);
    Button->setGeometry(Left, 4, 125, 25);
    Button->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 11, platform::Bold));
    return Button;
}

} // namespace

// The controls must exist before the connections are made, since connect reads the button pointers
// that CreateControls sets.
TfrmDemo1::TfrmDemo1()
{
    CreateControls();
    Zoom = new platform::WindowZoom(this, QStringLiteral("Zoom/Hauptfenster"));
    onShow = [this] { FormShow(this); };
    connect(btnAusgeben, &platform::PushButton::clicked, this, [this] { btnAusgebenClick(this); });
    connect(btnBeenden, &platform::PushButton::clicked, this, [this] { btnBeendenClick(this); });
}

void TfrmDemo1::CreateControls()
{
    setCaption(QString::fromUtf8(CaptionText));
    setColor(colors::maroon);
    setFormFont(QStringLiteral("MS Sans Serif"), 11);
    setBorderIcons(platform::SystemMenu);
    setScreenCenter(true);
    QWidget *client = this->client();

    // Created first, so that it comes first in the tab order.
    Ausgabefeld = new platform::SymbolGrid(LayoutCols, LayoutRows, client);
    // Twelve columns of 30 pixels take 360 of the 366 in width, and twelve rows 360 of the 377 in
    // height. A change to LayoutCols, LayoutRows or the cell size needs a new geometry here and a
    // new outer size below.
    Ausgabefeld->setGeometry(8, 8, 366, 377);
    Ausgabefeld->setDefaultColWidth(30);
    Ausgabefeld->setDefaultRowHeight(30);
    Ausgabefeld->setBorder(false);
    Ausgabefeld->setCellFont(QStringLiteral("Wingdings"), 24, false);
    Ausgabefeld->setAccessibleName(QStringLiteral("Labyrinth"));
    Ausgabefeld->setCellNamer([](int, int, const QString &Text) { return CellKindName(Text); });

    Schaltleiste = new platform::Panel(client);
    Schaltleiste->setGeometry(0, 0, 0, 30);
    Schaltleiste->setColor(colors::maroon);
    setAlign(Schaltleiste, platform::Align::Bottom);
    Schaltleiste->setAccessibleName(QStringLiteral("Schaltleiste"));
    Schaltleiste->setAccessibleRole(QAccessible::ToolBar);

    btnAusgeben = MakeButton(Schaltleiste, "Ausgeben", 30);
    btnBeenden = MakeButton(Schaltleiste, "Beenden", 208);

    setOuterSize(390, 455);
}

void TfrmDemo1::FormShow(QObject *)
{
    Ausgabefeld->setOptions(platform::SymbolGrid::NoLines);
    Ausgabefeld->setFocus();
}

// The grid is addressed column first and the table row first, so the indices swap on the way. For
// c = 0 and r = 6 the code is MazeLayout[6][0], 231, the arrow out.
void TfrmDemo1::btnAusgebenClick(QObject *)
{
    for (int c = 0; c < LayoutCols; ++c) {
        for (int r = 0; r < LayoutRows; ++r)
            Ausgabefeld->setCell(c, r, QString(QChar(char16_t {MazeLayout[r][c]})));
    }
    // The focus moves before the button is disabled, because Qt takes the focus from a disabled
    // widget and would pick the next one itself.
    Ausgabefeld->setFocus();
    // MazeLayout is constant, so a second click could only write the same cells again.
    btnAusgeben->setEnabled(false);
}

void TfrmDemo1::btnBeendenClick(QObject *)
{
    close();
}
