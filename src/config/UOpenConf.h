#pragma once

#include "app/TitledDialog.h"

#include <QStringList>

class PictureButton;
class QLabel;
class QListWidget;

// Lists the configurations found under PROJECTS and returns the one chosen in Name_Conf.
class TFOpenConf : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 377;
    static constexpr int ClientHeight = 351;

    TFOpenConf(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    void Load_Existing_Configuration();
    int Search_Open_Conf(const QString &name) const;
    void ListBox1Click();

    QLabel *Label1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;

    // The configuration names found at the last showing.
    QStringList SL;
    // The configuration chosen, read by the main window after OK; empty when the list was empty.
    QString Name_Conf;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void FormShow();
};
