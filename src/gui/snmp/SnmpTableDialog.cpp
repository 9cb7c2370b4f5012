/*
 * Runs the SNMP rule editor: a GridView shows the GridTable through a GridTableModel, with a
 * ComboBoxDelegate for cell editing, row buttons with matching menu actions, a byte map window and
 * a rule probe command. Each exec() resets the table, reads the byte counts and the manager
 * document into it, and tells the model every data row changed. The byte map is rebuilt from the
 * whole table on every model change signal. Row commands first commit any open cell editor, then
 * run their table routine inside GridEditActions::record so the step can be undone. OK validates,
 * warns about rows a save would leave out, saves and accepts.
 */
#include "gui/snmp/SnmpTableDialog.h"

#include "core/bytemap/MappedRule.h"
#include "core/common/Errors.h"
#include "core/lang/Msg.h"
#include "core/params/ParGenDocument.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "core/snmp/GridRows.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/SnmpTableCheck.h"
#include "gui/bytemap/ByteMapWindow.h"
#include "gui/probe/RuleProbeCommand.h"
#include "gui/snmp/ComboBoxDelegate.h"
#include "gui/snmp/GridEditActions.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/GridViewRoutines.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

namespace {
// The width with every column shown; the constructor subtracts the width of OnCommand, which each
// showing hides.
constexpr int ClientWidth = 1190;
constexpr int ClientHeight = 337;
// Used both for the fixed height of every data row and for the header row, so both look alike.
constexpr int RowHeight = 22;
constexpr int ButtonTop = 6;
} // namespace

SnmpTableDialog::SnmpTableDialog(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent), m_table(SnmpColumns::createTable())
{
    createWidgets();
}

void SnmpTableDialog::createWidgets()
{
    using namespace SnmpColumns;
    setSizeGripEnabled(true);

    m_grid = new GridView(this);
    m_grid->setObjectName(QStringLiteral("grid"));

    // m_table is built in the constructor's initializer list, so it already exists when the model
    // takes its reference to it.
    m_model = new GridTableModel(m_table, this);
    m_delegate = new ComboBoxDelegate(this);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setShowGrid(true);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed opens an editor on any typed key, which is why GridView answers the shortcuts
    // of its key actions itself, even when disabled, before the view sees the key.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row numbers are column 0, so the view's own row header is not needed.
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setFixedHeight(RowHeight);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // Every one of the Count columns gets its width from SnmpColumns::columnWidth, including
    // column 0 with the row numbers.
    for (int column = 0; column < Count; ++column)
        m_grid->setColumnWidth(column, columnWidth(column));
    // Enter reaches handleGridKey on two paths: from the view while no editor is open, and from
    // the delegate when an open editor reports Enter; the second path ignores the result.
    m_grid->keyPressHandler = [this](int key) { return handleGridKey(key); };
    connect(m_delegate, &ComboBoxDelegate::editorEnterPressed, this, [this] { handleGridKey(Qt::Key_Return); });
    // The view's double-click reports model rows; tableRow adds 1, so model row 0 becomes table
    // row 1, and only the header signals below pass row 0, the one row fitColumnOnDoubleClick acts
    // on.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        handleCellDoubleClick(GridTableModel::tableRow(index), index.column());
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) { handleCellDoubleClick(0, column); });
    // The view fits a column on a double-click of its header border by itself, whatever
    // autoSizeOnDoubleClick says; that double-click goes the way of any other on the header row.
    disconnect(m_grid->horizontalHeader(), SIGNAL(sectionHandleDoubleClicked(int)), m_grid,
               SLOT(resizeColumnToContents(int)));
    // With the view's own fitting disconnected above, a border double-click fits the column only
    // when the setting allows it.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { handleCellDoubleClick(0, column); });

    // The buttons are 110 wide and their left edges step by 118, leaving an 8-pixel gap: 16, 134,
    // 252, 370, 488, 606.
    m_okButton = createButton("okButton", 16, QStringLiteral("ok"));

    m_cancelButton = createButton("cancelButton", 134, QStringLiteral("cancel"));
    m_deleteRowButton = createButton("deleteRowButton", 252, QStringLiteral("delete_row"));
    m_insertRowButton = createButton("insertRowButton", 370, QStringLiteral("insert_row"));
    m_copyRowButton = createButton("copyRowButton", 488, QStringLiteral("copy_row"));
    m_pasteRowButton = createButton("pasteRowButton", 606, QStringLiteral("paste_row"));
    connect(m_okButton, &QToolButton::clicked, this, &SnmpTableDialog::confirm);
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_deleteRowButton, &QToolButton::clicked, this, &SnmpTableDialog::deleteCurrentRow);
    connect(m_insertRowButton, &QToolButton::clicked, this, &SnmpTableDialog::insertRowAtCurrent);
    connect(m_copyRowButton, &QToolButton::clicked, this, &SnmpTableDialog::copyCurrentRow);
    connect(m_pasteRowButton, &QToolButton::clicked, this, &SnmpTableDialog::pasteAtCurrentRow);

    createByteMap();
    // The probe command is created before createEditActions, so its action is already among the
    // grid's actions when those are copied into the edit menu.
    m_probeCommand = new RuleProbeCommand(m_state, m_services, m_table, *m_grid, *m_titleBar, *this);
    createEditActions();

    // OnCommand is hidden at every showing, so its width is taken off the opening width.
    resize(ClientWidth - m_grid->columnWidth(OnCommand), ClientHeight);
    // retranslate sets texts on every button, action, the byte map and the probe command, so it
    // can only run once all of them exist.
    retranslate();
}

