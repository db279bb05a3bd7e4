/*
 * Browses folders for a DXF drawing and previews the selected one. openFolder fills the folder and
 * file lists and records m_folder, which selectedFile joins with the current item to form a full
 * path. A change of the current file runs FileListBox1Click, which redraws the preview.
 * ShowDXFClass opens the dialog on the caller's file name and copies the selection back into it,
 * an empty string meaning no drawing.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectDXFDialog.h"

#include "drawing/dxf/TDXF.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace KelvracompInputDialogs {

namespace {
QString g_fileName; // the name the dialog was last given
}

TSelectDXFDlg::TSelectDXFDlg(const QString& FileName, QWidget* parent) : QDialog(parent)
{
    setToolTip(QStringLiteral("This dialog is used to select a user drawn X-section that is to be displayed in the "
                              "schedule"));
    auto* grid = new QGridLayout(this);
    FolderLabel = new QLabel(this);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(240, 240);
    grid->addWidget(FolderLabel, 0, 0, 1, 3);
    grid->addWidget(DirectoryListBox1, 1, 0);
    grid->addWidget(FileListBox1, 1, 1);
    grid->addWidget(Image1, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    // ResetRole neither accepts nor rejects, so Clear leaves the dialog open and needs its own
    // connection below.
    auto* clear = buttons->addButton(QStringLiteral("Clear"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("ClearBtn"));
    clear->setDefault(true);
    auto* select = buttons->addButton(QStringLiteral("Select"), QDialogButtonBox::AcceptRole);
    select->setObjectName(QStringLiteral("OKBtn"));
    buttons->addButton(QDialogButtonBox::Cancel);
    grid->addWidget(buttons, 2, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TSelectDXFDlg::ClearBtnClick);
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this] { FileListBox1Click(); });
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The path is built as a new string before openFolder clears the list and deletes the
        // clicked item. For ".." in /a/b it is /a/b/.., which absolutePath reduces to /a.
        openFolder(QDir(m_folder).absoluteFilePath(item->text()));
    });

    const QFileInfo given(FileName);
    // A name that is empty or not an existing file starts the browser in the home folder with
    // nothing selected.
    if (!FileName.isEmpty() && given.isFile()) {
        openFolder(given.absolutePath());
        // MatchFixedString ignores letter case, so a stored name still finds its file when only
        // the case differs.
        const QList<QListWidgetItem*> found = FileListBox1->findItems(given.fileName(), Qt::MatchFixedString);
        if (!found.isEmpty())
            FileListBox1->setCurrentItem(found.first());
    } else {
        openFolder(QDir::homePath());
    }
    // Draws the blank picture when nothing was selected, as no row change has triggered the
    // preview then.
    FileListBox1Click();
}

void TSelectDXFDlg::openFolder(const QString& Folder)
{
    m_folder = QDir(Folder).absolutePath();
    FolderLabel->setText(QDir::toNativeSeparators(m_folder));
    const QDir dir(m_folder);
    DirectoryListBox1->clear();
    DirectoryListBox1->addItem(QStringLiteral(".."));
    DirectoryListBox1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // Clearing and refilling can move the current row; with signals blocked, that does not load a
    // drawing for a row the user never chose.
    FileListBox1->blockSignals(true);
    FileListBox1->clear();
    QDir files(m_folder);
    files.setNameFilters({QStringLiteral("*.DXF")});
    files.setFilter(QDir::Files);
    files.setSorting(QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(files.entryList()); // name filters ignore letter case
    // Leaves no file current, so selectedFile returns an empty string until one is picked.
    FileListBox1->setCurrentRow(-1);
    FileListBox1->blockSignals(false);
}

QString TSelectDXFDlg::selectedFile() const
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item || FileListBox1->currentRow() < 0)
        return QString();
    return QDir(m_folder).absoluteFilePath(item->text());
}

void TSelectDXFDlg::FileListBox1Click()
{
    // Override cursors stack, so this must be matched by the restore at the end; an early return
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPixmap picture(Image1->size());
    // A new pixmap has undefined content; the fill also serves as the preview when there is no
    // file or it fails to load.
    picture.fill(Qt::white);
    const QString file = selectedFile();
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        // The inner block ends the painting before the pixmap is handed to the label. The painter
        // is declared before dxf, so it outlives the object that holds its address.
        QPainter painter(&picture);
        TDXF dxf;
        PrintLocRec place;
        place.BotX = picture.width();
        place.BotY = picture.height();
        dxf.SetWindowInfo(&painter, false, place, 1.0, true, -1, Qt::white);
        if (dxf.load(file)) {
            // The bounds are set once the drawing is loaded and before it is drawn, with the
            // preview's own size as the lower right corner.
            dxf.setBounds(place);
            dxf.draw();
        }
    }
    Image1->setPixmap(picture);
    QApplication::restoreOverrideCursor();
}

void TSelectDXFDlg::ClearBtnClick()
{
    FileListBox1->setCurrentRow(-1);
    FileListBox1->clearSelection();
    // Called directly because no row change is signalled if no row was current.
    FileListBox1Click();
}

bool ShowDXFClass(const LegacyDialogs::DialogHost& Host, QString& FileName)
{
    // The dialog is built from this copy, so FileName itself changes only when the last callback
    // stores the selection.
    g_fileName = FileName;
    return LegacyDialogs::ShowHostedDialog<TSelectDXFDlg>(
        Host, QStringLiteral("Select DXF File"),
        [&](QWidget* owner) { return std::make_unique<TSelectDXFDlg>(g_fileName, owner); },
        [&](TSelectDXFDlg& form) { FileName = form.selectedFile(); });
}

} // namespace KelvracompInputDialogs
