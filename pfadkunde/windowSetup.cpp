// The main window's controls at their places, and its handlers for creation and show.
#include "pfadkunde/uPfadkunde.h"

#include "pfadkunde/buttonGlyphs.h"
#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "pfadkunde/ownSearchTab.h"
#include "pfadkunde/programPicture.h"
#include "pfadkunde/searchAhead.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/controls/label.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/cellNumbers.h"
#include "platform/grid/symbolGrid.h"
#include "platform/keys/windowKeys.h"
#include "runview/window/runView.h"

#include <QIcon>
#include <QPixmap>
#include <utility>

namespace colors = platform::colors;
using platform::Bold;

namespace {

// Builds the main window, connects its controls to their handlers and sets the state it starts in.
// The constructor runs CreateControls, which calls the other Create methods directly or through
// CreateButtonBar and CreateRunView, then FormCreate, and sets the window's hooks last. When the
// window is shown, FormShow disables the start and stop buttons and sets the first pause. The
// order of creation matters, because later steps use controls made by earlier ones: the run view
// paints on the grid, and the own maze watches the board and the buttons.
constexpr char CaptionText[]
    = "         Tutorial »Wege aus dem Torvelin«    *    Demonstrationsprogramm";
// A character code meant for Wingdings, the font CreateGate gives the panel; in an ordinary text
// font 232 is the letter è.
constexpr unsigned char GateArrow = 232;

} // namespace

TfrmPfadkunde::TfrmPfadkunde()
{
    CreateControls();
    FormCreate(this);
    // The hooks are set once all controls exist, so their handlers can use any of them. Each
    // passes the window itself as Sender.
    onShow = [this] { FormShow(this); };
    onActivate = [this] { FormActivate(this); };
    // CanClose is passed by reference, so that the handler's answer gets back to the form that
    // asked.
    onCloseQuery = [this](bool &CanClose) { FormCloseQuery(this, CanClose); };
    onClose = [this](platform::CloseAction &Action) { FormClose(this, Action); };
}

// The own maze watches the board and the buttons; it goes before they are taken down.
TfrmPfadkunde::~TfrmPfadkunde()
{
    // The member is null before the deletion begins, so code that tests Labyrinth in the meantime,
    // as the grid's cell namer does, finds no maze instead of one half destroyed.
    delete std::exchange(Labyrinth, nullptr);
}

void TfrmPfadkunde::CreateControls()
{
    setCaption(QString::fromUtf8(CaptionText));
    // The torch of the title screen, in the title bar and on the task bar.
    setWindowIcon(QIcon(QPixmap::fromImage(pfadkunde::programPicture())));
    setColor(colors::maroon);
    setFormFont(QStringLiteral("MS Sans Serif"), 11);
    setBorderIcons(platform::NoBorderIcons);
    setScreenCenter(true);
    QWidget *client = this->client();

    CreateTitle();
    CreateButtonBar();

    panMeldung = new platform::Panel(client);
    // Ends at 422 + 26 = 448, exactly where Schaltleiste begins, so the message line sits on top
    // of the button bar.
    panMeldung->setGeometry(0, 422, 632, 26);
    panMeldung->setBevelOuter(platform::Bevel::None);
    panMeldung->setColor(colors::maroon);
    panMeldung->setCaptionFont(QStringLiteral("Verdana Ref"), 16, Bold, colors::white);
    setAlign(panMeldung, platform::Align::Bottom);
    panMeldung->setAccessibleName(QStringLiteral("Meldungszeile"));
    panMeldung->setAccessibleRole(QAccessible::StatusBar);

    Kopfleiste = new platform::Panel(client);
    Kopfleiste->setGeometry(0, 0, 632, 24);
    Kopfleiste->setBevelOuter(platform::Bevel::None);
    Kopfleiste->setColor(colors::maroon);
    Kopfleiste->setCaptionFont(QStringLiteral("Verdana Ref"), 16, Bold, colors::white);
    setAlign(Kopfleiste, platform::Align::Top);
    Kopfleiste->setAccessibleName(QStringLiteral("Kopfzeile"));

    // The grid lies above the title screen, so that showing it covers the title.
    Anzeigefeld = new platform::SymbolGrid(BoardCols, BoardRows, client);
    // With a one-pixel line to each cell the board takes 24 * 25 = 600 by 14 * 25 = 350 pixels,
    // which leaves 5 over in both directions. A change to BoardCols, BoardRows or the cell size
    // needs a new size here.
    Anzeigefeld->setGeometry(12, 28, 605, 355);
    Anzeigefeld->setDefaultColWidth(24);
    Anzeigefeld->setDefaultRowHeight(24);
    Anzeigefeld->setGridLineWidth(1);
    Anzeigefeld->setCellFont(QStringLiteral("Wingdings"), 24, true);
    Anzeigefeld->setTextColor(colors::teal);
    Anzeigefeld->setTabStop(false);
    Anzeigefeld->setOptions(platform::SymbolGrid::VertLine | platform::SymbolGrid::HorzLine);
    Anzeigefeld->hide();
    Anzeigefeld->setAccessibleName(QStringLiteral("Spielbrett"));
    Anzeigefeld->setCellNamer([this](int Col, int Row, const QString &Text) {
        // Labyrinth is still null until CreateRunView has made it, and null again once the
        // destructor has started. While the editor is active it names the cell itself. The grid
        // passes the column first, but both naming functions take the row first.
        if (Labyrinth && Labyrinth->Editor->Active())
            return Labyrinth->Editor->CellText(Row, Col);
        return CellKindName(Row, Col, Text);
    });

    CreateQueensChoice();
    CreateMenus();
    // HptMenu is filled by CreateMenus, so this cannot come any earlier.
    setMenuItems(HptMenu);
    // The controls are laid out 632 wide and 448 + 30 = 478 high; the outer size leaves 8 and 47
    // pixels for the frame, title bar and menu.
    setOuterSize(640, 525);
    CreateRunView();
}

