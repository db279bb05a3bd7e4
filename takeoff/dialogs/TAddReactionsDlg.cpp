/*
 * Edits the list of reactions carried by one element and sketches them on its spans. The grid is
 * the working copy: showRows fills it, rows reads it back, and the element is written only by the
 * two handlers that accept the dialog. File paths have no column, so m_files carries them in step
 * with the grid rows. A level of 0 means plain OK, while a floor number means the user left to
 * take a reaction from that level. ShowAddReactionsDlg runs the dialog and passes that result on.
 */
#include "takeoff/dialogs/TAddReactionsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/DialogFilePicker.h"
#include "dialogs/TReactionDlg.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using AddReactionsRules::Row;

TAddReactionsDlg::TAddReactionsDlg(QWidget* Parent, TTakeoffData& Job, TElemenData& Element,
                                   const QString& SystemPath, int Floor, const QString& SpanText)
    : QDialog(Parent), m_job(Job), m_element(Element), m_systemPath(SystemPath), m_spanText(SpanText)
{
    setWindowTitle(QStringLiteral("Add Reactions"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Level to select reaction from"), this));
    LevelSelect = new QComboBox(this);
    layout->addWidget(LevelSelect);
    AddReactionFromOtherLevelBtn = new QPushButton(QStringLiteral("Add Reaction from another level"), this);
    layout->addWidget(AddReactionFromOtherLevelBtn);
    AddKELVRACompReactionBtn = new QPushButton(QStringLiteral("Add KELVRAComp Reaction"), this);
    layout->addWidget(AddKELVRACompReactionBtn);
    ReactionGrid = new QTableWidget(this);
    ReactionGrid->setColumnCount(2);
    ReactionGrid->setHorizontalHeaderLabels({QStringLiteral("Reaction"), QStringLiteral("Location")});
    ReactionGrid->verticalHeader()->hide();
    ReactionGrid->verticalHeader()->setDefaultSectionSize(18);
    ReactionGrid->setColumnWidth(0, 145);
    ReactionGrid->setColumnWidth(1, 91);
    layout->addWidget(ReactionGrid);
    Image1 = new QLabel(this);
    Image1->setFixedSize(298, 140);
    layout->addWidget(Image1);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(OkBtn, &QPushButton::clicked, this, &TAddReactionsDlg::OkBtnClick);
    // Escape and the window's close button reach reject without this handler, so
    // ShowAddReactionsDlg also returns level 0 for any dialog that was not accepted.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        m_level = 0;
        reject();
    });
    connect(AddReactionFromOtherLevelBtn, &QPushButton::clicked, this,
            &TAddReactionsDlg::AddReactionFromOtherLevelBtnClick);
    connect(AddKELVRACompReactionBtn, &QPushButton::clicked, this, &TAddReactionsDlg::AddKELVRACompReactionBtnClick);
    // Setting items from code raises cellChanged too. The flag keeps the sketch from being redrawn
    // for each cell while showRows is still filling the grid.
    connect(ReactionGrid, &QTableWidget::cellChanged, this, [this] {
        if (!m_filling)
            DrawBeamAndPointLoads();
    });

    // FormShow
    LevelSelect->addItems(AddReactionsRules::LevelChoices(Job, Floor));
    AddReactionFromOtherLevelBtn->setEnabled(LevelSelect->count() > 0);
    showRows(AddReactionsRules::RowsOf(Element));
}

// Replaces the whole grid and the file list together; changing one without the other would attach
// paths to the wrong reactions.
void TAddReactionsDlg::showRows(const QList<Row>& Rows)
{
    m_filling = true;
    // An empty list still gets one blank row, so rows never returns an empty list after a fill.
    // The sketch skips that row because its reaction is empty.
    ReactionGrid->setRowCount(std::max<int>(static_cast<int>(Rows.size()), 1));
    m_files.clear();
    for (int r = 0; r < ReactionGrid->rowCount(); ++r) {
        const Row row = r < Rows.size() ? Rows.at(r) : Row{};
        auto* reaction = new QTableWidgetItem(row.Reaction);
        // The reaction text is read back and split at its commas, so only the location can be
        // edited by hand.
        reaction->setFlags(reaction->flags() & ~Qt::ItemIsEditable);
        ReactionGrid->setItem(r, 0, reaction);
        ReactionGrid->setItem(r, 1, new QTableWidgetItem(row.Location));
        m_files.append(row.File);
    }
    m_filling = false;
    DrawBeamAndPointLoads();
}

QList<Row> TAddReactionsDlg::rows() const
{
    QList<Row> rows;
    for (int r = 0; r < ReactionGrid->rowCount(); ++r) {
        const auto text = [&](int c) {
            const QTableWidgetItem* item = ReactionGrid->item(r, c);
            return item ? item->text() : QString();
        };
        rows.append({text(0), text(1), r < m_files.size() ? m_files.at(r) : QString()});
    }
    return rows;
}

