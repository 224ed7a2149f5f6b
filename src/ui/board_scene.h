#pragma once
#include "core/display.h"
#include "core/input.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace sw {
struct Game;
}

namespace sw::ui {

// A picture control of the board window (a space overlay, an icon, the die): it draws the picture
// and the look its control has in the display model.
class ControlItem : public QGraphicsObject {
    Q_OBJECT
  public:
    ControlItem(QRectF rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void show(const Control& c);
    const Control& control() const { return control_; }
    bool shown() const { return control_.visible; }
    Picture picture() const { return control_.picture; }

  signals:
    void pressed(Qt::MouseButton button);
    void doubleClicked();
    void hovered();

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    virtual void paintContent(QPainter& p, const QRectF& device, qreal dpr);
    QRectF rect_;
    Control control_;
};

// The board picture under everything.
class BoardItem : public ControlItem {
    Q_OBJECT
  public:
    BoardItem();

  protected:
    void paintContent(QPainter& p, const QRectF& device, qreal dpr) override;

  private:
    // The board is large; it is kept here rather than in the shared cache, which may not hold it.
    QPixmap picture_;
};

// The piece a drag carries, as "Image1 2"; nothing when the text names no piece of the window.
std::optional<DragSource> parseDragPayload(const QByteArray& payload);

// A space overlay; it takes the drops aimed at its space.
class SpaceItem : public ControlItem {
    Q_OBJECT
  public:
    explicit SpaceItem(int s);
    int space() const { return space_; }
    QPainterPath shape() const override;

  signals:
    void dropped(int space, int sourceKind, int sourceIndex);

  protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

  private:
    int space_;
};

// The order-of-play picture.
class OrderItem : public ControlItem {
    Q_OBJECT
  public:
    OrderItem();

  protected:
    void paintContent(QPainter& p, const QRectF& device, qreal dpr) override;
};

// A status label: text, visibility, black background; its font follows the mean of the two scales.
class LabelItem : public QGraphicsItem {
  public:
    LabelItem(QRectF rect, int points, bool black, bool centred);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void show(const Control& c);
    void setColour(QColor c) { colour_ = c; }
    QString text() const { return text_; }

  private:
    QRectF rect_;
    int points_;
    bool black_;
    bool centred_;
    QString text_;
    QColor colour_{235, 235, 250};
};

// The board window's scene in twips: every control drawn from the game's display model.
class BoardScene : public QGraphicsScene {
    Q_OBJECT
  public:
    static constexpr const char* dragFormat = "application/x-starweft-drag";
    explicit BoardScene(Game& game, QObject* parent = nullptr);
    // Reads the display model again; called after every handled event.
    void refresh();

    const SpaceItem* spaceItem(int s) const;
    const ControlItem* iconItem(int i) const;
    const ControlItem* dieItem() const { return die_; }
    const LabelItem* labelItem(int n) const;

  private:
    void iconPressed(int i, Qt::MouseButton button);
    void droppedOnSpace(int s, int sourceKind, int sourceIndex);

    Game& game_;
    BoardItem* board_ = nullptr;
    std::array<SpaceItem*, 57> spaces_{};
    std::array<ControlItem*, 4> icons_{};
    std::array<LabelItem*, 4> iconNames_{};
    ControlItem* die_ = nullptr;
    OrderItem* order_ = nullptr;
    std::array<LabelItem*, 32> labels_{};
    LabelItem* connected_ = nullptr;
    LabelItem* hosting_ = nullptr;
};

} // namespace sw::ui