void TfrmPfadkunde::CreateRunView()
{
    // The function reads ActiveDemo when it is called, so the view follows a later choice. Without
    // a chosen demonstration, at dmNone, it answers maze.
    Ablauf = new runview::RunView(this, [] {
        return ActiveDemo == dmQueens ? runview::Search::queens : runview::Search::maze;
    });
    // An earlier step is shown on the board without changing the cells the run reads.
    // A demonstration chosen meanwhile paints the board anew, so the board is read, not assumed.
    Ablauf->setCellPainter(
        [this](std::int32_t Row, std::int32_t Col, std::uint8_t Code) {
            // Code 0 means an empty cell and becomes an empty string, while 204 becomes a string
            // of that one character. The reader below turns both back the same way, so a cell that
            // was read can be painted again unchanged. Row and column change places for the grid.
            Anzeigefeld->showCellAs(Col, Row, Code ? QString(QChar(Code)) : QString());
        },
        [this](std::int32_t Row, std::int32_t Col) {
            const QString Text = Anzeigefeld->shownCell(Col, Row);
            // Only the first character counts, cut to eight bits. That is enough for the codes in
            // CellCode, the largest of which is 253.
            return Text.isEmpty() ? std::uint8_t(0) : std::uint8_t(Text.at(0).unicode());
        });
    // Hands over a function instead of a number, so that a pause changed by the slider also
    // reaches a replay.
    Ablauf->setReplayPause([] { return PauseMs; });
    Labyrinth = new OwnMaze(this);
    Ablauf->addTab(Labyrinth->Page(), QStringLiteral("Labyrinth"));
    Suche = new OwnSearchTab(this);
    // Both pointers mean the same object, once as the source of a search and once as the whole
    // tab, so it must be deleted only once.
    EigeneSuche = Suche;
    Ablauf->addTab(Suche->Page(), QStringLiteral("Eigene Suche"));
    auto *ExitNumbers = new platform::CellNumbers(Anzeigefeld);
    // The first function fills Trace with a run ahead of the live one; the second receives that
    // run's exits and has them numbered on the grid. ExitNumbers is captured by value, because the
    // local pointer is gone by the time the function is called.
    Ablauf->setLookAhead({[this](runview::Search Search, runview::FutureTrace &Trace) {
                              RecordAhead(*this, Search, Trace);
                          },
                          [this, ExitNumbers](const std::vector<runview::Cell> &Exits) {
                              // The rectangles keep the order of Exits, the only thing that tells
                              // one from another here. An empty Exits passes on an empty list.
                              QList<QRect> Cells;
                              for (const runview::Cell &Exit : Exits)
                                  Cells << Anzeigefeld->cellRect(Exit.col, Exit.row);
                              ExitNumbers->setNumbers(Cells);
                          }});
    CreateBoardMarks();
}

