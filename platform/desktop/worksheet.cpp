// Pictures of the windows for worksheets: composed once, then written safely or printed.
#include "platform/desktop/worksheet.h"

#include "platform/boxes/messageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

namespace {

constexpr int gap = 16;

QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Schreibrechte für diesen Ordner oder diese Datei.");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei lässt sich dort nicht anlegen (Ordner schreibgeschützt "
                              "oder nicht vorhanden).");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("Beim Schreiben ging etwas schief; vielleicht ist der Datenträger "
                              "voll.");
    case QFileDevice::RenameError:
        return QStringLiteral("Die alte Datei ließ sich nicht ersetzen.");
    default:
        return QStringLiteral("Die Datei ließ sich nicht schreiben.");
    }
}

QString failedSave(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Das Bild wurde nicht gespeichert: »%1«.\n%2\nEine schon vorhandene "
                          "Datei dieses Namens ist unverändert.")
        .arg(QDir::toNativeSeparators(fileName), reason);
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
        size.rwidth() += (size.width() > 0 ? gap : 0) + logical.width();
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
        left += shot.deviceIndependentSize().toSize().width() + gap;
    }
    return picture;
}

QString savePng(const QImage &picture, const QString &fileName)
{
    if (picture.isNull())
        return failedSave(fileName, QStringLiteral("Es gibt noch kein Bild."));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failedSave(fileName, reasonOf(file.error()));
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return failedSave(
            fileName, reasonOf(error == QFileDevice::NoError ? QFileDevice::WriteError : error));
    }
    if (!file.commit())
        return failedSave(fileName, reasonOf(file.error()));
    return {};
}

QString printOnOnePage(const QImage &picture, QPrinter &printer)
{
    if (picture.isNull())
        return QStringLiteral("Es gibt noch kein Bild zum Drucken.");
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return QStringLiteral("Der Drucker lässt sich nicht ansprechen. Ist er eingerichtet und "
                              "eingeschaltet? Beim Druck in eine Datei: ist der Ordner "
                              "beschreibbar?");
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = picture.deviceIndependentSize().scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF(0, 0) + QPointF(page.width() - size.width(), 0) / 2, size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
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
