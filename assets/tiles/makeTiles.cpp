// Draws Kachelgang's six 25 x 25 tile bitmaps "00.bmp" to "05.bmp" into the folder it is given.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 25;

struct Rgb
{
    int r;
    int g;
    int b;
};

struct Tile
{
    std::array<Rgb, kSize * kSize> pixels {};

    Rgb &at(int x, int y) { return pixels[static_cast<std::size_t>(y * kSize + x)]; }
    const Rgb &at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSize + x)]; }
};

int clampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

Rgb shade(Rgb c, int delta)
{
    return {clampByte(c.r + delta), clampByte(c.g + delta), clampByte(c.b + delta)};
}

// A fixed hash, so that every build draws the same grain.
std::uint32_t grain(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// A number from -spread to spread.
int jitter(int x, int y, std::uint32_t seed, int spread)
{
    const auto span = static_cast<std::uint32_t>(2 * spread + 1);
    return static_cast<int>(grain(x, y, seed) % span) - spread;
}

// The path: light sand with a faint grain and a few scattered darker and lighter specks.
Tile pathTile()
{
    constexpr Rgb kSand = {232, 214, 164};
    Tile tile {};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int delta = jitter(x, y, 1, 5);
            const std::uint32_t speck = grain(x, y, 2) % 29;
            if (speck == 0)
                delta -= 22;
            else if (speck == 1)
                delta += 12;
            tile.at(x, y) = shade(kSand, delta);
        }
    }
    return tile;
}

// The wall: four courses of dark bricks in running bond. The bond repeats every 25 pixels and the
// tile's edge joints lie only along its top and left sides, so that walls side by side join up.
Tile wallTile()
{
    constexpr Rgb kMortar = {118, 104, 92};
    constexpr Rgb kBrick = {124, 42, 28};
    // The bed joint above each course; the last course is one pixel higher than the others.
    constexpr std::array<int, 4> kCourseTop = {0, 6, 12, 18};
    // The head joints of the even and of the odd courses.
    constexpr std::array<std::array<int, 2>, 2> kHeadJoints = {{{0, 12}, {6, 19}}};

    const auto courseOf = [&](int y) {
        y = (y + kSize) % kSize;
        std::size_t course = 0;
        while (course + 1 < kCourseTop.size() && y >= kCourseTop[course + 1])
            ++course;
        return course;
    };
    const auto isBedJoint = [&](int y) {
        y = (y + kSize) % kSize;
        return kCourseTop[courseOf(y)] == y;
    };
    const auto isHeadJoint = [&](int x, std::size_t course) {
        x = (x + kSize) % kSize;
        const auto &joints = kHeadJoints[course % 2];
        return x == joints[0] || x == joints[1];
    };

    Tile tile {};
    for (int y = 0; y < kSize; ++y) {
        const std::size_t course = courseOf(y);
        const auto &joints = kHeadJoints[course % 2];
        for (int x = 0; x < kSize; ++x) {
            if (isBedJoint(y) || isHeadJoint(x, course)) {
                tile.at(x, y) = shade(kMortar, jitter(x, y, 3, 5));
                continue;
            }
            // A brick cut by the tile's edge gets one tone on both sides of it.
            const int brick
                = 2 * static_cast<int>(course) + (x > joints[0] && x < joints[1] ? 0 : 1);
            int delta = jitter(brick, 0, 4, 12) + jitter(x, y, 5, 4);
            if (isBedJoint(y - 1))
                delta += 22;
            else if (isBedJoint(y + 1))
                delta -= 20;
            if (isHeadJoint(x - 1, course))
                delta += 10;
            else if (isHeadJoint(x + 1, course))
                delta -= 12;
            tile.at(x, y) = shade(kBrick, delta);
        }
    }
    return tile;
}

// The exit: the path with a bold green arrow pointing out of the maze to the right.
Tile exitTile()
{
    constexpr Rgb kOutline = {0, 70, 0};
    constexpr Rgb kGreen = {24, 168, 24};
    constexpr int kMid = kSize / 2;
    const auto inArrow = [](int x, int y) {
        const int dy = y > kMid ? y - kMid : kMid - y;
        const bool shaft = x >= 3 && x <= 12 && dy <= 3;
        const bool head = x >= 12 && x <= 21 && dy <= 21 - x && dy <= 8;
        return shaft || head;
    };

    Tile tile = pathTile();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!inArrow(x, y)) {
                // A soft shadow down and to the right lifts the arrow off the sand.
                if (inArrow(x - 1, y - 1))
                    tile.at(x, y) = shade(tile.at(x, y), -40);
                continue;
            }
            const bool edge = !inArrow(x - 1, y) || !inArrow(x + 1, y) || !inArrow(x, y - 1)
                || !inArrow(x, y + 1);
            // The upper half catches the light, the lower half darkens towards the edge.
            const int light = y < kMid ? 30 : -3 * (y - kMid);
            tile.at(x, y) = edge ? kOutline : shade(kGreen, light);
        }
    }
    return tile;
}

