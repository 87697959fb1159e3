// Pictures of the windows for worksheets: composed once, then written safely or printed.
#include "platform/desktop/worksheet.h"

#include "platform/boxes/messageBox.h"
#include "platform/boxes/quotedText.h"
#include "platform/files/savedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

namespace {

constexpr int pictureGap = 16;

QString failedSave(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Das Bild wurde nicht gespeichert: »%1«.\n%2\nEine schon vorhandene "
                          "Datei dieses Namens ist unverändert.")
        .arg(quotedText(QDir::toNativeSeparators(fileName), mostQuotedPathCharacters), reason);
}

// Scaled to fit the page and centred across it, at the top.
void drawOnPage(QPainter &painter, const QImage &picture, const QSizeF &page)
{
    const QSizeF size = picture.deviceIndependentSize().scaled(page, Qt::KeepAspectRatio);
    const QRectF target(QPointF((page.width() - size.width()) / 2, 0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

// Printing into a PDF file is a save as any other: the page is made in memory and saved whole.
QString printIntoFile(const QImage &picture, const QPrinter &printer)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("Der Druck in eine Datei ließ sich nicht beginnen.");
        drawOnPage(painter, picture,
                   writer.pageLayout().paintRectPixels(writer.resolution()).size());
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

} // namespace

QImage pictureOf(const QList<QPixmap> &parts)
{
    QList<QPixmap> shots;
    qreal ratio = 1;
    QSize size(0, 0);
    for (const QPixmap &part : parts) {
        if (part.isNull())
            continue;
        shots << part;
        ratio = std::max(ratio, part.devicePixelRatio());
    }
    for (const QPixmap &shot : std::as_const(shots)) {
        const QSize logical = shot.deviceIndependentSize().toSize();
        size.rwidth() += (size.width() > 0 ? pictureGap : 0) + logical.width();
        size.setHeight(std::max(size.height(), logical.height()));
    }
    if (shots.isEmpty())
        return {};
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int left = 0;
    for (const QPixmap &shot : std::as_const(shots)) {
        painter.drawPixmap(left, 0, shot);
        left += shot.deviceIndependentSize().toSize().width() + pictureGap;
    }
    return picture;
}

QString savePng(const QImage &picture, const QString &fileName)
{
    if (picture.isNull())
        return failedSave(fileName, QStringLiteral("Es gibt noch kein Bild."));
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
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printIntoFile(picture, printer);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return QStringLiteral("Der Drucker lässt sich nicht ansprechen. Ist er eingerichtet und "
                              "eingeschaltet?");
    drawOnPage(painter, picture, printer.pageLayout().paintRectPixels(printer.resolution()).size());
    return painter.end() ? QString() : QStringLiteral("Der Druck wurde nicht fertig.");
}

void askAndSave(QWidget *parent, const QImage &picture)
{
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog.selectFile(QStringLiteral("Ablauf.png"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Ordner:"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString problem = savePng(picture, dialog.selectedFiles().constFirst());
    if (!problem.isEmpty())
        messageBox(problem, QStringLiteral("Bild speichern"), MB_OK | MB_ICONWARNING);
}

void askAndPrint(QWidget *parent, const QImage &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Ablauf"));
    const QSizeF size = picture.deviceIndependentSize();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString problem = printOnOnePage(picture, printer);
    if (!problem.isEmpty())
        messageBox(problem, QStringLiteral("Drucken"), MB_OK | MB_ICONWARNING);
}

} // namespace platform
