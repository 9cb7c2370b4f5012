#pragma once

#include "app/TitledDialog.h"

#include <array>

class PictureButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
struct ParGenFields;

// The communication parameters of the open configuration: the SNMP manager's address settings
// and the PROFIBUS slave settings, loaded from ParGen.xml at every opening and written back on OK.
class TFParGen : public TitledDialog
{
    Q_OBJECT
public:
    TFParGen(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    // The opening steps run before the window shows, so a document that cannot be read is
    // reported and the window stays closed (result Rejected).
    int exec() override;

    // Loads the fields, lays out, clears Is_Change and puts the focus in the first address byte.
    // False when ParGen.xml could not be read; the error has been shown then.
    bool FormShow();
    void FormActivate();
    void Move_GroupBoxs();
    void Btn_GB_Collapse(QObject *sender);
    void Btn_GB_Expande(QObject *sender);
    bool Controllo_Dati();
    void Btn_OKClick();
    void Btn_CancelClick();

    ParGenFields fields() const;
    void showFields(const ParGenFields &fields);

    bool Is_Change = false;
    bool GB_SNMP_Manager_Visible = true;
    bool GB_PROFIBUS_Slave_Visible = true;

    QGroupBox *GB_SNMP_Manager = nullptr;
    QLabel *L_SNMP_Manager_IP_Add = nullptr;
    QLineEdit *E_IP1_SNMP_Manager = nullptr;
    QLineEdit *E_IP2_SNMP_Manager = nullptr;
    QLineEdit *E_IP3_SNMP_Manager = nullptr;
    QLineEdit *E_IP4_SNMP_Manager = nullptr;
    QLabel *L_SNMP_Manager_SM_Add = nullptr;
    QLineEdit *E_SM1_SNMP_Manager = nullptr;
    QLineEdit *E_SM2_SNMP_Manager = nullptr;
    QLineEdit *E_SM3_SNMP_Manager = nullptr;
    QLineEdit *E_SM4_SNMP_Manager = nullptr;
    QCheckBox *CB_SNMP_Manager_En_GAT = nullptr;
    QLineEdit *E_GAT1_SNMP_Manager = nullptr;
    QLineEdit *E_GAT2_SNMP_Manager = nullptr;
    QLineEdit *E_GAT3_SNMP_Manager = nullptr;
    QLineEdit *E_GAT4_SNMP_Manager = nullptr;
    QLabel *L_SNMP_Manager_Name_Station = nullptr;
    QLineEdit *E_SNMP_Manager_Name_Station = nullptr;
    QToolButton *Btn_SNMP_Manager_Collapse = nullptr;
    QToolButton *Btn_SNMP_Manager_Expande = nullptr;

    QGroupBox *GB_PROFIBUS_Slave = nullptr;
    QLabel *L_PROFIBUS_Slave_ID_Dev = nullptr;
    QLineEdit *E_ID_DEV_PROFI_Slave = nullptr;
    QLabel *L_PROFIBUS_Slave_Buad = nullptr;
    QComboBox *CB_Baud_PROFI_Slave = nullptr;
    QLabel *L_PROFIBUS_Slave_NByteIN = nullptr;
    QLineEdit *E_B_IN_PROFI_Slave = nullptr;
    QLabel *L_PROFIBUS_Slave_NByteOUT = nullptr;
    QLineEdit *E_B_OUT_PROFI_Slave = nullptr;
    QToolButton *Btn_PROFIBUS_Slave_Collapse = nullptr;
    QToolButton *Btn_PROFIBUS_Slave_Expande = nullptr;

    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;

    // The twelve byte edits of the SNMP group in the order the dot key walks them.
    std::array<QLineEdit *, 12> dotChain() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void warnOfRulesPastTheEnd();
    void FormCreate();
    void createSnmpGroup();
    void createProfibusGroup();
    void Collapse_Expand_Creation();
    void On_Change();
    bool KeyPress(QLineEdit *edit, const QString &typed);
    void centreOnScreen();
};