// Uses the font height h as its unit: the member lies 4h above the bottom edge, the support arrows
// below it, the dimension line at h, and the reactions stack upwards. Without a positive total
// length only the member line is drawn, which also avoids dividing by zero.
void TAddReactionsDlg::DrawBeamAndPointLoads()
{
    const int W = Image1->width();
    const int H = Image1->height();
    m_sketch = QImage(W, H, QImage::Format_RGB32);
    m_sketch.fill(palette().color(QPalette::Button));
    QPainter p(&m_sketch);
    p.setFont(font());
    p.setPen(Qt::black);
    const int h = p.fontMetrics().height();
    const int total = AddReactionsRules::TotalLength(m_spanText);
    p.drawLine(h, H - 4 * h, W - h, H - 4 * h);
    if (total > 0) {
        // Pixels per unit of length, with a margin of h at both sides. With a width of 298, h 14
        // and a total of 5400 this is 270 / 5400 = 0.05, so a reaction at 2700 lands at 135 + 14 =
        // 149, the middle of the picture.
        const double scale = double(W - 2 * h) / total;
        const QList<int> supports = AddReactionsRules::SupportPositions(m_spanText, scale, h);
        for (const int x : supports) {
            p.drawLine(x, H - 4 * h, x, H - 3 * h);
            p.drawLine(x, H - 4 * h, x + h / 4, H - 4 * h + h / 2);
            p.drawLine(x, H - 4 * h, x - h / 4, H - 4 * h + h / 2);
            // The tick crosses the dimension line, half a font height above and below it.
            p.drawLine(x, H - 3 * h / 2, x, H - h / 2);
        }
        p.drawLine(h, H - h, W - h, H - h);
        int x = h;
        for (const QString& word : m_spanText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A negative span counts by its size, while its label keeps the sign as typed.
            const int length = std::abs(word.toInt());
            x += static_cast<int>(std::lround(length * scale));
            // x already stands at the far end of the span, so the label goes back half a span. At
            // scale 0.05 and h 14, a first span of 2400 moves x from 14 to 134 and centres its
            // text at 74.
            const int centre = x - static_cast<int>(std::lround(scale * (length / 2)));
            const int width = p.fontMetrics().horizontalAdvance(word);
            p.drawText(QRect(centre - width / 2, H - 2 * h, width, h), Qt::AlignCenter, word);
        }
        // Each drawn reaction starts where the one before ended, one font height higher, so labels
        // of neighbouring loads do not share a line. Row order decides the height, not the
        // location.
        int y = H - 4 * h;
        for (const Row& row : rows()) {
            if (row.Reaction.isEmpty())
                continue;
            // Text that is not a whole number converts to 0, which puts the arrow at the start of
            // the member.
            const int rx = static_cast<int>(std::lround(row.Location.trimmed().toInt() * scale)) + h;
            p.drawLine(rx, y, rx, y - h);
            p.drawLine(rx, y, rx + h / 4, y - h / 2);
            p.drawLine(rx, y, rx - h / 4, y - h / 2);
            y -= h;
            // The label is the third comma-separated field; with fewer fields the arrow stands
            // without text.
            const QStringList fields = row.Reaction.split(QLatin1Char(','));
            p.drawText(QPoint(rx + h / 2, y + p.fontMetrics().ascent()), fields.size() > 2 ? fields.at(2) : QString());
        }
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(m_sketch));
}

void TAddReactionsDlg::AddKELVRACompReactionBtnClick()
{
    const QString file = dialogFilePicker().OpenFile(this, QString(), m_systemPath, QString(),
                                                     QStringLiteral("*.NBM"));
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    TKelvracompData member;
    TKelvraSystemData settings(m_systemPath);
    const QFileInfo info(file);
    // The folder gets its closing slash here because absolutePath returns none, and the name loses
    // only its last extension: "beam.1.NBM" is stored as "beam.1". This happens before the
    // reaction dialog, so it stays set even when that dialog is cancelled.
    settings.PutLastFileDetails(info.absolutePath() + QLatin1Char('/'), info.completeBaseName());
    QString result;
    QList<ReactionRules::Pick> picks;
    if (!ShowReactionDlg(1, false, settings, member, nullptr, nullptr, result, QString(), &picks))
        return;
    QList<AddReactionsRules::Pick> added;
    for (const ReactionRules::Pick& pick : picks)
        added.append({pick.ReactionNumber, pick.Mark});
    // Starting from the grid rather than the element keeps locations typed since the dialog
    // opened.
    QList<Row> all = rows();
    AddReactionsRules::AddPicks(all, added, info.absoluteFilePath());
    showRows(all);
}

void TAddReactionsDlg::AddReactionFromOtherLevelBtnClick()
{
    if (LevelSelect->currentText().isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a level to select a reaction from"));
        return;
    }
    const int floor = AddReactionsRules::FloorOfLabel(m_job, LevelSelect->currentText());
    if (floor == 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a level to select a reaction from first"));
        return;
    }
    // The rows are stored as they stand, without the location checks of the OK button, and the
    // nonzero level tells the caller which floor was chosen.
    m_level = floor;
    writeRows();
    accept();
}

void TAddReactionsDlg::writeRows()
{
    AddReactionsRules::WriteRows(rows(), m_element);
}

// Asks about rows without a location first, then checks the locations of what remains. Answering
// anything but Yes, or a location message, leaves the dialog open and the element untouched.
void TAddReactionsDlg::OkBtnClick()
{
    QList<Row> all = rows();
    const QString question = AddReactionsRules::MissingLocationQuestion(all);
    if (!question.isEmpty()) {
        if (newkelvrawerr::KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0) != mrYes)
            return;
        AddReactionsRules::DropRowsWithoutLocation(all);
        // writeRows reads the grid again, so the dropped rows must leave the grid too or they
        // would still be stored.
        showRows(all);
    }
    const QString message = AddReactionsRules::LocationMessage(all);
    if (!message.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(message);
        return;
    }
    m_level = 0;
    writeRows();
    accept();
}

// Level is nonzero only together with a true result, so a caller tests it to tell a request for
// another floor from a finished edit.
bool ShowAddReactionsDlg(QWidget* Parent, TTakeoffData& Job, TElemenData& Element, const QString& SystemPath,
                         int& Level, int Floor, const QString& SpanText)
{
    Level = 0;
    TAddReactionsDlg dialog(Parent, Job, Element, SystemPath, Floor, SpanText);
    const bool ok = dialog.exec() == QDialog::Accepted;
    Level = ok ? dialog.level() : 0;
    return ok;
}
