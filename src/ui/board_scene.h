#pragma once
#include "core/display.h"
#include "play/input.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPixmap>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace sw {
struct Game;
}

namespace sw::ui {

namespace layout {
struct LabelPlace;
}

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

    // The front flag lifts a control above its neighbours of the same layer.
    void setLayer(qreal z);
    // Drags of the window's pieces may end here; a hidden control takes none.
    void takeDrops() { setAcceptDrops(true); }

  signals:
    void pressed(Qt::MouseButton button);
    void doubleClicked();
    void hovered();
    // The same, with where the pointer is in the scene.
    void hoveredAt(QPointF scenePos);
    // A drag of a piece of the window enters (0), leaves (1) or moves over (2) this control.
    void draggedOver(int state, int sourceKind, int sourceIndex);
    void dropped(int sourceKind, int sourceIndex);

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    virtual void paintContent(QPainter& p, const QRectF& device, qreal dpr);
    QRectF rect_;
    Control control_;

  private:
    qreal layer_ = 0;
    std::optional<DragSource> over_;
};

// A control the rules move over the board picture (a show picture, a beast, the figure, the
// slash): its place and size come from the display model.
class PlacedItem : public ControlItem {
    Q_OBJECT
  public:
    explicit PlacedItem(qreal layer);
    void show(const Placed& c);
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

  private:
    int space_;
};

// A POWER square beside an icon: white, gray or black.
class SquareItem : public ControlItem {
    Q_OBJECT
  public:
    SquareItem(QRectF rect, int power);

  protected:
    void paintContent(QPainter& p, const QRectF& device, qreal dpr) override;

  private:
    int power_;
};

// The frame of the dead universe's notice.
class FrameItem : public ControlItem {
    Q_OBJECT
  public:
    explicit FrameItem(QRectF rect);

  protected:
    void paintContent(QPainter& p, const QRectF& device, qreal dpr) override;
};

// A command button of the card area: its caption from the display model; a button whose command
// the game does not have yet is drawn disabled and ignores the mouse.
class ButtonItem : public QGraphicsObject {
    Q_OBJECT
  public:
    ButtonItem(const layout::LabelPlace& place, bool enabled);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void show(const Control& c);
    bool enabled() const { return enabled_; }
    QString text() const { return QString::fromStdString(control_.text); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    QRectF rect_;
    int points_;
    bool enabled_;
    bool down_ = false;
    Control control_;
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
    explicit LabelItem(const layout::LabelPlace& place);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void show(const Control& c);
    void setColour(QColor c) { colour_ = c; }
    QString text() const { return text_; }
    // The font's pixel size under a view's transform: the design size by the mean of the scales.
    int fontPixels(const QTransform& t) const;
    // Where the text is written under a view's transform, and the room it takes there in the font
    // it is drawn with (the design size, or smaller where the text would not fit).
    QRectF textBox(const QTransform& t) const;
    QRectF textNeeds(const QTransform& t) const;
    QRectF rect() const { return rect_; }

  private:
    int flags() const;
    QFont fittedFont(const QTransform& t) const;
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
    const ControlItem* faceCardItem(int i) const;
    const ControlItem* numberStackItem(int i) const;
    const ControlItem* deckCardItem() const { return deckCard_; }
    const ControlItem* discardStackItem() const { return discards_; }
    const ControlItem* squareItem(int power, int i) const;
    const ButtonItem* buttonItem(const char* name) const;
    const LabelItem* cardCountItem(int i) const;
    const LabelItem* cardPointsItem(int i) const;
    const LabelItem* pileCountItem(int k) const;
    const ControlItem* deadUniverseItem() const { return shape1_; }
    const ControlItem* angelDieItem() const { return angelDie_; }
    const ControlItem* dejaVuItem() const { return dejaVu_; }
    // The battle's pictures: show picture k, beast k, the figure and the slash.
    const PlacedItem* showItem(int k) const;
    const PlacedItem* beastItem(int k) const;
    const PlacedItem* figureItem() const { return figure_; }
    const PlacedItem* slashItem() const { return slash_; }
    // The guru's editor: its panel, the box being written and its two buttons.
    const QGraphicsItem* guruEditorItem() const { return editor_; }
    QPlainTextEdit* guruEditorBox() const { return text1_; }
    const ButtonItem* guruEditorButton(int k) const { return k == 0 ? change_ : cancel_; }

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    // Nothing of the game's under the point: the window's bare background.
    bool isBackground(QPointF at) const;
    void iconPressed(int i, Qt::MouseButton button);
    // The drag of a piece the game allowed to move; its picture follows the pointer.
    void startDrag(DragSource source, const QRectF& where, const Picture& picture);
    void droppedOn(std::function<void()> drop);
    void addCardArea();
    void addGuruEditor();
    void addBattle();
    // The pointer over the board picture at a point of the scene.
    void boardHoveredAt(QPointF scenePos);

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
    std::array<ControlItem*, 4> faces_{};
    std::array<ControlItem*, 4> stacks_{};
    std::array<LabelItem*, 4> counts_{};
    std::array<LabelItem*, 4> points_{};
    std::array<std::array<ControlItem*, 4>, 3> squares_{};
    ControlItem* deckCard_ = nullptr;
    ControlItem* discards_ = nullptr;
    std::array<LabelItem*, 2> pileCounts_{};
    std::vector<std::pair<const char*, ButtonItem*>> buttons_;
    ControlItem* advance_ = nullptr;
    ControlItem* shape1_ = nullptr;
    ControlItem* angelDie_ = nullptr;
    ControlItem* dejaVu_ = nullptr;
    std::array<PlacedItem*, 4> shows_{};
    std::array<PlacedItem*, 2> beasts_{};
    PlacedItem* figure_ = nullptr;
    PlacedItem* slash_ = nullptr;
    QGraphicsRectItem* editor_ = nullptr;
    LabelItem* editorCaption_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    LabelItem* text2_ = nullptr;
    ButtonItem* change_ = nullptr;
    ButtonItem* cancel_ = nullptr;
    bool pressOnBackground_ = false;
};

} // namespace sw::ui
