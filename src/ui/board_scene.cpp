/*
 * Builds the board window as a QGraphicsScene laid out in design twips, with one graphics item for
 * each control of the game's display model, all created once in the constructor. refresh() copies
 * the display model's Control values into those items, and each item repaints only when its value
 * changes, so refresh must run after the game changes its display. The items turn presses, double
 * clicks, hovers, drags and drops into Qt signals. The scene connects those signals to the game's
 * input functions, passing each item's index. A drag carries a "kind index" payload under
 * dragFormat, which the item it lands on reads back with parseDragPayload. Drops are handed to the
 * game only after the drag has finished, through a zero-delay timer.
 */
#include "ui/board_scene.h"

#include "core/game.h"
#include "play/input.h"
#include "ui/art.h"
#include "ui/board_layout.h"
#include "ui/picture_store.h"
#include "ui/qt_text.h"

#include <QCursor>
#include <QDrag>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QTextOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace sw::ui {

namespace {

qreal ratioOf(const QWidget* w) {
    // Painting with no widget, as when rendering off screen, counts as a ratio of 1.
    return w ? w->devicePixelRatioF() : 1.0;
}

// The "3D" look of the turn: a bevel lit from the top left, with a warm glow behind.
void paintRaised(QPainter& p, const QRectF& r) {
    // The bevel is 5% of the shorter side, with a 2-pixel minimum. A 60 by 40 rectangle gets 2,
    // and a 100 by 80 one gets 4.
    const double w = std::max(2.0, std::min(r.width(), r.height()) * 0.05);
    p.setPen(Qt::NoPen);
    // The translucent glow is laid down first so the bevel lines are drawn over it.
    p.setBrush(QColor(255, 210, 90, 60));
    p.drawRoundedRect(r, w * 2, w * 2);
    // The light edges are the left and top, the dark ones the right and bottom. Each line is moved
    // in by half the pen width so the whole bevel lies inside r.
    p.setPen(QPen(QColor(255, 255, 255, 230), w, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(r.bottomLeft() + QPointF(w / 2, -w / 2), r.topLeft() + QPointF(w / 2, w / 2));
    p.drawLine(r.topLeft() + QPointF(w / 2, w / 2), r.topRight() + QPointF(-w / 2, w / 2));
    p.setPen(QPen(QColor(40, 30, 20, 230), w, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(r.topRight() + QPointF(-w / 2, w / 2), r.bottomRight() + QPointF(-w / 2, -w / 2));
    p.drawLine(r.bottomRight() + QPointF(-w / 2, -w / 2), r.bottomLeft() + QPointF(w / 2, -w / 2));
}

// The mouse buttons as the game numbers them: 1 left, 2 right.
int buttonNumber(Qt::MouseButton b) {
    // Only left and right presses get here, because ControlItem ignores the other buttons.
    return b == Qt::RightButton ? 2 : 1;
}

// Turns the number that draggedOver carries back into a state: 0 enter, 1 leave, and anything
// else, which ControlItem sends as 2 on a move, over.
DragState dragState(int state) {
    switch (state) {
    case 0: return DragState::Enter;
    case 1: return DragState::Leave;
    default: return DragState::Over;
    }
}

} // namespace

// rect_ is in the scene's twips and is also the item's bounding rectangle.
ControlItem::ControlItem(QRectF rect, QGraphicsItem* parent) : QGraphicsObject(parent), rect_(rect) {}

QRectF ControlItem::boundingRect() const {
    return rect_;
}

// Each part is compared with the previous Control, so the tooltip, cursor, z value and repaint
// change only when their own field differs. control_ is replaced last so these comparisons still
// see the old value.
void ControlItem::show(const Control& c) {
    if (c.hint != control_.hint) setToolTip(q(c.hint));
    if (c.upArrow != control_.upArrow || c.pointer != control_.pointer) {
        // A pointer of the control's own (the battle's weapon) comes before the up arrow.
        if (c.pointer.kind != PicKind::None)
            setCursor(QCursor(art::cachedPicture(c.pointer, QSize(32, 32), 1.0)));
        else if (c.upArrow)
            setCursor(Qt::UpArrowCursor);
        else
            unsetCursor();
    }
    // An identical control needs no repaint.
    if (c == control_) return;
    // A front control rises half a layer above its base layer, which keeps it below the next whole
    // layer.
    if (c.front != control_.front) setZValue(layer_ + (c.front ? 0.5 : 0));
    control_ = c;
    update();
}

// The base layer is stored so that a later show() can add the front half-step again.
void ControlItem::setLayer(qreal z) {
    layer_ = z;
    setZValue(z + (control_.front ? 0.5 : 0));
}

void ControlItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget* widget) {
    if (!control_.visible) return;
    // Pictures are drawn at the size they take on the screen, so that they stay sharp.
    const QRectF device = p->worldTransform().mapRect(rect_);
    p->save();
    p->resetTransform();
    if (control_.raised) paintRaised(*p, device);
    // Subclasses override paintContent. The default draws the control's cached picture.
    paintContent(*p, device, ratioOf(widget));
    if (control_.border) {
        p->setPen(QPen(QColor(230, 230, 255), 1));
        p->setBrush(Qt::NoBrush);
        // Moving the edges in by half a pixel puts the 1-pixel line on pixel centres, inside the
        // control.
        p->drawRect(device.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p->restore();
}

void ControlItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    // The size is truncated to whole pixels. Nothing is drawn when the cache returns a null
    // pixmap.
    const QPixmap pm = art::cachedPicture(control_.picture, device.size().toSize(), dpr);
    if (!pm.isNull()) p.drawPixmap(device.topLeft(), pm);
}

void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Ignored presses, such as the middle button or any press on a hidden control, pass on to
    // whatever lies below.
    if (!control_.visible || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return event->ignore();
    event->accept();
    emit pressed(event->button());
}

void ControlItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    if (!control_.visible) return event->ignore();
    event->accept();
    emit doubleClicked();
}

// Enter and move both send both signals. hovered serves listeners that need no position, and
// hoveredAt carries the scene position. Neither arrives unless the item accepts hover events.
void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
    emit hovered();
    emit hoveredAt(event->scenePos());
}

void ControlItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    emit hovered();
    emit hoveredAt(event->scenePos());
}

// The rectangle starts empty, and show() gives the item its place.
PlacedItem::PlacedItem(qreal layer) : ControlItem(QRectF()) {
    setLayer(layer);
    setAcceptHoverEvents(true);
}

void PlacedItem::show(const Placed& c) {
    // A Placed control's left and top are relative to the board's top-left corner. If the board
    // starts at x0, a left of 100 puts the item at scene x0 + 100.
    const QRectF place(layout::board().topLeft() + QPointF(c.left, c.top), QSizeF(c.width, c.height));
    if (place != rect_) {
        // prepareGeometryChange must come before the bounding rectangle changes, so the scene
        // reindexes the item and repaints its old area.
        prepareGeometryChange();
        rect_ = place;
    }
    // Visibility is set here because ControlItem::show returns early when the Control is
    // unchanged.
    setVisible(c.visible);
    ControlItem::show(c);
}

void ControlItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event) {
    // A hidden control is no place to drop on.
    over_ =
        control_.visible ? parseDragPayload(event->mimeData()->data(BoardScene::dragFormat)) : std::nullopt;
    event->setAccepted(over_.has_value());
    if (over_) emit draggedOver(0, over_->kind, over_->index);
}

void ControlItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event) {
    // Visibility is checked again on every move, so a control that hides during the drag stops
    // accepting it. The over signal (2) is still sent while over_ is set.
    event->setAccepted(over_.has_value() && control_.visible);
    if (over_) emit draggedOver(2, over_->kind, over_->index);
}

void ControlItem::dragLeaveEvent(QGraphicsSceneDragDropEvent*) {
    // A leave (1) is sent only if the enter was accepted, and over_ is cleared in the same step.
    if (const auto left = std::exchange(over_, std::nullopt)) emit draggedOver(1, left->kind, left->index);
}

void ControlItem::dropEvent(QGraphicsSceneDragDropEvent* event) {
    // A drop ends the drag without a leave signal, so over_ is cleared here instead.
    over_.reset();
    const auto source = parseDragPayload(event->mimeData()->data(BoardScene::dragFormat));
    // The payload is parsed afresh rather than taken from over_, and a hidden control refuses the
    // drop.
    if (!control_.visible || !source) return event->ignore();
    event->acceptProposedAction();
    emit dropped(source->kind, source->index);
}

// The board fills its layout rectangle at the lowest layer, 0, and takes hover events so the
// pointer's position over it can be reported.
BoardItem::BoardItem() : ControlItem(layout::board()) {
    setLayer(0);
    setAcceptHoverEvents(true);
}

namespace {

// The board as the last start drew it when the size is the same, else drawn now; the first picture
// drawn in a run is kept for the next start.
QPixmap boardPicture(QSize pixels, qreal dpr) {
    // keptOne is shared by every call in the process. Once a stored picture has been loaded or one
    // picture has been drawn, no later drawing is saved, so each run writes at most one board
    // picture.
    static bool keptOne = false;
    const PictureStore store = PictureStore::board();
    // A null image means the store has nothing for this pixel size and ratio.
    const QImage kept = store.load(pixels, dpr);
    if (!kept.isNull()) {
        keptOne = true;
        return QPixmap::fromImage(kept);
    }
    // With no stored picture, the board is drawn from scratch.
    QPixmap drawn = art::renderBoard(pixels, dpr);
    if (!keptOne) {
        keptOne = true;
        store.save(drawn.toImage());
    }
    return drawn;
}

} // namespace

void BoardItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    const QSize pixels = device.size().toSize();
    // The board is rendered again only when no picture is held, the ratio has changed, or the
    // logical size has changed. Otherwise the held pixmap is reused. The pixmap carries the ratio,
    // so its device-independent size is what matches pixels.
    if (picture_.isNull() || picture_.devicePixelRatio() != dpr ||
        picture_.deviceIndependentSize().toSize() != pixels)
        picture_ = boardPicture(pixels, dpr);
    p.drawPixmap(device.topLeft(), picture_);
}

SpaceItem::SpaceItem(int s) : ControlItem(layout::spaceRect(s)), space_(s) {
    // Space 0 sits one layer below the others, so the numbered spaces draw over it where they
    // overlap.
    setLayer(s == 0 ? 2 : 3);
    takeDrops();
}

// The shape decides hit tests. The round mark always counts, and the control's rectangle counts
// only while the control is visible. Winding fill keeps the area where the two overlap inside the
// shape, where odd-even filling would cut a hole there.
QPainterPath SpaceItem::shape() const {
    QPainterPath path;
    // The mark and the overlay overlap; both belong to the space.
    path.setFillRule(Qt::WindingFill);
    const double r = layout::markRadius(space_);
    path.addEllipse(layout::spaceCentre(space_), r, r);
    if (control_.visible) path.addRect(rect_);
    return path;
}