// The byte map stays outside the editor's own layout: a button and the count of faults at the
// right of the title panel, the map in a window of its own.
void SnmpTableDialog::createByteMap()
{
    m_byteMap = new ByteMapWindow(m_state.catalog, this);
    m_byteMapButton = new PictureButton(m_titleBar, 0, 8, 110, 28);
    m_byteMapButton->setPicture(QStringLiteral("info"));
    m_byteMapSummary = new QLabel(m_titleBar);
    m_byteMapSummary->setTextFormat(Qt::PlainText);
    m_byteMapSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_byteMapButton, &QToolButton::clicked, this, &SnmpTableDialog::showByteMap);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &SnmpTableDialog::showByteMap);
    connect(m_byteMap, &ByteMapWindow::summaryChanged, m_byteMapSummary, &QLabel::setText);
    connect(m_byteMap, &ByteMapWindow::rowsChosen, this, &SnmpTableDialog::selectRows);
    // Each refresh maps the whole table again, using m_byteCounts as it stands at the moment of
    // the signal, that is, as read at the last opening.
    const auto follow = [this] { m_byteMap->refresh(MappedRules::fromTable(m_table), m_byteCounts); };
    connect(m_model, &QAbstractItemModel::dataChanged, this, follow);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(m_model, &QAbstractItemModel::modelReset, this, follow);
}

void SnmpTableDialog::createEditActions()
{
    m_editing = new GridEditActions(m_table, *m_model, *m_grid, m_services.prompts, m_state.catalog, this);
    // Makes an action owned by the dialog whose trigger runs the given member slot; its text is
    // set later, in retranslate.
    const auto rowAction = [this](const char *name, void (SnmpTableDialog::*slot)()) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_deleteRowAction = rowAction("deleteRowAction", &SnmpTableDialog::deleteCurrentRow);
    m_insertRowAction = rowAction("insertRowAction", &SnmpTableDialog::insertRowAtCurrent);
    m_copyRowAction = rowAction("copyRowAction", &SnmpTableDialog::copyCurrentRow);
    m_pasteRowAction = rowAction("pasteRowAction", &SnmpTableDialog::pasteAtCurrentRow);
    m_editing->addMenuActions({m_deleteRowAction, m_insertRowAction, m_copyRowAction, m_pasteRowAction});
    // The grid's own actions, the rule probe among them, join the menu that replaces theirs.
    m_editing->addMenuActions(m_grid->actions());
}

