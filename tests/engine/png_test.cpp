/*
 * Checks PNG decoding, encoding and sprite loading against files built in memory. CompressedPng
 * deflates hand-filtered scanlines so that the decoder meets input the engine's own encoder did
 * not write, and its result feeds both the reading and the wrong-size cases. The SpriteArt fixture
 * writes a good, a cut-off and a garbled file to disk, then points the asset root at them, so its
 * tests go through LoadSpriteArt by name. Failures are expected as PngError from the decoder, but
 * as an empty reference or a logged warning from the sprite loader.
 */
#include "engine/render/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/assets/resources.h"
#include "engine/render/sprite_art.h"
#include "support/engine_fixture.h"
#include "support/png_bytes.h"
#include "support/temp_directory.h"

namespace {

using engine::Color32;
using engine::PngError;
using engine::PngImage;

using testing_support::PngStart;
using testing_support::PutPngChunk;

// A PNG as a painting program writes it: the scanlines deflated at the best
// compression, split over several IDAT chunks of `split` bytes.
std::vector<uint8_t> CompressedPng(uint32_t width, uint32_t height, uint8_t colorType, const std::vector<uint8_t>& raw,
                                   size_t split) {
    std::vector<uint8_t> out = PngStart(width, height, colorType);
    // compress2 takes `size` as the room available and leaves the length written in it. The buffer
    // therefore starts at the worst-case bound and is cut down afterwards; without the resize,
    // unused bytes would follow the stream into the IDAT chunks.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(size);
    compress2(z.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION);
    z.resize(size);
    PutPngChunk(out, "tEXt", {'a', 0, 'b'});  // an ancillary chunk is skipped
    // The cuts fall at any byte of the deflate stream, so a reader has to join the chunks before
    // inflating. The last chunk is shorter when `split` doesn't divide the size. `split` must be
    // above zero or the loop would never end.
    for (size_t at = 0; at < z.size(); at += split)
        PutPngChunk(out, "IDAT", std::vector<uint8_t>(z.begin() + std::ptrdiff_t(at),
                                                z.begin() + std::ptrdiff_t(std::min(z.size(), at + split))));
    PutPngChunk(out, "IEND", {});
    return out;
}

// Each row starts with its filter byte. In the Sub row the third pixel adds up from the left: 10 +
// 5 + 1 = 16, and its alpha 255 + 0 + 1 wraps to 0. The Up row adds the pixel above: 16 + 9 = 25,
// and alpha 0 + 9 = 9.
TEST(Png, CompressedFilesFromElsewhereAreRead) {
    // 3 x 2 RGBA, a Sub row and an Up row, then a grey image of 40 x 30 with Up rows.
    const std::vector<uint8_t> rgba = {1, 10, 20, 30, 255, 5, 5, 5, 0, 1, 1, 1, 1,
                                       2, 1, 1, 1, 1, 0, 0, 0, 0, 9, 9, 9, 9};
    std::vector<uint8_t> grey;
    for (int y = 0; y < 30; ++y) {
        // Only row 0 holds real values, unfiltered. The other rows are Up rows of zeros that
        // repeat the row above, so the last pixel still reads 39 * 3 = 117, and any slip while
        // carrying rows down would show there.
        grey.push_back(y == 0 ? 0 : 2);
        for (int x = 0; x < 40; ++x) grey.push_back(y == 0 ? uint8_t(x * 3) : 0);
    }
    struct Case { const char* what; std::vector<uint8_t> bytes; int32_t w, h, channels; int32_t x, y; Color32 pixel; };
    const Case cases[] = {
        {"rgba, one chunk", CompressedPng(3, 2, 6, rgba, 1000), 3, 2, 4, 2, 0, Color32(16, 26, 36, 0)},
        {"rgba, split", CompressedPng(3, 2, 6, rgba, 3), 3, 2, 4, 2, 1, Color32(25, 35, 45, 9)},
        {"grey", CompressedPng(40, 30, 0, grey, 7), 40, 30, 1, 39, 29, Color32(117, 117, 117, 255)},
    };
    for (const auto& c : cases) {
        const PngImage image = engine::DecodePng(c.bytes);
        EXPECT_EQ(image.width, c.w) << c.what;
        EXPECT_EQ(image.height, c.h) << c.what;
        EXPECT_EQ(image.channels, c.channels) << c.what;
        // At counts y from the top row of the file, and a one-channel image gives its grey value
        // for red, green and blue with alpha 255.
        EXPECT_EQ(image.At(c.x, c.y), c.pixel) << c.what;
    }
}

TEST(Png, WrittenImagesReadBackAndAreCompressed) {
    PngImage image{64, 64, 3, std::vector<uint8_t>(64 * 64 * 3, 200)};
    // One odd byte, the blue of the second pixel, so that a decoder returning a plain fill would
    // not pass.
    image.pixels[5] = 7;
    const std::vector<uint8_t> bytes = engine::EncodePng(image);
    // The pixels take 64 * 64 * 3 = 12288 bytes, so the file has to stay under 1228.
    EXPECT_LT(bytes.size(), image.pixels.size() / 10) << "a flat picture deflates to a small file";
    const PngImage back = engine::DecodePng(bytes);
    EXPECT_EQ(back.pixels, image.pixels);

    // 2 x 2 pixels of 3 channels need 12 bytes. The encoder has to compare the sizes before it
    // reads the rows.
    const PngImage wrong{2, 2, 3, std::vector<uint8_t>(5)};
    EXPECT_THROW(engine::EncodePng(wrong), std::invalid_argument);
}

TEST(Png, DataThatInflatesToTheWrongSizeIsRefused) {
    struct Case { const char* what; uint32_t w, h; std::vector<uint8_t> raw; };
    // A grey row takes one filter byte plus one byte a pixel. The first case needs 1 + 4 = 5 bytes
    // and has 4; the second needs 2 and has 100.
    const Case cases[] = {
        {"too short", 4, 1, {0, 1, 2, 3}},
        {"too long", 1, 1, std::vector<uint8_t>(100, 0)},
    };
    for (const auto& c : cases) {
        try {
            engine::DecodePng(CompressedPng(c.w, c.h, 0, c.raw, 1000));
            ADD_FAILURE() << c.what << " was read";
        } catch (const PngError& e) {
            // PngError covers other faults too, so the message is searched to be sure that the
            // size check was the one that refused the data.
            EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << c.what << ": " << e.what();
        }
    }
    try {
        engine::ReadPngFile("/nonexistent/frostworks.png");
        ADD_FAILURE() << "a missing file was read";
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find("frostworks.png"), std::string::npos) << e.what();
    }
}