// The payload must be exactly two parts split by one space: a source name that parseSourceName
// accepts, and an index. Spaces allow 0..56, the deck card and discard stack allow only 0, and
// every other kind allows 0..3. An icon payload with index 12, for example, is rejected.
std::optional<DragSource> parseDragPayload(const QByteArray& payload) {
    const QList<QByteArray> parts = payload.split(' ');
    DragSource source;
    if (parts.size() != 2 || !parseSourceName(parts[0].toStdString(), source.kind)) return std::nullopt;
    bool ok = false;
    // toInt leaves ok false for anything but a whole number, so the range check below rejects it.
    source.index = parts[1].toInt(&ok);
    int last = 3;
    if (source.kind == DragSource::Space) last = 56;
    if (source.kind == DragSource::DeckCard || source.kind == DragSource::DiscardStack) last = 0;
    if (!ok || source.index < 0 || source.index > last) return std::nullopt;
    return source;
}

OrderItem::OrderItem() : ControlItem(layout::orderPicture()) {
    setAcceptHoverEvents(true);
    setLayer(4);
}

// This item ignores the control's picture field and always draws the shared order picture at its
// device size.
void OrderItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    p.drawPixmap(device.topLeft(), art::cachedOrderPicture(device.size().toSize(), dpr));
}

namespace {
// The game's bold face at the pixel size given, or smaller where the text would not fit the box:
// a text longer than its control is drawn smaller rather than cut off.
QFont fitted(int pixels, const QRectF& box, int flags, const QString& text) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The search starts at the requested size and cuts it by a tenth each step, rounding down,
    // until the text fits the box within half a pixel or the size reaches 1. From 20 it tries 20,
    // 18, 16, 14, 12, 10, 9, 8 and on down to 1. The loop always ends because px falls by at least
    // one each step.
    for (int px = std::max(pixels, 1);; px = px * 9 / 10) {
        f.setPixelSize(std::max(px, 1));
        const QRectF need = QFontMetricsF(f).boundingRect(box, flags, text);
        if (px <= 1 || (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5)) break;
    }
    return f;
}
} // namespace

// Labels sit at z 5, above the control items' layers.
LabelItem::LabelItem(const layout::LabelPlace& place)
    : rect_(place.rect), points_(place.points), black_(place.black), centred_(place.centred) {
    setZValue(5);
}

void LabelItem::show(const Control& c) {
    // The tooltip follows the control's hint on every call, even when the text is unchanged.
    if (const QString hint = q(c.hint); hint != toolTip()) setToolTip(hint);
    const QString t = q(c.text);
    // A repaint happens only when the text or the visibility changes.
    if (t == text_ && c.visible == isVisible()) return;
    text_ = t;
    setVisible(c.visible);
    update();
}

int LabelItem::fontPixels(const QTransform& t) const {
    // The design point size becomes pixels using the view's horizontal and vertical scale read
    // from the transform. Absolute values keep a mirrored transform from giving a negative scale.
    return sw::layout::fontPixels(points_, {std::abs(t.m11()), std::abs(t.m22())});
}

int LabelItem::flags() const {
    // Centred labels are centred both ways. The others start at the top-left. All of them wrap.
    return (centred_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap;
}

QRectF LabelItem::textBox(const QTransform& t) const {
    // The box is the label's rectangle in device pixels, narrowed by 2 pixels on the left and on
    // the right.
    return t.mapRect(rect_).adjusted(2, 0, -2, 0);
}

QFont LabelItem::fittedFont(const QTransform& t) const {
    return fitted(fontPixels(t), textBox(t), flags(), text_);
}

// Gives the device rectangle that the text takes at its fitted font.
QRectF LabelItem::textNeeds(const QTransform& t) const {
    return QFontMetricsF(fittedFont(t)).boundingRect(textBox(t), flags(), text_);
}

void LabelItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    // An empty label shows nothing, not even its black ground.
    if (text_.isEmpty()) return;
    const QTransform t = p->worldTransform();
    const QRectF device = t.mapRect(rect_);
    const QRectF box = textBox(t);
    const QFont f = fittedFont(t);
    p->save();
    p->resetTransform();
    if (black_) p->fillRect(device, Qt::black);
    p->setFont(f);
    p->setPen(colour_);
    // Clipping to the label's rectangle stops text that overflows even at 1 pixel from spilling
    // over its neighbours.
    p->setClipRect(device);
    p->drawText(box, flags(), text_);
    p->restore();
}

// Power squares sit on layer 4 with the other player-area controls.
SquareItem::SquareItem(QRectF rect, int power) : ControlItem(rect), power_(power) {
    setLayer(4);
}

void SquareItem::paintContent(QPainter& p, const QRectF& device, qreal) {
    static const std::array<QColor, 3> shades{QColor(250, 250, 250), QColor(140, 140, 150), QColor(8, 8, 12)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 215, 90), std::max(1.0, device.width() * 0.08)));
    // Powers 0, 1 and 2 are white, grey and near black. The clamp holds any other value at the
    // nearer end shade.
    p.setBrush(shades.at(static_cast<std::size_t>(std::clamp(power_, 0, 2))));
    // The gold outline is 8% of the width. The square is inset 6% so that the outline stays inside
    // the control.
    const double inset = device.width() * 0.06;
    p.drawRect(device.adjusted(inset, inset, -inset, -inset));
}

