// The track bar's ticks, steps and user-only change signal.
#include "platform/controls/trackBar.h"

#include "platform/controls/colors.h"

#include <QPalette>

namespace platform {

TrackBar::TrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 20);
    setTickInterval(2);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::btnFace);
    p.setColor(QPalette::Button, colors::btnFace);
    setPalette(p);
    // valueChanged fires for program and user changes alike, so the flag that setPosition raises
    // decides which ones are passed on as changed.
    connect(this, &QSlider::valueChanged, this, [this](int v) {
        if (!m_settingPosition)
            emit changed(v);
    });
}

void TrackBar::setPosition(int position)
{
    // setValue emits valueChanged before it returns, so the flag covers exactly that call. The
    // range still applies: setPosition(50) stores 20, silently.
    m_settingPosition = true;
    setValue(position);
    m_settingPosition = false;
}

} // namespace platform
