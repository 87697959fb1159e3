// The desktop's file dialog for opening and saving one file.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// The chosen file's full path, or an empty text when the user cancels. `filter` reads as Qt's
// name filters do: "Torvelin-Labyrinth (*.labyrinth)".
QString chooseFileToOpen(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter);
// As above; a name typed without an extension gets `suffix`. The dialog asks before it replaces.
// A `proposed` name without a folder is proposed where the user saved last (in the documents
// folder before). With `chosenFilter`, the filter the user chose among those of `filter`, which
// then lists them separated by ";;".
QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &proposed,
                         const QString &filter, const QString &suffix,
                         QString *chosenFilter = nullptr);

} // namespace platform