void TfrmPfadkunde::CreateButtonBar()
{
    Schaltleiste = new platform::Panel(client());
    Schaltleiste->setGeometry(0, 448, 632, 30);
    Schaltleiste->setColor(colors::black);
    setAlign(Schaltleiste, platform::Align::Bottom);
    Schaltleiste->setAccessibleName(QStringLiteral("Schaltleiste"));
    Schaltleiste->setAccessibleRole(QAccessible::ToolBar);
    // These four calls put their controls on Schaltleiste, so it has to exist first, and their
    // positions count from its corner: btnGreen at (40, 3) lies at (40, 451) in the window.
    // CreatePauseCounter must also come before labPause is lowered below.
    CreateBarButtons();
    CreatePauseCounter();
    CreateGate();
    CreatePauseSlider();

    // Labels and speed buttons are painted on their parent's surface, below its windowed controls.
    labPause->lower();

    // The buttons and the gate take no focus; these keys reach them from anywhere in the window.
    platform::setRefusal(btnGreen, [this] { return StartRefusal(); });
    platform::bindKeys(btnGreen, {Qt::Key_F5});
    platform::bindKeys(btnRed, {Qt::Key_Escape});
    platform::bindKeys(btnHelp, {Qt::Key_F1});
    // The gate's message asks for a key.
    platform::bindKeys(panTor, platform::anyKey());
}

void TfrmPfadkunde::CreateBarButtons()
{
    btnGreen = new platform::SpeedButton(Schaltleiste);
    btnGreen->setGeometry(40, 3, 25, 25);
    btnGreen->setGlyph(greenBallGlyph());
    btnGreen->setToolTip(QStringLiteral(" Ausgewähltes Programm aufrufen "));
    btnGreen->setAccessibleName(QStringLiteral("Start"));
    connect(btnGreen, &platform::SpeedButton::clicked, this, [this] { btnGreenClick(this); });

    btnRed = new platform::SpeedButton(Schaltleiste);
    btnRed->setGeometry(70, 3, 25, 25);
    btnRed->setGlyph(redBallGlyph());
    btnRed->setToolTip(QStringLiteral(" Ausgewähltes Programm beenden "));
    btnRed->setAccessibleName(QStringLiteral("Stopp"));
    connect(btnRed, &platform::SpeedButton::clicked, this, [this] { btnRedClick(this); });

    btnHelp = new platform::SpeedButton(Schaltleiste);
    btnHelp->setGeometry(140, 3, 25, 25);
    btnHelp->setGlyph(helpGlyph(), 2);
    btnHelp->setToolTip(QStringLiteral(" Hilfe im Dokumentationsfenster aufrufen "));
    btnHelp->setAccessibleName(QStringLiteral("Hilfe"));
    connect(btnHelp, &platform::SpeedButton::clicked, this, [this] { btnHelpClick(this); });
}

void TfrmPfadkunde::CreatePauseCounter()
{
    labPause = new platform::Label(Schaltleiste);
    labPause->setAutoSize(false);
    labPause->setGeometry(350, 6, 100, 20);
    labPause->setAlignment(Qt::AlignHCenter);
    labPause->setColor(colors::black);
    labPause->setCaptionFont(QStringLiteral("Verdana Ref"), 16, Bold, colors::white);
    // A placeholder until FormShow calls ShowPauseOf, which writes the slider's position and its
    // pause here.
    labPause->setCaption(QStringLiteral("0/0"));
    labPause->setToolTip(QStringLiteral(" Anzeige Pausenschritt / Pausenzeit "));
    labPause->setAccessibleName(QStringLiteral("Pausenanzeige"));
    labPause->hide();
}