struct MarkerInks
{
    Rgb outline;
    Rgb shadow;
    Rgb body;
    Rgb light;
    Rgb glint;
};

// The mark (red) and the two spare pictures (blue, yellow): one round marker, lit from the upper
// left, in the middle of the path.
constexpr std::array<MarkerInks, 3> kMarkers = {{
    {{96, 0, 0}, {168, 10, 10}, {218, 28, 24}, {255, 110, 96}, {255, 230, 220}},
    {{0, 0, 96}, {10, 40, 168}, {36, 84, 224}, {110, 160, 255}, {225, 235, 255}},
    {{112, 80, 0}, {200, 150, 0}, {244, 200, 16}, {255, 238, 110}, {255, 255, 225}},
}};

Tile markerTile(const MarkerInks &inks)
{
    constexpr int kMid = kSize / 2;
    constexpr int kOuter = 56; // squared radius of the disc
    constexpr int kInner = 40; // squared radius inside the outline
    const auto distance2
        = [](int x, int y) { return (x - kMid) * (x - kMid) + (y - kMid) * (y - kMid); };

    Tile tile = pathTile();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int d2 = distance2(x, y);
            if (d2 > kOuter) {
                if (distance2(x - 1, y - 1) <= kOuter)
                    tile.at(x, y) = shade(tile.at(x, y), -40);
                continue;
            }
            if (d2 > kInner) {
                tile.at(x, y) = inks.outline;
                continue;
            }
            // Distance from the spot where the light falls, up and to the left of the middle.
            const int spot = (x - kMid + 3) * (x - kMid + 3) + (y - kMid + 3) * (y - kMid + 3);
            const int lowerRight = (x - kMid) + (y - kMid);
            if (spot <= 2)
                tile.at(x, y) = inks.glint;
            else if (spot <= 8)
                tile.at(x, y) = inks.light;
            else if (lowerRight >= 6)
                tile.at(x, y) = inks.shadow;
            else
                tile.at(x, y) = inks.body;
        }
    }
    return tile;
}

void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xffu));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xffu));
}

void put32(std::vector<unsigned char> &out, std::uint32_t value)
{
    put16(out, value & 0xffffu);
    put16(out, value >> 16);
}

// A Windows bitmap: file header, info header, 24-bit rows from the bottom up, each padded to a
// multiple of four bytes.
std::vector<unsigned char> encodeBitmap(const Tile &tile)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kStride = (kSize * 3 + 3) / 4 * 4;
    constexpr std::uint32_t kPixels = kStride * kSize;
    std::vector<unsigned char> out;
    out.reserve(kHeaders + kPixels);
    out.push_back('B');
    out.push_back('M');
    put32(out, kHeaders + kPixels); // file size
    put32(out, 0); // reserved
    put32(out, kHeaders); // offset of the pixels
    put32(out, 40); // info header size
    put32(out, kSize); // width
    put32(out, kSize); // height, positive: bottom-up
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 0); // no compression
    put32(out, kPixels);
    put32(out, 2835); // 72 dots per inch, horizontally
    put32(out, 2835); // and vertically
    put32(out, 0); // no colour table
    put32(out, 0);
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgb &c = tile.at(x, y);
            out.push_back(static_cast<unsigned char>(c.b));
            out.push_back(static_cast<unsigned char>(c.g));
            out.push_back(static_cast<unsigned char>(c.r));
        }
        for (std::uint32_t pad = kSize * 3; pad < kStride; ++pad)
            out.push_back(0);
    }
    return out;
}

bool writeFile(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: makeTiles <folder>\n";
        return 2;
    }
    // In the order of the tile values: path, wall, exit, mark and the two spare pictures.
    const std::array<Tile, 6> tiles = {pathTile(),
                                       wallTile(),
                                       exitTile(),
                                       markerTile(kMarkers[0]),
                                       markerTile(kMarkers[1]),
                                       markerTile(kMarkers[2])};
    const std::string folder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string path = folder + "/0" + std::to_string(i) + ".bmp";
        if (!writeFile(path, encodeBitmap(tiles[i]))) {
            std::cerr << "makeTiles: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
