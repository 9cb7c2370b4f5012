#pragma once

#include <QDialog>

class QLabel;
class QWidget;
class ProgramState;
struct Services;

// A dialog with the program's look: a header panel with the product code and a subtitle, and a
// button panel along the bottom. Every dialog but the About box takes its texts from the catalog
// in retranslate.
class TitledDialog : public QDialog
{
    Q_OBJECT
public:
    TitledDialog(ProgramState &state, Services &services, QWidget *parent);
    virtual void retranslate() = 0;

protected:
    // Fixes the client size and keeps the two panels along the top and the bottom.
    void setClientSize(int width, int height);
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QString text(int catalogIndex) const;

    QWidget *m_titleBar = nullptr;
    QLabel *m_productCodeLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QWidget *m_buttonBar = nullptr;
    ProgramState &m_state;
    Services &m_services;
};
