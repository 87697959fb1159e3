// The track bar: a horizontal slider whose change signal comes only from the user's moves.
#pragma once

#include <QSlider>

namespace platform {

class TrackBar : public QSlider
{
    Q_OBJECT
public:
    explicit TrackBar(QWidget *parent = nullptr);

    int position() const { return value(); }
    // Setting the position from the program does not raise `changed`.
    void setPosition(int position);

signals:
    void changed(int position);

private:
    bool m_settingPosition = false;
};

} // namespace platform
