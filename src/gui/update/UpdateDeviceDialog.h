#pragma once

#include "core/common/EventLoopClock.h"
#include "core/lang/Msg.h"
#include "core/update/PingRun.h"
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
    // A ping run gives up on a device that has not answered twice after `pingRunLimit`.
    UpdateDeviceDialog(ProgramState &state, Services &services, QWidget *parent,
                       std::chrono::milliseconds pingRunLimit = PingRun::DefaultRunLimit);
    void retranslate() override;

signals:
    // Next was pressed for a device found: the address as the four edits hold it, joined by ".",
    // for the program to remember.
    void deviceAddressChosen(const QString &address);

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
    void createWidgets();
    void prepareToShow();
    void pingDevice();      // Ping
    void showOptionsPage(); // Next
    void startUpdate();     // Execute
    void showPage(bool pageTwo);
    void showMissingMakerFiles();
    // The key filter of the four address edits; true when the
    // key is swallowed.
    bool filterAddressKey(QLineEdit *edit, QKeyEvent *event);
    void showPingResult(Msg::Id catalogIndex, const QColor &colour);
    // The address as the four edits hold it, joined by ".".
    QString addressText() const;
    UpdateOptions options() const;

    EventLoopClock m_clock;
    std::chrono::milliseconds m_pingRunLimit;
    bool m_pingRunning = false;
    // The last ping run found the device; Next requires it.
    bool m_deviceFound = false;
    bool m_pageTwo = false;
};
