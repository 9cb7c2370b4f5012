#pragma once

#include <QTableView>
#include <functional>

// The table view of an editing grid. Key presses go to the window's handler first, so it can
// consume Enter. While a cell editor is open its keys are left to the editor and its delegate,
// even those the editor passes back up.
class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);

    // Returns true when it consumed the key.
    std::function<bool(int key)> keyPressHandler;

    // Ends an in-place edit that is still open, keeping what was typed, so a button acts on the
    // cells as the user sees them.
    void commitAndCloseEditor();

    // Actions whose shortcuts the grid answers while no cell editor is open; the editor keeps
    // its own Ctrl+Z, Delete and the rest.
    void addKeyAction(QAction *action) { m_keyActions.append(action); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A click on a row number selects the whole row; Shift extends from the last such click and
    // Ctrl adds to the selection.
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool triggerKeyAction(QKeyEvent *event);
    void selectRowsTo(int row, Qt::KeyboardModifiers modifiers);

    QList<QAction *> m_keyActions;
    int m_rowAnchor = -1;
};
