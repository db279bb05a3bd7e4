#include "design/dialogs/DesignHoleDlg.h"

#include "design/dialogs/DesignMarkHolesDrawing.h"
#include "model/member/TDesignData.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int DefaultColumnWidth = 30;

const QStringList HoleCaptions = {QStringLiteral("Diameter (mm)"), QStringLiteral("Position")};
const QStringList RectCaptions = {QStringLiteral("Depth (mm)"), QStringLiteral("Width (mm)"),
                                  QStringLiteral("Position")};

QLabel* heading(const QString& Text, QWidget* Parent)
{
    auto* l = new QLabel(Text, Parent);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

QTableWidget* grid(int Rows, const QString& Name, QWidget* Parent)
{
    auto* t = new QTableWidget(Rows, 2, Parent);
    t->setObjectName(Name);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

} // namespace

THoleDlg::THoleDlg(QWidget* Parent, TDesignData& Mark, const TTimberProp& TimberProp, bool CheckPenetrations,
                   bool Preview)
    : QDialog(Parent), m_mark(Mark), m_rules(Mark, TimberProp, CheckPenetrations), m_preview(Preview)
{
    setWindowTitle(QStringLiteral("I Beam Holes"));
    setObjectName(QStringLiteral("HoleDlg"));
    HoleGrid = grid(2, QStringLiteral("HoleGrid"), this);
    RectGrid = grid(3, QStringLiteral("RectGrid"), this);
    auto button = [this](const QString& Text, const QString& Name) {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(Name);
        b->setAutoDefault(false);
        return b;
    };
    AddHoleBtn = button(QStringLiteral("+"), QStringLiteral("AddHoleBtn"));
    DeleteHoleBtn = button(QStringLiteral("-"), QStringLiteral("DeleteHoleBtn"));
    AddRectBtn = button(QStringLiteral("+"), QStringLiteral("AddRectBtn"));
    DeleteRectBtn = button(QStringLiteral("-"), QStringLiteral("DeleteRectBtn"));
    OKBtn = button(QStringLiteral("OK"), QStringLiteral("OKBtn"));
    CancelBtn = button(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    MemberImage = new QLabel(this);
    MemberImage->setObjectName(QStringLiteral("MemberImage"));
    MemberImage->setFixedSize(300, 120);
    auto* note = new QLabel(
        QStringLiteral("Hole Position = Distance from the face of the left hand end support to the hole center"), this);
    note->setStyleSheet(QStringLiteral("color: red"));
    note->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(heading(QStringLiteral("Holes"), this), 0, 0);
    layout->addWidget(HoleGrid, 1, 0);
    auto* holeButtons = new QVBoxLayout;
    holeButtons->addWidget(AddHoleBtn);
    holeButtons->addWidget(DeleteHoleBtn);
    layout->addLayout(holeButtons, 1, 1);
    layout->addWidget(heading(QStringLiteral("Rectangles"), this), 2, 0);
    layout->addWidget(RectGrid, 3, 0);
    auto* rectButtons = new QVBoxLayout;
    rectButtons->addWidget(AddRectBtn);
    rectButtons->addWidget(DeleteRectBtn);
    layout->addLayout(rectButtons, 3, 1);
    layout->addWidget(note, 4, 0, 1, 2);
    layout->addWidget(MemberImage, 0, 2, 4, 1);
    auto* okCancel = new QHBoxLayout;
    okCancel->addStretch();
    okCancel->addWidget(OKBtn);
    okCancel->addWidget(CancelBtn);
    layout->addLayout(okCancel, 5, 0, 1, 3);

    m_rules.FormShow();
    showAll();
    drawPreview();

    connect(HoleGrid, &QTableWidget::cellChanged, this,
            [this](int r, int c) { takeCell(HoleGrid, m_rules.HoleGrid, r, c); });
    connect(RectGrid, &QTableWidget::cellChanged, this,
            [this](int r, int c) { takeCell(RectGrid, m_rules.RectGrid, r, c); });
    connect(HoleGrid, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int) {
        m_rules.SelectCell(m_rules.HoleGrid, c);
        drawPreview();
    });
    connect(RectGrid, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int) {
        m_rules.SelectCell(m_rules.RectGrid, c);
        drawPreview();
    });
    connect(AddHoleBtn, &QPushButton::clicked, this, [this] {
        m_rules.AddHoleBtnClick();
        showAll();
    });
    connect(AddRectBtn, &QPushButton::clicked, this, [this] {
        m_rules.AddRectBtnClick();
        showAll();
    });
    connect(DeleteHoleBtn, &QPushButton::clicked, this, [this] {
        m_rules.DeleteHoleBtnClick();
        showAll();
        drawPreview();
    });
    connect(DeleteRectBtn, &QPushButton::clicked, this, [this] {
        m_rules.DeleteRectBtnClick();
        showAll();
        drawPreview();
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        const bool accepted = m_rules.OKBtnClick();
        showAll();
        if (accepted)
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void THoleDlg::showGrid(QTableWidget* Table, const HoleDlgRules::Grid& G, const QStringList& Captions, bool Holes)
{
    const int columns = HoleDlgRules::ColumnCount(G);
    Table->setColumnCount(columns);
    Table->setColumnWidth(0, Holes ? 94 : 74);
    for (int r = 0; r < G.Rows; ++r) {
        auto* caption = new QTableWidgetItem(Captions.value(r));
        caption->setFlags(Qt::ItemIsEnabled);
        Table->setItem(r, 0, caption);
        for (int c = 1; c < columns; ++c)
            Table->setItem(r, c, new QTableWidgetItem(G.Columns.at(c - 1).value(r)));
    }
    const HoleDlgRules::GridSize size = Holes ? HoleDlgRules::HoleGridSize(columns, DefaultColumnWidth)
                                              : HoleDlgRules::RectGridSize(columns, DefaultColumnWidth);
    Table->setFixedSize(size.Width, size.Height + (Holes ? 0 : 0));
    Table->verticalHeader()->setDefaultSectionSize(Holes ? 17 : 16);
}

void THoleDlg::showAll()
{
    m_updating = true;
    showGrid(HoleGrid, m_rules.HoleGrid, HoleCaptions, true);
    showGrid(RectGrid, m_rules.RectGrid, RectCaptions, false);
    m_updating = false;
}

void THoleDlg::takeCell(QTableWidget* Table, HoleDlgRules::Grid& G, int Row, int Column)
{
    if (m_updating || Column < 1)
        return;
    const QTableWidgetItem* item = Table->item(Row, Column);
    m_rules.SetCell(G, Column, Row, item ? item->text() : QString());
}

void THoleDlg::drawPreview()
{
    // in the design program the picture keeps its fixed image
    if (!m_preview)
        return;
    QPixmap picture(MemberImage->size());
    picture.fill(Qt::lightGray);
    QPainter painter(&picture);
    const QRect area(0, 0, picture.width() - 10, picture.height() - 10);
    m_previewDrawn = DesignMarkHolesDrawing::DrawDesignMarkHoles(
        painter, area, m_mark, HoleDlgRules::BuildText(m_rules.RectGrid), HoleDlgRules::BuildText(m_rules.HoleGrid));
    painter.end();
    MemberImage->setPixmap(picture);
}

bool ShowHoleDlg(QWidget* Owner, TDesignData& DesignData, TTimberProp& TimberProp, bool CheckPenetrations,
                 bool Preview)
{
    THoleDlg dlg(Owner, DesignData, TimberProp, CheckPenetrations, Preview);
    return dlg.exec() == QDialog::Accepted;
}
