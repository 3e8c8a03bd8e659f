// Writes the program icon: a 16-colour Windows .ico (32x32 and 16x16) and the same pictures as PNGs.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16-colour Windows palette; the icon's colours are indices into it.
constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};
// Positions in the palette above, so reordering it changes the picture: entry 4 is {0, 0, 128}.
constexpr std::uint8_t black = 0, navy = 4, white = 15;

// '.' transparent, 'k' black rim, 'n' navy disc, 'w' white letter.
constexpr std::array<std::string_view, 32> picture32{{
    "............kkkkkkkk............",
    ".........kkkkkkkkkkkkkk.........",
    ".......kkkkknnnnnnnnkkkkk.......",
    "......kkknnnnnnnnnnnnnnkkk......",
    ".....kknnnnnnnnnnnnnnnnnnkk.....",
    "....kknnnnnnnnnnnnnnnnnnnnkk....",
    "...kknnnnnnnnnnnnnnnnnnnnnnkk...",
    "..kknnnnnnnnnnnwwnnnnnnnnnnnkk..",
    "..kknnnnnnnnnnwwwwnnnnnnnnnnkk..",
    ".kknnnnnnnnnnnwwwwnnnnnnnnnnnkk.",
    ".kknnnnnnnnnnnnwwnnnnnnnnnnnnkk.",
    ".kknnnnnnnnnnnnnnnnnnnnnnnnnnkk.",
    "kknnnnnnnnnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnwwwwnnnnnnnnnnnnkk",
    ".kknnnnnnnnnnnwwwwnnnnnnnnnnnkk.",
    ".kknnnnnnnnnnnwwwwnnnnnnnnnnnkk.",
    ".kknnnnnnnnnnnwwwwnnnnnnnnnnnkk.",
    "..kknnnnnnnnnnwwwwnnnnnnnnnnkk..",
    "..kknnnnnnnnnnwwwwnnnnnnnnnnkk..",
    "...kknnnnnnnnnnnnnnnnnnnnnnkk...",
    "....kknnnnnnnnnnnnnnnnnnnnkk....",
    ".....kknnnnnnnnnnnnnnnnnnkk.....",
    "......kkknnnnnnnnnnnnnnkkk......",
    ".......kkkkknnnnnnnnkkkkk.......",
    ".........kkkkkkkkkkkkkk.........",
    "............kkkkkkkk............",
}};

// Drawn on its own rather than scaled down, so the rim and the stem stay one sharp pixel line.
constexpr std::array<std::string_view, 16> picture16{{
    ".....kkkkkk.....",
    "...kknnnnnnkk...",
    "..knnnnnnnnnnk..",
    ".knnnnnwwnnnnnk.",
    ".knnnnnwwnnnnnk.",
    "knnnnnnnnnnnnnnk",
    "knnnnnnwwnnnnnnk",
    "knnnnnnwwnnnnnnk",
    "knnnnnnwwnnnnnnk",
    "knnnnnnwwnnnnnnk",
    "knnnnnnwwnnnnnnk",
    ".knnnnnwwnnnnnk.",
    ".knnnnnwwnnnnnk.",
    "..knnnnnnnnnnk..",
    "...kknnnnnnkk...",
    ".....kkkkkk.....",
}};

// The array type fixes the number of rows at N; this checks that each row has N characters from
// the four known ones. A short row would shift all later pixels and leave the vectors too small
// for y * size + x.
template <std::size_t N>
constexpr bool square(const std::array<std::string_view, N> &rows)
{
    for (std::string_view row : rows) {
        if (row.size() != N || row.find_first_not_of(".knw") != std::string_view::npos)
            return false;
    }
    return true;
}
// A slip in a drawing stops the build here instead of giving a broken icon.
static_assert(square(picture32) && square(picture16));

// Both vectors hold size * size entries, and pixel (x, y) is at y * size + x in each.
struct Bitmap {
    int size;
    std::vector<std::uint8_t> index; // row-major, top row first
    // Kept apart from the colour because index 0 stands for the black rim as well as for
    // transparent pixels.
    std::vector<bool> transparent;
};

template <std::size_t N>
Bitmap fromPicture(const std::array<std::string_view, N> &rows)
{
    Bitmap bitmap{int(N), {}, {}};
    for (std::string_view row : rows) {
        for (char c : row) {
            bitmap.transparent.push_back(c == '.');
            // Transparent pixels fall through to black. The classic way to draw an icon XORs the
            // colour onto the background where the mask is set, so any colour but black would show
            // there.
            bitmap.index.push_back(c == 'n' ? navy : c == 'w' ? white : black);
        }
    }
    return bitmap;
}

