#pragma once

#include <QTableView>
#include <functional>

// The table view of an editing grid. Key presses go to the window's handler first, so it can
// consume Enter; an Enter that ends an in-place edit reaches the handler too, after the edit was
// committed, since the cell editor takes that key before the view sees it.
class GridView : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;

    // Returns true when it consumed the key.
    std::function<bool(int key)> keyPressHandler;

    // Ends an in-place edit that is still open, keeping what was typed, so a button acts on the
    // cells as the user sees them.
    void commitAndCloseEditor();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
};
