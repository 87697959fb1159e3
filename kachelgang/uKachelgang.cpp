// The window of the backtracking demo: its frame and controls at their places, and closing it.
#include "kachelgang/uKachelgang.h"

#include "kachelgang/programPicture.h"
#include "kachelgang/searchAhead.h"
#include "platform/boxes/messageBox.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/pushButton.h"
#include "platform/core/errors.h"
#include "platform/grid/cellNumbers.h"
#include "runview/window/runView.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>

namespace colors = platform::colors;

namespace {

constexpr char CaptionText[] = "  Wege im Torvelin (Backtracking)";
constexpr char CreditText[] = "© Tutorial »Wege aus dem Torvelin«";
constexpr char CloseQuestion[] = "  Wollen Sie das Programm wirklich beenden ?  ";
constexpr char CloseCaption[] = " Programm beenden";

// Weiter and Starten share this row at top 536, each 75 wide: 225 to 300 and 310 to 385, which
// leaves Schließen free to begin at 392.
platform::PushButton *MakeButton(QWidget *Parent, const char *Caption, int Left)
{
    auto *Button = new platform::PushButton(QString::fromUtf8(Caption), Parent);
    Button->setGeometry(Left, 536, 75, 25);
    Button->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 11, platform::Bold));
    return Button;
}

// The keyboard goes where the walk waits for the user: to "Weiter" as it shows, and to
// "Schließen" once the walk is over, so that a key at once does what the window asks for.
class KeyboardFollower : public QObject
{
public:
    // Weiter becomes the parent, so Qt deletes the filter together with that button and nobody
    // else has to keep a pointer to it.
    KeyboardFollower(QWidget *Weiter, QWidget *Close)
        : QObject(Weiter), m_weiter(Weiter), m_close(Close)
    {
        Weiter->installEventFilter(this);
        Close->installEventFilter(this);
    }

protected:
    // The filter learns the state of the walk from the buttons alone. btnStartClick disables
    // Schließen, which sets m_wasRunning; at the end it enables the button again, and that change
    // moves the focus. A new way to start or end a walk must keep this pair of changes.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // ExitReached shows Weiter anew at each stop, so this runs once per exit found and not
        // only the first time.
        if (Watched == m_weiter && Event->type() == QEvent::Show)
            m_weiter->setFocus(Qt::OtherFocusReason);
        else if (Watched == m_close && Event->type() == QEvent::EnabledChange
                 && m_close->isEnabled() && m_weiter->isHidden() && m_wasRunning)
            m_close->setFocus(Qt::OtherFocusReason);
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // value here.
        if (Watched == m_close && Event->type() == QEvent::EnabledChange && !m_close->isEnabled())
            m_wasRunning = true;
        // False lets every event go on to the button, which still has to handle its own showing
        // and enabling.
        return false;
    }

private:
    QWidget *m_weiter;
    QWidget *m_close;
    bool m_wasRunning = false;
};

} // namespace

// FormCreate comes last because it draws on the picture and sets the label and buttons that
// CreateControls makes. It throws if a tile is too small, and then never reaches its closing
// lines, so Starten stays disabled.
TfrmBacktr::TfrmBacktr()
{
    CreateControls();
    onCloseQuery = [this](bool &CanClose) { FormCloseQuery(this, CanClose); };
    onClose = [this](platform::CloseAction &Action) { FormClose(this, Action); };
    platform::reportErrors([this] { FormCreate(this); });
}

