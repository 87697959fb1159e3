// The worksheet actions: keys in both windows, buttons in "Ablauf", the sheet taken at once.
#include "runview/window/worksheetActions.h"

#include "platform/desktop/worksheet.h"
#include "platform/keys/windowKeys.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace runview {

namespace {

const QKeySequence saveKey(Qt::CTRL | Qt::Key_S);
const QKeySequence printKey(Qt::CTRL | Qt::Key_P);

// The dialog belongs to the window the user is in.
QWidget *dialogParent(QWidget *owner)
{
    QWidget *active = QApplication::activeWindow();
    return active ? active : owner;
}

} // namespace

WorksheetActions::WorksheetActions(QWidget *owner,
                                   std::function<platform::Sheet(bool wholeTree)> sheet)
    : QObject(owner),
      m_owner(owner),
      m_sheet(std::move(sheet)),
      m_save(new QAction(QStringLiteral("Bild speichern …"), this)),
      m_print(new QAction(QStringLiteral("Drucken …"), this))
{
    // A run waits while a dialog is open, so the sheet shows the run as it was at the key.
    connect(m_save, &QAction::triggered, this,
            [this] { platform::askAndSave(dialogParent(m_owner), m_sheet(false)); });
    connect(m_print, &QAction::triggered, this,
            [this] { platform::askAndPrint(dialogParent(m_owner), m_sheet); });
    platform::bindKeys(m_save, owner, {saveKey});
    platform::bindKeys(m_print, owner, {printKey});
}

void WorksheetActions::addWindow(QWidget *window)
{
    platform::bindKeys(m_save, window, {saveKey});
    platform::bindKeys(m_print, window, {printKey});
}

QWidget *WorksheetActions::makeButtonRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QAction *action : {m_save, m_print}) {
        auto *button = new QPushButton(action->text(), row);
        button->setAutoDefault(false);
        // Screen readers tell the key with the button.
        const QString key
            = (action == m_save ? saveKey : printKey).toString(QKeySequence::NativeText);
        button->setAccessibleDescription(QStringLiteral("Taste ") + key);
        button->setToolTip(action->text() + QStringLiteral(" (") + key + QStringLiteral(")"));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return row;
}

} // namespace runview
