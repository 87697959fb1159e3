// Headings in bold, and labels that repaint only themselves.
#include "runview/window/windowLabels.h"

#include <QLabel>

namespace runview {

QLabel *makeOpaqueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *makeHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace runview
