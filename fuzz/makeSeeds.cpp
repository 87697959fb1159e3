// Writes the fuzz targets' seeds: the generated data files as they are, and a few broken and
// unusual forms of each, so that the fuzzer starts from every branch of the readers.
// Usage: make_fuzz_seeds <tile folder> <Pfadkunde's folder> <seed folder> <maze folder>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

namespace {

// Fills four folders with starting inputs for fuzzing: bitmaps, waves, help pages and mazes. Each
// writer copies existing files byte for byte, derives altered forms from them and adds small ones
// built from literals. Binary numbers go through one little-endian routine, which serves both to
// build new fields and to overwrite those at fixed offsets in a copy. The folders must exist
// before the writers run, and the first file that cannot be read or written ends the program with
// exit code 1, leaving the seeds written so far.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

// Replaces a file of the same name. Fewer bytes taken than given counts as a failure, just like a
// file that does not open.
void writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Overwrites count bytes in place, lowest first, so at + count must lie within the array and count
// may be at most 4, the width of value. For example 0xf800 in 4 bytes becomes 00 f8 00 00.
void putLe(QByteArray &bytes, int at, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

QByteArray le(std::uint32_t value, int count)
{
    QByteArray bytes(count, '\0');
    putLe(bytes, 0, value, count);
    return bytes;
}

// A bitmap with a 40-byte info header, `colors` table entries and the given pixel bytes.
QByteArray bitmap(int width, int height, int bits, int compression, int colors,
                  const QByteArray &pixels)
{
    // Pixels follow the 14-byte file header, the info header and the table: with 4 colours at 14 +
    // 40 + 16 = 70.
    const int offset = 14 + 40 + 4 * colors;
    QByteArray bytes = "BM" + le(std::uint32_t(offset + pixels.size()), 4) + le(0, 4)
        + le(std::uint32_t(offset), 4);
    bytes += le(40, 4) + le(std::uint32_t(width), 4) + le(std::uint32_t(height), 4) + le(1, 2)
        + le(std::uint32_t(bits), 2) + le(std::uint32_t(compression), 4)
        + le(std::uint32_t(pixels.size()), 4) + le(2835, 4) + le(2835, 4)
        + le(std::uint32_t(colors), 4) + le(0, 4);
    // Gives each entry its own colour: entry 1 is 0x010203, stored as 03 02 01 00, which is blue
    // 3, green 2, red 1 and a zero byte.
    for (int i = 0; i < colors; ++i)
        bytes += le(std::uint32_t(0x10203 * i), 4);
    return bytes + pixels;
}

void writeTiles(const QDir &tiles, const QDir &out)
{
    for (const QString &name : tiles.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        writeFile(out, name, readFile(tiles.filePath(name)));
    // The altered forms all start from this tile, so the folder must contain it even if other
    // bitmaps are there.
    const QByteArray tile = readFile(tiles.filePath(QStringLiteral("00.bmp")));
    writeFile(out, QStringLiteral("cut.bmp"), tile.left(tile.size() / 2));
    writeFile(out, QStringLiteral("headers-only.bmp"), tile.left(54));
    QByteArray wide = tile;
    // Offsets 18 and 22 hold width and height in a 40-byte info header. Only the claimed size
    // changes; the pixel bytes remain those of the tile.
    putLe(wide, 18, 16384, 4);
    putLe(wide, 22, 1, 4);
    writeFile(out, QStringLiteral("wide.bmp"), wide);
    QByteArray topDown = tile;
    // A negative height marks rows stored from the top down; -25 wraps to 0xffffffe7 and is
    // written as e7 ff ff ff.
    putLe(topDown, 22, std::uint32_t(-25), 4);
    writeFile(out, QStringLiteral("top-down.bmp"), topDown);

    // The other forms of pixel data, small.
    writeFile(out, QStringLiteral("mono.bmp"),
              bitmap(8, 2, 1, 0, 2, QByteArray("\x55\0\0\0\xaa\0\0\0", 8)));
    // The explicit length is needed because the data contains zero bytes, at the first of which
    // QByteArray would otherwise stop.
    writeFile(out, QStringLiteral("rle8.bmp"),
              bitmap(8, 2, 8, 1, 4,
                     QByteArray("\x08\x01\x00\x00\x04\x02\x00\x04\x01\x02\x03\x00\x00\x01", 14)));
    writeFile(
        out, QStringLiteral("rle4.bmp"),
        bitmap(8, 2, 4, 2, 4, QByteArray("\x08\x12\x00\x00\x00\x02\x01\x01\x04\x21\x00\x01", 12)));
    // Run-length code can claim a picture far larger than its runs.
    writeFile(out, QStringLiteral("rle8-large.bmp"),
              bitmap(4096, 4096, 8, 1, 4, QByteArray("\x00\x01", 2)));
    QByteArray fields = bitmap(2, 2, 16, 3, 0, QByteArray(8, '\x5a'));
    // Compression 3 puts three colour masks, here 5, 6 and 5 bits wide, right after the info
    // header. They push the pixels back by 12 bytes, so the offset field at 10 must change from 54
    // to 66.
    fields.insert(54, le(0xf800, 4) + le(0x07e0, 4) + le(0x001f, 4));
    putLe(fields, 10, 66, 4);
    writeFile(out, QStringLiteral("bitfields16.bmp"), fields);
    // The older 12-byte header has 16-bit width and height and no compression field; its pixels
    // start at 14 + 12 = 26.
    QByteArray core = "BM" + le(14 + 12 + 12, 4) + le(0, 4) + le(26, 4) + le(12, 4) + le(2, 2)
        + le(2, 2) + le(1, 2) + le(24, 2) + QByteArray(12, '\x7f');
    writeFile(out, QStringLiteral("core.bmp"), core);
}

// A wave file with a 16-byte fmt chunk and the given data chunk.
QByteArray wave(int tag, int channels, int rate, int bits, int blockAlign, const QByteArray &data)
{
    QByteArray format = le(std::uint32_t(tag), 2) + le(std::uint32_t(channels), 2)
        + le(std::uint32_t(rate), 4) + le(std::uint32_t(rate * blockAlign), 4)
        + le(std::uint32_t(blockAlign), 2) + le(std::uint32_t(bits), 2);
    // The RIFF size leaves out its own 8 bytes: 400 data bytes give 4 + 24 + 8 + 400 = 436 in a
    // file of 444. The data length lands at offset 40 and the samples at 44, which the patches in
    // writeWaves build on.
    QByteArray body
        = "WAVEfmt " + le(16, 4) + format + "data" + le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

void writeWaves(const QDir &pfadkunde, const QDir &out)
{
    for (const char *name : {"go.wav", "carosel.wav"})
        writeFile(out, QString::fromLatin1(name),
                  readFile(pfadkunde.filePath(QString::fromLatin1(name))));
    const QByteArray go = readFile(pfadkunde.filePath(QStringLiteral("go.wav")));
    writeFile(out, QStringLiteral("cut.wav"), go.left(go.size() / 2));
    writeFile(out, QStringLiteral("header-only.wav"), go.left(44));
    QByteArray claims = go.left(2000);
    // Claims almost 4 GB of samples, though at most 2000 - 44 = 1956 bytes follow.
    putLe(claims, 40, 0xfffffff0u, 4);
    writeFile(out, QStringLiteral("data-claims-more.wav"), claims);

    const QByteArray samples(400, '\x40');
    writeFile(out, QStringLiteral("8bit-stereo.wav"), wave(1, 2, 11025, 8, 2, samples));
    writeFile(out, QStringLiteral("float.wav"), wave(3, 1, 48000, 32, 4, samples));
    writeFile(out, QStringLiteral("alaw.wav"), wave(6, 1, 8000, 8, 1, samples));
    writeFile(out, QStringLiteral("mulaw.wav"), wave(7, 1, 8000, 8, 1, samples));
    // Six 16-bit channels make a frame of 12 bytes; 400 is no multiple of that, but 384 gives 32
    // whole frames.
    writeFile(out, QStringLiteral("six-channels.wav"),
              wave(1, 6, 44100, 16, 12, samples.left(384)));
    // The compressed encodings carry more in their fmt chunk than the 16 bytes written here.
    writeFile(out, QStringLiteral("ima-adpcm.wav"),
              wave(0x11, 1, 22050, 4, 256, QByteArray(512, '\x11')));
    writeFile(out, QStringLiteral("ms-adpcm.wav"),
              wave(2, 1, 22050, 4, 256, QByteArray(512, '\x22')));
    QByteArray listFirst = wave(1, 1, 22050, 16, 2, samples);
    // Offset 36 is the end of the fmt chunk (12 + 8 + 16), so a reader has to step over this chunk
    // before it finds the samples.
    listFirst.insert(36, "LIST" + le(5, 4) + "INFOx\0");
    // The insertion made the file longer, so the RIFF size is computed anew.
    putLe(listFirst, 4, std::uint32_t(listFirst.size() - 8), 4);
    writeFile(out, QStringLiteral("list-chunk.wav"), listFirst);
}

void writeHelp(const QDir &pfadkunde, const QDir &out)
{
    const QByteArray help = readFile(pfadkunde.filePath(QStringLiteral("Torvelin.HLP")));
    writeFile(out, QStringLiteral("Torvelin.HLP"), help);
    writeFile(out, QStringLiteral("cut.HLP"), help.left(help.size() / 2));
    // The anchor is the topic that the help fuzzer jumps to, so this page also exercises a jump
    // that finds its target.
    writeFile(out, QStringLiteral("small.HLP"),
              "<html><head><title>T</title></head><body><h1><a name=\"IDH_1000\">A</a></h1>"
              "<p>Text <b>fett</b> <a href=\"#IDH_2000\">B</a></p><ul><li>eins<li>zwei</ul>"
              "<table border=1><tr><td>1</td><td colspan=2>2</td></tr></table>"
              "<img src=\"bild.png\" width=20 height=20><pre>  a\n  b</pre></body></html>");
    // Leaves 15 * 2 = 30 elements open inside each other.
    writeFile(out, QStringLiteral("nested.HLP"),
              "<html><body>" + QByteArray("<div><span>").repeated(15) + "x</body></html>");
    writeFile(out, QStringLiteral("open-comment.HLP"), "<html><body><!-- ohne Ende <p>x</p>");
    writeFile(out, QStringLiteral("styles.HLP"),
              "<html><head><style>p { margin: 1000px; font-size: 99px }</style></head>"
              "<body style=\"line-height: 500%\"><p>x</p><font size=7>y</font></body></html>");
}

// The shipped mazes, and the same in each form the reader accepts or rejects on its own path.
void writeMazes(const QDir &source, const QDir &out)
{
    const QStringList names = source.entryList({QStringLiteral("*.labyrinth")}, QDir::Files);
    for (const QString &name : names) {
        const QByteArray maze = readFile(source.filePath(name));
        writeFile(out, name, maze);
        QByteArray crlf = maze;
        crlf.replace("\n", "\r\n");
        // The byte order mark and the changed line ends share one seed; the maze itself was
        // written unchanged before.
        writeFile(out, QStringLiteral("crlf-") + name, "\xEF\xBB\xBF" + crlf);
    }
    const QByteArray header = "Torvelin-Labyrinth 1\n";
    writeFile(out, QStringLiteral("noStart"), header + "#.A\n");
    writeFile(out, QStringLiteral("twoStarts"), header + "S.S\n");
    writeFile(out, QStringLiteral("unknownSign"), header + "S.x\n");
    writeFile(out, QStringLiteral("blanks"), header + "S.A  \t\n\n\n");
    writeFile(out, QStringLiteral("version2"), "Torvelin-Labyrinth 2\nS\n");
    // The byte C3 opens a two-byte sequence that the line end breaks off; the next seed completes
    // it with A4 to a valid ä.
    writeFile(out, QStringLiteral("notUtf8"), header + "S\xC3\n");
    writeFile(out, QStringLiteral("umlaut"), header + "S\xC3\xA4\n");
    // One row of 25 + 1 = 26 cells.
    writeFile(out, QStringLiteral("tooWide"), header + QByteArray(25, '.') + "S\n");
    // Each dot becomes a row of its own, which makes 1 + 14 = 15 rows with the start.
    writeFile(out, QStringLiteral("tooLong"),
              header + "S\n" + QByteArray(14, '.').replace(".", ".\n"));
    // Hostile files: a NUL right after the header, old Mac line ends, a version of 60000
    // characters that a message must cut, and a file just beyond the reader's limit.
    writeFile(out, QStringLiteral("nulAfterHeader"), header.chopped(1) + '\0' + "\nS.A\n");
    writeFile(out, QStringLiteral("crOnly"), "Torvelin-Labyrinth 1\rS.A\r###\r");
    writeFile(out, QStringLiteral("longVersion"),
              "Torvelin-Labyrinth " + QByteArray(60000, '1') + "\nS\n");
    // The blanks alone fill 65536 bytes; header and start row bring the file to 65559.
    writeFile(out, QStringLiteral("overLimit"), header + "S\n" + QByteArray(64 * 1024, ' '));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: %s <tile folder> <Pfadkunde's folder> <seed folder> <maze folder>\n",
                     argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    // writeFile creates no folders, so these must come first. mkpath also creates missing parents
    // and accepts folders that exist, so the program can be run again.
    for (const char *kind : {"tiles", "waves", "help", "mazes"})
        out.mkpath(QString::fromLatin1(kind));
    writeMazes(QDir(QString::fromLocal8Bit(argv[4])), QDir(out.filePath(QStringLiteral("mazes"))));
    writeTiles(QDir(QString::fromLocal8Bit(argv[1])), QDir(out.filePath(QStringLiteral("tiles"))));
    const QDir pfadkunde(QString::fromLocal8Bit(argv[2]));
    writeWaves(pfadkunde, QDir(out.filePath(QStringLiteral("waves"))));
    writeHelp(pfadkunde, QDir(out.filePath(QStringLiteral("help"))));
    return 0;
}
