// Font stand-ins: each named text face maps to a close free face that Debian ships.
#include "platform/controls/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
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

// A lookup by name in the font database resolves the name through fontconfig each time, which
// costs more than the rest of a program's start; the list of installed families is read once, and
// again only after fonts were added or removed.
const QSet<QString> &installedFamilies()
{
    static std::optional<QSet<QString>> families;
    static const bool watching = qGuiApp
        && QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                            [] { families.reset(); });
    Q_UNUSED(watching);
    if (!families) {
        families.emplace();
        for (const QString &family : QFontDatabase::families())
            families->insert(family.toCaseFolded());
    }
    return *families;
}

QStringList standInsFor(const QString &family)
{
    for (const Substitute &s : substitutes) {
        if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.standIns).split(QLatin1Char(','));
    }
    return {};
}

// The face to ask for: the named one where it is installed, else its first stand-in that is. Asking
// for an installed face spares the font database a search for a fallback of a missing one.
QString installedFace(const QString &family)
{
    if (hasFontFamily(family))
        return family;
    for (const QString &standIn : standInsFor(family)) {
        if (hasFontFamily(standIn))
            return standIn;
    }
    return family;
}

} // namespace

void installFontSubstitutes()
{
    for (const Substitute &s : substitutes) {
        const QString family = QString::fromLatin1(s.family);
        if (!hasFontFamily(family))
            QFont::insertSubstitutions(family, standInsFor(family));
    }
}

QFont makeFont(const QString &family, int pixelHeight, int styles)
{
    QFont f(installedFace(family));
    f.setPixelSize(pixelHeight);
    f.setBold(styles & Bold);
    f.setItalic(styles & Italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool hasFontFamily(const QString &family)
{
    return installedFamilies().contains(family.toCaseFolded());
}

bool isSymbolFamily(const QString &family)
{
    return family.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

bool hasRealSymbolFont()
{
    return hasFontFamily(QStringLiteral("Wingdings"));
}

} // namespace platform
