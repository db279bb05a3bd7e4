/*
 * Builds the connection editor window by hand and passes data between its widgets and a
 * TAddConnectionEditor, which holds the rules and the catalogue. Most commands take the same path:
 * readFields copies the widgets into the editor, the editor checks and acts, and
 * ShowCurrentConnection paints the result back. When the editor refuses, its message is shown, the
 * widgets keep what was typed and the focus goes to the control named in the result. The picture
 * name is the exception, as it lives in the editor alone and readFields never touches it.
 */
#include "programs/tiedown/TieDownAddConnectionDlg.h"

#include "programs/tiedown/TiedownConstants.h"

#include "core/controls/newkelvrawerr.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace TieDownAddConnectionRules;

namespace TieDownAddConnectionDlg {

namespace {

// The object name lets a button be found from outside with findChild, so renaming one breaks such
// lookups even though the code still compiles.
QPushButton* button(const QString& Text, const char* Name, QWidget* Parent)
{
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

} // namespace

TAddConnectionDlg::TAddConnectionDlg(const QString& SystemPath, QWidget* Parent)
    : QDialog(Parent), m_editor(std::make_unique<TAddConnectionEditor>(SystemPath))
{
    setObjectName(QStringLiteral("AddConnectionDlg"));
    setWindowTitle(QStringLiteral("Add/Edit Connection"));
    resize(900, 447);
    // The default chooser opens in the given folder with the current picture's name filled in. It
    // is a replaceable member, so the click handler below asks for it at the moment of the click.
    PictureChooser = [this](const QString& Folder, const QString& Name) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Select Picture"), QDir(Folder).filePath(Name),
                                            QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg);;All files (*)"));
    };

    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Current Connection Group"), this);
    auto* gl = new QVBoxLayout(group);
    m_location = new QComboBox(group);
    m_location->setObjectName(QStringLiteral("TiedownLocationSelect"));
    // The order of the names matters: the combo box index is passed to the editor as the location
    // number without any translation.
    for (const QString& name : TiedownConstants::TieDownLocationNames)
        m_location->addItem(name);
    gl->addWidget(m_location);
    left->addWidget(group);

    auto* browse = new QHBoxLayout;
    m_last = button(QStringLiteral("<"), "LastBtn", this);
    m_next = button(QStringLiteral(">"), "NextBtn", this);
    auto* add = button(QStringLiteral("Add Connection "), "AddBtn", this);
    auto* remove = button(QStringLiteral("Delete Current"), "DeleteCurrentBtn", this);
    browse->addWidget(m_last);
    browse->addWidget(m_next);
    browse->addWidget(add);
    browse->addWidget(remove);
    left->addLayout(browse);

