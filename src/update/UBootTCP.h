#pragma once

#include "app/TitledDialog.h"

#include <chrono>

class PictureButton;
class QCheckBox;
class QColor;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct UpdateOptions;

// The update dialog: page one finds the device with ping, page two starts the update tool.
class TFBootTCP : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultPingRunLimit{10000};
    static constexpr std::chrono::milliseconds PingWaitStep{10};

    TFBootTCP(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    void FormCreate();
    void FormShow();
    void LbButton1Click(); // Ping
    void LbButton2Click(); // Next
    void LbButton4Click(); // Execute
    void PingReply(int bytesReceived);

    // A ping run gives up on a device that has not answered twice after this long.
    void setPingRunLimit(std::chrono::milliseconds limit) { m_pingRunLimit = limit; }
    bool onPageTwo() const { return m_pageTwo; }
    bool pingRunning() const { return m_pingRunning; }

    // The address as the four edits hold it, joined by ".".
    QString addressText() const;
    UpdateOptions options() const;

    QLabel *L_IP_Address = nullptr;
    QLineEdit *E_IP1 = nullptr;
    QLineEdit *E_IP2 = nullptr;
    QLineEdit *E_IP3 = nullptr;
    QLineEdit *E_IP4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *L_Ping = nullptr;
    PictureButton *Btn_Ping = nullptr;
    QLabel *LPing = nullptr;
    PictureButton *Btn_Cancel = nullptr;
    PictureButton *Btn_Next = nullptr;
    QLabel *L_Options = nullptr;
    QCheckBox *CB_Firmware = nullptr;
    QCheckBox *CB_Read_Firm = nullptr;
    QCheckBox *CB_Conf = nullptr;
    QCheckBox *CB_Read_Conf = nullptr;
    PictureButton *Btn_Update = nullptr;
    // Page two: which maker file is missing and where it belongs, before Execute finds out.
    QLabel *L_Missing_Files = nullptr;

    // Outcome of the last echo request: 0 none yet, 1 a reply came, 2 no reply.
    int ping_ = 0;
    // The last ping run found the device; Next requires it.
    bool Esegui_Ping = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void showPage(bool pageTwo);
    void showMissingMakerFiles();
    // The key filter of the four address edits (E_IP1KeyPress to E_IP4KeyPress); true when the
    // key is swallowed.
    bool E_IPKeyPress(QLineEdit *edit, QKeyEvent *event);
    void showPingResult(int catalogIndex, const QColor &colour);
    void waitStep();

    std::chrono::milliseconds m_pingRunLimit = DefaultPingRunLimit;
    bool m_pingRunning = false;
    bool m_pageTwo = false;
};
