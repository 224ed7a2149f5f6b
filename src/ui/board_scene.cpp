#include "ui/board_scene.h"

#include "core/game.h"
#include "core/input.h"
#include "ui/art.h"
#include "ui/board_layout.h"

#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPainter>
#include <QTextOption>
#include <QTimer>
#include <QWidget>

namespace sw::ui {

namespace {

qreal ratioOf(const QWidget* w) {
    return w ? w->devicePixelRatioF() : 1.0;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The "3D" look of the turn: a bevel lit from the top left, with a warm glow behind.
void paintRaised(QPainter& p, const QRectF& r) {
    const double w = std::max(2.0, std::min(r.width(), r.height()) * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 90, 60));
    p.drawRoundedRect(r, w * 2, w * 2);
    p.setPen(QPen(QColor(255, 255, 255, 230), w, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(r.bottomLeft() + QPointF(w / 2, -w / 2), r.topLeft() + QPointF(w / 2, w / 2));
    p.drawLine(r.topLeft() + QPointF(w / 2, w / 2), r.topRight() + QPointF(-w / 2, w / 2));
    p.setPen(QPen(QColor(40, 30, 20, 230), w, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(r.topRight() + QPointF(-w / 2, w / 2), r.bottomRight() + QPointF(-w / 2, -w / 2));
    p.drawLine(r.bottomRight() + QPointF(-w / 2, -w / 2), r.bottomLeft() + QPointF(w / 2, -w / 2));
}

} // namespace

ControlItem::ControlItem(QRectF rect, QGraphicsItem* parent) : QGraphicsObject(parent), rect_(rect) {}

QRectF ControlItem::boundingRect() const {
    return rect_;
}

void ControlItem::show(const Control& c) {
    if (c.hint != control_.hint) setToolTip(q(c.hint));
    if (c == control_) return;
    control_ = c;
    update();
}

void ControlItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget* widget) {
    if (!control_.visible) return;
    // Pictures are drawn at the size they take on the screen, so that they stay sharp.
    const QRectF device = p->worldTransform().mapRect(rect_);
    p->save();
    p->resetTransform();
    if (control_.raised) paintRaised(*p, device);
    paintContent(*p, device, ratioOf(widget));
    if (control_.border) {
        p->setPen(QPen(QColor(230, 230, 255), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(device.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p->restore();
}

void ControlItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    const QPixmap pm = art::cachedPicture(control_.picture, device.size().toSize(), dpr);
    if (!pm.isNull()) p.drawPixmap(device.topLeft(), pm);
}

void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (!control_.visible) return event->ignore();
    event->accept();
    emit pressed(event->button());
}

void ControlItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    if (!control_.visible) return event->ignore();
    event->accept();
    emit doubleClicked();
}

void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    emit hovered();
}

void ControlItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) {
    emit hovered();
}

BoardItem::BoardItem() : ControlItem(layout::board()) {
    setZValue(0);
}

void BoardItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    const QSize pixels = device.size().toSize();
    if (picture_.isNull() || picture_.devicePixelRatio() != dpr ||
        picture_.deviceIndependentSize().toSize() != pixels)
        picture_ = art::renderBoard(pixels, dpr);
    p.drawPixmap(device.topLeft(), picture_);
}

SpaceItem::SpaceItem(int s) : ControlItem(layout::spaceRect(s)), space_(s) {
    setZValue(s == 0 ? 2 : 3);
    setAcceptDrops(true);
}

QPainterPath SpaceItem::shape() const {
    QPainterPath path;
    // The mark and the overlay overlap; both belong to the space.
    path.setFillRule(Qt::WindingFill);
    const double r = layout::markRadius(space_);
    path.addEllipse(layout::spaceCentre(space_), r, r);
    if (control_.visible) path.addRect(rect_);
    return path;
}

std::optional<DragSource> parseDragPayload(const QByteArray& payload) {
    const QList<QByteArray> parts = payload.split(' ');
    DragSource source;
    if (parts.size() != 2 || !parseSourceName(parts[0].toStdString(), source.kind)) return std::nullopt;
    bool ok = false;
    source.index = parts[1].toInt(&ok);
    int last = 3;
    if (source.kind == DragSource::Space) last = 56;
    if (source.kind == DragSource::DeckCard || source.kind == DragSource::DiscardStack) last = 0;
    if (!ok || source.index < 0 || source.index > last) return std::nullopt;
    return source;
}

void SpaceItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event) {
    // A hidden space is no place to drop on.
    event->setAccepted(control_.visible && parseDragPayload(event->mimeData()->data(BoardScene::dragFormat)));
}

void SpaceItem::dropEvent(QGraphicsSceneDragDropEvent* event) {
    const auto source = parseDragPayload(event->mimeData()->data(BoardScene::dragFormat));
    if (!control_.visible || !source) return event->ignore();
    event->acceptProposedAction();
    emit dropped(space_, source->kind, source->index);
}

OrderItem::OrderItem() : ControlItem(layout::orderPicture()) {
    setAcceptHoverEvents(true);
    setZValue(4);
}

void OrderItem::paintContent(QPainter& p, const QRectF& device, qreal dpr) {
    p.drawPixmap(device.topLeft(), art::cachedOrderPicture(device.size().toSize(), dpr));
}

LabelItem::LabelItem(QRectF rect, int points, bool black, bool centred)
    : rect_(rect), points_(points), black_(black), centred_(centred) {
    setZValue(5);
}

void LabelItem::show(const Control& c) {
    if (const QString hint = q(c.hint); hint != toolTip()) setToolTip(hint);
    const QString t = q(c.text);
    if (t == text_ && c.visible == isVisible()) return;
    text_ = t;
    setVisible(c.visible);
    update();
}

void LabelItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform t = p->worldTransform();
    const QRectF device = t.mapRect(rect_);
    // Widths and heights follow their own scales; the font follows the mean of the two.
    const double mean = (std::abs(t.m11()) + std::abs(t.m22())) / 2;
    p->save();
    p->resetTransform();
    if (black_) p->fillRect(device, Qt::black);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(points_ * 20 * mean)));
    f.setBold(true);
    p->setFont(f);
    p->setPen(colour_);
    QTextOption option(centred_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    p->setClipRect(device);
    p->drawText(device.adjusted(2, 0, -2, 0), text_, option);
    p->restore();
}

