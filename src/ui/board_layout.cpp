/*
 * Turns the engine's ordered lists of design points into closed Qt painter paths, joining the
 * points with straight lines, for the main loop and for each bubble's rim.
 */
#include "ui/board_layout.h"

#include <vector>

namespace sw::ui::layout {

namespace {

QPainterPath closedPath(const std::vector<sw::layout::Point>& points) {
    QPainterPath path(toQt(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(toQt(points[i]));
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath mainLoop() {
    return closedPath(sw::layout::mainLoop());
}

QPainterPath bubbleRim(int bubble) {
    return closedPath(sw::layout::bubbleRim(bubble));
}

} // namespace sw::ui::layout