bool SnmpTableDialog::hasChanges() const
{
    return m_editing->hasChanges();
}

void SnmpTableDialog::showByteMap()
{
    m_byteMap->show();
    m_byteMap->raise();
    // The map follows the typing, so the typing stays in the grid.
    activateWindow();
}

// rows are table rows; indexOf subtracts 1. For rows {3, 7}, model rows 2 and 6 are selected
// across every column, and the current cell goes to table row 3 in the Position column.
void SnmpTableDialog::selectRows(const QVector<int> &rows)
{
    // An empty list leaves the current cell and the selection as they are.
    if (rows.isEmpty())
        return;
    QItemSelection selection;
    for (const int row : rows)
        selection.select(m_model->indexOf(row, 0), m_model->indexOf(row, m_model->columnCount() - 1));
    m_grid->setCurrentIndex(m_model->indexOf(rows.front(), SnmpColumns::Position));
    // Runs after setCurrentIndex, so ClearAndSelect replaces whatever that call selected with
    // exactly the chosen rows.
    m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_grid->scrollTo(m_model->indexOf(rows.front(), SnmpColumns::Position));
    activateWindow();
    m_grid->setFocus();
}

PictureButton *SnmpTableDialog::createButton(const char *name, int left, const QString &icon)
{
    auto *button = new PictureButton(m_buttonBar, left, ButtonTop, 110, 28);
    button->setObjectName(QLatin1String(name));
    // The icon is read from the resource path :/icons/<icon>.svg.
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    return button;
}

void SnmpTableDialog::retranslate()
{
    setWindowTitle(text(Msg::SnmpTableTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::SnmpTableSubtitle));
    m_okButton->setText(text(Msg::SnmpTableOk));
    m_okButton->setHint(text(Msg::SnmpTableOkHint));
    m_cancelButton->setText(text(Msg::SnmpTableCancel));
    m_cancelButton->setHint(text(Msg::SnmpTableCancelHint));
    m_deleteRowButton->setText(text(Msg::DeleteRow));
    m_deleteRowButton->setHint(text(Msg::DeleteRowHint));
    m_insertRowButton->setText(text(Msg::InsertRow));
    m_insertRowButton->setHint(text(Msg::InsertRowHint));
    m_copyRowButton->setText(text(Msg::CopyRow));
    m_copyRowButton->setHint(text(Msg::CopyRowHint));
    m_pasteRowButton->setText(text(Msg::PasteRow));
    m_pasteRowButton->setHint(text(Msg::PasteRowHint));
    m_deleteRowAction->setText(text(Msg::DeleteRow));
    m_insertRowAction->setText(text(Msg::InsertRow));
    m_copyRowAction->setText(text(Msg::CopyRow));
    m_pasteRowAction->setText(text(Msg::PasteRow));
    m_editing->retranslate();
    m_byteMapButton->setText(text(Msg::ByteMapButton));
    m_byteMapButton->setHint(text(Msg::ByteMapButtonHint));
    m_byteMap->retranslate();
    m_probeCommand->setLanguage();

    QStringList headers;
    for (int column = 0; column < SnmpColumns::Count; ++column)
        headers.append(text(SnmpColumns::headerEntry(column)));
    m_model->setHeaders(headers);
    // m_columnHints is ordered by visible data column, not by column number; cellHint maps one
    // onto the other.
    m_columnHints.clear();
    for (const int entry : SnmpColumns::hintEntries())
        m_columnHints.append(text(entry));
    refreshHeaderHints();
}

