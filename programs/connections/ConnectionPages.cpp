/*
 * Lays the listed pictures out in cells, saves each page as a bitmap with a file of click areas,
 * and reads the pages back for showing. BuildPages loads the list, paints pages only when the
 * first bitmap is missing, and counts what is on disk. Deleting the stored list forces a rebuild,
 * because LoadList then makes a new list and removes the page files. A new zoom step or timber
 * size therefore reaches the pages only through such a rebuild. The image and its click areas are
 * replaced together whenever a page is painted or shown.
 */
#include "programs/connections/ConnectionPages.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/TSetPicturesInOrderDlg.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

using namespace ConnectionPictureList;

namespace {

// Five 32-bit numbers take 20 bytes; the last four stay zero.
constexpr int AreaRecordSize = 24;

QString programFile(const QString& SystemPath, const QString& name)
{
    return SuitePaths::resolve(SystemPath, name);
}

// The catalogue by picture name (first record of a name, any case), read
// once for all the pictures of a layout.
QHash<QString, ConnectionsDataClass::TConnectRec> catalogueByPicture(const QString& SystemPath)
{
    // Without a catalogue file the map stays empty, and CreatePages then judges every picture by a
    // default record.
    QHash<QString, ConnectionsDataClass::TConnectRec> byName;
    if (!QFileInfo::exists(SuitePaths::resolve(SystemPath, ConnectionsDataClass::ConnectDataFile)))
        return byName;
    TConnectionDesignData catalogue;
    QList<ConnectionsDataClass::TConnectRec> records;
    catalogue.ReadAll(SystemPath, records);
    for (ConnectionsDataClass::TConnectRec& rec : records) {
        const QString key = rec.FName.toQString().toLower();
        if (key.isEmpty() || byName.contains(key))
            continue;
        ConnectionsDataClass::tidyLoadedRec(rec);
        byName.insert(key, rec);
    }
    return byName;
}

// The picture drawn for a list name: its ".jpg" twin when there is one,
// else the metafile itself (which Qt cannot read: the cell stays empty).
QImage pictureOf(const QString& SystemPath, const QString& name)
{
    QString path;
    // A name that leads out of the picture folder gives no image.
    if (!SuitePaths::resolveInside(SystemPath, PictureFolder + name, &path))
        return {};
    const QFileInfo info(path);
    QString jpg;
    // Only the last suffix is exchanged, so "a.b.wmf" looks for "a.b.jpg". For a name that is
    // already a ".jpg" the twin is the file itself.
    if (SuitePaths::resolveInside(SystemPath, PictureFolder + info.completeBaseName() + QStringLiteral(".jpg"), &jpg)
        && QFileInfo::exists(jpg))
        return QImage(jpg);
    if (info.suffix().compare(QStringLiteral("wmf"), Qt::CaseInsensitive) == 0)
        return QImage(path);
    return {};
}

// Right and Bottom lie one past the cell, while the second corner of a QRect belongs to it: a cell
// from 0 to 100 gets the corners 0 and 99.
QRect outline(const TRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

} // namespace

ConnectionPages::ConnectionPages(const QString& SystemPath, QSize Area)
    : m_systemPath(SystemPath)
{
    setArea(Area);
}

void ConnectionPages::setArea(QSize Area)
{
    // At least one pixel each way keeps the image from being null, which could be neither painted
    // nor saved. A new QImage holds undefined pixels, hence the fill.
    m_image = QImage(Area.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(Qt::white);
}

int ConnectionPages::cellSize() const
{
    // ZoomFact is open to callers, and 5 would divide by zero. An area 600 high gives cells of
    // 150, 200 and 300 for steps 1 to 3.
    const int zoom = std::clamp(ZoomFact, 1, 3);
    return m_image.height() / (5 - zoom);
}

void ConnectionPages::clear()
{
    m_image.fill(Qt::white);
    // The areas go with the picture; otherwise those of one page would be saved again with the
    // next.
    NewKelvraGraf::DisposeRectData(m_areas);
}

void ConnectionPages::CreatePages()
{
    // Old pages go first: if the new layout needs fewer, CountPages would otherwise count the
    // leftovers.
    DeletePageFiles(m_systemPath);
    clear();
    PlacedCount = 0;
    int page = 1;
    if (m_list.isEmpty()) {
        // Without the stored list the next load looks in the folder again. The message is saved as
        // page 1, so that ShowPage finds it like any other page.
        DeleteConnData(m_systemPath);
        QPainter p(&m_image);
        QFont font = p.font();
        font.setBold(true);
        font.setPointSize(14);
        p.setFont(font);
        const QFontMetrics m(font);
        p.drawText(8 * m.horizontalAdvance(u'W'), 4 * m.height(), QStringLiteral("No conection details found"));
        p.end();
        SavePage(page);
        return;
    }
    const auto catalogue = catalogueByPicture(m_systemPath);
    const int c = cellSize();
    const int W = m_image.width();
    const int H = m_image.height();
    // An empty cell at the left edge makes the first step to the right land on 0, 0. With an area
    // of 500 by 600 and c = 150, the cells of a row start at 0, 150 and 300; a fourth would end at
    // 600, so the next row begins.
    TRect cell{0, 0, 0, c};
    bool placed = true;
    for (const TConnectData& node : std::as_const(m_list)) {
        // The cell moves on only after a picture was placed; one that does not fit the timber
        // leaves its cell to the next.
        if (placed) {
            if (W < cell.Right + c) {
                if (H < cell.Bottom + c) {
                    // Neither the row nor the page has room, so the full page is saved before it
                    // is wiped for the next.
                    SavePage(page);
                    clear();
                    ++page;
                    cell = TRect{0, 0, c, c};
                } else {
                    cell = TRect{0, cell.Bottom, c, cell.Bottom + c};
                }
            } else {
                cell = TRect{cell.Right, cell.Top, cell.Right + c, cell.Bottom};
            }
        }
        // A picture the catalogue does not know gets a default record.
        const ConnectionsDataClass::TConnectRec rec = catalogue.value(node.Name.toLower());
        placed = SizeFits(TimberDepth, rec.BracketDepthMin, rec.BracketDepthMax)
              && SizeFits(TimberWidth, rec.BracketWidthMin, rec.BracketWidthMax);
        if (!placed)
            continue;
        ++PlacedCount;
        // The painter lives for one picture only, so none is open on the image when the next turn
        // saves and clears the page.
        QPainter p(&m_image);
        const QImage picture = pictureOf(m_systemPath, node.Name);
        if (!picture.isNull())
            p.drawImage(QRect(cell.Left, cell.Top, c, c), picture);
        // A picture that cannot be read still gets its area and its frame, so its cell can be
        // picked. The id is the number in the list, not the position on the page.
        NewKelvraGraf::AddSelectRectData(cell, node.Number, QString(), m_areas);
        p.setPen(QPen(Qt::red));
        p.setBrush(Qt::NoBrush);
        p.drawRect(outline(cell));
    }
    QString error;
    if (!WriteConnData(m_systemPath, m_list, &error))
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The picture list could not be saved: ") + error);
    // The loop saves a page only when another picture needs room, so the last one is left to save
    // here. If nothing fitted, this writes a blank page 1.
    SavePage(page);
}

bool ConnectionPages::SavePage(int n)
{
    QString error;
    QByteArray areas;
    for (const TselectRect& r : m_areas) {
        QByteArray record(AreaRecordSize, '\0');
        const qint32 values[] = {r.R.Left, r.R.Top, r.R.Right, r.R.Bottom, r.Id};
        for (int i = 0; i < 5; ++i)
            qToLittleEndian<qint32>(values[i], record.data() + 4 * i);
        areas += record;
    }
    // The areas are written only after the bitmap was saved, so a failed bitmap leaves the areas
    // file untouched.
    const bool saved = AtomicSave::saveWith(
                           programFile(m_systemPath, PageBitmapName(n)),
                           [&](QIODevice& device) { return m_image.save(&device, "BMP"); }, &error)
                    && AtomicSave::saveFile(programFile(m_systemPath, PageAreasName(n)), areas, &error);
    if (!saved)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Page %1 of the pictures could not be saved: %2").arg(n).arg(error));
    return saved;
}

void ConnectionPages::ShowPage()
{
    // Areas and image are emptied before the files are read, so a missing page shows white with
    // nothing to click.
    NewKelvraGraf::DisposeRectData(m_areas);
    const QImage page(programFile(m_systemPath, PageBitmapName(CurrentPage)), "BMP");
    m_image.fill(Qt::white);
    if (page.isNull())
        return;
    QPainter p(&m_image);
    p.drawImage(m_image.rect(), page);
    p.end();
    QFile areas(programFile(m_systemPath, PageAreasName(CurrentPage)));
    if (!areas.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = areas.readAll();
    // An incomplete record at the end is ignored: 50 bytes give two areas.
    for (qsizetype pos = 0; pos + AreaRecordSize <= bytes.size(); pos += AreaRecordSize) {
        const char* r = bytes.constData() + pos;
        const TRect rect{qFromLittleEndian<qint32>(r), qFromLittleEndian<qint32>(r + 4),
                         qFromLittleEndian<qint32>(r + 8), qFromLittleEndian<qint32>(r + 12)};
        NewKelvraGraf::AddSelectRectData(rect, qFromLittleEndian<qint32>(r + 16), QString(), m_areas);
    }
}

void ConnectionPages::CountPages()
{
    // Counting ends at the first gap in the numbers and gives 1 even when there is no file.
    PageCount = 1;
    while (QFileInfo::exists(programFile(m_systemPath, PageBitmapName(PageCount + 1))))
        ++PageCount;
    PreviousPageEnabled = CurrentPage > 1;
    NextPageEnabled = CurrentPage < PageCount;
}

void ConnectionPages::BuildPages()
{
    // The wait cursor needs a QGuiApplication, and the code also runs without one. Each override
    // must be matched by the restore below, so a return in between would leave the cursor waiting.
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The list has to come before the check for page 1: when it is built anew, LoadList deletes
    // the page files, and that makes the check call for painting.
    LoadList(m_systemPath, m_list);
    if (!QFileInfo::exists(programFile(m_systemPath, PageBitmapName(1))))
        CreatePages();
    CountPages();
    // a page past the last one after a rebuild would show an empty page
    CurrentPage = std::clamp(CurrentPage, 1, PageCount);
    // The first count set the button flags from the page number before it was limited, so they are
    // worked out again.
    CountPages();
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}

void ConnectionPages::RecreatePages1Click()
{
    // With the stored list gone, BuildPages lists the folder and paints every page again.
    DeleteConnData(m_systemPath);
    BuildPages();
    ShowPage();
}

void ConnectionPages::PreviousPage1Click()
{
    if (CurrentPage > 1)
        --CurrentPage;
    // Counting comes after the step, so the buttons match the new page.
    CountPages();
    ShowPage();
}

void ConnectionPages::NextPage1Click()
{
    if (CurrentPage < PageCount)
        ++CurrentPage;
    CountPages();
    ShowPage();
}

void ConnectionPages::ZoomIn1Click()
{
    ZoomFact = std::min(ZoomFact + 1, 3);
    // Another cell size spreads the pictures differently, so the old page number would no longer
    // show the same ones.
    CurrentPage = 1;
    RecreatePages1Click();
}

void ConnectionPages::ZoomOut1Click()
{
    ZoomFact = std::max(ZoomFact - 1, 1);
    CurrentPage = 1;
    RecreatePages1Click();
}

bool ConnectionPages::SetPicturesInOrder1Click(QWidget* parent)
{
    if (!ShowSetPicturesInOrder(parent, m_systemPath, m_list))
        return false;
    BuildPages();
    ShowPage();
    return true;
}

int ConnectionPages::pictureAt(QPoint point)
{
    return NewKelvraGraf::FindRec(nullptr, point, m_areas, false, Qt::red, Qt::red);
}
