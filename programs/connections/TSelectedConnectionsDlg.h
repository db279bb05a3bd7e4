#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class KXCanvas;
class QLabel;
class QPushButton;
class QScrollArea;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedDetails;

// What the schedule view draws with: the connection schedule of a job's
// selections on a screen canvas, measured on a second canvas; it gives the
// height and width the drawing needs. The takeoff's outputs draw it; the
// view reaches them through this replaceable service, whose default says
// the schedule is not there.
struct ConnectionScheduleRequest {
    const QString& SystemPath;
    TLumoraSystemData& SystemData;
    int VanrUserID;
    TLumoraClientdata& ClientData;
    TSelectedDetails& SelectedDetails;
};
using ConnectionScheduleDrawer =
    std::function<void(KXCanvas& Canvas, KXCanvas& MeasureCanvas, int& MaxY, int& MaxX,
                       const ConnectionScheduleRequest& Request)>;

namespace TSelectedConnectionsDlgServices {
inline const QString ScheduleMissing = QStringLiteral("The connection schedule is not available yet.");
// Installing gives back the drawer before; an empty one restores the default.
ConnectionScheduleDrawer install(ConnectionScheduleDrawer drawer);
const ConnectionScheduleDrawer& drawer();
} // namespace TSelectedConnectionsDlgServices

// The schedule drawn white on a bitmap in the font given: at least Minimum
// in size and at least the size the drawing needs, drawn again while it
// grows (at most a few times, and never past a page a screen can hold).
QImage DrawSelectedSchedule(const ConnectionScheduleRequest& Request, QSize Minimum, const QFont& Font);

// "Selected Connections": the schedule of the selections, maximised.
class TSelectedConnectionsDlg : public QDialog {
    Q_OBJECT
public:
    TSelectedConnectionsDlg(QWidget* parent, const ConnectionScheduleRequest& Request);

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* PaintBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    const QImage& schedule() const { return m_bitmap; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ConnectionScheduleRequest m_request;
    QImage m_bitmap;
};

// The schedule view of the selections, modal; true when closed with OK.
bool ShowSelectedDlg(QWidget* parent, const QString& SystemPath, TLumoraSystemData& SystemData, int VanrUserID,
                     TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails);
