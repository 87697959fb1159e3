#include "platform/desktop/settledLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace platform {

void settleLayout(QWidget *window)
{
    // Deeper than any of the programs' windows nest their layouts.
    constexpr int levels = 8;
    for (int level = 0; level < levels; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *layout = window->layout())
        layout->activate();
}

} // namespace platform
