// The board window's geometry as scenarios read it: where each control stands in a window of the
// size the last resize gave, computed by the engine's resize rule.
#include "core/window_layout.h"
#include "support/scenario.h"

#include <cmath>
#include <string>

namespace sw::scenario {

namespace {

std::string pixels(double v) {
    return std::to_string(std::lround(v));
}

std::string pixelRect(const layout::Rect& r) {
    return pixels(r.left) + " " + pixels(r.top) + " " + pixels(r.width) + " " + pixels(r.height);
}

// Points to the hundredth, without trailing zeros: "13", "19.5", "6.51".
std::string pointsText(double points) {
    const long hundredths = std::lround(points * 100);
    std::string text = std::to_string(hundredths / 100);
    if (const long rest = hundredths % 100; rest != 0) {
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        if (text.back() == '0') text.pop_back();
    }
    return text;
}

} // namespace

void addWindowPlaces(RunnerValues& values) {
    for (const auto& place : layout::namedPlaces()) {
        const layout::Rect design = place.rect;
        values[place.name + ".rect"] = [design](const Runner& r) {
            return pixelRect(layout::placed(design, r.windowWidth, r.windowHeight));
        };
        if (place.points == 0) continue;
        values[place.name + ".font"] = [points = place.points](const Runner& r) {
            return pointsText(layout::scaledPoints(points, layout::scaleFor(r.windowWidth, r.windowHeight)));
        };
    }
    values["window.size"] = [](const Runner& r) {
        return std::to_string(r.windowWidth) + " " + std::to_string(r.windowHeight);
    };
    values["window.design"] = [](const Runner& r) {
        return pixelRect(
            layout::placed({0, 0, layout::designWidth, layout::designHeight}, r.windowWidth, r.windowHeight));
    };
}

} // namespace sw::scenario
