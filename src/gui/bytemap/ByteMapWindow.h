#pragma once

#include "core/bytemap/ByteMapAnalysis.h"

#include <QWidget>

class ByteMapView;
class MessageCatalog;
class QListWidget;
struct SnmpByteCounts;

// A window beside the SNMP table editor: the byte map of both areas and the list of findings.
// A click on a byte or a double-click on a finding asks for the rows concerned to be selected.
class ByteMapWindow : public QWidget
{
    Q_OBJECT
public:
    ByteMapWindow(const MessageCatalog &catalog, QWidget *parent);

    // Analyses the rules again and redraws; cheap enough for every edit.
    void refresh(const QVector<MappedRule> &rules, const SnmpByteCounts &counts);
    void retranslate();

    const ByteMapResult &result() const { return m_result; }
    // The count of errors and warnings, for a place the user sees without opening this window.
    QString summary() const;

    ByteMapView *view() const { return m_view; }
    QListWidget *findingsList() const { return m_findings; }

signals:
    void rowsChosen(const QVector<int> &rows);
    void summaryChanged(const QString &summary);

private:
    void fillFindings();

    const MessageCatalog &m_catalog;
    ByteMapResult m_result;
    ByteMapView *m_view = nullptr;
    QListWidget *m_findings = nullptr;
};
