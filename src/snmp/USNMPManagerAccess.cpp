/*
 * Edits a table of SNMP access rules in a grid: the dialog owns a GridTable, a GridTableModel
 * shows it in the GridView, and a combo-box delegate does the in-place edits. FormShow resets the
 * table and fills it from the ParGen byte counts and the manager document, and exec opens the
 * dialog only when that worked. Cell edits set m_changed, and every model change rebuilds a
 * separate byte map window. Each row button first commits an open editor, then changes m_table
 * through the grid routines and tells the model which rows to refresh. OK checks the rules, asks
 * about rows a save would drop, and writes the document.
 */
#include "snmp/USNMPManagerAccess.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "bytemap/ByteMapWindow.h"
#include "bytemap/MappedRule.h"
#include "common/Errors.h"
#include "lang/Msg.h"
#include "params/ParGenDocument.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "probe/RuleProbeCommand.h"
#include "snmp/ComboBoxDelegate.h"
#include "snmp/GridRows.h"
#include "snmp/GridTableModel.h"
#include "snmp/GridView.h"
#include "snmp/GridViewRoutines.h"
#include "snmp/SnmpByteCounts.h"
#include "snmp/SnmpColumns.h"
#include "snmp/SnmpManagerDocument.h"
#include "snmp/SnmpTableCheck.h"

#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

namespace {
// Initial client size in pixels; FormCreate takes the width of the hidden OnCommand column off the
// width.
constexpr int ClientWidth = 1190;
constexpr int ClientHeight = 337;
// Height of each grid row and of the header row.
constexpr int RowHeight = 22;
// Top offset of each button inside the button panel.
constexpr int ButtonTop = 6;
} // namespace

// m_table is built in the initializer list, so it already exists when FormCreate hands it to the
// model, the byte map refresh and the probe command.
TFSNMPManagerAccess::TFSNMPManagerAccess(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent), m_table(SnmpColumns::createTable())
{
    FormCreate();
}

