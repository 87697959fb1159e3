// Rewrites a TrueType file's name table, so that the font database files the face under a family
// name of the test's choosing.
#include "tests/support/renamedFont.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <cstdint>

namespace {

std::uint32_t readBe32(const QByteArray &bytes, qsizetype at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

void putBe16(QByteArray &bytes, std::uint16_t value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xff));
}

void writeBe32(QByteArray &bytes, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

std::uint32_t tableChecksum(const QByteArray &table)
{
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += readBe32(padded, at);
    return sum;
}

// A name table (format 0) with Windows Unicode names only: family, style, unique, full and
// PostScript name.
QByteArray nameTable(const QString &family)
{
    const QString names[][2] = {{QStringLiteral("1"), family},
                                {QStringLiteral("2"), QStringLiteral("Regular")},
                                {QStringLiteral("3"), family},
                                {QStringLiteral("4"), family},
                                {QStringLiteral("6"), QString(family).remove(QLatin1Char(' '))}};
    const int count = int(std::size(names));
    QByteArray records;
    QByteArray strings;
    for (const auto &[id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text)
            putBe16(utf16, c.unicode());
        putBe16(records, 3); // Windows
        putBe16(records, 1); // Unicode BMP
        putBe16(records, 0x409); // English (United States)
        putBe16(records, std::uint16_t(id.toUInt()));
        putBe16(records, std::uint16_t(utf16.size()));
        putBe16(records, std::uint16_t(strings.size()));
        strings.append(utf16);
    }
    QByteArray table;
    putBe16(table, 0);
    putBe16(table, std::uint16_t(count));
    putBe16(table, std::uint16_t(6 + 12 * count));
    return table + records + strings;
}

// The file with its name table replaced by one appended at the end; empty if it is no TrueType
// file. The head table's whole-file checksum is left as it was: font readers do not check it.
QByteArray renamed(QByteArray font, const QString &family)
{
    if (font.size() < 12)
        return {};
    const int tables = int(std::uint16_t(readBe32(font, 4) >> 16));
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > font.size())
            return {};
        if (font.mid(record, 4) != "name")
            continue;
        const QByteArray table = nameTable(family);
        font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
        writeBe32(font, record + 4, tableChecksum(table));
        writeBe32(font, record + 8, std::uint32_t(font.size()));
        writeBe32(font, record + 12, std::uint32_t(table.size()));
        return font + table;
    }
    return {};
}

} // namespace

RenamedFont::RenamedFont(const QString &path, const QString &family)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray copy = renamed(file.readAll(), family);
    if (!copy.isEmpty())
        m_id = QFontDatabase::addApplicationFontFromData(copy);
}

RenamedFont::~RenamedFont()
{
    if (m_id >= 0)
        QFontDatabase::removeApplicationFont(m_id);
}

QStringList RenamedFont::families() const
{
    return m_id >= 0 ? QFontDatabase::applicationFontFamilies(m_id) : QStringList();
}