FrameItem::FrameItem(QRectF rect) : ControlItem(rect) {
    // Layer 4.8 puts the frame above the ordinary controls on layer 4 and below the labels at 5.
    setLayer(4.8);
}

void FrameItem::paintContent(QPainter& p, const QRectF& device, qreal) {
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is 1.5% of the width, at least 2 pixels. A dashed inner outline follows, inset
    // three stroke widths, over a nearly opaque black fill.
    const double w = std::max(2.0, device.width() * 0.015);
    p.setPen(QPen(QColor(255, 90, 60), w));
    p.setBrush(QColor(0, 0, 0, 230));
    p.drawRoundedRect(device.adjusted(w, w, -w, -w), w * 4, w * 4);
    p.setPen(QPen(QColor(255, 200, 120, 160), w / 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(device.adjusted(w * 3, w * 3, -w * 3, -w * 3), w * 3, w * 3);
}

ButtonItem::ButtonItem(const layout::LabelPlace& place, bool enabled)
    : rect_(place.rect), points_(place.points), enabled_(enabled) {
    setZValue(5);
    // A disabled button accepts no mouse buttons, so clicks on it pass to the items beneath. It
    // carries a fixed tooltip in place of the control's hint.
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
    if (!enabled) setToolTip(QStringLiteral("Not in this version of the game yet"));
}

void ButtonItem::show(const Control& c) {
    // Only enabled buttons take their tooltip from the control's hint.
    if (enabled_ && q(c.hint) != toolTip()) setToolTip(q(c.hint));
    if (c == control_ && c.visible == isVisible()) return;
    control_ = c;
    setVisible(c.visible);
    update();
}

void ButtonItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform t = p->worldTransform();
    const QRectF device = t.mapRect(rect_);
    // The scale is read from the transform, as in LabelItem, to size the font.
    const layout::Scale s{std::abs(t.m11()), std::abs(t.m22())};
    p->save();
    p->resetTransform();
    p->setRenderHint(QPainter::Antialiasing);
    const double r = device.height() * 0.25;
    QLinearGradient face(device.topLeft(), device.bottomLeft());
    // A disabled face is a flat muted violet. A pressed face runs dark to light, the reverse of
    // the normal face, so it looks pushed in.
    if (!enabled_) {
        face.setColorAt(0, QColor(70, 66, 96));
        face.setColorAt(1, QColor(52, 48, 74));
    } else if (down_) {
        face.setColorAt(0, QColor(60, 40, 130));
        face.setColorAt(1, QColor(100, 80, 190));
    } else {
        face.setColorAt(0, QColor(130, 110, 230));
        face.setColorAt(1, QColor(64, 44, 150));
    }
    p->setPen(
        QPen(enabled_ ? QColor(210, 200, 255) : QColor(100, 96, 130), std::max(1.0, device.height() * 0.05)));
    p->setBrush(face);
    p->drawRoundedRect(device.adjusted(1, 1, -1, -1), r, r);
    const QString text = q(control_.text);
    // The font is fitted to the face minus half the corner radius on each side, while the text is
    // then centred in the whole device rectangle.
    p->setFont(fitted(sw::layout::fontPixels(points_, s), device.adjusted(r / 2, 0, -r / 2, 0),
                      Qt::AlignCenter, text));
    p->setPen(enabled_ ? QColor(255, 255, 255) : QColor(140, 136, 170));
    p->drawText(device, Qt::AlignCenter, text);
    p->restore();
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // An ignored press on a disabled or hidden button means this item never gets the release.
    if (!enabled_ || !control_.visible) return event->ignore();
    down_ = true;
    update();
    event->accept();
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // The release arrives in item coordinates, which here are the same as rect_'s. Letting go
    // outside the button drops the press without a click.
    const bool inside = rect_.contains(event->pos());
    down_ = false;
    update();
    if (inside) emit clicked();
}

BoardScene::BoardScene(Game& game, QObject* parent) : QGraphicsScene(parent), game_(game) {
    // The scene is exactly the design size in twips, and the view scales it to the window.
    setSceneRect(0, 0, layout::designWidth, layout::designHeight);
    setBackgroundBrush(QColor(16, 12, 38));

    board_ = new BoardItem;
    addItem(board_);
    connect(board_, &ControlItem::hoveredAt, this, &BoardScene::boardHoveredAt);
    // One SpaceItem is made for each slot of spaces_, numbered from 0.
    for (int s = 0; s < static_cast<int>(spaces_.size()); ++s) {
        auto* item = new SpaceItem(s);
        spaces_[static_cast<std::size_t>(s)] = item;
        addItem(item);
        connect(item, &ControlItem::dropped, this, [this, s](int kind, int index) {
            const DragSource from{static_cast<DragSource::Kind>(kind), index};
            // The drop reaches the game only after the drag has finished, through droppedOn.
            droppedOn([this, s, from] { dropOnSpace(game_, s, from); });
        });
        connect(item, &ControlItem::draggedOver, this, [this, s](int state, int kind, int index) {
            dragOverSpace(game_, s, {static_cast<DragSource::Kind>(kind), index}, dragState(state));
        });
        // The left button moves forward, the right one backward.
        connect(item, &ControlItem::pressed, this, [this, s](Qt::MouseButton b) {
            // When pressSpace returns true, the space is dragged with its current picture.
            // startDrag does not return until the drag ends.
            if (pressSpace(game_, s, buttonNumber(b)))
                startDrag({DragSource::Space, s}, layout::spaceRect(s),
                          game_.display.space[static_cast<std::size_t>(s)].picture);
        });
        // Over a space the pointer is still over the board; over an icon standing there it is over
        // that icon.
        connect(item, &ControlItem::hoveredAt, this, [this, item](QPointF at) {
            const Control& c = item->control();
            if (c.visible && c.picture.kind == PicKind::Icon)
                hoverIcon(game_, c.picture.a, false);
            else
                boardHoveredAt(at);
        });
    }

    // The status panel is at z 1, above the board (0) and below the spaces (2 and 3).
    auto* status = addRect(layout::statusArea(), QPen(QColor(120, 110, 200, 120), 15), QColor(28, 22, 64));
    status->setZValue(1);

    // The players' area: a panel per icon, with its powers and its cards.
    const QRectF area = layout::playersArea();
    auto* panel = addRect(area, QPen(QColor(120, 110, 200, 120), 15), QColor(28, 22, 64, 200));
    panel->setZValue(1);
    for (int i = 0; i < 4; ++i) {
        // Each icon's row panel covers its icon and its points label, with 40 twips extra on the
        // left, 50 above, 30 on the right and 40 below.
        const QRectF row = layout::icon(i).united(layout::cardPoints(i)).adjusted(-40, -50, 30, 40);
        auto* rowPanel = addRect(row, QPen(art::iconColour(i).darker(150), 15), QColor(40, 32, 90, 150));
        rowPanel->setZValue(1);
        auto* item = new ControlItem(layout::icon(i));
        item->setLayer(4);
        icons_[static_cast<std::size_t>(i)] = item;
        addItem(item);
        connect(item, &ControlItem::pressed, this, [this, i](Qt::MouseButton b) { iconPressed(i, b); });
        connect(item, &ControlItem::doubleClicked, this, [this, i] { doubleClickIcon(game_, i); });
        item->setAcceptHoverEvents(true);
        connect(item, &ControlItem::hovered, this, [this, i] { hoverIcon(game_, i, true); });
        // A drag passing over the players' area tells the icon it crosses; nothing is dropped there.
        item->takeDrops();
        connect(item, &ControlItem::draggedOver, this,
                [this, i](int state, int, int) { dragOverIcon(game_, i, dragState(state)); });
        auto* name = new LabelItem(layout::iconName(i));
        name->setColour(art::iconColour(i).lighter(150));
        iconNames_[static_cast<std::size_t>(i)] = name;
        addItem(name);
        // squares_ is indexed first by power (0..2), then by icon.
        for (int power = 0; power < 3; ++power) {
            auto* square = new SquareItem(layout::powerSquare(power, i), power);
            squares_[static_cast<std::size_t>(power)][static_cast<std::size_t>(i)] = square;
            addItem(square);
        }
    }

    // The connection labels flank the players' heading.
    connected_ = new LabelItem(layout::toQt(sw::layout::connectionLabel(0)));
    hosting_ = new LabelItem(layout::toQt(sw::layout::connectionLabel(1)));
    for (auto* l : {connected_, hosting_}) {
        l->setColour(QColor(120, 230, 160));
        addItem(l);
    }

    die_ = new ControlItem(layout::die());
    die_->setLayer(4);
    addItem(die_);
    connect(die_, &ControlItem::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) clickDie(game_);
    });

    order_ = new OrderItem;
    addItem(order_);
    connect(order_, &ControlItem::hovered, this, [this] { mouseOverOrderImage(game_); });

    // A label is created only for the numbers the layout places. labels_[0] and any unplaced
    // number stay null, and refresh skips them.
    for (int n = 1; n < static_cast<int>(labels_.size()); ++n)
        if (const auto place = layout::label(n)) {
            auto* item = new LabelItem(*place);
            labels_[static_cast<std::size_t>(n)] = item;
            addItem(item);
        }
    // Labels 2 and 24 are used here without a null check, so the layout must place both of them.
    labels_[2]->setColour(QColor(200, 190, 255));
    // The dead universe's notice stands in its frame, over the board.
    labels_[24]->setZValue(5.5);
    labels_[24]->setColour(QColor(255, 190, 120));
    shape1_ = new FrameItem(layout::deadUniverse());
    addItem(shape1_);

    angelDie_ = new ControlItem(layout::angelDie());
    angelDie_->setLayer(4);
    addItem(angelDie_);
    connect(angelDie_, &ControlItem::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) clickAngelDie(game_);
    });
    dejaVu_ = new ControlItem(layout::dejaVu());
    dejaVu_->setLayer(4);
    dejaVu_->setAcceptHoverEvents(true);
    addItem(dejaVu_);
    connect(dejaVu_, &ControlItem::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) clickDejaVu(game_);
    });
    connect(dejaVu_, &ControlItem::hovered, this, [this] { hoverDejaVu(game_); });
    // refresh() needs every item in place, including the editor, battle and card-area items, so
    // the add functions must all run before it.
    addGuruEditor();
    addBattle();

    addCardArea();
    refresh();
}

