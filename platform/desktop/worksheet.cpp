// Pictures of the windows for worksheets: composed once, then written safely or printed.
#include "platform/desktop/worksheet.h"

#include "platform/boxes/fileDialog.h"
#include "platform/boxes/messageBox.h"
#include "platform/boxes/quotedText.h"
#include "platform/files/savedFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

// Turns pixmaps and sheets into PNG files or printed pages. Failures come back as German text,
// empty on success, which askAndSave and askAndPrint show after running their dialogs. Single
// pictures and whole sheets print alike: each passes a drawing callback to printPages, which
// paints on the printer or, for a PDF file, hands over to printIntoFile. File contents are
// completed in memory before saveFile gets them; a successful save also sets the folder in which
// the first print dialog suggests its file.
constexpr int pictureGap = 16;
// The run's state beside the board in a saved picture.
constexpr int stateWidth = 380;

QString failedSave(const QString &fileName, const QString &reason)
{
    // Both values go into one arg call, so a "%2" inside a file name stays text and is not taken
    // for the placeholder.
    return QStringLiteral("Das Bild wurde nicht gespeichert: »%1«.\n%2\nEine schon vorhandene "
                          "Datei dieses Namens ist unverändert.")
        .arg(quotedText(QDir::toNativeSeparators(fileName), mostQuotedPathCharacters), reason);
}

// Scaled to fit the page and centred across it, at the top.
void drawOnPage(QPainter &painter, const QImage &picture, const QSizeF &page)
{
    // Small pictures are enlarged too: 400 x 800 on a page of 4000 x 6000 grows by 7.5 to 3000 x
    // 6000, and its left edge lies at (4000 - 3000) / 2 = 500.
    const QSizeF size = picture.deviceIndependentSize().scaled(page, Qt::KeepAspectRatio);
    const QRectF target(QPointF((page.width() - size.width()) / 2, 0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

using PageDrawing = std::function<void(QPainter &, QPagedPaintDevice &, const QSizeF &page)>;

// Printing into a PDF file is a save as any other: the pages are made in memory and saved whole.
QString printIntoFile(const PageDrawing &draw, const QPrinter &printer)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends painter and writer, in that order, before the bytes are saved.
        QPdfWriter writer(&buffer);
        // Layout and resolution must be set before painting begins: the page size given to the
        // drawing is computed from them.
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("Der Druck in eine Datei ließ sich nicht beginnen.");
        draw(painter, writer, writer.pageLayout().paintRectPixels(writer.resolution()).size());
        if (!painter.end())
            return QStringLiteral("Der Druck wurde nicht fertig.");
    }
    const QString problem = saveFile(printer.outputFileName(), pdf);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("Der Druck in die Datei »%1« ist nicht gespeichert.\n%2\nEine schon "
                          "vorhandene Datei dieses Namens ist unverändert.")
        .arg(quotedText(QDir::toNativeSeparators(printer.outputFileName()),
                        mostQuotedPathCharacters),
             problem);
}

// The drawing runs before this returns, so callbacks may capture their caller's arguments by
// reference.
QString printPages(const PageDrawing &draw, QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printIntoFile(draw, printer);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return QStringLiteral("Der Drucker lässt sich nicht ansprechen. Ist er eingerichtet und "
                              "eingeschaltet?");
    draw(painter, printer, printer.pageLayout().paintRectPixels(printer.resolution()).size());
    return painter.end() ? QString() : QStringLiteral("Der Druck wurde nicht fertig.");
}

// The print dialog offers the last file printed into again, as it offers the last printer.
QString &lastOutputFile()
{
    // Returned by reference, so that askAndPrint can assign it; it lasts until the program ends.
    static QString file;
    return file;
}

} // namespace

QImage pictureOf(const QList<QPixmap> &parts)
{
    QList<QPixmap> shots;
    qreal ratio = 1;
    QSize size(0, 0);
    for (const QPixmap &part : parts) {
        // A null part takes neither width nor gap.
        if (part.isNull())
            continue;
        shots << part;
        ratio = std::max(ratio, part.devicePixelRatio());
    }
    for (const QPixmap &shot : std::as_const(shots)) {
        const QSize logical = shot.deviceIndependentSize().toSize();
        // The gap comes only before a second or later shot: 300 x 500 and 380 x 620 give 300 + 16
        // + 380 = 696 by 620.
        size.rwidth() += (size.width() > 0 ? pictureGap : 0) + logical.width();
        size.setHeight(std::max(size.height(), logical.height()));
    }
    // The null image returned here is what savePng and printOnOnePage report as a missing picture.
    if (shots.isEmpty())
        return {};
    // Allocated in device pixels: 696 x 620 at ratio 2 becomes 1392 x 1240. With the ratio set
    // before the painter starts, positions below stay in logical units.
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int left = 0;
    for (const QPixmap &shot : std::as_const(shots)) {
        painter.drawPixmap(left, 0, shot);
        // Must advance by the same rounded widths and gap as the sum above, or the last shot is
        // cut off; in the example the second starts at 316.
        left += shot.deviceIndependentSize().toSize().width() + pictureGap;
    }
    return picture;
}

