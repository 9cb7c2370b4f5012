#pragma once

#include "app/TitledDialog.h"

class PictureButton;
class QLabel;
class QLineEdit;

// Creates a configuration folder and makes it the open configuration.
class TFNew_Project : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 331;
    static constexpr int ClientHeight = 162;

    TFNew_Project(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    // Checks the name (catalog 32, 31, 30 in that order, the dialog staying open with the text
    // kept), creates the folder with its "bin", opens it and closes with OK.
    void Btn_OKClick();

    QLabel *Label1 = nullptr;
    QLineEdit *E_New_Proj = nullptr;
    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
};