void BoardScene::addGuruEditor() {
    // The editor sits at z 6, above everything but the shows on layer 7. Its caption, text box and
    // buttons are its children, so hiding editor_ hides them too.
    editor_ = addRect(layout::guruEditor(), QPen(QColor(255, 215, 120), 30), QColor(24, 18, 60, 240));
    editor_->setZValue(6);
    editorCaption_ = new LabelItem(layout::toQt(sw::layout::guruEditorPart("caption")));
    editorCaption_->setColour(QColor(255, 215, 120));
    editorCaption_->setParentItem(editor_);
    text1_ = new QPlainTextEdit;
    text1_->setObjectName(QStringLiteral("Text1"));
    auto* proxy = addWidget(text1_);
    proxy->setParentItem(editor_);
    // The box is laid out in the design's pixels and scaled into the scene's twips with the rest.
    const layout::LabelPlace box = layout::toQt(sw::layout::guruEditorPart("Text1"));
    proxy->setPos(box.rect.topLeft());
    // The widget is sized in design pixels and scaled up by twipsPerPixel, so it covers its box in
    // twips. At 15 twips per pixel, for instance, a 3000-twip box becomes a 200-pixel widget
    // scaled by 15.
    proxy->resize(box.rect.size() / layout::twipsPerPixel);
    proxy->setScale(layout::twipsPerPixel);
    QFont f(QStringLiteral("DejaVu Sans"));
    constexpr double designPixel = 1 / layout::twipsPerPixel;
    // The font is sized as at one design pixel per twip, the widget's own scale before the proxy
    // enlarges it.
    f.setPixelSize(sw::layout::fontPixels(box.points, {designPixel, designPixel}));
    text1_->setFont(f);
    // textChanged also fires when refresh writes the game's own text into the box. Comparing with
    // the game's text first keeps that text from being sent back as typing.
    connect(text1_, &QPlainTextEdit::textChanged, this, [this] {
        const std::string typed = text1_->toPlainText().toStdString();
        if (typed != game_.display.Text1.text) changeText1(game_, typed);
    });
    text2_ = new LabelItem(layout::toQt(sw::layout::guruEditorPart("Text2")));
    text2_->setParentItem(editor_);
    const auto& commands = menuCommands();
    const auto button = [&](const char* name) {
        auto* b = new ButtonItem(layout::toQt(sw::layout::guruEditorPart(name)),
                                 commands.find(std::string_view(name)) != commands.end());
        b->setParentItem(editor_);
        b->setZValue(1);
        const std::string command = name;
        connect(b, &ButtonItem::clicked, this, [this, command] { menuCommand(game_, command); });
        return b;
    };
    change_ = button("Command2");
    cancel_ = button("Command3");
}