    auto* fields = new QGridLayout;
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("DetailNumberEdit"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TiedownNameEdit"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("TieDownNotesEdit"));
    m_notes->setMaximumHeight(60);
    fields->addWidget(new QLabel(QStringLiteral("Detail Number"), this), 0, 0);
    fields->addWidget(m_code, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("TieDown Name"), this), 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Tiedown notes"), this), 2, 0);
    fields->addWidget(m_notes, 2, 1);
    left->addLayout(fields);

    auto* table = new QGroupBox(QStringLiteral("Capacity Table"), this);
    auto* tl = new QVBoxLayout(table);
    // The grid starts with no rows; ShowCurrentConnection sets the row count from the editor's
    // Rows.
    m_grid = new QTableWidget(0, GridColumns, table);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels(GridHeadings);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setColumnWidth(0, 165);
    for (int c = 1; c < GridColumns; ++c)
        m_grid->setColumnWidth(c, 40);
    tl->addWidget(m_grid);
    auto* addRow = button(QStringLiteral("AddRow"), "AddRow", table);
    tl->addWidget(addRow, 0, Qt::AlignLeft);
    left->addWidget(table, 1);

    auto* exits = new QHBoxLayout;
    auto* ok = button(QStringLiteral("Save and Exit"), "OkBtn", this);
    auto* cancel = button(QStringLiteral("Exit without Saving"), "BitBtn2", this);
    exits->addWidget(ok);
    exits->addWidget(cancel);
    left->addLayout(exits);
    main->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setFixedSize(463, 387);
    m_image->setScaledContents(true);
    m_image->setAutoFillBackground(true);
    m_selectPicture = button(QStringLiteral("Select Picture"), "SelectPictureBtn", this);
    right->addWidget(m_image);
    right->addWidget(m_selectPicture, 0, Qt::AlignLeft);
    main->addLayout(right);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
    // code can set the combo box itself without starting another change of location.
    connect(m_location, &QComboBox::activated, this, [this](int Index) { locationChanged(Index); });
    // Shared by both browse buttons, which capture it by value because this local is gone once the
    // constructor returns. On a refusal nothing is repainted, so the user can correct the entry in
    // place.
    const auto move = [this](bool Next) {
        readFields();
        const TStoreResult r = Next ? m_editor->Next() : m_editor->Previous();
        if (!r.Ok) {
            newkelvrawerr::KELVRAShowMessage(r.Message);
            focusOn(r.Focus);
            return;
        }
        ShowCurrentConnection();
    };
    connect(m_last, &QPushButton::clicked, this, [move] { move(false); });
    connect(m_next, &QPushButton::clicked, this, [move] { move(true); });
    // The read matters here although AddConnection stores nothing: a new connection has no rows,
    // so the first grid row just read is carried over to it.
    connect(add, &QPushButton::clicked, this, [this] {
        readFields();
        m_editor->AddConnection();
        ShowCurrentConnection();
    });
    // A false answer means that the user declined or that no connection was shown; the widgets
    // then stay as they are.
    connect(remove, &QPushButton::clicked, this, [this] {
        readFields();
        if (m_editor->DeleteCurrent())
            ShowCurrentConnection();
    });
    // The row is added on both sides, which keeps the grid and the editor's Rows equally long
    // without a full repaint. The new grid cells have no items yet, which readFields allows for.
    connect(addRow, &QPushButton::clicked, this, [this] {
        readFields();
        m_editor->AddRow();
        m_grid->setRowCount(m_grid->rowCount() + 1);
    });
    connect(m_selectPicture, &QPushButton::clicked, this, [this] {
        const QString folder = QDir(m_editor->systemPath()).filePath(TiedownConstants::TieDownPicturesFolder);
        // Calling an empty std::function would throw, so a missing chooser is treated like a
        // cancelled choice.
        const QString chosen = PictureChooser ? PictureChooser(folder, m_editor->EditPicture) : QString();
        if (chosen.isEmpty())
            return;
        m_editor->SelectPicture(chosen);
        showPicture();
    });
    // The window closes only when both the store and the write succeed. After a failed write the
    // focus is None, so it stays where it was.
    connect(ok, &QPushButton::clicked, this, [this] {
        readFields();
        const TStoreResult r = m_editor->SaveAndExit();
        if (!r.Ok) {
            newkelvrawerr::KELVRAShowMessage(r.Message);
            focusOn(r.Focus);
            return;
        }
        QDialog::accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    // This must follow the creation of the widgets, because showing a connection writes to nearly
    // all of them and also sets the browse buttons.
    m_editor->Showing(0);
    ShowCurrentConnection();
}

TAddConnectionDlg::~TAddConnectionDlg() = default;

void TAddConnectionDlg::reject()
{
    // the close box and Escape write nothing
    QDialog::reject();
}

// Replaces the editor's text fields and Rows with what the widgets hold now. It must run before
// any editor command that checks or stores, since the editor never looks at the widgets.
void TAddConnectionDlg::readFields()
{
    TAddConnectionEditor& e = *m_editor;
    e.Name = m_name->text();
    e.Code = m_code->text();
    e.Notes = m_notes->toPlainText().split(u'\n');
    // Splitting an empty text gives a list with one empty string, not an empty list. Clearing it
    // makes an empty memo equal to the Notes the editor holds when no connection is shown.
    if (e.Notes == QStringList{QString()})
        e.Notes.clear();
    e.Rows.clear();
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < GridColumns; ++c) {
            // A cell that was never filled or edited has no item, so a null pointer here stands
            // for empty text.
            const QTableWidgetItem* item = m_grid->item(r, c);
            row.append(item ? item->text() : QString());
        }
        e.Rows.append(row);
    }
}

// Paints the whole window from the editor and overwrites anything typed since the last readFields.
// The grid takes ownership of the new items, and a row with too few cells is filled with empty
// text.
void TAddConnectionDlg::ShowCurrentConnection()
{
    const TAddConnectionEditor& e = *m_editor;
    m_location->setCurrentIndex(e.editLocation());
    m_name->setText(e.Name);
    m_code->setText(e.Code);
    m_notes->setPlainText(e.Notes.join(u'\n'));
    m_grid->clearContents();
    m_grid->setRowCount(int(e.Rows.size()));
    for (int r = 0; r < e.Rows.size(); ++r)
        for (int c = 0; c < GridColumns; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(e.Rows.at(r).value(c)));
    showPicture();
    updateButtons();
}

// Stores for a caller in code: unlike the buttons it shows no message, but it still moves the
// focus to the control at fault.
bool TAddConnectionDlg::StoreCurrentConnection()
{
    readFields();
    const TStoreResult r = m_editor->StoreCurrentConnection();
    focusOn(r.Focus);
    return r.Ok;
}

void TAddConnectionDlg::focusOn(TFocus Focus)
{
    switch (Focus) {
    case TFocus::Name:
        m_name->setFocus(Qt::OtherFocusReason);
        break;
    case TFocus::SelectPicture:
        m_selectPicture->setFocus(Qt::OtherFocusReason);
        break;
    case TFocus::Grid:
        m_grid->setFocus(Qt::OtherFocusReason);
        break;
    case TFocus::None:
        break;
    }
}

// Depends on the position and the number of connections, so it runs with each full repaint. With
// three connections, position 0 enables only the next button and position 2 only the last button.
void TAddConnectionDlg::updateButtons()
{
    m_last->setEnabled(m_editor->lastEnabled());
    m_next->setEnabled(m_editor->nextEnabled());
}

// A missing file and a file that cannot be read as an image both end as a null pixmap, and the
// label is then cleared to a plain background.
void TAddConnectionDlg::showPicture()
{
    const QString file = m_editor->pictureFile();
    const QPixmap picture = file.isEmpty() ? QPixmap() : QPixmap(file);
    if (picture.isNull()) {
        m_image->clear();
        m_image->setBackgroundRole(QPalette::Button);
    } else {
        m_image->setPixmap(picture);
    }
}

void TAddConnectionDlg::locationChanged(int Index)
{
    readFields();
    const TStoreResult r = m_editor->ChangeLocation(Index);
    if (!r.Ok) {
        newkelvrawerr::KELVRAShowMessage(r.Message);
        // The combo box already shows the refused choice, so it is put back to the location the
        // editor is still on.
        m_location->setCurrentIndex(m_editor->editLocation());
        focusOn(r.Focus);
        return;
    }
    ShowCurrentConnection();
}

} // namespace TieDownAddConnectionDlg

// Prepare runs when the first location is already shown but before the modal loop starts, so it
// can replace PictureChooser or fill in fields through the editor. The dialog lives on the stack,
// so the reference must not be kept after this function returns.
bool ShowAddConnectionDlg(QWidget* Parent, const QString& SystemPath,
                          const std::function<void(TieDownAddConnectionDlg::TAddConnectionDlg&)>& Prepare)
{
    TieDownAddConnectionDlg::TAddConnectionDlg dialog(SystemPath, Parent);
    if (Prepare)
        Prepare(dialog);
    return dialog.exec() == QDialog::Accepted;
}
