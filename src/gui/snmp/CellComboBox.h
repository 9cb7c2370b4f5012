#pragma once

#include <QComboBox>

// The drop-down editor of a grid cell. Keys only move the choice shown; the cell takes it when
// the user leaves the cell, so typing "42" selects 42 instead of committing 4 and starting over.
// A list-only drop-down searches its choices with everything typed since it opened: the choice
// equal to the typed text (case aside) wins, then the first that begins with it; a text no
// choice begins with shows none, and the cell keeps its old value. An editable drop-down keeps
// exactly what was typed: its suggestions are offered in the list, never completed into the text.
class CellComboBox : public QComboBox
{
    Q_OBJECT
public:
    CellComboBox(const QStringList &choices, bool onlyChoices, QWidget *parent);

    // Shows the cell's text, selected, so typing replaces it as in every other text cell.
    void showCellText(const QString &text);
    // What typing has searched for so far (list-only drop-downs).
    QString typedText() const { return m_typed; }

    void hidePopup() override;

signals:
    // A choice picked from the open list, by mouse or by Enter in the list.
    void picked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void searchTyped();

    QString m_typed;
    bool m_popupClosing = false;
};
