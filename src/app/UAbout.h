#pragma once

#include <QDialog>

class PictureButton;
class QLabel;
struct ProgramState;
struct Services;

// The About box: fixed texts, the same in every language, so it has no Set_Lang.
class TFAbout : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 435;
    static constexpr int ClientHeight = 162;

    TFAbout(ProgramState &state, Services &services, QWidget *parent);

    // Opens the maker's home page; the logo and the address label both lead here.
    void Label4Click();

    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label4 = nullptr;
    PictureButton *LbButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    QLabel *createLabel(int left, int top, const QString &text = {});

    ProgramState &m_state;
    Services &m_services;
};