void BoardScene::addCardArea() {
    auto* panel = addRect(layout::cardArea(), QPen(QColor(120, 110, 200, 120), 15), QColor(28, 22, 64, 200));
    panel->setZValue(1);
    // Each card is on layer 4, takes hover and takes drops.
    auto card = [this](const QRectF& r) {
        auto* item = new ControlItem(r);
        item->setLayer(4);
        item->setAcceptHoverEvents(true);
        item->takeDrops();
        addItem(item);
        return item;
    };
    auto count = [this](const sw::layout::TextPlace& place) {
        auto* item = new LabelItem(layout::toQt(place));
        item->setColour(QColor(255, 226, 150));
        addItem(item);
        return item;
    };
    // faces_ sets the count, so stacks_, counts_ and points_ must be at least as long as it.
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const int p = static_cast<int>(i);
        faces_[i] = card(layout::faceCard(p));
        stacks_[i] = card(layout::numberStack(p));
        counts_[i] = count(sw::layout::cardCount(p));
        points_[i] = count(sw::layout::cardPoints(p));
        ControlItem* face = faces_[i];
        connect(face, &ControlItem::pressed, this, [this, p](Qt::MouseButton) {
            if (pressHandFace(game_, p))
                startDrag({DragSource::FaceCard, p}, layout::faceCard(p),
                          game_.display.Image5[static_cast<std::size_t>(p)].picture);
        });
        connect(face, &ControlItem::doubleClicked, this, [this, p] { doubleClickHandFace(game_, p); });
        connect(face, &ControlItem::hovered, this, [this, p] { hoverHand(game_, p); });
        connect(face, &ControlItem::dropped, this, [this, p](int kind, int index) {
            const DragSource from{static_cast<DragSource::Kind>(kind), index};
            droppedOn([this, p, from] { dropOnHandFace(game_, p, from); });
        });
        ControlItem* stack = stacks_[i];
        connect(stack, &ControlItem::pressed, this, [this, p](Qt::MouseButton b) {
            if (pressHandStack(game_, p, buttonNumber(b)))
                startDrag({DragSource::NumberStack, p}, layout::numberStack(p),
                          game_.display.Image12[static_cast<std::size_t>(p)].picture);
        });
        connect(stack, &ControlItem::doubleClicked, this, [this, p] { doubleClickHandStack(game_, p); });
        connect(stack, &ControlItem::hovered, this, [this, p] { hoverHand(game_, p); });
        connect(stack, &ControlItem::dropped, this, [this, p](int kind, int index) {
            const DragSource from{static_cast<DragSource::Kind>(kind), index};
            droppedOn([this, p, from] { dropOnHandStack(game_, p, from); });
        });
    }
    deckCard_ = card(layout::deckCard());
    // The deck card can be dragged from, but it refuses drops even though card() enabled them.
    deckCard_->setAcceptDrops(false);
    connect(deckCard_, &ControlItem::pressed, this, [this](Qt::MouseButton) {
        if (pressDeckCard(game_))
            startDrag({DragSource::DeckCard, 0}, layout::deckCard(), game_.display.Image6.picture);
    });
    connect(deckCard_, &ControlItem::doubleClicked, this, [this] { doubleClickDeckCard(game_); });
    discards_ = card(layout::discardStack());
    connect(discards_, &ControlItem::pressed, this, [this](Qt::MouseButton) {
        if (pressDiscardStack(game_))
            startDrag({DragSource::DiscardStack, 0}, layout::discardStack(), game_.display.Image13.picture);
    });
    connect(discards_, &ControlItem::doubleClicked, this, [this] { doubleClickDiscardStack(game_); });
    connect(discards_, &ControlItem::dropped, this, [this](int kind, int index) {
        const DragSource from{static_cast<DragSource::Kind>(kind), index};
        droppedOn([this, from] { dropOnDiscardStack(game_, from); });
    });
    for (std::size_t k = 0; k < pileCounts_.size(); ++k)
        pileCounts_[k] = count(sw::layout::pileCount(static_cast<int>(k)));
    advance_ = new ControlItem(layout::advanceImage());
    advance_->setLayer(4);
    addItem(advance_);

    const auto& commands = menuCommands();
    // refresh pairs buttons_ with the display's buttons by position, so this order must match its
    // array.
    for (const char* name : {"deck0", "deck1", "shuffle", "Command4", "nxt", "Command1"}) {
        const std::string command = name;
        const bool isNxt = command == "nxt";
        // nxt is always enabled, because it goes to nxt() and not through the menu commands.
        const bool built = isNxt || commands.find(std::string_view(name)) != commands.end();
        auto* button = new ButtonItem(layout::toQt(sw::layout::button(name)), built);
        addItem(button);
        buttons_.emplace_back(name, button);
        connect(button, &ButtonItem::clicked, this, [this, command, isNxt] {
            if (isNxt)
                nxt(game_);
            else
                menuCommand(game_, command);
        });
    }
}

