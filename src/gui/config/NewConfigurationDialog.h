#pragma once

#include "gui/widgets/TitledDialog.h"

class PictureButton;
class QLabel;
class QLineEdit;

// Creates a configuration folder and makes it the open configuration.
class NewConfigurationDialog : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 331;
    static constexpr int ClientHeight = 162;

    NewConfigurationDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // Checks the name (Msg::NameEmpty, NameAlreadyExists, NameCannotBeCreated in that order, the dialog staying open
    // with the text kept), creates the folder with its "bin", opens it and closes with OK.
    void confirm();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_captionLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;

    void createWidgets();
    void prepareToShow();
};
