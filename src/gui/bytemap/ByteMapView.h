#pragma once

#include "core/bytemap/ByteMapAnalysis.h"

#include <QWidget>

#include <functional>

// Both PROFIBUS data areas byte by byte, 16 bytes a line with the offset of each line's first
// byte before it, as a PLC programmer counts them. Each rule has its own colour, a byte two rules
// write or that belongs to a rule in error is red, an unused byte is blank. Hovering names the
// rules of a byte; a click on a byte reports its first rule.
class ByteMapView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BytesPerLine = 16;

    explicit ByteMapView(QWidget *parent = nullptr);

    // Texts come from the caller, who holds the catalog: an area's title, a rule's hint.
    std::function<QString(const ByteMapArea &)> areaTitle;
    std::function<QString(const MappedRule &)> ruleHint;
    std::function<QString(int byte)> byteTitle;
    QString unusedText;

    void setResult(const ByteMapResult &result);

    // Where a byte is drawn, and which byte is at a point; for the tests and the tooltips.
    QRect byteRect(MappedRule::Area area, int byte) const;
    // The area and byte under a point, or nothing.
    std::optional<std::pair<MappedRule::Area, int>> byteAt(const QPoint &point) const;
    QString hintAt(const QPoint &point) const;
    // The fill of a byte, which tells its rule and its state apart.
    QColor byteColour(MappedRule::Area area, int byte) const;

    QSize sizeHint() const override;

signals:
    void ruleClicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    int areaTop(int areaIndex) const;
    int lineCount(int areaIndex) const;

    ByteMapResult m_result;
    QVector<int> m_errorRows; // increasing
    int m_cellWidth = 30;
    int m_cellHeight = 20;
    int m_labelWidth = 40;
    int m_titleHeight = 22;
};
