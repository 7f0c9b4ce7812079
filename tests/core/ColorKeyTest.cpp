// The colour a see-through background is keyed by, against two schemes of
// system colours: Wine's, and the classic one of older Windows.
#include "core/layout/ColorKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quillet {
namespace {

constexpr Rgb Colour(int r, int g, int b) {
    return static_cast<Rgb>(r) | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(b) << 16;
}

// What the frame and the buttons draw in one scheme, as the window gathers it.
struct Scheme {
    const char* name;
    Rgb face, text, shadow, highlight, darkShadow, light, grayText, window, frame, border, caption, gradient,
        captionText, inactiveCaption, inactiveGradient, inactiveText;

    std::vector<Rgb> Plain() const {
        return {face,
                text,
                shadow,
                highlight,
                darkShadow,
                light,
                grayText,
                window,
                frame,
                border,
                caption,
                gradient,
                captionText,
                inactiveCaption,
                inactiveGradient,
                inactiveText,
                ~face & 0xFFFFFFu};
    }
    std::vector<ColourBlend> Blends() const {
        return {{text, face},
                {text, highlight},
                {grayText, face},
                {highlight, face},
                {shadow, face},
                {captionText, caption},
                {captionText, gradient},
                {caption, gradient},
                {inactiveText, inactiveCaption},
                {inactiveText, inactiveGradient},
                {inactiveCaption, inactiveGradient}};
    }
};

const Scheme kWine{"wine",
                   Colour(245, 245, 245),
                   Colour(0, 0, 0),
                   Colour(166, 166, 166),
                   Colour(255, 255, 255),
                   Colour(106, 106, 106),
                   Colour(227, 227, 227),
                   Colour(166, 166, 166),
                   Colour(255, 255, 255),
                   Colour(158, 158, 158),
                   Colour(255, 255, 255),
                   Colour(50, 150, 250),
                   Colour(50, 150, 250),
                   Colour(0, 0, 0),
                   Colour(128, 128, 128),
                   Colour(128, 128, 128),
                   Colour(200, 200, 200)};
const Scheme kClassic{"classic",
                      Colour(212, 208, 200),
                      Colour(0, 0, 0),
                      Colour(128, 128, 128),
                      Colour(255, 255, 255),
                      Colour(64, 64, 64),
                      Colour(212, 208, 200),
                      Colour(128, 128, 128),
                      Colour(255, 255, 255),
                      Colour(0, 0, 0),
                      Colour(212, 208, 200),
                      Colour(10, 36, 106),
                      Colour(166, 202, 240),
                      Colour(255, 255, 255),
                      Colour(128, 128, 128),
                      Colour(192, 192, 192),
                      Colour(212, 208, 200)};

struct KeyCase {
    const char* what;
    const Scheme* scheme;
    Rgb back, text;
    Rgb key;  // worked out by hand from the scheme
};

int Distance(Rgb a, Rgb b) {
    int far = 0;
    for (int shift : {0, 8, 16}) far = std::max(far, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return far;
}

TEST(TransparencyKey, IsTheBackgroundWhenFreeElseTheNearestColourNothingDraws) {
    const Rgb green = Colour(0, 255, 0);
    const KeyCase cases[] = {
        // Black is the button text and the caption text; blue + 1 is an edge of black
        // caption text on Wine's blue caption, green + 1 is nobody's.
        {"black", &kWine, Colour(0, 0, 0), green, Colour(0, 1, 0)},
        {"black, classic", &kClassic, Colour(0, 0, 0), green, Colour(0, 0, 1)},
        {"black text on black", &kWine, Colour(0, 0, 0), Colour(0, 0, 0), Colour(0, 1, 0)},
        {"white", &kWine, Colour(255, 255, 255), Colour(0, 0, 0), Colour(254, 255, 255)},
        // White caption text fading into the navy caption first loses a step of red.
        {"white, classic", &kClassic, Colour(255, 255, 255), Colour(0, 0, 0), Colour(255, 254, 255)},
        {"pure red", &kWine, Colour(255, 0, 0), Colour(0, 0, 0), Colour(255, 0, 0)},
        {"pure green", &kWine, Colour(0, 255, 0), Colour(0, 0, 0), Colour(0, 255, 0)},
        {"pure blue", &kWine, Colour(0, 0, 255), Colour(0, 0, 0), Colour(0, 0, 255)},
        {"pure blue, classic", &kClassic, Colour(0, 0, 255), Colour(255, 255, 255), Colour(0, 0, 255)},
        // Greys are what grey anti-aliasing of black on the face gives; a step off grey is not.
        {"grey", &kWine, Colour(128, 128, 128), green, Colour(127, 128, 128)},
        {"ordinary colour", &kWine, Colour(100, 150, 200), green, Colour(100, 150, 200)},
        {"text of the background's colour", &kWine, Colour(100, 150, 200), Colour(100, 150, 200), Colour(99, 150, 200)},
        {"text next to the background", &kWine, Colour(100, 150, 200), Colour(100, 150, 201), Colour(100, 150, 200)},
        {"button face", &kWine, Colour(245, 245, 245), Colour(0, 0, 0), Colour(244, 245, 245)},
        // Black text on this face first loses a step of red at its edge, not of green.
        {"button face, classic", &kClassic, Colour(212, 208, 200), Colour(0, 0, 0), Colour(212, 207, 200)},
        {"caption colour", &kWine, Colour(50, 150, 250), Colour(0, 0, 0), Colour(49, 150, 250)},
        // Neighbours of black: red + 1 is free; blue + 1 is a caption edge, and so its
        // nearest free colour is blue + 2.
        {"red next to black", &kWine, Colour(1, 0, 0), green, Colour(1, 0, 0)},
        {"blue next to black", &kWine, Colour(0, 0, 1), green, Colour(0, 0, 2)},
        {"next to white", &kWine, Colour(255, 255, 254), Colour(0, 0, 0), Colour(255, 255, 254)},
        {"next to the face", &kWine, Colour(244, 245, 245), Colour(0, 0, 0), Colour(244, 245, 245)},
    };
    for (const KeyCase& c : cases) {
        const std::vector<Rgb> plain = c.scheme->Plain();
        const std::vector<ColourBlend> blends = c.scheme->Blends();
        const Rgb key = TransparencyKey(c.back, c.text, DrawnColours{plain, blends});
        EXPECT_EQ(key, c.key) << c.what << " (" << c.scheme->name << ")";
        // Whatever the case: nothing else is ever that colour, and it is near the background.
        EXPECT_NE(key, c.text) << c.what;
        EXPECT_EQ(std::count(plain.begin(), plain.end(), key), 0) << c.what;
        for (const ColourBlend& b : blends) EXPECT_FALSE(BlendCanGive(b, key)) << c.what;
        EXPECT_LE(Distance(key, c.back), 8) << c.what;
    }
}

TEST(TransparencyKey, IgnoresAStrayHighByteAndFallsBackWhenEverythingNearIsDrawn) {
    const std::vector<Rgb> none;
    const std::vector<ColourBlend> noBlends;
    EXPECT_EQ(TransparencyKey(0x7F123456u, 0, DrawnColours{none, noBlends}), 0x123456u);
    // One blend covering every grey and a wall of drawn colours around black.
    std::vector<Rgb> all;
    for (int r = 0; r <= 8; ++r) {
        for (int g = 0; g <= 8; ++g) {
            for (int b = 0; b <= 8; ++b) all.push_back(Colour(r, g, b));
        }
    }
    EXPECT_EQ(TransparencyKey(0, Colour(0, 255, 0), DrawnColours{all, noBlends}), 0u);
}

TEST(BlendCanGive, EveryRoundedMixOfTheTwoAndNothingElse) {
    struct Case {
        ColourBlend blend;
        Rgb colour;
        bool can;
    };
    const Case cases[] = {
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(0, 0, 0), true},        // an end
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(245, 245, 245), true},  // the other
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(128, 128, 128), true},
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(128, 128, 129), false},  // one weight mixes all three
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(1, 0, 0), false},
        {{Colour(0, 0, 0), Colour(245, 245, 245)}, Colour(250, 250, 250), false},  // beyond an end
        {{Colour(245, 245, 245), Colour(0, 0, 0)}, Colour(128, 128, 128), true},   // either way round
        {{Colour(0, 0, 0), Colour(100, 50, 0)}, Colour(50, 25, 0), true},
        {{Colour(0, 0, 0), Colour(100, 50, 0)}, Colour(51, 25, 0), true},   // rounded apart
        {{Colour(0, 0, 0), Colour(100, 50, 0)}, Colour(50, 26, 0), false},  // too far apart
        {{Colour(0, 0, 0), Colour(100, 50, 0)}, Colour(50, 25, 1), false},  // blue never moves
        {{Colour(0, 0, 0), Colour(50, 150, 250)}, Colour(0, 0, 1), true},   // a faint edge: blue comes first
        {{Colour(0, 0, 0), Colour(50, 150, 250)}, Colour(0, 1, 0), false},
        {{Colour(7, 7, 7), Colour(7, 7, 7)}, Colour(7, 7, 7), true},  // no blend at all
        {{Colour(7, 7, 7), Colour(7, 7, 7)}, Colour(7, 7, 8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendCanGive(c.blend, c.colour), c.can)
            << std::hex << c.blend.from << "-" << c.blend.to << ": " << c.colour;
    }
}

}  // namespace
}  // namespace quillet
