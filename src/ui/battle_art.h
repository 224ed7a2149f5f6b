#pragma once
#include <QPainter>
#include <QRectF>

namespace sw::ui::art {

// The pictures of the companion battle and of the shows, each fitted into r.

// Show picture 0 (one billion OMS), 1 (the opening), 2 (a celebration) or 3.
void paintShow(QPainter& p, const QRectF& r, int which);
// Frame 0..7 of the battle's introduction: two blades turning towards each other.
void paintIntro(QPainter& p, const QRectF& r, int frame);
// Frame 0..7 of the whirl: a spiral a little further round at each frame.
void paintWhirl(QPainter& p, const QRectF& r, int frame);
// The dragon (0) or the tiger (1), facing by its direction frame 0..3.
void paintBeast(QPainter& p, const QRectF& r, int beast, int frame);
// The icon's figure in a battle, turned by its frame 0..5, with its blade raised.
void paintFigure(QPainter& p, const QRectF& r, int icon, int frame);
// The weapon at one of its six angles, with the trail of its slash.
void paintWeapon(QPainter& p, const QRectF& r, int frame);

} // namespace sw::ui::art
