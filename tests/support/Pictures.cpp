/*
 * Builds small bitmaps out of colours and matches colours channel by channel within a tolerance.
 */
#include "support/Pictures.h"

namespace Testing {

using namespace Engine;

Bitmap Picture(std::initializer_list<std::initializer_list<Color>> rows) {
    // The first row sets the width, so there must be at least one row, and the others must be as
    // long.
    Bitmap bitmap{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())};
    for (const auto& row : rows) {
        for (const Color& color : row) {
            for (const uint8_t channel : color.ToBytes()) bitmap.bytes.push_back(channel);
        }
    }
    return bitmap;
}

testing::Matcher<const Color&> IsColor(const Color& expected, float tolerance) {
    const auto near = [&](const char* name, float Color::*channel) {
        return testing::Field(name, channel, testing::FloatNear(expected.*channel, tolerance));
    };
    return testing::AllOf(near("r", &Color::r), near("g", &Color::g), near("b", &Color::b), near("a", &Color::a));
}

}  // namespace Testing
