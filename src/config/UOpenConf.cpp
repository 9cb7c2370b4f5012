#include "config/UOpenConf.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "config/ConfigurationStore.h"

#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {
constexpr int ListLeft = 16;
constexpr int ListTop = 94;
constexpr int Margin = 16;
constexpr int ButtonWidth = 110;
constexpr int ButtonHeight = 28;
constexpr int ButtonTop = 6;
constexpr int ButtonGap = 8;
constexpr int ButtonRightMargin = 18;
constexpr int ButtonPanelHeight = 40;
} // namespace

TFOpenConf::TFOpenConf(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    Label1 = new QLabel(this);
    Label1->move(16, 70);
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and keyboard selection alike.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);

    Btn_OK = new PictureButton(P_Button, 0, ButtonTop, ButtonWidth, ButtonHeight);
    Btn_OK->setPicture(QStringLiteral("ok"));
    connect(Btn_OK, &QToolButton::clicked, this, &QDialog::accept);
    Btn_Cancel = new PictureButton(P_Button, 0, ButtonTop, ButtonWidth, ButtonHeight);
    Btn_Cancel->setPicture(QStringLiteral("cancel"));
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TFOpenConf::FormCreate()
{
    Look::setLabelText(L_SW_Code, Product::Code);
    setMinimumSize(2 * ButtonWidth + ButtonGap + ButtonRightMargin + Margin, ListTop + 60 + ButtonPanelHeight);
    resize(ClientWidth, ClientHeight);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(text(33));                // "Open Configuration"
    Look::setLabelText(L_SW_Desc, text(34)); // "Open an Existing Configuration"
    Look::setLabelText(Label1, text(35));    // "List of Avaliable Configurations"
    Btn_OK->setText(text(36));               // "OK"
    Btn_Cancel->setText(text(37));           // "Cancel"
    ListBox1->setToolTip(text(91));          // "Select from this list the configuration to open"
}

void TFOpenConf::resizeEvent(QResizeEvent *event)
{
    TitledDialog::resizeEvent(event);
    ListBox1->setGeometry(ListLeft, ListTop, width() - ListLeft - Margin,
                          height() - ButtonPanelHeight - Margin / 2 - ListTop);
    const int cancelLeft = width() - ButtonRightMargin - ButtonWidth;
    Btn_Cancel->move(cancelLeft, ButtonTop);
    Btn_OK->move(cancelLeft - ButtonGap - ButtonWidth, ButtonTop);
}

void TFOpenConf::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFOpenConf::FormShow()
{
    Load_Existing_Configuration();
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(SL);
    }
    Name_Conf.clear();

    const QString openName =
        ConfigurationStore::nameOfFolder(m_state.ProjectsFolder, m_state.ActiveConfigurationFolder);
    int row = Search_Open_Conf(openName);
    if (row < 0 && !SL.isEmpty())
        row = 0;
    if (row >= 0) {
        ListBox1->setCurrentRow(row);
        Name_Conf = ListBox1->item(row)->text();
    }
}

void TFOpenConf::Load_Existing_Configuration()
{
    SL = ConfigurationStore::list(m_state.ProjectsFolder);
}

int TFOpenConf::Search_Open_Conf(const QString &name) const
{
    return ConfigurationStore::indexOf(SL, name);
}

void TFOpenConf::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row >= 0)
        Name_Conf = ListBox1->item(row)->text();
}
