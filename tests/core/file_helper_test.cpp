/*
 * Tests saving and loading textures as PNG in two ways. Textures made here go through a real file
 * and must come back pixel for pixel, and byte sequences built by hand go to the decoder to reach
 * filters, colour types and errors that a round trip may not. The hand-built files carry correct
 * checksums, so a refusal comes from the one thing that a case gets wrong. File tests work in a
 * temporary folder of their own, which is removed before and after each test.
 */
#include "core/file_helper.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/png_bytes.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using game::FileHelper;
using game::PngError;

using testing_support::PngStart;
using testing_support::PutBe32;
using testing_support::PutPngChunk;

// The Adler-32 checksum that closes a zlib stream: `a` sums the bytes, `b` sums the values of `a`.
// The bytes 1, 2 give a = 4 and b = 6, so 0x00060004; no bytes give 1.
uint32_t Adler(const std::vector<uint8_t>& bytes) {
    uint32_t a = 1, b = 0;
    // The order counts: `b` must add the `a` that already includes this byte.
    for (uint8_t x : bytes) a = (a + x) % 65521u, b = (b + a) % 65521u;
    return (b << 16) | a;
}
// A PNG of the given scanlines (filter byte first) in one deflate block of `blockType`.
std::vector<uint8_t> MakePng(uint32_t width, uint32_t height, uint8_t colorType, const std::vector<uint8_t>& raw,
                             uint8_t blockType = 0) {
    std::vector<uint8_t> out = PngStart(width, height, colorType);
    // After the two header bytes comes the block byte: its lowest bit marks the last block and the
    // next two hold the type, so type 0 gives 1 and type 1 gives 3. The length follows, low byte
    // first, then its complement; 35 bytes are written 35, 0, 220, 255. The length has 16 bits, so
    // `raw` must stay below 65536 bytes.
    std::vector<uint8_t> z = {0x78, 0x01, uint8_t(1 | (blockType << 1)), uint8_t(raw.size()), uint8_t(raw.size() >> 8),
                              uint8_t(~raw.size()), uint8_t(~raw.size() >> 8)};
    z.insert(z.end(), raw.begin(), raw.end());
    // The checksum covers the scanlines alone, not the header or block bytes, and is stored high
    // byte first.
    PutBe32(z, Adler(raw));
    PutPngChunk(out, "IDAT", z);
    PutPngChunk(out, "IEND", {});
    return out;
}

class FileHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("frostworks-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The channels depend on x and y in different ways, so swapped channels, swapped axes or
    // flipped rows change the picture. The casts wrap at 256: x = 199 gives a red of 1393 - 1280 =
    // 113.
    static engine::Ref<engine::Texture2D> Pattern(int32_t w, int32_t h, engine::TextureFormat format) {
        auto texture = engine::Texture2D::Create(w, h, format);
        std::vector<Color32> pixels;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                pixels.push_back(Color32(uint8_t(x * 7), uint8_t(y * 13), uint8_t(x ^ y), uint8_t(255 - x - y)));
        texture->SetPixels32(pixels);
        return texture;
    }

    fs::path folder;
};

// A stored block holds at most 65535 bytes, while the large picture needs 100 rows of 1 + 800
// bytes, 80100 in all.
TEST_F(FileHelperTest, SavedPicturesLoadBackPixelForPixel) {
    struct Case { int32_t w, h; engine::TextureFormat format; };
    // 200 x 100 RGBA needs more than one stored block.
    const Case cases[] = {{2, 3, engine::TextureFormat::RGBA32},
                          {5, 1, engine::TextureFormat::RGB24},
                          {200, 100, engine::TextureFormat::RGBA32}};
    for (const auto& c : cases) {
        auto texture = Pattern(c.w, c.h, c.format);
        // Neither folder exists yet, so saving also has to create the missing ones.
        fs::path file = folder / "shots" / ("shot" + std::to_string(c.w) + ".png");
        ASSERT_TRUE(FileHelper::SaveAsPNG(*texture, file));
        engine::Ref<engine::Texture2D> back = FileHelper::LoadTextureFromPNG(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), c.w);
        EXPECT_EQ(back->height(), c.h);
        EXPECT_EQ(back->format(), c.format);
        EXPECT_EQ(back->GetPixels32(), texture->GetPixels32()) << c.w << " x " << c.h;
    }
}

