/*
 * Shows one detail with its notes and lets the user add it to the job's selection, take it out,
 * print it or open its DWG or PDF twin. The constructor takes the drawing name from the current
 * entry of the details object, and the buttons work on that name. The group flags are read from
 * the details object again at each click, so its loaded group must not change while the dialog is
 * open. Accept and Delete both change the selection and end with an accepted result, while Cancel
 * changes nothing.
 */
#include "programs/ijoist/BearixSelectedDetailDlg.h"

#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixMainRules.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Replaces what follows the last dot: "A.1.dxf" with ".pdf" gives "A.1.pdf", and "A12" gives
// "A12.pdf". A dot in first place counts as part of the name.
QString withExtension(const QString& Name, const QString& Extension)
{
    const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? Name.left(dot) : Name) + Extension;
}

// Gives the full path inside the "DXF/" folder, or an empty string when the name does not resolve
// to a place within it. Callers take empty as no file.
QString inDxfFolder(const QString& SystemPath, const QString& Name)
{
    QString path;
    return SuitePaths::resolveInside(SystemPath + QStringLiteral("DXF/"), Name, &path) ? path : QString();
}

} // namespace

// Builds the controls first and then fills them from the details object, which must already stand
// on the detail to show.
TSelectedDetailDlg::TSelectedDetailDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                                       TSelectedData& Selected, const TLumoraSystemData& System,
                                       const TLumoraClientdata& Client, TKELVRAPrinter* Printer)
    : QDialog(Parent), m_systemPath(SystemPath), m_details(Details), m_selected(Selected), m_system(System),
      m_client(Client), m_printer(Printer)
{
    setObjectName(QStringLiteral("SelectedDetailDlg"));
    resize(365, 380);
    auto* layout = new QVBoxLayout(this);
    m_image = new QWidget(this);
    m_image->setMinimumSize(200, 150);
    layout->addWidget(m_image, 1);
    DetailLabel = new QLabel(this);
    QFont bold = DetailLabel->font();
    bold.setBold(true);
    DetailLabel->setFont(bold);
    layout->addWidget(DetailLabel);
    layout->addWidget(new QLabel(QStringLiteral("Notes"), this));
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setToolTip(QStringLiteral("Enter notes applicable to the current detail"));
    NotesEdit->setMaximumHeight(50);
    layout->addWidget(NotesEdit);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("Accept"), this);
    OKBtn->setToolTip(QStringLiteral("Add current detail to the job"));
    DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
    DeleteBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setToolTip(QStringLiteral("Do not accept current detail"));
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    PrintBtn->setToolTip(QStringLiteral("Print out current detail"));
    LoadDWGBtn = new QPushButton(QStringLiteral("Load DWG"), this);
    LoadPDFBtn = new QPushButton(QStringLiteral("Load PDF"), this);
    for (QPushButton* b : {OKBtn, DeleteBtn, CancelBtn, PrintBtn, LoadDWGBtn, LoadPDFBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TSelectedDetailDlg::OKBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TSelectedDetailDlg::DeleteBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrintBtn, &QPushButton::clicked, this, &TSelectedDetailDlg::PrintBtnClick);
    connect(LoadDWGBtn, &QPushButton::clicked, this,
            [this] { LoadTwin(QStringLiteral(".dwg"), QStringLiteral("DWG")); });
    connect(LoadPDFBtn, &QPushButton::clicked, this,
            [this] { LoadTwin(QStringLiteral(".pdf"), QStringLiteral("PDF")); });

    // showing: the drawing, and the notes of its selection in this group
    m_drawing = m_details.GetDXFFile(false, m_systemPath);
    // A selection is identified by its drawing together with the four group flags, so the same
    // drawing chosen in another group does not count here.
    const bool selected = m_selected.FindDetail(m_drawing, m_details.GetRoofPict(), m_details.GetFloorPict(),
                                                m_details.GetSpecialPict(), m_details.GetIvartaPict());
    DeleteBtn->setEnabled(selected);
    // GetNote takes no key; it relies on the FindDetail call just before having found the record.
    if (selected)
        NotesEdit->setPlainText(m_selected.GetNote());
    const QString file = PictureFile();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        DetailLabel->setText(QStringLiteral("Detail number %1, %2").arg(m_details.GetDetailNum())
                                 .arg(m_details.GetDetailName()));
    else {
        // Without a picture file there is nothing to print, but the detail can still be accepted
        // or deleted.
        PrintBtn->setEnabled(false);
        DetailLabel->setText(QStringLiteral("Detail Picture File could not be found"));
    }
    setWindowTitle(DetailLabel->text());
    // In a QDialog an auto-default button takes the Enter key while it has the focus, so Enter
    // presses Accept at first although Delete is marked as the default.
    OKBtn->setFocus();
}

