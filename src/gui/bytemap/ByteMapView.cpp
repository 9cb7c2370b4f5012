/*
 * Draws a ByteMapResult as two stacked areas of cells and answers pointer questions about them.
 * One set of font-based sizes drives all geometry: areaTop stacks the areas, byteRect places a
 * cell and byteAt inverts it. Painting, tooltips and clicks therefore agree on where each byte
 * lies. byteColour needs m_errorRows kept increasing for its binary search.
 */
#include "gui/bytemap/ByteMapView.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

const QColor ErrorColour(220, 40, 40);
const QColor UnusedColour(245, 245, 245);

// Every area other than ToMaster is drawn second.
int areaIndex(MappedRule::Area area)
{
    return area == MappedRule::Area::ToMaster ? 0 : 1;
}

// Neighbouring rows get far-apart hues, so two rules side by side never look like one.
QColor ruleColour(int row)
{
    // Steps of 137 degrees: rows 0, 1, 2 and 3 get hues 0, 137, 274 and 51.
    const int hue = (row * 137) % 360;
    return QColor::fromHsv(hue, 90, 235);
}

} // namespace

ByteMapView::ByteMapView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    const QFontMetrics metrics(font());
    // Font metrics set the cell sizes, with floors, so three-digit byte numbers and four-digit
    // line offsets fit whatever the font.
    m_cellWidth = std::max(30, metrics.horizontalAdvance(QStringLiteral("000")) + 8);
    m_cellHeight = std::max(20, metrics.height() + 6);
    m_labelWidth = std::max(40, metrics.horizontalAdvance(QStringLiteral("0000")) + 12);
    m_titleHeight = metrics.height() + 10;
}

void ByteMapView::setResult(const ByteMapResult &result)
{
    m_result = result;
    // rowsWithErrors is cached for byteColour. updateGeometry is needed because sizeHint depends
    // on the line counts of the new result.
    m_errorRows = m_result.rowsWithErrors();
    updateGeometry();
    update();
}

int ByteMapView::lineCount(int index) const
{
    const int bytes = int(m_result.areas[std::size_t(index)].occupants.size());
    // Rounds up: 33 bytes need 3 lines, and an empty area needs none.
    return (bytes + BytesPerLine - 1) / BytesPerLine;
}

int ByteMapView::areaTop(int index) const
{
    int top = 0;
    for (int i = 0; i < index; ++i)
        top += m_titleHeight + lineCount(i) * m_cellHeight + m_cellHeight / 2;
    return top;
}

QRect ByteMapView::byteRect(MappedRule::Area area, int byte) const
{
    const int index = areaIndex(area);
    const int top = areaTop(index) + m_titleHeight + (byte / BytesPerLine) * m_cellHeight;
    return QRect(m_labelWidth + (byte % BytesPerLine) * m_cellWidth, top, m_cellWidth, m_cellHeight);
}

std::optional<std::pair<MappedRule::Area, int>> ByteMapView::byteAt(const QPoint &point) const
{
    for (const ByteMapArea &area : m_result.areas) {
        const int index = areaIndex(area.area);
        const int column = (point.x() - m_labelWidth) / m_cellWidth;
        const int line = (point.y() - areaTop(index) - m_titleHeight);
        // Skips points left of the labels, past the sixteenth column or above this area's first
        // line. A byte past this area's end falls through to the next area.
        if (point.x() < m_labelWidth || column >= BytesPerLine || line < 0)
            continue;
        const int byte = (line / m_cellHeight) * BytesPerLine + column;
        if (byte < area.occupants.size())
            return std::make_pair(area.area, byte);
    }
    return std::nullopt;
}

QString ByteMapView::hintAt(const QPoint &point) const
{
    const auto found = byteAt(point);
    if (!found)
        return {};
    // The byte title comes first. Then comes either the unused text or one hint per row that
    // m_result.rule finds; rows it cannot find are left out.
    QStringList lines;
    if (byteTitle)
        lines.append(byteTitle(found->second));
    const QVector<int> &rows = m_result.area(found->first).occupants[found->second];
    if (rows.isEmpty())
        lines.append(unusedText);
    for (const int row : rows) {
        if (const MappedRule *rule = m_result.rule(row); rule && ruleHint)
            lines.append(ruleHint(*rule));
    }
    return lines.join(QLatin1Char('\n'));
}

QColor ByteMapView::byteColour(MappedRule::Area area, int byte) const
{
    const QVector<int> &rows = m_result.area(area).occupants[byte];
    if (rows.isEmpty())
        return UnusedColour;
    // Two rules on one byte are an error only in the ToMaster area. Elsewhere a shared byte keeps
    // the first rule's colour unless one of its rules is in error.
    const bool inError = rows.size() > 1 && area == MappedRule::Area::ToMaster;
    const bool ruleInError = std::any_of(rows.begin(), rows.end(), [this](int row) {
        return std::binary_search(m_errorRows.begin(), m_errorRows.end(), row);
    });
    if (inError || ruleInError)
        return ErrorColour;
    return ruleColour(rows.front());
}

QSize ByteMapView::sizeHint() const
{
    // The height is areaTop(2): both areas with their titles and gaps.
    return QSize(m_labelWidth + BytesPerLine * m_cellWidth + 2, areaTop(2));
}

void ByteMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    for (const ByteMapArea &area : m_result.areas) {
        const int index = areaIndex(area.area);
        const int top = areaTop(index);
        painter.setPen(palette().text().color());
        const QString title = areaTitle ? areaTitle(area) : QString();
        painter.drawText(QRect(0, top, width(), m_titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        for (int line = 0; line < lineCount(index); ++line) {
            const QRect label(0, top + m_titleHeight + line * m_cellHeight, m_labelWidth - 4, m_cellHeight);
            painter.setPen(palette().text().color());
            painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(line * BytesPerLine));
        }
        for (int byte = 0; byte < area.occupants.size(); ++byte) {
            // Shrunk by one pixel because drawRect with a pen covers one pixel more than the
            // rectangle's width and height.
            const QRect cell = byteRect(area.area, byte).adjusted(0, 0, -1, -1);
            const QColor fill = byteColour(area.area, byte);
            painter.fillRect(cell, fill);
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            // byteColour returns exactly ErrorColour for every error, so this comparison picks
            // white text on red.
            painter.setPen(fill == ErrorColour ? QColor(Qt::white) : QColor(Qt::black));
            painter.drawText(cell, Qt::AlignCenter, QString::number(byte));
        }
    }
}

void ByteMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto found = byteAt(event->position().toPoint());
    if (!found)
        return;
    const QVector<int> &rows = m_result.area(found->first).occupants[found->second];
    // Only the first rule of a shared byte is reported, and an unused byte reports nothing.
    if (!rows.isEmpty())
        emit ruleClicked(rows.front());
}

bool ByteMapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString hint = hintAt(help->pos());
        // Plain text: mnemonics and OIDs come from the file and are never markup.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(),
                               hint.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")), this);
        // Returning true stops QWidget from handling the tooltip again. An empty hint hides any
        // tooltip left over from an earlier byte.
        return true;
    }
    return QWidget::event(event);
}