// The refusals differ: a bare file name returns false, a path that climbs out through ".." throws,
// and loading a file that isn't there gives an empty reference.
TEST_F(FileHelperTest, PathsWithoutAFolderOrOutsideOneAreRefused) {
    auto texture = Pattern(1, 1, engine::TextureFormat::RGBA32);
    EXPECT_FALSE(FileHelper::SaveAsPNG(*texture, "loose.png"));
    EXPECT_FALSE(fs::exists("loose.png"));
    EXPECT_THROW(FileHelper::SaveAsPNG(*texture, folder / ".." / "escape.png"), std::invalid_argument);
    EXPECT_THROW(FileHelper::SaveAsPNG(*texture, folder / ".."), std::invalid_argument);
    EXPECT_FALSE(FileHelper::LoadTextureFromPNG(folder / "missing.png"));
}

TEST_F(FileHelperTest, TopRowFirstWithEveryRowFilter) {
    // 2 x 5 RGB; rows use None, Sub, Up, Average and Paeth. Every row decodes
    // to the same pixels (10,20,30) and (40,60,80).
    const std::vector<uint8_t> raw = {
        0, 10, 20, 30, 40, 60, 80,          // none
        1, 10, 20, 30, 30, 40, 50,          // sub: the left pixel added
        2, 0, 0, 0, 0, 0, 0,                // up: same as above
        3, 5, 10, 15, 15, 20, 25,           // average of left and up, rounded down
        4, 0, 0, 0, 0, 0, 0,                // paeth picks up
    };
    // In the average row the first red is 5 + (0 + 10) / 2 = 10 and the second is 15 + (10 + 40) /
    // 2 = 40.
    engine::Ref<engine::Texture2D> texture = FileHelper::DecodePNG(MakePng(2, 5, 2, raw));
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
    for (int32_t y = 0; y < 5; ++y) {
        EXPECT_EQ(texture->GetPixels32()[size_t(y) * 2], Color32(10, 20, 30, 255)) << y;
        EXPECT_EQ(texture->GetPixels32()[size_t(y) * 2 + 1], Color32(40, 60, 80, 255)) << y;
    }
    // Grey with alpha: the file's first row is the texture's top row.
    engine::Ref<engine::Texture2D> grey = FileHelper::DecodePNG(MakePng(1, 2, 4, {0, 50, 128, 0, 90, 255}));
    // Grey fills all three colour channels, and the second byte of the pair becomes the alpha.
    EXPECT_EQ(grey->GetPixels32()[1], Color32(50, 50, 50, 128));
    EXPECT_EQ(grey->GetPixels32()[0], Color32(90, 90, 90, 255));
}

TEST_F(FileHelperTest, CorruptAndForeignFilesGiveAClearError) {
    const std::vector<uint8_t> good = FileHelper::EncodePNG(*Pattern(3, 2, engine::TextureFormat::RGBA32));
    // Every shorter prefix is a truncated file.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(FileHelper::DecodePNG(std::span(good.data(), n)), PngError) << n << " bytes";

    struct Case { const char* what; std::vector<uint8_t> bytes; const char* message; };
    std::vector<uint8_t> flipped = good;
    // One flipped bit keeps the file's length and layout, so only a checksum can notice it.
    flipped[good.size() - 20] ^= 0x40;  // inside the image data
    std::vector<uint8_t> notPng = good;
    notPng[1] = 'J';
    const std::vector<uint8_t> row = {0, 1, 2, 3, 4};
    // `row` is one RGBA pixel behind its filter byte. At width 2 a row needs 1 + 8 = 9 bytes, so
    // those 5 are too few; filter types end at 4, so 9 is unknown.
    const Case cases[] = {
        {"a changed byte", flipped, "checksum"},
        {"another signature", notPng, "signature"},
        {"compressed data", MakePng(1, 1, 6, row, 1), "compressed"},
        {"bad filter", MakePng(1, 1, 6, {9, 1, 2, 3, 4}), "filter"},
        {"too little data", MakePng(2, 1, 6, row), "size"},
        {"a palette image", MakePng(1, 1, 3, {0, 0}), "8-bit"},
    };
    for (const auto& c : cases) {
        // The message is checked as well as the type, so each file must fail for its own reason
        // and not for an earlier one.
        try {
            FileHelper::DecodePNG(c.bytes);
            ADD_FAILURE() << c.what << " was read";
        } catch (const PngError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }

    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the 30 bytes are on
    // disk before the load. It can't create the folder itself.
    std::ofstream(folder / "broken.png", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), 30);
    try {
        FileHelper::LoadTextureFromPNG(folder / "broken.png");
        ADD_FAILURE() << "a truncated file was read";
    } catch (const PngError& e) {
        // Loading from disk must name the file, which the decoder alone can't know.
        EXPECT_NE(std::string(e.what()).find("broken.png"), std::string::npos) << e.what();
    }
}

}  // namespace
