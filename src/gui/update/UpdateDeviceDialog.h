#pragma once

#include "core/lang/Msg.h"
#include "gui/widgets/TitledDialog.h"

#include <chrono>

class PictureButton;
class QCheckBox;
class QColor;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct UpdateOptions;

// The update dialog: page one finds the device with ping, page two starts the update tool.
class UpdateDeviceDialog : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultPingRunLimit{10000};
    static constexpr std::chrono::milliseconds PingWaitStep{10};

    UpdateDeviceDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    void createWidgets();
    void prepareToShow();
    void pingDevice();      // Ping
    void showOptionsPage(); // Next
    void startUpdate();     // Execute
    void handlePingReply(int bytesReceived);

    // A ping run gives up on a device that has not answered twice after this long.
    void setPingRunLimit(std::chrono::milliseconds limit) { m_pingRunLimit = limit; }
    bool onPageTwo() const { return m_pageTwo; }
    bool pingRunning() const { return m_pingRunning; }

    // The address as the four edits hold it, joined by ".".
    QString addressText() const;
    UpdateOptions options() const;

    // Outcome of the last echo request: 0 none yet, 1 a reply came, 2 no reply.
    int m_pingOutcome = 0;
    // The last ping run found the device; Next requires it.
    bool m_pingSucceeded = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_addressLabel = nullptr;
    QLineEdit *m_addressEdit1 = nullptr;
    QLineEdit *m_addressEdit2 = nullptr;
    QLineEdit *m_addressEdit3 = nullptr;
    QLineEdit *m_addressEdit4 = nullptr;
    QLabel *m_firstDot = nullptr;
    QLabel *m_secondDot = nullptr;
    QLabel *m_thirdDot = nullptr;
    QLabel *m_pingLabel = nullptr;
    PictureButton *m_pingButton = nullptr;
    QLabel *m_pingResultLabel = nullptr;
    PictureButton *m_cancelButton = nullptr;
    PictureButton *m_nextButton = nullptr;
    QLabel *m_optionsLabel = nullptr;
    QCheckBox *m_firmwareCheck = nullptr;
    QCheckBox *m_readFirmwareCheck = nullptr;
    QCheckBox *m_configurationCheck = nullptr;
    QCheckBox *m_readConfigurationCheck = nullptr;
    PictureButton *m_updateButton = nullptr;
    // Page two: which maker file is missing and where it belongs, before Execute finds out.
    QLabel *m_missingFilesLabel = nullptr;

    void layOut();
    void showPage(bool pageTwo);
    void showMissingMakerFiles();
    // The key filter of the four address edits; true when the
    // key is swallowed.
    bool filterAddressKey(QLineEdit *edit, QKeyEvent *event);
    void showPingResult(Msg::Id catalogIndex, const QColor &colour);
    void waitStep();

    std::chrono::milliseconds m_pingRunLimit = DefaultPingRunLimit;
    bool m_pingRunning = false;
    bool m_pageTwo = false;
};
