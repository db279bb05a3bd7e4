/*
 * Shows the buildings one at a time as a line drawing and lets the user give their walls a type.
 * The rules object holds the data: drawSelected copies the chosen building's lines from it into
 * m_drawn, and the picture paints from that copy. A click travels from the picture through
 * Image1Click to the rules, and a redraw follows if it changed something. OK hands the ticks and
 * the caller's own lists to the rules, so those lists must outlive the dialog.
 */
#include "takeoff/dialogs/TDefineBraktonExtWallDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The drawing of the building on show; clicks go to the dialog.
class BuildingPicture final : public QWidget {
public:
    explicit BuildingPicture(TDefineBraktonExtWallDlg* Dialog) : QWidget(Dialog), m_dialog(Dialog)
    {
        // Lines are painted and clicks reported in the same unscaled pixels, so the size is fixed.
        // A stretched widget would not scale the drawing with it.
        setFixedSize(403, 321);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        for (const DefineBraktonExtWallRules::DrawnLine& line : m_dialog->drawn()) {
            painter.setPen(line.Red ? Qt::red : Qt::black);
            painter.drawLine(line.Line);
        }
    }
    // The position is relative to this widget and is rounded, so 10.6 becomes pixel 11. Any mouse
    // button counts as a click.
    void mousePressEvent(QMouseEvent* Event) override { m_dialog->Image1Click(Event->position().toPoint()); }

private:
    // Not owned: the dialog is this widget's parent and deletes it.
    TDefineBraktonExtWallDlg* m_dialog;
};

} // namespace

TDefineBraktonExtWallDlg::TDefineBraktonExtWallDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                                   const QString& OrigionalDataBaseSystemPath,
                                                   QStringList& BuildingList, QStringList* ReferenceList,
                                                   QStringList& WallList, bool AskReference, QWidget* parent)
    : QDialog(parent)
    , m_buildingList(BuildingList)
    , m_referenceList(ReferenceList)
    , m_wallList(WallList)
    , m_rules(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, WallList, AskReference)
{
    setWindowTitle(tr("Define External Walls"));
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(tr("The following buildings were found not to have their offsets transfered "
                                      "through.  Please click onto each building and define what type of wall you "
                                      "would like to default the external walls to."),
                                   this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    auto* row = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setToolTip(tr("Click onto the tick box to select / deselect which building to import"));
    // Rows follow the order of Buildings(), and both drawSelected and accept use the row number as
    // the building index. Sorting or filtering the list would attach ticks and drawings to the
    // wrong building.
    for (int b : m_rules.Buildings()) {
        auto* item = new QListWidgetItem(tr("Building ") + QString::number(b), ListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // A single building leaves nothing to choose, so the list is hidden. Its row still exists, is
    // still selected and still counts as ticked on OK.
    ListBox1->setVisible(ListBox1->count() > 1);
    row->addWidget(ListBox1);
    Image1 = new BuildingPicture(this);
    row->addWidget(Image1);
    layout->addLayout(row);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(tr("Default Wall Type To "), this));
    WallTypeSelect = new QComboBox(this);
    WallTypeSelect->addItems(m_rules.WallTypes());
    typeRow->addWidget(WallTypeSelect);
    ReferenceLineSelect = new QGroupBox(tr("Is line shown"), this);
    auto* refLayout = new QVBoxLayout(ReferenceLineSelect);
    OutsideOfFrameSelect = new QRadioButton(tr("Outside of wall frame"), ReferenceLineSelect);
    OutsideOfBuildingSelect = new QRadioButton(tr("Outside of building"), ReferenceLineSelect);
    OutsideOfFrameSelect->setChecked(true);
    refLayout->addWidget(OutsideOfFrameSelect);
    refLayout->addWidget(OutsideOfBuildingSelect);
    typeRow->addWidget(ReferenceLineSelect);
    Button1 = new QPushButton(tr("Set all Walls"), this);
    typeRow->addWidget(Button1);
    layout->addLayout(typeRow);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Hiding the group does not clear its radio buttons, so reference() keeps returning the last
    // choice while the group is out of sight.
    const auto typeChosen = [this] {
        ReferenceLineSelect->setVisible(m_rules.ReferenceShown(WallTypeSelect->currentText()));
    };
    connect(WallTypeSelect, &QComboBox::currentIndexChanged, this, typeChosen);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { drawSelected(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        m_rules.SetAllWalls(WallTypeSelect->currentText(), reference());
        // m_drawn is a snapshot, so the new wall settings show only after it is fetched again.
        drawSelected();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TDefineBraktonExtWallDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TDefineBraktonExtWallDlg::reject);
    // Called by hand because the combo box took its first item before the signal was connected.
    typeChosen();
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    drawSelected();
}

// Gives 1 for the outside of the building and 0 for the outside of the wall frame, the preset
// choice.
int TDefineBraktonExtWallDlg::reference() const
{
    return OutsideOfBuildingSelect->isChecked() ? 1 : 0;
}

void TDefineBraktonExtWallDlg::drawSelected()
{
    // currentRow() is -1 when nothing is selected; that falls back to building 0. The size check
    // below then covers an empty building list, where m_drawn stays as it is.
    const int row = std::max(0, ListBox1->currentRow());
    if (row < m_rules.Buildings().size())
        m_drawn = m_rules.Draw(m_rules.Buildings().at(row));
    Image1->update();
}

void TDefineBraktonExtWallDlg::Image1Click(const QPoint& Pixel)
{
    if (m_rules.Click(Pixel, WallTypeSelect->currentText(), reference()))
        drawSelected();
}

void TDefineBraktonExtWallDlg::accept()
{
    // One flag per row in building order: three buildings with the second unticked give true,
    // false, true.
    QList<bool> import;
    for (int i = 0; i < ListBox1->count(); ++i)
        import.append(ListBox1->item(i)->checkState() == Qt::Checked);
    // A false result keeps the dialog open with a fresh drawing, so the user can carry on from
    // there.
    if (!m_rules.Accept(import, m_wallList, m_referenceList, m_buildingList)) {
        drawSelected();
        return;
    }
    QDialog::accept();
}

// Escape and the window's close button also end up here, so they ask for confirmation just like
// Cancel.
void TDefineBraktonExtWallDlg::reject()
{
    if (DefineBraktonExtWallRules::ConfirmCancel())
        QDialog::reject();
}

bool ShowDefineBraktonExtWallDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                                 const QString& OrigionalDataBaseSystemPath, QStringList& BuildingList,
                                 QStringList* ReferenceList, QStringList& WallList, bool AskReference)
{
    // The caller gets the same false as for Cancel.
    if (WallList.isEmpty())
        return false;   // nothing to define
    TDefineBraktonExtWallDlg dialog(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, BuildingList,
                                    ReferenceList, WallList, AskReference, Parent);
    return dialog.exec() == QDialog::Accepted;
}