void TFSNMPManagerAccess::FormCreate()
{
    using namespace SnmpColumns;
    setSizeGripEnabled(true);

    // View, model and delegate all take the dialog as parent, so Qt deletes them with it.
    ACG_SNMP = new GridView(this);
    m_model = new GridTableModel(m_table, this);
    m_delegate = new ComboBoxDelegate(this);
    ACG_SNMP->setModel(m_model);
    ACG_SNMP->setItemDelegate(m_delegate);
    ACG_SNMP->setShowGrid(true);
    ACG_SNMP->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ACG_SNMP->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing on a selected cell start an edit without a double-click first.
    ACG_SNMP->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ACG_SNMP->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ACG_SNMP->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row numbers are column 0, so the view's own row header is not needed.
    ACG_SNMP->verticalHeader()->hide();
    // Fixed mode with RowHeight keeps every row at 22 pixels, although the header itself is
    // hidden.
    ACG_SNMP->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ACG_SNMP->verticalHeader()->setDefaultSectionSize(RowHeight);
    ACG_SNMP->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ACG_SNMP->horizontalHeader()->setFixedHeight(RowHeight);
    ACG_SNMP->horizontalHeader()->setHighlightSections(false);
    // Widths come from SnmpColumns; Interactive mode still lets the user drag them.
    for (int column = 0; column < Count; ++column)
        ACG_SNMP->setColumnWidth(column, columnWidth(column));
    // The view offers each key to this handler while no edit is open; Grid_Enter_Jump decides with
    // the settings whether the key is consumed.
    ACG_SNMP->keyPressHandler = [this](int key) { return ACG_SNMPKeyPress(key); };
    // Set by any data change; FormShow clears it after its own reload, so loading the document
    // does not count as an edit.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { m_changed = true; });
    // An Enter pressed in a combo editor is taken by the editor before the view sees it, so the
    // delegate's signal sends it into the same Enter handling.
    connect(m_delegate, &ComboBoxDelegate::editorEnterPressed, this, [this] { ACG_SNMPKeyPress(Qt::Key_Return); });
    // tableRow turns the view index into the table row; the column is passed on unchanged.
    connect(ACG_SNMP, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        ACG_SNMPDblClickCell(GridTableModel::tableRow(index), index.column());
    });
    // A double-click on a header section is passed on as row 0, the row the hints treat as the
    // header.
    connect(ACG_SNMP->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) { ACG_SNMPDblClickCell(0, column); });
    // The view fits a column on a double-click of its header border by itself, whatever
    // Double_Click_Auto_Size says; that double-click goes the way of any other on the header row.
    disconnect(ACG_SNMP->horizontalHeader(), SIGNAL(sectionHandleDoubleClicked(int)), ACG_SNMP,
               SLOT(resizeColumnToContents(int)));
    connect(ACG_SNMP->horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { ACG_SNMPDblClickCell(0, column); });

    // Buttons start at x 16 and sit 118 pixels apart, each 110 wide, which leaves an 8-pixel gap;
    // the name picks ":/icons/<name>.svg".
    Btn_OK = createButton(16, QStringLiteral("ok"));
    Btn_Cancel = createButton(134, QStringLiteral("cancel"));
    Btn_DelRow = createButton(252, QStringLiteral("delete_row"));
    Btn_InsRow = createButton(370, QStringLiteral("insert_row"));
    Btn_CopyRow = createButton(488, QStringLiteral("copy_row"));
    Btn_PasteRow = createButton(606, QStringLiteral("paste_row"));
    connect(Btn_OK, &QToolButton::clicked, this, &TFSNMPManagerAccess::Btn_OKClick);
    // Cancel rejects at once; only the Escape key asks about unsaved changes.
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(Btn_DelRow, &QToolButton::clicked, this, &TFSNMPManagerAccess::Btn_DelRowClick);
    connect(Btn_InsRow, &QToolButton::clicked, this, &TFSNMPManagerAccess::Btn_InsRowClick);
    connect(Btn_CopyRow, &QToolButton::clicked, this, &TFSNMPManagerAccess::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QToolButton::clicked, this, &TFSNMPManagerAccess::Btn_PasteRowClick);

    // Set_Lang calls m_byteMap->retranslate and m_probeCommand->setLanguage, so both must be built
    // before it runs.
    createByteMap();
    m_probeCommand = new RuleProbeCommand(m_state, m_services, m_table, *ACG_SNMP, *P_Title, *this);

    // The width leaves out the OnCommand column, which FormShow hides.
    resize(ClientWidth - ACG_SNMP->columnWidth(OnCommand), ClientHeight);
    Set_Lang();
}

// The byte map stays outside the editor's own layout: a button and the count of faults at the
// right of the title panel, the map in a window of its own.
void TFSNMPManagerAccess::createByteMap()
{
    m_byteMap = new ByteMapWindow(m_state.catalog, this);
    // resizeEvent places the button 16 pixels from the right edge of the title panel.
    m_byteMapButton = new PictureButton(P_Title, 0, 8, 110, 28);
    m_byteMapButton->setPicture(QStringLiteral("info"));
    m_byteMapSummary = new QLabel(P_Title);
    // Plain text, so a summary is never read as rich text.
    m_byteMapSummary->setTextFormat(Qt::PlainText);
    m_byteMapSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_byteMapButton, &QToolButton::clicked, this, &TFSNMPManagerAccess::showByteMap);
    // F9 works anywhere in the dialog and does what the map button does.
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this,
            &TFSNMPManagerAccess::showByteMap);
    connect(m_byteMap, &ByteMapWindow::summaryChanged, m_byteMapSummary, &QLabel::setText);
    // Picking rows in the map selects them in the grid.
    connect(m_byteMap, &ByteMapWindow::rowsChosen, this, &TFSNMPManagerAccess::selectRows);
    // Each change rebuilds the rules from the whole table, whichever rows the signal names, and
    // passes the counts from the last FormShow.
    const auto follow = [this] { m_byteMap->refresh(MappedRules::fromTable(m_table), byteCounts()); };
    connect(m_model, &QAbstractItemModel::dataChanged, this, follow);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(m_model, &QAbstractItemModel::modelReset, this, follow);
}

