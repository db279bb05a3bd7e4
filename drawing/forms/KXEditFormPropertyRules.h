#pragma once

#include "core/files/KXFont.h"
#include "drawing/kit/KXDc.h"

#include <QString>
#include <QStringList>

#include <array>

// What the "Object Properties" dialog shows and takes back, without a
// window: the pages shown, the sections enabled and the values. Items fill
// it and read it back; the dialog mirrors it on its controls.
class KXEditFormPropertyRules {
public:
    enum Page { BasicTab, TextTab, PictureTab, TableTab, CustomTab, PageCount };
    // Where the rotation panel stands for this use of the dialog.
    enum class RotationPlace { Hidden, TextPage, RectanglePanel, PicturePage };

    static constexpr const char* SignatureFile = "Signature File";

    bool pageVisible(Page p) const { return m_pages[p]; }
    void showPage(Page p, bool on = true) { m_pages[p] = on; }

    void EnableLineColor() { lineHeading = lineColour = true; }
    void EnableLineThickness() { lineHeading = lineThickness = true; }
    void EnableLineStyle() { lineHeading = lineStyle = true; }
    void EnableRoundRect() { rectHeading = roundCorners = true; }
    void EnablePicture() { pictureHeading = pictureFile = browse = lockProportions = true; }
    // The dialog's font takes the size truncated to whole points.
    void EnableFontSelection(const QString& AFontName, double AFontSize, TFontStyles AFontStyle, TColor AColour);
    void EnableTextInput() { textHeading = textInput = true; }
    void EnableTextAlignment(int AAlignHoriz);
    void EnableFieldInput() { insertVariable = true; }
    void EnableTableRows() { tableHeading = tableRows = true; }
    void EnableTableColumns() { tableHeading = tableColumns = true; }

    // The radius edit follows "Round Corners".
    bool radiusEnabled() const { return roundCorners && RoundCornersChecked; }
    // "Signature File" checked: the file name becomes that name, Browse off.
    void setSignatureFileChecked(bool on);

    QString GetFontName() const { return FontName; }
    double GetFontSize() const { return FontSize; }
    TFontStyles GetFontStyle() const { return FontStyle; }
    TColor GetFontColour() const { return FontColour; }
    double GetTextRotationAngle() const { return RotationAngle; }
    int GetTextAlignment() const;
    // "Bold; Italic; Underline; StrikeOut; " for the bits set, in that order.
    static QString FontStyleLabel(TFontStyles style);
    // Counts below 1 are taken as 1.
    int confirmedRows() const { return TableRows < 1 ? 1 : TableRows; }
    int confirmedColumns() const { return TableColumns < 1 ? 1 : TableColumns; }

    // Sections enabled.
    bool lineHeading = false, lineColour = false, lineThickness = false, lineStyle = false;
    bool rectHeading = false, roundCorners = false;
    bool pictureHeading = false, pictureFile = false, browse = false, lockProportions = false;
    bool fontHeading = false, fontButton = false, alignment = false;
    bool textHeading = false, textInput = false, insertVariable = false;
    bool tableHeading = false, tableRows = false, tableColumns = false;
    bool rectanglePanelVisible = false;
    bool signatureVisible = false;
    RotationPlace rotationPlace = RotationPlace::Hidden;
    bool doAutomaticSpellCheck = false;

    // Values.
    TColor LineColour = clBlack;
    double LineThickness = 1.0;
    bool RoundCornersChecked = false;
    double Radius = 0.0;
    int RotationAngle = 0;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 12;
    TFontStyles FontStyle = 0;
    TColor FontColour = clBlack;
    int AlignmentIndex = 0; // "Left", "Centre", "Right"
    QStringList Text;
    QString PictureFilename;
    bool LockProportionsChecked = false;
    bool SignatureFileChecked = false;
    int TableRows = 1;
    int TableColumns = 1;

private:
    std::array<bool, PageCount> m_pages{};
};

namespace KXEditFormPropertyRulesTexts {
inline const QStringList Alignments = {QStringLiteral("Left"), QStringLiteral("Centre"), QStringLiteral("Right")};
}
