// Golden.h — compares a rendered frame with a stored PNG, within a small tolerance.
//
//   EXPECT_TRUE(testing_support::MatchesGolden(renderer->Surface(), "text/en"));
//   // tests/goldens/text/en.png; ZARIDID_UPDATE_GOLDENS=1 writes it instead of comparing
//
// Pixels match when every channel is within `channel` of the golden's; the frame matches
// when at most `maxFraction` of its pixels do not (antialiasing may differ by a shade
// between machines, a missing glyph or a moved line does not). On a mismatch, or when
// the golden is missing, the actual frame and a diff image (differing pixels red over a
// dimmed golden) are written to golden-failures/ in the working directory (the test's
// build folder; ZARIDID_GOLDEN_OUT overrides it) and the failure names both files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

struct SDL_Surface;

namespace testing_support {

struct GoldenTolerance {
    int channel = 24;
    double maxFraction = 0.0001;  // 52 pixels of a 540 x 960 frame: less than one wrong glyph
};

// name: a path under tests/goldens without the extension.
testing::AssertionResult MatchesGolden(SDL_Surface* actual, std::string_view name, GoldenTolerance tolerance = {});
std::string GoldenPath(std::string_view name);

}  // namespace testing_support