void TFSNMPManagerAccess::showByteMap()
{
    // show alone would leave an already open map behind other windows; raise brings it to the
    // front.
    m_byteMap->show();
    m_byteMap->raise();
    // The map follows the typing, so the typing stays in the grid.
    activateWindow();
}

// Selects every listed row across all columns and makes the first one current in its Position
// cell; an empty list leaves the selection as it was.
void TFSNMPManagerAccess::selectRows(const QVector<int> &rows)
{
    if (rows.isEmpty())
        return;
    QItemSelection selection;
    for (const int row : rows)
        selection.select(m_model->indexOf(row, 0), m_model->indexOf(row, m_model->columnCount() - 1));
    // Setting the current index can change the selection by itself, so the full selection is set
    // after it with ClearAndSelect.
    ACG_SNMP->setCurrentIndex(m_model->indexOf(rows.front(), SnmpColumns::Position));
    ACG_SNMP->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    ACG_SNMP->scrollTo(m_model->indexOf(rows.front(), SnmpColumns::Position));
    // The request comes from the map window, so focus has to be brought back to the dialog and the
    // grid.
    activateWindow();
    ACG_SNMP->setFocus();
}

PictureButton *TFSNMPManagerAccess::createButton(int left, const QString &icon)
{
    auto *button = new PictureButton(P_Button, left, ButtonTop, 110, 28);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    return button;
}

// Takes each caption from the catalog by entry number; it rebuilds the headers and hints as well,
// so it runs after the model exists and again on each change of language.
void TFSNMPManagerAccess::Set_Lang()
{
    setWindowTitle(text(185));
    Look::setLabelText(L_SW_Desc, text(186));
    Btn_OK->setText(text(187));
    Btn_OK->setHint(text(233));
    Btn_Cancel->setText(text(188));
    Btn_Cancel->setHint(text(234));
    Btn_DelRow->setText(text(189));
    Btn_DelRow->setHint(text(235));
    Btn_InsRow->setText(text(190));
    Btn_InsRow->setHint(text(236));
    Btn_CopyRow->setText(text(191));
    Btn_CopyRow->setHint(text(237));
    Btn_PasteRow->setText(text(192));
    Btn_PasteRow->setHint(text(238));
    m_byteMapButton->setText(text(Msg::ByteMapButton));
    m_byteMapButton->setHint(text(Msg::ByteMapButtonHint));
    m_byteMap->retranslate();
    m_probeCommand->setLanguage();

    QStringList headers;
    for (int column = 0; column < SnmpColumns::Count; ++column)
        headers.append(text(SnmpColumns::headerEntry(column)));
    m_model->setHeaders(headers);
    // Hints are stored in visible-column order, one per hint entry; ACG_SNMPGridHint maps them to
    // columns.
    Hint_SNMP.clear();
    for (const int entry : SnmpColumns::hintEntries())
        Hint_SNMP.append(text(entry));
    refreshHeaderHints();
}

// Only header cells (row 0) of visible columns from 1 on have a hint. The index counts the visible
// columns from 1 up to this one: with column 3 hidden, column 4 counts columns 1 and 2 and takes
// Hint_SNMP[2].
QString TFSNMPManagerAccess::ACG_SNMPGridHint(int row, int column) const
{
    if (row != 0 || column < 1 || column >= SnmpColumns::Count || ACG_SNMP->isColumnHidden(column))
        return {};
    int visibleIndex = 0;
    for (int c = 1; c < column; ++c) {
        if (!ACG_SNMP->isColumnHidden(c))
            ++visibleIndex;
    }
    // value gives an empty string when there are fewer hints than visible columns.
    return Hint_SNMP.value(visibleIndex);
}