void TfrmBacktr::CreateControls()
{
    setCaption(QString::fromUtf8(CaptionText));
    setWindowIcon(QIcon(QPixmap::fromImage(kachelgang::programPicture())));
    setColor(colors::btnFace);
    setFormFont(QStringLiteral("MS Sans Serif"), 11);
    setBorderIcons(platform::SystemMenu);
    setScreenCenter(true);
    QWidget *client = this->client();

    Bildflaeche = new platform::Image(client);
    // The picture is 20 x 25 = 500 pixels each way and ends at 510 across and 515 down, above the
    // row of buttons at 536.
    Bildflaeche->setGeometry(10, 15, BoardCols * TileSize, BoardRows * TileSize);
    Bildflaeche->setAccessibleName(QStringLiteral("Labyrinth"));
    Bildflaeche->setAccessibleCells(BoardCols, BoardRows, QSize(TileSize, TileSize),
                                    [this](int Col, int Row) { return ShownTileName(Col, Row); });

    Anzeigefeld = new platform::Label(client);
    Anzeigefeld->setAutoSize(false);
    Anzeigefeld->setGeometry(16, 536, 195, 25);
    Anzeigefeld->setAlignment(Qt::AlignHCenter);
    Anzeigefeld->setCaptionFont(QStringLiteral("Arial"), 19, platform::Bold, colors::maroon);
    // This text lasts until FormCreate has loaded and drawn all tiles and clears the line.
    Anzeigefeld->setCaption(QStringLiteral("Anzeigefeld"));
    Anzeigefeld->setAccessibleName(QStringLiteral("Meldungszeile"));
    Anzeigefeld->setAccessibleRole(QAccessible::StatusBar);

    // Created in their tab order. Until the tiles are loaded and the board is drawn, Starten and
    // Weiter are out of reach: a walk over a board that is not shown would show nothing.
    btnWeiter = MakeButton(client, "Weiter", 225);
    btnWeiter->hide();
    btnStart = MakeButton(client, "Starten", 310);
    btnStart->setEnabled(false);
    btnBeenden = new platform::BitButton(platform::BitButtonKind::Close, client);
    btnBeenden->setGeometry(392, 536, 100, 25);
    btnBeenden->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 11, platform::Bold));
    connect(btnWeiter, &platform::PushButton::clicked, this, [this] { btnWeiterClick(this); });
    connect(btnStart, &platform::PushButton::clicked, this, [this] { btnStartClick(this); });
    new KeyboardFollower(btnWeiter, btnBeenden);

    Copyright = new platform::Label(client);
    Copyright->move(288, 576);
    Copyright->setCaptionFont(QStringLiteral("Verdana Ref"), 11, platform::Plain,
                              colors::windowText);
    Copyright->setCaption(QString::fromUtf8(CreditText));

    setOuterSize(530, 630);
    // The run view is made last because its parts use Bildflaeche, which has to exist by then.
    CreateRunView();
}

void TfrmBacktr::CreateRunView()
{
    Ablauf = new runview::RunView(this, [] { return runview::Search::tileWalk; });
    // An earlier step is drawn on the picture; Board, which the walk reads, stays as it is.
    Ablauf->setCellPainter([this](std::int32_t Row, std::int32_t Col, std::uint8_t Code) {
        // The view passes row first, while DrawTile takes pixels with x first. Row 6 and column 19
        // become x = 475 and y = 150.
        DrawTile(TileSize * Col, TileSize * Row, Code);
    });
    // The pause is read at each call, so a later change of StepPauseMs reaches the replay too.
    Ablauf->setReplayPause([] { return StepPauseMs; });
    auto *ExitNumbers = new platform::CellNumbers(Bildflaeche);
    // The first function fills the trace from a walk over a copy of Board; the second turns the
    // exits into pixel rectangles on the picture. The stored maze has its exit at row 6, column
    // 19, which gives a 25 x 25 square at (475, 150). ExitNumbers is captured by value, as the
    // local pointer is gone when the function is called.
    Ablauf->setLookAhead({[](runview::Search, runview::FutureTrace &Trace) { RecordAhead(Trace); },
                          [ExitNumbers](const std::vector<runview::Cell> &Exits) {
                              QList<QRect> Cells;
                              for (const runview::Cell &Exit : Exits)
                                  Cells << QRect(TileSize * Exit.col, TileSize * Exit.row, TileSize,
                                                 TileSize);
                              ExitNumbers->setNumbers(Cells);
                          }});
    // This has to follow the creation of Ablauf, since CreateBoardMarks hands its callbacks to it.
    CreateBoardMarks();
}

// Only an explicit yes sets CanClose to true; every other result of the box keeps the window open.
void TfrmBacktr::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = platform::messageBox(QString::fromUtf8(CloseQuestion),
                                    QString::fromUtf8(CloseCaption), platform::MB_YESNO)
        == platform::IDYES;
}

void TfrmBacktr::FormClose(QObject *, platform::CloseAction &Action)
{
    Action = platform::CloseAction::Free;
}