BoardScene::BoardScene(Game& game, QObject* parent) : QGraphicsScene(parent), game_(game) {
    setSceneRect(0, 0, layout::designWidth, layout::designHeight);
    setBackgroundBrush(QColor(16, 12, 38));

    board_ = new BoardItem;
    addItem(board_);
    for (int s = 0; s < static_cast<int>(spaces_.size()); ++s) {
        auto* item = new SpaceItem(s);
        spaces_[static_cast<std::size_t>(s)] = item;
        addItem(item);
        connect(item, &SpaceItem::dropped, this, &BoardScene::droppedOnSpace);
    }

    auto* status = addRect(layout::statusArea(), QPen(QColor(120, 110, 200, 120), 15), QColor(28, 22, 64));
    status->setZValue(1);

    // The players' area: a panel per icon.
    const QRectF area = layout::playersArea();
    auto* heading = new LabelItem(QRectF(area.left(), area.top(), area.width(), 280), 10, false, true);
    Control caption;
    caption.text = "PLAYERS";
    heading->show(caption);
    heading->setColour(QColor(200, 190, 255));
    addItem(heading);
    for (int i = 0; i < 4; ++i) {
        const QRectF row = layout::icon(i).united(layout::iconName(i)).adjusted(-80, -50, 60, 60);
        auto* panel = addRect(row, QPen(QColor(120, 110, 200, 120), 15), QColor(40, 32, 90, 150));
        panel->setZValue(1);
        auto* item = new ControlItem(layout::icon(i));
        item->setZValue(4);
        icons_[static_cast<std::size_t>(i)] = item;
        addItem(item);
        connect(item, &ControlItem::pressed, this, [this, i](Qt::MouseButton b) { iconPressed(i, b); });
        connect(item, &ControlItem::doubleClicked, this, [this, i] { doubleClickIcon(game_, i); });
        auto* name = new LabelItem(layout::iconName(i), 9, false, false);
        name->setColour(art::iconColour(i).lighter(140));
        iconNames_[static_cast<std::size_t>(i)] = name;
        addItem(name);
    }

    // The connection labels flank the players' heading.
    connected_ = new LabelItem(QRectF(area.left(), area.top(), 900, 280), 8, false, true);
    hosting_ = new LabelItem(QRectF(area.right() - 900, area.top(), 900, 280), 8, false, true);
    for (auto* l : {connected_, hosting_}) {
        l->setColour(QColor(120, 230, 160));
        addItem(l);
    }

    die_ = new ControlItem(layout::die());
    die_->setZValue(4);
    addItem(die_);
    // SEAM(die): a click on the die rolls it.

    order_ = new OrderItem;
    addItem(order_);
    connect(order_, &ControlItem::hovered, this, [this] { mouseOverOrderImage(game_); });

    for (int n = 1; n < static_cast<int>(labels_.size()); ++n)
        if (const auto place = layout::label(n)) {
            auto* item = new LabelItem(place->rect, place->points, place->black, place->centred);
            labels_[static_cast<std::size_t>(n)] = item;
            addItem(item);
        }
    refresh();
}

