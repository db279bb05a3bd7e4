#pragma once

// What the export files of the report library share: texts and lists in,
// the status window of the dialogs and the canvases rebuilt from records.

#include "KelvraCompOutput.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/TKelvraCompStatusDlg.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "legacy/common/LegacyExports.h"

#include <QImage>
#include <QStringList>

#include <memory>

namespace KelvraCompOutputExports {

inline QString folderOf(const char* folder)
{
    return SuitePaths::fromStored(LegacyExports::in(folder));
}

inline QStringList listOf(const KelvraStringList* list)
{
    QStringList items;
    if (!list)
        return items;
    const int n = KelvraStringListCount(list);
    for (int i = 0; i < n; ++i) {
        char* text = KelvraStringListGet(list, i);
        items.append(LegacyExports::in(text));
        KelvraFreeString(text);
    }
    return items;
}

// The status window of the dialogs, for the host's printouts.
class DialogStatus final : public KelvraCompPrintUnit::TPrintStatus {
public:
    void Create(bool ShowGauge, bool ShowCancel) override { CreateKelvraCompStatusDlg(nullptr, ShowGauge, ShowCancel); }
    void Show() override { ShowKelvraCompStatusDlg(); }
    void WriteLabel(const QString& Text, int Line) override { WriteKelvraCompStatusDlgLabel(Text, Line); }
    void SetGaugeMax(int Max) override { SetKelvraCompStatusDlgGaugeProgressMaxValue(Max); }
    void SetGauge(int Position) override { SetKelvraCompStatusDlgGaugeProgress(Position); }
    void Close() override { CloseKelvraCompStatusDlg(); }
};

// A canvas rebuilt from a record, freed when the call ends.
struct RebuiltCanvas {
    explicit RebuiltCanvas(const DLL_Canvas* rec) : canvas(rec ? KelvraCompCanvasHandle::DLLToCanvas(*rec) : nullptr) {}
    ~RebuiltCanvas() { KelvraCompCanvasHandle::FreeCanvas(canvas); }
    RebuiltCanvas(const RebuiltCanvas&) = delete;
    RebuiltCanvas& operator=(const RebuiltCanvas&) = delete;
    KXCanvas* canvas;
};

// A measuring canvas: the one rebuilt from the record, else an image of
// the output's resolution.
class Measure {
public:
    Measure(const DLL_Canvas* rec, int dpi) : m_rebuilt(rec)
    {
        if (!m_rebuilt.canvas) {
            m_image = QImage(8, 8, QImage::Format_RGB32);
            m_image.setDotsPerMeterX(qRound(dpi / 0.0254));
            m_image.setDotsPerMeterY(qRound(dpi / 0.0254));
            m_own = std::make_unique<KXPainterCanvas>(&m_image);
        }
    }
    KXCanvas& canvas() { return m_rebuilt.canvas ? *m_rebuilt.canvas : *m_own; }

private:
    RebuiltCanvas m_rebuilt;
    QImage m_image;
    std::unique_ptr<KXPainterCanvas> m_own;
};

} // namespace KelvraCompOutputExports
