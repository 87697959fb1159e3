// Worksheets: a picture of windows as they are now, saved as a PNG file or printed on one page;
// and a worksheet laid out for the page, with the board and the run's state as text.
#pragma once

#include "platform/desktop/sheetLayout.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// The pictures side by side on white, top-aligned, at the finest pixel density among them.
QImage pictureOf(const QList<QPixmap> &parts);

// Writes `picture` as PNG into `fileName`. An existing file is replaced only by a complete new one,
// so that a failed save leaves it as it was. Returns an empty text, or a German message that names
// the file and what went wrong.
QString savePng(const QImage &picture, const QString &fileName);

// Draws the picture on one page of `printer`, scaled to fit and centred; a German message if the
// printer cannot be used, else an empty text. Printed into a PDF file, the page is saved as
// savePng saves: whole in place of an old file, or not at all and a message naming the cause.
QString printOnOnePage(const QImage &picture, QPrinter &printer);

// Prints the sheet over as many pages as it needs, as printOnOnePage prints a picture.
QString printSheet(const Sheet &sheet, QPrinter &printer);

// The user's side of it: a German dialog asks for the file or the printer, and a failure is told
// in a message box over `parent`. The file's type chooses the board alone or the board with the
// sheet's text beside it; the printer's options whether `sheet` is asked for the whole tree.
void askAndSave(QWidget *parent, const Sheet &sheet);
void askAndPrint(QWidget *parent, const std::function<Sheet(bool wholeTree)> &sheet);

// The two kinds of picture "Bild speichern …" offers, as its file types name them.
QString boardAloneFilter();
QString boardAndStateFilter();
QImage stateSheetPicture(const Sheet &sheet, qreal ratio);

} // namespace platform