QString savePng(const QImage &picture, const QString &fileName)
{
    if (picture.isNull())
        return failedSave(fileName, QStringLiteral("Es gibt noch kein Bild."));
    // Encoded in memory first, so a failed conversion never touches the file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return failedSave(fileName, QStringLiteral("Das Bild ließ sich nicht als PNG umsetzen."));
    const QString problem = saveFile(fileName, png);
    return problem.isEmpty() ? QString() : failedSave(fileName, problem);
}

QString printOnOnePage(const QImage &picture, QPrinter &printer)
{
    if (picture.isNull())
        return QStringLiteral("Es gibt noch kein Bild zum Drucken.");
    return printPages([&picture](QPainter &painter, QPagedPaintDevice &,
                                 const QSizeF &page) { drawOnPage(painter, picture, page); },
                      printer);
}

QString printSheet(const Sheet &sheet, QPrinter &printer)
{
    // The device goes along because Qt starts a new page on it, not on the painter.
    return printPages(
        [&sheet](QPainter &painter, QPagedPaintDevice &device, const QSizeF &page) {
            drawSheetPages(painter, device, page, sheet);
        },
        printer);
}

QString boardAloneFilter()
{
    // Also the key by which askAndSave recognises the choice, so both must use this function.
    return QStringLiteral("Nur das Spielbrett (*.png)");
}

QString boardAndStateFilter()
{
    return QStringLiteral("Spielbrett und Stand des Laufs (*.png)");
}

QImage stateSheetPicture(const Sheet &sheet, qreal ratio)
{
    const QImage board = boardPicture(sheet, ratio);
    // The title leads as a block of its own, above the sheet's blocks.
    QList<SheetBlock> blocks {{sheet.title, {}, false}};
    blocks += sheet.blocks;
    const QImage text = blocksPicture(blocks, stateWidth, ratio);
    return pictureOf({QPixmap::fromImage(board), QPixmap::fromImage(text)});
}

void askAndSave(QWidget *parent, const Sheet &sheet)
{
    QString kind;
    const QString file
        = chooseFileToSave(parent, QStringLiteral("Bild speichern"), QStringLiteral("Ablauf.png"),
                           boardAndStateFilter() + QStringLiteral(";;") + boardAloneFilter(),
                           QStringLiteral("png"), &kind);
    if (file.isEmpty())
        return;
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1;
    // Any filter text other than the board-alone one gives the board with its state.
    const QImage picture
        = kind == boardAloneFilter() ? boardPicture(sheet, ratio) : stateSheetPicture(sheet, ratio);
    const QString problem = savePng(picture, file);
    if (!problem.isEmpty())
        messageBox(problem, QStringLiteral("Bild speichern"), MB_OK | MB_ICONWARNING);
}

void askAndPrint(QWidget *parent, const std::function<Sheet(bool wholeTree)> &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Ablauf"));
    if (lastOutputFile().isEmpty())
        lastOutputFile() = QDir(lastSaveFolder()).filePath(QStringLiteral("Ablauf.pdf"));
    // A name ending in .pdf switches the printer to PDF output, the case printPages tests for.
    printer.setOutputFileName(lastOutputFile());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    auto *options = new QWidget;
    // Qt labels the option tab with this title.
    options->setWindowTitle(QStringLiteral("Arbeitsblatt"));
    auto *wholeTree = new QCheckBox(QStringLiteral("Den ganzen &Aufrufbaum drucken, auf so vielen "
                                                   "Seiten wie nötig"),
                                    options);
    (new QVBoxLayout(options))->addWidget(wholeTree);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Empty when a real printer was chosen; the earlier file name is then kept. Stored before
    // printing, so a failed attempt is offered again.
    if (!printer.outputFileName().isEmpty())
        lastOutputFile() = printer.outputFileName();
    // The sheet is built only after the dialog is accepted, and the box is read while the dialog
    // still exists.
    const QString problem = printSheet(sheet(wholeTree->isChecked()), printer);
    if (!problem.isEmpty())
        messageBox(problem, QStringLiteral("Drucken"), MB_OK | MB_ICONWARNING);
}

} // namespace platform
