#pragma once
#include <QWidget>
#include <vector>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace sw::ui {

// The board window's menu bar in as many rows as its width needs. A single bar folds the entries
// that do not fit behind a chevron, where a player would never find EXIT; here every top-level
// entry stays in sight, in its order, and each row is a menu bar of its own with its access keys.
class MenuRows : public QWidget {
    Q_OBJECT
  public:
    explicit MenuRows(QWidget* parent = nullptr);
    // The top-level entries, in order: menus (their menu actions) and commands.
    void setEntries(std::vector<QAction*> entries);
    const std::vector<QMenuBar*>& rows() const { return rows_; }
    // The row that shows a top-level entry; nothing for an entry it does not hold.
    QMenuBar* rowOf(const QAction* entry) const;
    // How many rows the entries need at this width.
    int rowsFor(int width) const;
    // The height the entries need at this width.
    int heightFor(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return heightFor(width); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The entries of each row at this width.
    std::vector<std::vector<QAction*>> split(int width) const;
    int entryWidth(QAction* a) const;
    int rowHeight() const;
    void arrange(int width);

    QVBoxLayout* column_;
    std::vector<QAction*> entries_;
    std::vector<QMenuBar*> rows_;
    std::vector<std::vector<QAction*>> shown_;
};

} // namespace sw::ui
