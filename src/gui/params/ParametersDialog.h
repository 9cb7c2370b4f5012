#pragma once

#include "gui/widgets/TitledDialog.h"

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
class ParametersDialog : public TitledDialog
{
    Q_OBJECT
public:
    ParametersDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // The opening steps run before the window shows, so a document that cannot be read is
    // reported and the window stays closed (result Rejected).
    int exec() override;

    // Loads the fields, lays out, clears m_changed and puts the focus in the first address byte.
    // False when ParGen.xml could not be read; the error has been shown then.
    bool prepareToShow();
    // Whether a field changed since the last opening.
    bool hasChanges() const { return m_changed; }

    // The twelve byte edits of the SNMP group in the order the dot key walks them.
    std::array<QLineEdit *, 12> dotChain() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onActivated();
    void arrangeGroups();
    void collapseSnmpGroup();
    void expandSnmpGroup();
    void collapseProfibusGroup();
    void expandProfibusGroup();
    void showGroup(QGroupBox *group, bool expanded, QToolButton *collapseButton, QToolButton *expandButton);
    bool validate();
    void confirm();
    void cancel();
    ParGenFields fields() const;
    void showFields(const ParGenFields &fields);

    bool m_changed = false;
    bool m_snmpGroupExpanded = true;
    bool m_profibusGroupExpanded = true;
    QGroupBox *m_snmpGroup = nullptr;
    QLabel *m_managerAddressLabel = nullptr;
    QLineEdit *m_managerAddressEdit1 = nullptr;
    QLineEdit *m_managerAddressEdit2 = nullptr;
    QLineEdit *m_managerAddressEdit3 = nullptr;
    QLineEdit *m_managerAddressEdit4 = nullptr;
    QLabel *m_subnetMaskLabel = nullptr;
    QLineEdit *m_subnetMaskEdit1 = nullptr;
    QLineEdit *m_subnetMaskEdit2 = nullptr;
    QLineEdit *m_subnetMaskEdit3 = nullptr;
    QLineEdit *m_subnetMaskEdit4 = nullptr;
    QCheckBox *m_gatewayCheck = nullptr;
    QLineEdit *m_gatewayEdit1 = nullptr;
    QLineEdit *m_gatewayEdit2 = nullptr;
    QLineEdit *m_gatewayEdit3 = nullptr;
    QLineEdit *m_gatewayEdit4 = nullptr;
    QLabel *m_stationNameLabel = nullptr;
    QLineEdit *m_stationNameEdit = nullptr;
    QToolButton *m_snmpCollapseButton = nullptr;
    QToolButton *m_snmpExpandButton = nullptr;
    QGroupBox *m_profibusGroup = nullptr;
    QLabel *m_deviceIdLabel = nullptr;
    QLineEdit *m_deviceIdEdit = nullptr;
    QLabel *m_baudRateLabel = nullptr;
    QComboBox *m_baudRateCombo = nullptr;
    QLabel *m_inputBytesLabel = nullptr;
    QLineEdit *m_inputBytesEdit = nullptr;
    QLabel *m_outputBytesLabel = nullptr;
    QLineEdit *m_outputBytesEdit = nullptr;
    QToolButton *m_profibusCollapseButton = nullptr;
    QToolButton *m_profibusExpandButton = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;

    void warnOfRulesPastTheEnd();
    void createWidgets();
    void createSnmpGroup();
    void createProfibusGroup();
    void createCollapseButtons();
    void markChanged();
    bool filterKey(QLineEdit *edit, const QString &typed);
    void centreOnScreen();
};