// Only header cells of visible data columns have a hint. The index is the count of visible columns
// from 1 up to column-1: with column 3 hidden, column 5 counts 1, 2 and 4 and takes hint 3.
// value() gives an empty text past the list's end.
QString SnmpTableDialog::cellHint(int row, int column) const
{
    if (row != 0 || column < 1 || column >= SnmpColumns::Count || m_grid->isColumnHidden(column))
        return {};
    int visibleIndex = 0;
    for (int c = 1; c < column; ++c) {
        if (!m_grid->isColumnHidden(c))
            ++visibleIndex;
    }
    return m_columnHints.value(visibleIndex);
}

// Hints follow the visible columns, so they are laid out again whenever a column hides.
void SnmpTableDialog::refreshHeaderHints()
{
    // One entry per column, so column 0 and hidden columns get empty hints, as setHeaderHints
    // expects.
    QStringList hints;
    for (int column = 0; column < SnmpColumns::Count; ++column)
        hints.append(cellHint(0, column));
    m_model->setHeaderHints(hints);
}

int SnmpTableDialog::exec()
{
    // When a document cannot be read, exec returns Rejected without the dialog ever showing.
    if (!prepareToShow())
        return QDialog::Rejected;
    // Centred on the screen the dialog is on; without a screen the position is left unchanged.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

bool SnmpTableDialog::prepareToShow()
{
    using namespace SnmpColumns;
    // The reset comes first so that a document that fails halfway does not leave rows from the
    // previous opening; OnCommand is then hidden and the hints are laid out again for the visible
    // columns.
    SnmpColumns::resetRows(m_table);
    m_grid->setColumnHidden(OnCommand, true);
    refreshHeaderHints();

    bool loaded = true;
    try {
        SnmpByteCounts counts;
        // Without a ParGen file the counts stay default-constructed and still replace those from
        // the previous opening.
        if (QFile::exists(m_state.parGenPath()))
            counts = SnmpByteCounts::fromParGen(ParGenDocument::read(m_state.parGenPath()));
        m_byteCounts = counts;
        m_table.setChoices(Position, counts.positionChoices());
        SnmpManagerDocument::loadInto(SnmpManagerDocument::read(m_state.snmpManagerPath()), m_table);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        loaded = false;
    }
    // Runs on both the success and the failure path, so the grid shows the table as reset and
    // partly loaded; table row 0 is the header, so the range covers rows 1 to the last.
    tableChanged(1, m_table.rowCount() - 1);
    if (!loaded)
        return false;

    // The row clipboard lives in the program state and outlives the dialog; this flag tells paste
    // whether a row was copied during the current opening.
    m_rowCopied = false;
    // With the history emptied, hasChanges starts false at each opening.
    m_editing->clearHistory();
    m_editing->setCsvFolder(m_state.activeConfigurationFolder());
    // A current cell kept from an earlier opening stays where it was; otherwise the grid starts at
    // table row 1, column Enable.
    if (!m_grid->currentIndex().isValid())
        m_grid->setCurrentIndex(m_model->indexOf(1, Enable));
    if (m_grid->isEnabled())
        m_grid->setFocus();
    return true;
}

void SnmpTableDialog::resizeEvent(QResizeEvent *event)
{
    TitledDialog::resizeEvent(event);
    // The grid fills the space between the title bar and the button bar at any size.
    m_grid->setGeometry(0, m_titleBar->height(), width(), height() - m_titleBar->height() - m_buttonBar->height());
    // The byte map button keeps 16 pixels from the right edge, and the probe button sits 8 pixels
    // to its left.
    m_byteMapButton->move(width() - m_byteMapButton->width() - 16, 8);
    if (m_probeCommand)
        m_probeCommand->button()->move(m_byteMapButton->x() - m_probeCommand->button()->width() - 8, 8);
    // 400 wide starting at width-416, so the summary's right edge also ends 16 pixels from the
    // edge.
    m_byteMapSummary->setGeometry(width() - 416, 40, 400, 22);
}

void SnmpTableDialog::keyPressEvent(QKeyEvent *event)
{
    // An Escape that an open cell editor did not take would close the dialog and lose every rule
    // typed since the opening; it asks first, as the parameters editor does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Without changes, Escape rejects at once. The event is never passed on, so the base class
        // cannot reject a second time after the user declined.
        if (!hasChanges() || m_services.prompts.question(text(Msg::ExitWithoutSaving)))
            reject();
        return;
    }
    TitledDialog::keyPressEvent(event);
}

