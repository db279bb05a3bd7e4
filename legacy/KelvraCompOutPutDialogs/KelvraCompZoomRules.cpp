/*
 * Holds the parts of the zoom dialog that need no widgets: drawing a diagram on a canvas, the
 * table of view switches with their captions, and writing a picture to a file. The dialog calls
 * DrawZoomDiagram for its 2-D page and goes through the switch table by menu index, so the order
 * of that table is shared by both.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomRules.h"

#include "core/files/AtomicSave.h"
#include "core/load/TKelvraCompCalcData.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"
#include "design/outputs/KelvraResults2.h"
#include "model/member/TKelvracompData.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

#include <algorithm>

namespace KelvraCompOutPutDialogs {

// Without member data the diagram is taken as one for the X axis.
int ZoomAxis(const ZoomDiagram& Diagram)
{
    return Diagram.MemData && Diagram.MemData->Axis == LA_Yaxis_ ? 2 : 1;
}

bool DrawZoomDiagram(KXCanvas& Canvas, QSize Size, const ZoomDiagram& Diagram)
{
    // These three pointers are needed by both branches below. Timber, steel and the other
    // combination are passed on without a test.
    if (!Diagram.Calc || !Diagram.Member || !Diagram.Settings || Size.isEmpty())
        return false;
    const TRect area{0, 0, Size.width(), Size.height()};
    KelvraDrawMemberandLoads::TDrawMemberState state;
    const int axis = ZoomAxis(Diagram);
    if (Diagram.AppliedLoads) {
        KelvraDrawMemberandLoads::TPlotLoadsInput pl;
        pl.LC = Diagram.Combination;
        pl.OtherLC = Diagram.OtherCombination;
        pl.Axis = axis;
        pl.UseColours = true;
        pl.EndSpanFromEdge = true;
        pl.CalcData = Diagram.Calc;
        pl.CompData = Diagram.Member;
        pl.TimberProp = Diagram.Timber;
        pl.SteelProp = Diagram.Steel;
        pl.SystemPath = Diagram.SystemPath;
        pl.PrinterName = Diagram.LineStyleName;
        pl.SystemData = Diagram.Settings;
        return KelvraDrawMemberandLoads::PlotLoads(state, Canvas, nullptr, area, pl);
    }
    KelvraResults2::TDetailedCalcsInput in;
    in.MaterialCodeType = Diagram.Settings->MaterialCodeType;
    in.Axis = axis;
    in.Settings = Diagram.Settings;
    in.SteelProp = Diagram.Steel;
    in.TimberProp = Diagram.Timber;
    in.ProgramFolder = Diagram.SystemPath;
    in.CalcData = Diagram.Calc;
    in.Member = Diagram.Member;
    in.PrintColour = true;
    in.Device = u'S';
    in.LC = Diagram.Combination;
    in.OtherLC = Diagram.OtherCombination;
    // The combination shown is also passed as the critical one.
    in.CriticalLC = Diagram.Combination;
    double largest = 0.0;
    // The type is limited to 0 to 3 before the cast, so 7 is drawn as 3 and -1 as 0. The value
    // returned in largest is not used.
    return KelvraResults2::DrawMemberDetails(state, Canvas, static_cast<ActType>(std::clamp(Diagram.DiagramType, 0, 3)),
                                             area, in, largest);
}

// The row number is the menu index, and the dialog puts its separator before row 4. Captions are
// written in the form for a flag that is off.
const std::array<ViewMenuItem, 7> ViewMenuItems{{
    {"Show Member Numbers", &ViewOptionsSaveDataType::ShowMemberNumbers},
    {"Show Reaction Numbers", &ViewOptionsSaveDataType::ShowReactionNumbers},
    {"Show Restraint Numbers", &ViewOptionsSaveDataType::ShowRestraintNumbers},
    {"Show Support Numbers", &ViewOptionsSaveDataType::ShowSupportNumbers},
    {"Show Reactions", &ViewOptionsSaveDataType::ShowReactions},
    {"Show Restraints", &ViewOptionsSaveDataType::ShowRestraints},
    {"Show Supports", &ViewOptionsSaveDataType::ShowSupports},
}};

// The case is ignored in the search, and a caption already in the right form is left as it is.
QString ShowHideCaption(const QString& Caption, bool On)
{
    QString text = Caption;
    if (On)
        text.replace(QRegularExpression(QStringLiteral("show"), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("Hide"));
    else
        text.replace(QRegularExpression(QStringLiteral("hide"), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("Show"));
    return text;
}

// An index outside the table reads the same as a switch that is off.
bool ViewOption(const ViewOptionsClass& Options, int Item)
{
    if (Item < 0 || Item >= static_cast<int>(ViewMenuItems.size()))
        return false;
    return Options.options().*(ViewMenuItems[static_cast<std::size_t>(Item)].Flag);
}

// Returns the new state, not the old one. For an index outside the table nothing changes and the
// result is false.
bool ToggleViewOption(ViewOptionsClass& Options, int Item)
{
    if (Item < 0 || Item >= static_cast<int>(ViewMenuItems.size()))
        return false;
    bool& flag = Options.options().*(ViewMenuItems[static_cast<std::size_t>(Item)].Flag);
    flag = !flag;
    return flag;
}

bool SavePicture(const QImage& Picture, const QString& FileName, QString* Error)
{
    QByteArray format = QFileInfo(FileName).suffix().toLower().toLatin1();
    // Both spellings are brought to one name: view.JPEG gives jpeg and then jpg.
    if (format == "jpeg")
        format = "jpg";
    // A missing or unsupported suffix falls back to bitmap data while the file name stays as
    // given, so plan.xyz would hold a BMP.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        format = "bmp";
    // Tested before saving starts, so an empty picture does not touch an existing file.
    if (Picture.isNull()) {
        if (Error)
            *Error = QStringLiteral("There is no picture to save to \"%1\".").arg(FileName);
        return false;
    }
    return AtomicSave::saveWith(
        FileName,
        [&](QIODevice& device) {
            // The format is given explicitly because the writer sees just a device and has no file
            // name to derive it from.
            QImageWriter writer(&device, format);
            return writer.write(Picture);
        },
        Error);
}

} // namespace KelvraCompOutPutDialogs
