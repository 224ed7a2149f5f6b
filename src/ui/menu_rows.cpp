/*
 * Lays the window's top-level menu actions out as a vertical stack of menu bars. split breaks the
 * entries into rows greedily by measured width. arrange then reuses or creates bars, moves the
 * actions into them, and hides the spare ones. shown_ caches the last split so unchanged layouts
 * skip the rebuild. Through heightForWidth the parent layout gives the widget as many row heights
 * as the current width needs.
 */
#include "ui/menu_rows.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <algorithm>

namespace sw::ui {

MenuRows::MenuRows(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MenuRows::setEntries(std::vector<QAction*> entries) {
    entries_ = std::move(entries);
    // Clearing the cache forces arrange to refill the bars even when the new split compares equal
    // to the old one.
    shown_.clear();
    arrange(width());
}

int MenuRows::entryWidth(QAction* a) const {
    // The width a menu bar gives the entry: its caption with the style's padding, and the spacing
    // to the next one.
    const QMenuBar* bar = rows_.empty() ? nullptr : rows_.front();
    // Once a row exists, measurement uses a real menu bar's font and style. Before that it uses
    // this widget's own, so the first split can be made before any bar exists.
    const QWidget* w = bar ? static_cast<const QWidget*>(bar) : this;
    QStyleOptionMenuItem opt;
    opt.initFrom(w);
    opt.menuItemType = QStyleOptionMenuItem::Normal;
    opt.checkType = QStyleOptionMenuItem::NotCheckable;
    opt.text = a->text();
    QSize size = w->fontMetrics().size(Qt::TextShowMnemonic, a->text());
    size = w->style()->sizeFromContents(QStyle::CT_MenuBarItem, &opt, size, w);
    return size.width() + w->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, w);
}

std::vector<std::vector<QAction*>> MenuRows::split(int width) const {
    const QWidget* w = rows_.empty() ? static_cast<const QWidget*>(this) : rows_.front();
    const int margins = 2 * (w->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, w) +
                             w->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, w));
    // A little room to spare: the bar must never need its chevron.
    const int room = std::max(1, width - margins - 8);
    std::vector<std::vector<QAction*>> rows(1);
    int used = 0;
    for (QAction* a : entries_) {
        const int need = entryWidth(a);
        // A row always takes its first entry, so an entry wider than room sits alone on its own
        // row. With room 100 and widths 60, 50, 30, the rows are [60] and [50, 30].
        if (!rows.back().empty() && used + need > room) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(a);
        used += need;
    }
    return rows;
}

QMenuBar* MenuRows::rowOf(const QAction* entry) const {
    for (QMenuBar* bar : rows_)
        if (bar->isVisibleTo(this) && bar->actions().contains(const_cast<QAction*>(entry))) return bar;
    return nullptr;
}

int MenuRows::rowsFor(int width) const {
    return static_cast<int>(split(width).size());
}

int MenuRows::rowHeight() const {
    if (!rows_.empty()) return rows_.front()->sizeHint().height();
    // Before any row exists, a throwaway bar gives the style's row height.
    QMenuBar probe;
    return probe.sizeHint().height();
}

int MenuRows::heightFor(int width) const {
    return rowsFor(width) * rowHeight();
}

QSize MenuRows::sizeHint() const {
    // The width hint is every entry in one row. The height is taken at the current width, at least
    // 1.
    int total = 0;
    for (QAction* a : entries_) total += entryWidth(a);
    const int w = std::max(width(), 1);
    return {total, heightFor(w)};
}

QSize MenuRows::minimumSizeHint() const {
    // A zero minimum width lets the window narrow freely, because the entries wrap into more rows
    // instead.
    return {0, heightFor(std::max(width(), 1))};
}

void MenuRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void MenuRows::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font or style changes every entry width, so the cached split no longer describes what
    // is shown.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        shown_.clear();
        arrange(width());
    }
}

void MenuRows::arrange(int width) {
    const auto wanted = split(std::max(width, 1));
    // Resizes that keep the same row breaks change nothing, so the bars are not torn down on every
    // pixel of a drag.
    if (wanted == shown_) return;
    // Bars are only ever added. Rows no longer needed are hidden below and reused when the window
    // narrows again.
    while (rows_.size() < wanted.size()) {
        auto* bar = new QMenuBar(this);
        // Every row is a plain bar in the window, never handed over to a global menu.
        bar->setNativeMenuBar(false);
        column_->addWidget(bar);
        rows_.push_back(bar);
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        QMenuBar* bar = rows_[r];
        // Each bar is emptied before refilling, so an action that moves between rows is never held
        // by two bars at once.
        for (QAction* a : bar->actions()) bar->removeAction(a);
        if (r < wanted.size())
            for (QAction* a : wanted[r]) bar->addAction(a);
        bar->setVisible(r < wanted.size());
    }
    shown_ = wanted;
    // The row count may have changed, so the layout must ask heightForWidth again.
    updateGeometry();
}

} // namespace sw::ui