// Hints follow the visible columns, so they are laid out again whenever a column hides.
void TFSNMPManagerAccess::refreshHeaderHints()
{
    // Column 0 always gets an empty hint, since ACG_SNMPGridHint starts at column 1.
    QStringList hints;
    for (int column = 0; column < SnmpColumns::Count; ++column)
        hints.append(ACG_SNMPGridHint(0, column));
    m_model->setHeaderHints(hints);
}

int TFSNMPManagerAccess::exec()
{
    // Loading comes first; a failed load returns Rejected and the dialog is never shown.
    if (!FormShow())
        return QDialog::Rejected;
    // screen() can be null, and then the dialog keeps its position.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

bool TFSNMPManagerAccess::FormShow()
{
    using namespace SnmpColumns;
    // Resetting first means no rows from an earlier opening survive, even when a read fails.
    SnmpColumns::resetRows(m_table);
    // Hidden before refreshHeaderHints, because the hints shift with each hidden column.
    ACG_SNMP->setColumnHidden(OnCommand, true);
    refreshHeaderHints();

    bool loaded = true;
    try {
        SnmpByteCounts counts;
        // Without a ParGen file the counts keep the defaults of SnmpByteCounts.
        if (QFile::exists(m_state.ParGenPath))
            counts = SnmpByteCounts::fromParGen(ParGenDocument::read(m_state.ParGenPath));
        app_NB_IN = counts.app_NB_IN;
        app_NB_OUT = counts.app_NB_OUT;
        m_table.setChoices(Position, counts.positionChoices());
        SnmpManagerDocument::loadInto(SnmpManagerDocument::read(m_state.SnmpManagerPath), m_table);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        loaded = false;
    }
    // The view refreshes rows 1 to the end even after a failure, so it shows whatever the table
    // now holds.
    tableChanged(1, m_table.rowCount() - 1);
    if (!loaded)
        return false;

    // Do_Copy_SNMP only records a Copy made during this opening; m_state.RowClipboard itself is
    // kept.
    Do_Copy_SNMP = false;
    m_changed = false;
    // With no current cell, the grid starts on row 1 in the Enable column.
    if (!ACG_SNMP->currentIndex().isValid())
        ACG_SNMP->setCurrentIndex(m_model->indexOf(1, Enable));
    if (ACG_SNMP->isEnabled())
        ACG_SNMP->setFocus();
    return true;
}

void TFSNMPManagerAccess::resizeEvent(QResizeEvent *event)
{
    TitledDialog::resizeEvent(event);
    // The grid fills the space between the title panel and the button panel.
    ACG_SNMP->setGeometry(0, P_Title->height(), width(), height() - P_Title->height() - P_Button->height());
    m_byteMapButton->move(width() - m_byteMapButton->width() - 16, 8);
    // The probe button sits 8 pixels left of the map button, but only once the probe command
    // exists.
    if (m_probeCommand)
        m_probeCommand->button()->move(m_byteMapButton->x() - m_probeCommand->button()->width() - 8, 8);
    // The summary is 400 pixels wide, below the buttons, ending 16 pixels from the right edge.
    m_byteMapSummary->setGeometry(width() - 416, 40, 400, 22);
}

void TFSNMPManagerAccess::keyPressEvent(QKeyEvent *event)
{
    // An Escape that an open cell editor did not take would close the dialog and lose every rule
    // typed since the opening; it asks first, as the parameters editor does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With no changes Escape closes at once; with changes it closes only on a yes. Either way
        // the key is consumed.
        if (!m_changed || m_services.prompts.question(text(Msg::ExitWithoutSaving)))
            reject();
        return;
    }
    // Other keys, and Escape with modifiers, go to the base dialog.
    TitledDialog::keyPressEvent(event);
}

