// The gate's arrow sits in the middle of the gate, drawn from the real symbol font or its stand-in.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/fonts.h"
#include "platform/controls/panel.h"
#include "platform/testing/clickWhenShown.h"
#include "tests/support/renamedFont.h"

#include <QImage>

#include <cmath>

#include <memory>
#include <optional>

using GateArrow = PfadkundeWindow;

namespace {

// The box of the pixels inside the gate's bevel that are not its green: the arrow's ink.
QRect inkBox(const QImage &gate, int bevel)
{
    QRect box;
    for (int y = bevel; y < gate.height() - bevel; ++y) {
        for (int x = bevel; x < gate.width() - bevel; ++x) {
            if (qRed(gate.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

TEST_F(GateArrow, IsCentredWithTheRealFontAndWithItsStandIn)
{
    for (const bool realFont : {false, true}) {
        SCOPED_TRACE(realFont ? "a font named Wingdings" : "the stand-in picture");
        // Any outline face will do under the real font's name: the test is where it is drawn.
        std::optional<RenamedFont> wingdings;
        if (realFont) {
            wingdings.emplace(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                              QStringLiteral("Wingdings"));
            ASSERT_EQ(wingdings->families(), QStringList {QStringLiteral("Wingdings")});
        }
        ASSERT_EQ(platform::hasRealSymbolFont(), realFont);

        QImage shown;
        {
            const ClickWhenShown gate(window->panTor,
                                      [&] { shown = window->panTor->grab().toImage(); });
            window->WaitAtGate(QStringLiteral("Halt"), QString());
        }

        ASSERT_EQ(shown.size(), QSize(120, 25));
        const QRect ink = inkBox(shown, 2);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.width(), 8) << "a whole character, not a corner of one";
        const QPointF offCentre = QRectF(ink).center() - QRectF(shown.rect()).center();
        EXPECT_LE(std::abs(offCentre.x()), 1.5) << "ink " << ink.x() << "," << ink.y();
        EXPECT_LE(std::abs(offCentre.y()), 1.5) << "ink " << ink.x() << "," << ink.y();
    }
    EXPECT_FALSE(platform::hasRealSymbolFont()) << "the font has gone again";
}
