#include "programs/ijoist/BearixNewDetailDlg.h"

#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/DialogFilePicker.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace BearixNewDetailRules {
QString Check(const QString& File, const QString& Name, int Number, const TDetailsData& Details)
{
    if (File.isEmpty())
        return QStringLiteral("No Detail File has been selected");
    if (Name.isEmpty())
        return QStringLiteral("No Detail Name has been entered");
    if (Number == 0)
        return QStringLiteral("No Detail Number has been entered");
    if (Details.DoesIDExists(Number, File))
        return QStringLiteral("The Detail Number is already assigned to another detail");
    return {};
}
} // namespace BearixNewDetailRules

TNewDetailDlg::TNewDetailDlg(QWidget* Parent, const QString& SystemPath, bool Edit, int SearchNum, int CanvasHeight,
                             int CanvasWidth, TDetailsData& Details, const TRect& Rect)
    : QDialog(Parent), m_systemPath(SystemPath), m_edit(Edit), m_searchNum(SearchNum), m_canvasHeight(CanvasHeight),
      m_canvasWidth(CanvasWidth), m_details(Details), m_rect(Rect)
{
    setObjectName(QStringLiteral("NewDetailDlg"));
    setWindowTitle(QStringLiteral("Add A New Detail"));
    auto* grid = new QGridLayout(this);
    Image1 = new QLabel(this);
    Image1->setFixedSize(259, 201);
    grid->addWidget(Image1, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Detail Name"), this), 1, 0);
    DetailNameEdit = new QLineEdit(this);
    DetailNameEdit->setToolTip(QStringLiteral("Enter the detail name"));
    grid->addWidget(DetailNameEdit, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Detail Number"), this), 2, 0);
    DetailNumberEdit = new QSpinBox(this);
    DetailNumberEdit->setRange(SHRT_MIN, SHRT_MAX);
    DetailNumberEdit->setToolTip(QStringLiteral("Enter the detail number."));
    grid->addWidget(DetailNumberEdit, 2, 1);
    auto* file = new QPushButton(QStringLiteral("Select Detail File"), this);
    file->setObjectName(QStringLiteral("DetailFileBtmn"));
    file->setToolTip(QStringLiteral("Press to select a DXF detail file"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setToolTip(QStringLiteral("Accept current settings"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setToolTip(QStringLiteral("Cancel"));
    grid->addWidget(file, 3, 0);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(cancel, 3, 2);
    connect(ok, &QPushButton::clicked, this, &TNewDetailDlg::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(file, &QPushButton::clicked, this, [this] {
        const QString chosen = dialogFilePicker().OpenFile(this, QStringLiteral("Select Detail File"),
                                                           m_systemPath + QStringLiteral("DXF/"), QString(),
                                                           QStringLiteral("*.*"));
        if (!chosen.isEmpty())
            ChosenFile = QFileInfo(chosen).fileName();
        DrawPreview();
    });
    if (m_edit && m_details.SetSearchNum(m_searchNum)) {
        ChosenFile = m_details.GetDXFFile(true, m_systemPath);
        DetailNumberEdit->setValue(m_details.GetDetailNum());
        DetailNameEdit->setText(m_details.GetDetailName());
    }
    DrawPreview();
}

void TNewDetailDlg::DrawPreview()
{
    QImage img(Image1->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QString path;
    {
        QPainter p(&img);
        if (!ChosenFile.isEmpty()
            && SuitePaths::resolveInside(m_systemPath + QStringLiteral("DXF/"), ChosenFile, &path)
            && QFileInfo(path).isFile()) {
            KXPainterCanvas canvas(&img, &p);
            BearixResults1::DrawPicture(canvas, nullptr, PrintLocRec{0, 0, img.width(), img.height(), 0}, path, true);
        } else {
            p.drawText(2, p.fontMetrics().ascent() + 2, QStringLiteral("No Picture Selected"));
        }
    }
    Image1->setPixmap(QPixmap::fromImage(img));
}

void TNewDetailDlg::OKClick()
{
    const QString name = DetailNameEdit->text();
    const int number = DetailNumberEdit->value();
    const QString failed = BearixNewDetailRules::Check(ChosenFile, name, number, m_details);
    if (!failed.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(failed);
        return;
    }
    if (m_edit) {
        if (m_details.SetSearchNum(m_searchNum)) {
            m_details.PutDXFFile(ChosenFile);
            m_details.PutDetailNum(number);
            m_details.PutDetailName(name);
        }
        accept();
        return;
    }
    const auto& list = m_details.records();
    if (std::any_of(list.begin(), list.end(), [number](const auto& r) { return r.DetailNum == number; })
        && newkelvrawerr::KELVRAMessageDlg(
               QStringLiteral("The Detail Number exists for another Hot Spot. Do you wish to continue?"), mtWarning,
               mbYes | mbNo, 0) != mrYes)
        return;
    m_details.AddNewRectangleData(m_rect, m_canvasHeight, m_canvasWidth, m_details.GetNumRectangles() + 1, number,
                                  name, ChosenFile, QString());
    accept();
}

bool ShowNewDetailDlg(QWidget* Parent, const QString& SystemPath, bool Edit, int SearchNum, int CanvasHeight,
                      int CanvasWidth, TDetailsData& Details, const TRect& Rect)
{
    TNewDetailDlg dlg(Parent, SystemPath, Edit, SearchNum, CanvasHeight, CanvasWidth, Details, Rect);
    return dlg.exec() == QDialog::Accepted;
}