void TfrmPfadkunde::CreateGate()
{
    panTor = new platform::Panel(Schaltleiste);
    panTor->setGeometry(460, 3, 120, 25);
    panTor->setCaption(QString(QChar(GateArrow)));
    panTor->setCaptionFont(QStringLiteral("Wingdings"), 27, platform::Plain, colors::white);
    panTor->setColor(colors::green);
    panTor->setBevelOuter(platform::Bevel::Raised);
    panTor->setBevelWidth(2);
    panTor->hide();
    // Its caption is a symbol, which a screen reader cannot read out.
    panTor->setAccessibleName(QStringLiteral("Weiter"));
    panTor->setAccessibleRole(QAccessible::Button);
    connect(panTor, &platform::Panel::clicked, this, [this] { panTorClick(this); });
    // Press and release pass on which mouse button was used, so their handlers can tell them
    // apart; the click carries no button.
    connect(panTor, &platform::Panel::mousePressed, this,
            [this](Qt::MouseButton b) { panTorMouseDown(this, b); });
    connect(panTor, &platform::Panel::mouseReleased, this,
            [this](Qt::MouseButton b) { panTorMouseUp(this, b); });
}

void TfrmPfadkunde::CreatePauseSlider()
{
    Pausenanzeige = new platform::TrackBar(Schaltleiste);
    // The bar is only 30 high, so of the slider, which reaches from 4 to 49, the lowest 19 pixels
    // are clipped.
    Pausenanzeige->setGeometry(180, 4, 160, 45);
    // Set before the signal is connected, so PausenanzeigeChange does not run while the window is
    // still being built.
    Pausenanzeige->setPosition(0);
    Pausenanzeige->setToolTip(QStringLiteral(" Regler für die Pausenzeit "));
    Pausenanzeige->hide();
    Pausenanzeige->setAccessibleName(QStringLiteral("Pausenzeit"));
    connect(Pausenanzeige, &platform::TrackBar::changed, this,
            [this] { PausenanzeigeChange(this); });
}

void TfrmPfadkunde::CreateQueensChoice()
{
    DamenAuswahl = new platform::ListBox(client());
    DamenAuswahl->setGeometry(416, 394, 169, 25);
    DamenAuswahl->setListFont(QStringLiteral("Verdana Ref"), 16, Bold, colors::windowText);
    // At 21 pixels an entry, the box of 25 has room for one entry at a time.
    DamenAuswahl->setItemHeight(21);
    // The list counts down: the entry at index i names 8 - i queens, so index 0 stands for eight
    // and index 4 for four.
    DamenAuswahl->setItems({QStringLiteral(" Acht Damen"), QStringLiteral(" Sieben Damen"),
                            QStringLiteral(" Sechs Damen"), QStringLiteral(" Fünf Damen"),
                            QStringLiteral(" Vier Damen")});
    DamenAuswahl->setToolTip(QStringLiteral(" Anzahl der Damen auswählen "));
    DamenAuswahl->hide();
    DamenAuswahl->setAccessibleName(QStringLiteral("Anzahl der Damen"));
    connect(DamenAuswahl, &platform::ListBox::clicked, this, [this] { DamenAuswahlClick(this); });

    panDamenauswahl = new platform::Panel(client());
    panDamenauswahl->setGeometry(72, 396, 321, 23);
    // The panel ends at 72 + 321 = 393 and the list begins at 416, so right-aligned text stands
    // close beside the list it belongs to.
    panDamenauswahl->setAlignment(Qt::AlignRight);
    panDamenauswahl->setBevelOuter(platform::Bevel::None);
    panDamenauswahl->setColor(colors::maroon);
    panDamenauswahl->setCaptionFont(QStringLiteral("Verdana Ref"), 16, Bold, colors::white);
    panDamenauswahl->setAccessibleName(QStringLiteral("Lösungszahl"));
}

// Called directly by the constructor, before the window can be shown. It puts the main menu in the
// bar and starts with no demonstration chosen and the gate shut.
void TfrmPfadkunde::FormCreate(QObject *)
{
    setMenuItems(HptMenu);
    ActiveDemo = dmNone;
    GateOpen = false;
}

void TfrmPfadkunde::FormShow(QObject *)
{
    SetButtonState(btDisabled);
    // Called directly, so that PauseMs and labPause are set even if the slider already stands at
    // this position and the next line changes nothing.
    ShowPauseOf(FirstPausePosition);
    Pausenanzeige->setPosition(FirstPausePosition);
}