// Every item receives its display-model value on each call, and the items themselves skip the work
// for values that did not change.
void BoardScene::refresh() {
    const DisplayModel& d = game_.display;
    board_->show(d.Picture1);
    for (std::size_t s = 0; s < spaces_.size(); ++s) spaces_[s]->show(d.space[s]);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->show(d.Image1[i]);
        const std::string& user = game_.userNames[i];
        Control name;
        // The icon's name, followed by two spaces and the user's name when a user is set.
        name.text = game_.iconNames[i] + (user.empty() ? "" : "  " + user);
        iconNames_[i]->show(name);
        faces_[i]->show(d.Image5[i]);
        stacks_[i]->show(d.Image12[i]);
        counts_[i]->show(d.Label21[i]);
        points_[i]->show(d.Label22[i]);
        squares_[0][i]->show(d.Picture2[i]);
        squares_[1][i]->show(d.Picture3[i]);
        squares_[2][i]->show(d.Picture4[i]);
    }
    die_->show(d.Image2);
    order_->show(d.Image17);
    for (std::size_t n = 1; n < labels_.size(); ++n)
        if (labels_[n]) labels_[n]->show(d.Label[n]);
    connected_->show(d.lblConnected);
    hosting_->show(d.lblhosting);
    deckCard_->show(d.Image6);
    discards_->show(d.Image13);
    for (std::size_t k = 0; k < pileCounts_.size(); ++k) pileCounts_[k]->show(d.Label30[k]);
    advance_->show(d.Image9);
    shape1_->show(d.Shape1);
    // This array must list the buttons in the order addCardArea created them.
    const std::array<const Control*, 6> buttons{&d.deck[0],  &d.deck[1], &d.shuffle,
                                                &d.Command4, &d.nxt,     &d.Command1};
    for (std::size_t k = 0; k < buttons_.size(); ++k) buttons_[k].second->show(*buttons[k]);
    angelDie_->show(d.Image4);
    dejaVu_->show(d.Image28);
    for (std::size_t k = 0; k < shows_.size(); ++k) shows_[k]->show(d.Image22[k]);
    for (std::size_t k = 0; k < beasts_.size(); ++k) beasts_[k]->show(d.Image23[k]);
    figure_->show(d.Image26);
    slash_->show(d.Image30);
    // Frame1 governs the whole editor's visibility and tooltip, and supplies its caption's text.
    editor_->setVisible(d.Frame1.visible);
    editor_->setToolTip(q(d.Frame1.hint));
    editorCaption_->show(d.Frame1);
    // The box is written back only when the game changed it: a user typing keeps the cursor.
    if (const QString t1 = q(d.Text1.text); t1 != text1_->toPlainText()) text1_->setPlainText(t1);
    text2_->show(d.Text2);
    change_->show(d.Command2);
    cancel_->show(d.Command3);
}

// This and the other item accessors below return nullptr for an index out of range.
const SpaceItem* BoardScene::spaceItem(int s) const {
    return s >= 0 && s < static_cast<int>(spaces_.size()) ? spaces_[static_cast<std::size_t>(s)] : nullptr;
}

namespace {
template <typename T, std::size_t N> T* at(const std::array<T*, N>& items, int i) {
    return i >= 0 && i < static_cast<int>(N) ? items[static_cast<std::size_t>(i)] : nullptr;
}
} // namespace