// The result may be empty or name a file that does not exist, since only the twin is tested here;
// the constructor and DrawPicture test for themselves.
QString TSelectedDetailDlg::PictureFile() const
{
    // the metafile twin when this program can draw metafiles
    if (BearixResults1::CanDrawMetafiles()) {
        const QString twin = inDxfFolder(m_systemPath, withExtension(m_drawing, QStringLiteral(".WMF")));
        if (!twin.isEmpty() && QFileInfo(twin).isFile())
            return twin;
    }
    return inDxfFolder(m_systemPath, m_drawing);
}

// Draws the picture into an image of the size of m_image and paints that on the dialog. m_image
// only reserves the place in the layout: a plain child widget fills no background, so the dialog's
// own painting shows through it. The file is read again on each paint.
void TSelectedDetailDlg::paintEvent(QPaintEvent* Event)
{
    QDialog::paintEvent(Event);
    QImage img(m_image->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const QString file = PictureFile();
    if (!file.isEmpty()) {
        // The inner block ends this painter before img is drawn on the dialog.
        QPainter p(&img);
        KXPainterCanvas canvas(&img, &p);
        PrintLocRec r{0, 0, img.width(), img.height(), 0};
        BearixResults1::DrawPicture(canvas, nullptr, r, file, true);
    }
    QPainter painter(this);
    painter.drawImage(m_image->geometry().topLeft(), img);
}

void TSelectedDetailDlg::OKBtnClick()
{
    // The notes go to the selection as one joined text made from the editor's lines.
    m_selected.AddConnection(m_drawing, BearixMainRules::JoinNotes(NotesEdit->toPlainText().split(QLatin1Char('\n'))),
                             m_details.GetRoofPict(), m_details.GetFloorPict(), m_details.GetSpecialPict(),
                             m_details.GetIvartaPict());
    accept();
}

void TSelectedDetailDlg::DeleteBtnClick()
{
    m_selected.RemoveConnection(m_drawing, m_details.GetRoofPict(), m_details.GetFloorPict(),
                                m_details.GetSpecialPict(), m_details.GetIvartaPict());
    accept();
}

// Prints one page with the border and the picture filling the area inside it. The drawing named by
// the detail is used here, while the dialog may be showing its metafile twin.
void TSelectedDetailDlg::PrintBtnClick()
{
    // The printer handed to the dialog goes first, then the program-wide one.
    TKELVRAPrinter* printer = m_printer ? m_printer : KELVRAPrinter();
    const QString file = inDxfFolder(m_systemPath, m_drawing);
    ShowVantreeStatusDlg(this, QStringLiteral(" "), false);
    WriteVantreeStatusDlgLabel(2, QStringLiteral("Printing"));
    PrintGuarded([&] {
        // The document must be begun before its canvas is drawn on, and EndDoc completes the job
        // after the last drawing step.
        printer->BeginDoc();
        KXCanvas& canvas = printer->GetCanvas();
        KXFont font;
        m_system.GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        // Set before PrintOutBorder, so the canvas already has the 8 point font when the border is
        // drawn.
        f.setPointSize(8);
        canvas.setFont(f);
        const PrintLocRec area = TakeOffPrintUnit::PrintOutBorder(printer, nullptr, &canvas, 0, 0, 0, m_systemPath,
                                                                  &m_client, &m_system);
        BearixResults1::DrawPicture(canvas, nullptr, area, file, true);
        printer->EndDoc();
    });
    FreeVantreeStatusDlg();
}

// Looks for a file of the same base name beside the drawing: for "A12.dxf" the DWG button opens
// "A12.dwg". Kind is only the word shown in the message when there is none.
void TSelectedDetailDlg::LoadTwin(const QString& Extension, const QString& Kind)
{
    const QString file = inDxfFolder(m_systemPath, withExtension(m_drawing, Extension));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No %1 file of the current detail was found.").arg(Kind));
    else
        SuiteProgramStarter::OpenDocument(file);
}

// Runs the dialog modally and returns true after Accept or Delete, which tells the caller that the
// selection may have changed. A given printer is the program-wide one for that time; with none the
// current printer stays in use.
bool ShowSelectedDetailDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                           TSelectedData& Selected, const TLumoraSystemData& System, const TLumoraClientdata& Client,
                           TKELVRAPrinter* Printer)
{
    TKELVRAPrinter* previous = Printer ? SetKELVRAPrinter(Printer) : nullptr;
    bool ok = false;
    {
        // The block destroys the dialog before the earlier printer is put back, so the dialog
        // never outlives the printer setting it was opened with.
        TSelectedDetailDlg dlg(Parent, SystemPath, Details, Selected, System, Client, Printer);
        ok = dlg.exec() == QDialog::Accepted;
    }
    if (Printer)
        SetKELVRAPrinter(previous);
    return ok;
}
