/*
 * Holds the last ByteMapResult and passes it to the view and the findings list. refresh recomputes
 * it from the rules, while retranslate only renews the texts; both end with summaryChanged. The
 * view reaches the texts through callbacks that read m_catalog, which is held by reference and
 * must outlive the window.
 */
#include "gui/bytemap/ByteMapWindow.h"

#include "core/bytemap/ByteMapText.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "gui/bytemap/ByteMapView.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>

namespace {
// Each finding item keeps its rows under this role, so a double-click can send them on.
constexpr int RowsRole = Qt::UserRole + 1;
} // namespace

ByteMapWindow::ByteMapWindow(const MessageCatalog &catalog, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_catalog(catalog)
{
    m_view = new ByteMapView;
    auto *scroll = new QScrollArea;
    scroll->setWidget(m_view);
    scroll->setWidgetResizable(true);
    m_findings = new QListWidget;
    m_findings->setTextElideMode(Qt::ElideNone);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(scroll);
    splitter->addWidget(m_findings);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    // The view's natural width plus 480 pixels for the findings list.
    resize(m_view->sizeHint().width() + 480, 520);

    m_view->areaTitle = [this](const ByteMapArea &area) { return ByteMapText::areaTitle(area, m_catalog); };
    m_view->ruleHint = [this](const MappedRule &rule) { return ByteMapText::ruleHint(rule, m_catalog); };
    m_view->byteTitle = [this](int byte) { return m_catalog.text(Msg::ByteMapByte).arg(byte); };
    // A click on a byte becomes a selection of that one row.
    connect(m_view, &ByteMapView::ruleClicked, this, [this](int row) { emit rowsChosen({row}); });
    connect(m_findings, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QVector<int> rows = item->data(RowsRole).value<QVector<int>>();
        if (!rows.isEmpty())
            emit rowsChosen(rows);
    });
    retranslate();
}

void ByteMapWindow::retranslate()
{
    setWindowTitle(m_catalog.text(Msg::ByteMapTitle));
    // The view builds titles and hints when it paints or shows a tooltip, so new texts need only
    // unusedText set and a repaint.
    m_view->unusedText = m_catalog.text(Msg::ByteMapUnusedBytes);
    fillFindings();
    m_view->update();
    emit summaryChanged(summary());
}

void ByteMapWindow::refresh(const QVector<MappedRule> &rules, const SnmpByteCounts &counts)
{
    m_result = ByteMapAnalysis::analyse(rules, counts);
    m_view->setResult(m_result);
    fillFindings();
    emit summaryChanged(summary());
}

QString ByteMapWindow::summary() const
{
    return ByteMapText::counts(m_result, m_catalog);
}

void ByteMapWindow::fillFindings()
{
    // clear deletes the earlier items. Each new item joins the list through its constructor's
    // parent argument.
    m_findings->clear();
    for (const ByteMapFinding &finding : m_result.findings) {
        auto *item = new QListWidgetItem(ByteMapText::finding(finding, m_catalog), m_findings);
        item->setData(RowsRole, QVariant::fromValue(finding.rows));
        if (finding.severity == ByteMapFinding::Severity::Error)
            item->setForeground(QColor(200, 0, 0));
    }
}
