/*
 * Records which dialog sections an item needs together with their starting values, and converts
 * the alignment index back for the item that reads it.
 */
#include "drawing/forms/KXEditFormPropertyRules.h"

void KXEditFormPropertyRules::EnableFontSelection(const QString& AFontName, double AFontSize, TFontStyles AFontStyle,
                                                  TColor AColour)
{
    fontHeading = fontButton = true;
    FontName = AFontName;
    FontSize = static_cast<int>(AFontSize); // whole points, cut toward zero
    FontStyle = AFontStyle;
    FontColour = AColour;
}

void KXEditFormPropertyRules::EnableTextAlignment(int AAlignHoriz)
{
    fontHeading = alignment = true;
    // The index is a position in the Alignments list: Far is stored as 2 and GetTextAlignment
    // returns Far for 2. Near and unlisted values share 0, which reads back as Near.
    switch (AAlignHoriz) {
    case KXDc::TKXAlignHoriz_Centre:
        AlignmentIndex = 1;
        break;
    case KXDc::TKXAlignHoriz_Far:
        AlignmentIndex = 2;
        break;
    default:
        AlignmentIndex = 0;
    }
}

int KXEditFormPropertyRules::GetTextAlignment() const
{
    if (AlignmentIndex == 1)
        return KXDc::TKXAlignHoriz_Centre;
    if (AlignmentIndex == 2)
        return KXDc::TKXAlignHoriz_Far;
    return KXDc::TKXAlignHoriz_Near;
}

void KXEditFormPropertyRules::setSignatureFileChecked(bool on)
{
    SignatureFileChecked = on;
    if (on)
        PictureFilename = QString::fromLatin1(SignatureFile);
    // Unchecking gives Browse back but leaves PictureFilename as it stands.
    browse = !on;
}

QString KXEditFormPropertyRules::FontStyleLabel(TFontStyles style)
{
    QString label;
    if (style & fontStyleBit(fsBold))
        label += QStringLiteral("Bold; ");
    if (style & fontStyleBit(fsItalic))
        label += QStringLiteral("Italic; ");
    if (style & fontStyleBit(fsUnderline))
        label += QStringLiteral("Underline; ");
    if (style & fontStyleBit(fsStrikeOut))
        label += QStringLiteral("StrikeOut; ");
    // Each part keeps its separator, so bold with underline gives "Bold; Underline; " and no bits
    // give an empty label.
    return label;
}
