#pragma once

#include "core/print/NewKelvraGraf.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// The selector's picture pages: the pictures of the list laid out as
// square cells on pages of the picture area's size (four, three or two
// cells high for zoom steps 1 to 3), only those whose bracket fits the
// caller's timber. Each page is painted once into "Screen" + n + ".BMP"
// with its click areas in "Screen" + n + ".COR"; showing a page only
// stretches its bitmap, so paging does not read the pictures again.
class ConnectionPages {
public:
    ConnectionPages(const QString& SystemPath, QSize Area);

    // The picture area as painted or shown last.
    const QImage& Image1() const { return m_image; }
    void setArea(QSize Area);
    TselectRectList& clickAreas() { return m_areas; }
    ConnectionPictureList::TConnectDataList& pictures() { return m_list; }
    // The number of the picture at a point of the area, 0 for none.
    int pictureAt(QPoint point);

    // Zoom step 1 to 3; the timber size of a caller, mm (0: any).
    int ZoomFact = 1;
    int TimberDepth = 0;
    int TimberWidth = 0;
    int CurrentPage = 1;
    int PageCount = 1;
    // the pictures the last laying out placed (those that fit the timber);
    // -1 while the pages were only read
    int PlacedCount = -1;

    bool PreviousPageEnabled = false;
    bool NextPageEnabled = false;
    bool ZoomOutEnabled() const { return ZoomFact > 1; }
    bool ZoomInEnabled() const { return ZoomFact < 3; }

    // The cell size of the current zoom step on the current area.
    int cellSize() const;

    void CreatePages();
    bool SavePage(int n);
    void ShowPage();
    void CountPages();
    void BuildPages();

    void RecreatePages1Click();
    void PreviousPage1Click();
    void NextPage1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    // The order dialog on the list; the pages are built again after OK.
    bool SetPicturesInOrder1Click(QWidget* parent);

private:
    void clear();

    QString m_systemPath;
    QImage m_image;
    TselectRectList m_areas;
    ConnectionPictureList::TConnectDataList m_list;
};