// Low byte first, as Windows files need: 0x1234 is written as 34 12. The shift binds tighter than
// the &.
void put16(std::vector<std::uint8_t> &out, unsigned value)
{
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8 & 0xFF));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Bytes in a row of so many bits, rounded up to a multiple of four as the bitmap format demands. A
// 16-pixel mask row needs 2 bytes and gets 4; its colour row has 64 bits and takes 8.
constexpr int rowBytes(int bits) { return (bits + 31) / 32 * 4; }

// BITMAPINFOHEADER, palette, 4-bit colour rows and the AND mask, both bottom-up.
std::vector<std::uint8_t> dib(const Bitmap &bitmap)
{
    const int size = bitmap.size;
    const int colourRow = rowBytes(size * 4), maskRow = rowBytes(size);
    std::vector<std::uint8_t> out;
    // The header's own length: the fields from here to the last zero before the palette add up to
    // 40 bytes.
    put32(out, 40);
    put32(out, std::uint32_t(size));
    put32(out, std::uint32_t(size * 2)); // the colour rows and the mask stacked
    // One plane, then 4 bits per pixel, which is what limits the indices to 0 to 15.
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // BI_RGB
    // Colour and mask rows with their padding: (16 + 4) * 32 = 640 bytes for the large picture, (8
    // + 4) * 16 = 192 for the small one.
    put32(out, std::uint32_t((colourRow + maskRow) * size));
    // Two resolutions, then the colour counts. A zero for colours used means the full 16 at this
    // depth, so all palette entries must follow.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const Rgb &c : palette) {
        // Stored as blue, green, red and a zero byte, so navy becomes 80 00 00 00.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(std::size_t(colourRow), 0);
        for (int x = 0; x < size; ++x) {
            const std::uint8_t i = bitmap.index[std::size_t(y * size + x)];
            // Two pixels share a byte, the left one in the high half: navy then white gives 0x4F.
            // The |= needs the row to start as zeros.
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? i : i << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(std::size_t(maskRow), 0);
        for (int x = 0; x < size; ++x) {
            // A set bit means transparent, and the leftmost pixel is the highest bit. The top row
            // of the small picture, with five dots at each end, becomes F8 1F and two padding
            // bytes.
            if (bitmap.transparent[std::size_t(y * size + x)])
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> ico(const std::vector<Bitmap> &bitmaps)
{
    // All images are encoded first, because the directory in front of them needs their lengths.
    std::vector<std::vector<std::uint8_t>> images;
    for (const Bitmap &b : bitmaps)
        images.push_back(dib(b));
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1); // icon, not cursor
    put16(out, unsigned(images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image: 38 for two.
    // The large one takes 744 bytes, so the second starts at 782.
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height get one byte each. A side of 256 would wrap to 0, which is how the
        // format writes 256.
        out.push_back(std::uint8_t(bitmaps[i].size));
        out.push_back(std::uint8_t(bitmaps[i].size));
        out.push_back(16);
        out.push_back(0);
        put16(out, 1);
        put16(out, 4);
        put32(out, std::uint32_t(images[i].size()));
        put32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    // Must keep the order of the directory, or the offsets point to the wrong image.
    for (const auto &image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

bool writePng(const Bitmap &bitmap, const char *path)
{
    QImage image(bitmap.size, bitmap.size, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.size; ++y) {
        for (int x = 0; x < bitmap.size; ++x) {
            const std::size_t at = std::size_t(y * bitmap.size + x);
            const Rgb &c = palette[bitmap.index[at]];
            // qRgb sets full opacity, so pixels are either solid or fully clear, as in the icon's
            // mask.
            image.setPixel(x, y, bitmap.transparent[at] ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b));
        }
    }
    // The format is given by name, so the file is a PNG whatever its extension. A failed save
    // comes back as false.
    return image.save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 when a file cannot be written and 0 on success.
// Files written before a failure stay on disk.
int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: makeicon OUT.ico OUT-16.png OUT-32.png\n");
        return 2;
    }
    const Bitmap big = fromPicture(picture32);
    const Bitmap small = fromPicture(picture16);
    const std::vector<std::uint8_t> bytes = ico({big, small});
    // Binary mode keeps Windows from adding a byte before each 0x0A in the data, which would break
    // the offsets.
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now. A failed open,
    // write or flush all show up in the one check.
    file.close();
    if (!file) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", argv[1]);
        return 1;
    }
    // The small picture comes first here, matching the order of the arguments, though the .ico
    // holds the large one first.
    for (const auto &[bitmap, path] : {std::pair{&small, argv[2]}, std::pair{&big, argv[3]}}) {
        if (!writePng(*bitmap, path)) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", path);
            return 1;
        }
    }
    return 0;
}