void BoardScene::addBattle() {
    // The beasts, the figure and the slash roam over the spaces; a show zooms over everything.
    for (int k = 0; k < static_cast<int>(beasts_.size()); ++k) {
        // The beasts and the figure are on layer 6 and the shows on layer 7, above the guru editor
        // at z 6.
        auto* beast = new PlacedItem(6);
        beasts_[static_cast<std::size_t>(k)] = beast;
        addItem(beast);
        connect(beast, &ControlItem::hovered, this, [this, k] { hoverBeast(game_, k); });
    }
    figure_ = new PlacedItem(6);
    addItem(figure_);
    connect(figure_, &ControlItem::hovered, this, [this] { mouseOverFigure(game_); });
    slash_ = new PlacedItem(6);
    // The slash ignores hover, so the pointer still reaches whatever lies under it.
    slash_->setAcceptHoverEvents(false);
    addItem(slash_);
    for (int k = 0; k < static_cast<int>(shows_.size()); ++k) {
        auto* show = new PlacedItem(7);
        shows_[static_cast<std::size_t>(k)] = show;
        addItem(show);
        connect(show, &ControlItem::pressed, this, [this, k](Qt::MouseButton b) {
            if (b == Qt::LeftButton) clickShow(game_, k);
        });
    }
}

void BoardScene::boardHoveredAt(QPointF scenePos) {
    // The scene position is made relative to the board's top-left corner and truncated to whole
    // twips.
    const QPointF at = scenePos - layout::board().topLeft();
    mouseOverBoardAt(game_, static_cast<int>(at.x()), static_cast<int>(at.y()));
}

const PlacedItem* BoardScene::showItem(int k) const {
    return k >= 0 && k < static_cast<int>(shows_.size()) ? shows_[static_cast<std::size_t>(k)] : nullptr;
}

const PlacedItem* BoardScene::beastItem(int k) const {
    return k >= 0 && k < static_cast<int>(beasts_.size()) ? beasts_[static_cast<std::size_t>(k)] : nullptr;
}

const ControlItem* BoardScene::iconItem(int i) const {
    return at(icons_, i);
}
const LabelItem* BoardScene::labelItem(int n) const {
    return at(labels_, n);
}
const ControlItem* BoardScene::faceCardItem(int i) const {
    return at(faces_, i);
}
const ControlItem* BoardScene::numberStackItem(int i) const {
    return at(stacks_, i);
}
const LabelItem* BoardScene::cardCountItem(int i) const {
    return at(counts_, i);
}
const LabelItem* BoardScene::cardPointsItem(int i) const {
    return at(points_, i);
}
const LabelItem* BoardScene::pileCountItem(int k) const {
    return at(pileCounts_, k);
}
const ControlItem* BoardScene::squareItem(int power, int i) const {
    // The power is checked here, and at() checks the icon.
    return power >= 0 && power < 3 ? at(squares_[static_cast<std::size_t>(power)], i) : nullptr;
}
const ButtonItem* BoardScene::buttonItem(const char* name) const {
    // A linear search comparing by content, which returns nullptr when no button has that name.
    for (const auto& [n, item] : buttons_)
        if (std::string_view(n) == name) return item;
    return nullptr;
}

// A point is background only when no visible control, label or button lies under it. The plain
// rectangle panels and the editor's text box do not count. The board itself is a ControlItem, so
// any point over a visible board is not background.
bool BoardScene::isBackground(QPointF at) const {
    for (QGraphicsItem* item : items(at))
        if (dynamic_cast<ControlItem*>(item) || dynamic_cast<LabelItem*>(item) ||
            dynamic_cast<ButtonItem*>(item))
            if (item->isVisible()) return false;
    return true;
}

void BoardScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The flag is recorded before the press goes on to the items, one of which may grab the mouse.
    pressOnBackground_ = isBackground(event->scenePos());
    QGraphicsScene::mousePressEvent(event);
}

void BoardScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseReleaseEvent(event);
    // mouseUpOverWindow is called only when both the press and the release fall on background. The
    // exchange clears the flag on every release.
    if (std::exchange(pressOnBackground_, false) && isBackground(event->scenePos())) mouseUpOverWindow(game_);
}

void BoardScene::iconPressed(int i, Qt::MouseButton) {
    if (pressIcon(game_, i))
        startDrag({DragSource::Icon, i}, layout::icon(i),
                  game_.display.Image1[static_cast<std::size_t>(i)].picture);
}

void BoardScene::startDrag(DragSource source, const QRectF& where, const Picture& picture) {
    // The drag needs a widget to belong to, so without a view there is no drag.
    if (views().isEmpty()) return;
    QGraphicsView* view = views().constFirst();
    QWidget* viewport = view->viewport();
    auto* drag = new QDrag(viewport);
    auto* mime = new QMimeData;
    mime->setData(dragFormat,
                  QStringLiteral("%1 %2").arg(sourceName(source.kind)).arg(source.index).toUtf8());
    drag->setMimeData(mime);
    // The drag picture is rendered at the source's size in the first view, with its hot spot at
    // the centre so the picture stays centred under the pointer.
    const QRectF shown = view->mapFromScene(where).boundingRect();
    drag->setPixmap(art::cachedPicture(picture, shown.size().toSize(), viewport->devicePixelRatioF()));
    drag->setHotSpot(QPoint(static_cast<int>(shown.width() / 2), static_cast<int>(shown.height() / 2)));
    // exec runs its own event loop and returns only when the drag is over. The only action offered
    // is a move.
    drag->exec(Qt::MoveAction);
}

// A zero-delay timer runs the drop after control returns to the event loop, which is after
// startDrag's exec has returned. With the scene as the timer's context, the drop is discarded if
// the scene is destroyed first.
void BoardScene::droppedOn(std::function<void()> drop) {
    // The boxes of the drop open once the drag has ended.
    QTimer::singleShot(0, this, std::move(drop));
}

} // namespace sw::ui
