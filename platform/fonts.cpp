// Font stand-ins: each named text face maps to a close free face that Debian ships.
#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <optional>

namespace platform {

namespace {

struct Substitute
{
    const char *family;
    const char *standIns; // first choice first
};

const Substitute substitutes[] = {
    {"Verdana Ref", "DejaVu Sans,Verdana"},
    {"Arial Narrow", "Liberation Sans Narrow,Arial Narrow,DejaVu Sans Condensed"},
    {"Arial", "Liberation Sans,Arimo,DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans,Arimo,DejaVu Sans"},
    {"Wonton ICG", "Leckerli One,Lobster,DejaVu Serif"},
};

} // namespace

void installFontSubstitutes()
{
    for (const Substitute &s : substitutes) {
        const QString family = QString::fromLatin1(s.family);
        if (QFontDatabase::hasFamily(family))
            continue;
        QFont::insertSubstitutions(family, QString::fromLatin1(s.standIns).split(QLatin1Char(',')));
    }
}

QFont makeFont(const QString &family, int pixelHeight, int styles)
{
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(styles & Bold);
    f.setItalic(styles & Italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool isSymbolFamily(const QString &family)
{
    return family.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

bool hasRealSymbolFont()
{
    // Asked at every paint of a symbol; asked of the font database again only after fonts were
    // added or removed.
    static std::optional<bool> present;
    static const bool watching = qGuiApp
        && QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                            [] { present.reset(); });
    Q_UNUSED(watching);
    if (!present)
        present = QFontDatabase::hasFamily(QStringLiteral("Wingdings"));
    return *present;
}

} // namespace platform
