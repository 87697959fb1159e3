// The speed button: a small button that shows a picture and takes no keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace platform {

class SpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

    // With two glyphs the picture holds the normal and the disabled look side by side; with one
    // the disabled look is made by greying the picture.
    void setGlyph(const QImage &glyph, int numGlyphs = 1);
    QImage currentGlyph() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_normal;
    QImage m_disabled;
};

// The greyed, embossed form of a picture that disabled buttons show.
QImage disabledGlyph(const QImage &glyph);

} // namespace platform
