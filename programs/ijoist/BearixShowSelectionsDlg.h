#pragma once

#include <QDialog>
#include <QImage>

class QResizeEvent;
class QShowEvent;

class QButtonGroup;
class QLabel;
class QScrollArea;
class TDetailsData;
class TLumoraSystemData;
class TSelectedData;

// The chosen details of one group (floor, roof, and in the office special)
// as a grid of pictures.
class TShowSelectionsDlg : public QDialog {
    Q_OBJECT
public:
    TShowSelectionsDlg(QWidget* Parent, const QString& SystemPath, TSelectedData& Selected,
                       const TLumoraSystemData& System, TDetailsData& Details, bool Office);
    QButtonGroup* DetailSelect = nullptr;
    // Draws the chosen item's group into ScreenBitMap.
    void DrawSelections();
    const QImage& ScreenBitMap() const { return m_bitmap; }

protected:
    // The drawing takes the width of the scroll box as the window shows,
    // and again when the window is maximised or resized to another width.
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void DrawToWidth();
    int m_drawnWidth = -1;
    QString m_systemPath;
    TSelectedData& m_selected;
    const TLumoraSystemData& m_system;
    TDetailsData& m_details;
    QImage m_bitmap;
    QScrollArea* m_scroll = nullptr;
    QLabel* PaintBox1 = nullptr;
};

bool ShowShowSelectionsDlg(QWidget* Parent, const QString& SystemPath, TSelectedData& Selected,
                           const TLumoraSystemData& System, TDetailsData& Details, bool Office);