void BoardScene::refresh() {
    const DisplayModel& d = game_.display;
    board_->show(d.Picture1);
    for (std::size_t s = 0; s < spaces_.size(); ++s) spaces_[s]->show(d.space[s]);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->show(d.Image1[i]);
        const std::string& user = game_.userNames[i];
        Control name;
        name.text = game_.iconNames[i] + (user.empty() ? "" : "\n" + user);
        iconNames_[i]->show(name);
    }
    die_->show(d.Image2);
    order_->show(d.Image17);
    for (std::size_t n = 1; n < labels_.size(); ++n)
        if (labels_[n]) labels_[n]->show(d.Label[n]);
    connected_->show(d.lblConnected);
    hosting_->show(d.lblhosting);
}

const SpaceItem* BoardScene::spaceItem(int s) const {
    return s >= 0 && s < static_cast<int>(spaces_.size()) ? spaces_[static_cast<std::size_t>(s)] : nullptr;
}

const ControlItem* BoardScene::iconItem(int i) const {
    return i >= 0 && i < static_cast<int>(icons_.size()) ? icons_[static_cast<std::size_t>(i)] : nullptr;
}

const LabelItem* BoardScene::labelItem(int n) const {
    return n >= 0 && n < static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(n)] : nullptr;
}

void BoardScene::iconPressed(int i, Qt::MouseButton) {
    if (!pressIcon(game_, i) || views().isEmpty()) return;
    QWidget* source = views().constFirst()->viewport();
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setData(dragFormat, QStringLiteral("%1 %2").arg(sourceName(DragSource::Icon)).arg(i).toUtf8());
    drag->setMimeData(mime);
    const QRectF shown = views().constFirst()->mapFromScene(layout::icon(i)).boundingRect();
    const QPixmap pm = art::cachedPicture(game_.display.Image1[static_cast<std::size_t>(i)].picture,
                                          shown.size().toSize(), source->devicePixelRatioF());
    drag->setPixmap(pm);
    drag->setHotSpot(QPoint(static_cast<int>(shown.width() / 2), static_cast<int>(shown.height() / 2)));
    drag->exec(Qt::MoveAction);
}

void BoardScene::droppedOnSpace(int s, int sourceKind, int sourceIndex) {
    const DragSource from{static_cast<DragSource::Kind>(sourceKind), sourceIndex};
    // The boxes of the drop open once the drag has ended.
    QTimer::singleShot(0, this, [this, s, from] { dropOnSpace(game_, s, from); });
}

} // namespace sw::ui