// Fixture with three files under Sprites. The good one is 4 x 2 RGBA, 32 bytes all 90, so its
// expected pixels don't depend on row order.
class SpriteArt : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // A directory of this test's own: the tests run side by side.
        root = folder.path;
        std::filesystem::create_directories(root / "Sprites");
        const std::vector<uint8_t> good = engine::EncodePng(PngImage{4, 2, 4, std::vector<uint8_t>(32, 90)});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(root / "Sprites" / "Good.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        // Twenty bytes end inside the header chunk: 8 of signature, 8 of chunk length and type,
        // and 4 of width. The height is already missing, so loading can fail without touching
        // pixel data.
        std::ofstream(root / "Sprites" / "Broken.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(good.data()), 20);
        // Sound chunks and checksums around image data that does not inflate.
        std::vector<uint8_t> garbled = PngStart(4, 2, 6);
        PutPngChunk(garbled, "IDAT", {0x78, 0x9c, 0xff, 0xff, 0xff, 0xff});
        PutPngChunk(garbled, "IEND", {});
        std::ofstream(root / "Sprites" / "Garbled.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(garbled.data()), std::streamsize(garbled.size()));
        engine::Resources::SetAssetRoot(root);
    }
    // The asset root is set through a static call and would outlast this fixture, so it is put
    // back to an empty path.
    void TearDown() override { engine::Resources::SetAssetRoot({}); }
    testing_support::TempDirectory folder{"sprite-art"};
    std::filesystem::path root;
};

TEST_F(SpriteArt, AuthoredPicturesBecomeSpritesAndBrokenOnesLeaveThePlaceholder) {
    engine::Ref<engine::Sprite> good = engine::LoadSpriteArt("Good");
    ASSERT_TRUE(good);
    EXPECT_FALSE(good->isPlaceholder());
    EXPECT_EQ(good->name(), "Good");
    ASSERT_TRUE(good->texture());
    EXPECT_EQ(good->texture()->width(), 4);
    EXPECT_EQ(good->texture()->GetPixels32()[0], Color32(90, 90, 90, 90));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    struct Case { const char* name; bool warns; };
    // The second name would lead back to an existing file if it were followed as a path, yet it
    // must not load. A missing picture is ordinary and stays quiet; a file that exists but can't
    // be read is worth a warning.
    const Case cases[] = {{"Missing", false}, {"../Sprites/Good", false}, {"Broken", true}};
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_FALSE(engine::LoadSpriteArt(c.name)) << c.name;
        EXPECT_EQ(log.Contains("Broken.png", engine::LogLevel::Warning), c.warns) << c.name;
    }
}

// Loading checks the file and reads its size; the pixels are inflated only
// when first read, and image data that turns out damaged then reads as
// transparent, with a warning naming the file.
TEST_F(SpriteArt, PixelsAreInflatedOnFirstReadAndDamagedDataReadsTransparent) {
    engine::Ref<engine::Sprite> good = engine::LoadSpriteArt("Good");
    ASSERT_TRUE(good);
    // This has to come before any pixel read, since the GetPixel below inflates the data and
    // clears the flag.
    EXPECT_TRUE(good->texture()->pixelsDeferred());
    EXPECT_EQ(good->texture()->GetPixel(3, 1), engine::Color(Color32(90, 90, 90, 90)));
    EXPECT_FALSE(good->texture()->pixelsDeferred());

    engine::Ref<engine::Sprite> garbled = engine::LoadSpriteArt("Garbled");
    ASSERT_TRUE(garbled);
    EXPECT_EQ(garbled->texture()->width(), 4);
    EXPECT_EQ(garbled->texture()->height(), 2);
    // The header is sound, so size and sprite are available and nothing has been reported yet. The
    // damage only shows at the read below.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(garbled->texture()->GetPixels32(), std::vector<Color32>(8, Color32(0, 0, 0, 0)));
    EXPECT_TRUE(log.Contains("Garbled.png", engine::LogLevel::Warning));
    log.Clear();
    garbled->texture()->GetPixels32();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "the warning comes once";
}

}  // namespace
