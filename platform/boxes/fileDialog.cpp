// File dialogs on Qt's, which use the desktop's own dialog where the desktop offers one.
#include "platform/boxes/fileDialog.h"

#include "platform/files/savedFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// Sets up a QFileDialog for opening or saving, runs it modally and hands back one path. Both
// choosers build their dialog on the stack and pass it to one shared helper, which turns a cancel
// or an empty selection into an empty text.
QString runDialog(QFileDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString chooseFileToOpen(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog);
}

QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &proposed,
                         const QString &filter, const QString &suffix, QString *chosenFilter)
{
    // A bare name equals its own file name part: "a.bmp" is put into the last save folder, while
    // "/tmp/a.bmp" is proposed as it stands.
    const QString path = QFileInfo(proposed).fileName() == proposed
        ? QDir(lastSaveFolder()).filePath(proposed)
        : proposed;
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    const QString chosen = runDialog(dialog);
    // Written after a cancel too, so the caller must judge by the returned path.
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return chosen;
}

} // namespace platform