void SnmpTableDialog::tableChanged(int firstRow, int lastRow)
{
    m_model->rowsChanged(firstRow, lastRow);
}

int SnmpTableDialog::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Without a current cell the row commands act on table row 1.
    return current.isValid() ? GridTableModel::tableRow(current) : 1;
}

void SnmpTableDialog::confirm()
{
    // Commits text still in an open editor, so validation and saving see what the user typed.
    m_grid->commitAndCloseEditor();
    // A present result is the error text, and the dialog stays open.
    if (const std::optional<QString> failure = validate(m_table, m_byteCounts, m_state.catalog)) {
        m_services.prompts.error(*failure);
        return;
    }
    // A save keeps only the rows down to the first one without an IP address; rows below it
    // that hold data would vanish without a word.
    if (const int dropped = SnmpManagerDocument::firstDroppedRow(m_table)) {
        // A nonzero firstDroppedRow means data would be lost; gap is the row right after the saved
        // ones. With rows 1 to 4 saved, the message names row 5 and the dropped row.
        const int gap = SnmpManagerDocument::savedRowCount(m_table) + 1;
        // Both numbers in one call, so a translation holding "%3" or more stays as written.
        const QString question = text(Msg::RowsBelowNotSaved).arg(QString::number(gap), QString::number(dropped));
        if (!m_services.prompts.question(question))
            return;
    }
    try {
        // A failed save shows the error and keeps the dialog open with its edits.
        SnmpManagerDocument::save(m_table, m_state.snmpManagerPath());
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    accept();
}

// The row buttons hand the keyboard back to the grid, so Ctrl+Z and the arrows go on from there.
void SnmpTableDialog::deleteCurrentRow()
{
    m_grid->commitAndCloseEditor();
    const int row = currentRow();
    // The row number is appended directly to the question text.
    if (!m_services.prompts.question(text(Msg::DeleteRowQuestion) + QString::number(row)))
        return;
    // Deleting shifts every row below, so the recorded range runs from this row down to the last
    // table row.
    m_editing->record(row, m_table.rowCount() - 1, [&] { deleteGridRow(row, m_table); });
    m_grid->setFocus();
}

void SnmpTableDialog::insertRowAtCurrent()
{
    m_grid->commitAndCloseEditor();
    const int row = currentRow();
    // Inserting also shifts every row below, hence the same range as for a delete.
    m_editing->record(row, m_table.rowCount() - 1, [&] { insertGridRow(row, m_table); });
    m_grid->setFocus();
}

void SnmpTableDialog::copyCurrentRow()
{
    m_grid->commitAndCloseEditor();
    // Copying leaves the table unchanged, so it is not recorded and cannot be undone.
    copyGridRow(m_table, currentRow(), m_state.rowClipboard);
    m_rowCopied = true;
    m_grid->setFocus();
}

void SnmpTableDialog::pasteAtCurrentRow()
{
    m_grid->commitAndCloseEditor();
    const int row = currentRow();
    // A paste changes only this row, so the record covers just that row.
    m_editing->record(row, row, [&] {
        pasteGridRow(m_table, row, m_rowCopied, m_state.rowClipboard, m_services.prompts, m_state.catalog);
    });
    m_grid->setFocus();
}

bool SnmpTableDialog::handleGridKey(int key)
{
    // The settings are read on every key, so a change in the options applies at once.
    return jumpOnEnter(*m_grid, m_state.settings, key);
}

void SnmpTableDialog::handleCellDoubleClick(int row, int column)
{
    fitColumnOnDoubleClick(*m_grid, m_state.settings, row, column);
}