SnmpByteCounts TFSNMPManagerAccess::byteCounts() const
{
    // Counts from the last FormShow, as used by the checks and the byte map.
    SnmpByteCounts counts;
    counts.app_NB_IN = app_NB_IN;
    counts.app_NB_OUT = app_NB_OUT;
    return counts;
}

void TFSNMPManagerAccess::tableChanged(int firstRow, int lastRow)
{
    m_model->rowsChanged(firstRow, lastRow);
}

int TFSNMPManagerAccess::currentRow() const
{
    const QModelIndex current = ACG_SNMP->currentIndex();
    // Without a current cell, the row buttons act on row 1.
    return current.isValid() ? GridTableModel::tableRow(current) : 1;
}

void TFSNMPManagerAccess::Btn_OKClick()
{
    // The open edit is committed first so the check sees it; any failure message stops the save
    // and keeps the dialog open.
    ACG_SNMP->commitAndCloseEditor();
    if (const std::optional<QString> failure = Controllo_dati(m_table, byteCounts(), m_state.catalog)) {
        m_services.prompts.error(*failure);
        return;
    }
    // A save keeps only the rows down to the first one without an IP address; rows below it
    // that hold data would vanish without a word.
    if (const int dropped = SnmpManagerDocument::firstDroppedRow(m_table)) {
        // The first row not saved: with savedRowCount 5, gap is 6, and dropped names the first row
        // below it that would be lost.
        const int gap = SnmpManagerDocument::savedRowCount(m_table) + 1;
        // Both numbers in one call, so a translation holding "%3" or more stays as written.
        const QString question = text(Msg::RowsBelowNotSaved).arg(QString::number(gap), QString::number(dropped));
        if (!m_services.prompts.question(question))
            return;
    }
    // A failed save keeps the dialog open with all edits still in the grid.
    try {
        SnmpManagerDocument::save(m_table, m_state.SnmpManagerPath);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    accept();
}

void TFSNMPManagerAccess::Btn_DelRowClick()
{
    ACG_SNMP->commitAndCloseEditor();
    const int row = currentRow();
    // The row number is appended to the catalog question.
    if (!m_services.prompts.question(text(232) + QString::number(row))) // "Are you sure to delete the Row number "
        return;
    Grid_Delete_Row(row, m_table);
    // The rows below the deleted one shift up, so every row from it to the end is refreshed.
    tableChanged(row, m_table.rowCount() - 1);
}

void TFSNMPManagerAccess::Btn_InsRowClick()
{
    ACG_SNMP->commitAndCloseEditor();
    const int row = currentRow();
    // The rows below shift down, so the refresh runs from the inserted row to the end.
    Grid_Insert_Row(row, m_table);
    tableChanged(row, m_table.rowCount() - 1);
}

void TFSNMPManagerAccess::Btn_CopyRowClick()
{
    ACG_SNMP->commitAndCloseEditor();
    // The clipboard lives in m_state, so it outlasts this opening.
    Grid_Copy_Row(m_table, currentRow(), m_state.RowClipboard);
    Do_Copy_SNMP = true;
}

void TFSNMPManagerAccess::Btn_PasteRowClick()
{
    ACG_SNMP->commitAndCloseEditor();
    const int row = currentRow();
    Grid_Paste_Row(m_table, row, Do_Copy_SNMP, m_state.RowClipboard, m_services.prompts, m_state.catalog);
    // Paste changes only the current row, so only that row is refreshed.
    tableChanged(row, row);
}

bool TFSNMPManagerAccess::ACG_SNMPKeyPress(int key)
{
    // Returns true when Grid_Enter_Jump consumed the key, so the view skips its own handling.
    return Grid_Enter_Jump(*ACG_SNMP, m_state.settings, key);
}

void TFSNMPManagerAccess::ACG_SNMPDblClickCell(int row, int column)
{
    // Cells and header both end here, the header as row 0; Grid_Auto_Size uses the settings.
    Grid_Auto_Size(*ACG_SNMP, m_state.settings, row, column);
}
