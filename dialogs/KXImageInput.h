#pragma once

#include "core/controls/TKXNumEdit.h"
#include "core/controls/TKXSelectBox.h"
#include "core/files/KXFont.h"
#include "core/load/Kelvraatyp.h"
#include "dialogs/KXImageInputLayout.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class KXCanvas;
class TKXReader;
class TKXWriter;
class TKXImageInput;

enum TKXImageInputMode { TKXIIM_Edit, TKXIIM_Render, TKXIIM_Run };

using TKXImageInputNotify = std::function<void(const QString& VarName, double Value)>;

// One item of a picture panel: an input field (a numeric edit placed on the
// picture), a caption or a line. Positions are in image units, the pixels
// of the picture at its base size.
class TKXImageInputItem : public TKXNumEdit {
    Q_OBJECT

public:
    // An item from code, anchored at the image point (x, y).
    TKXImageInputItem(TKXImageInput* Panel, int X, int Y, const QString& VarName);
    // An item from a layout record of a file of that version.
    TKXImageInputItem(TKXImageInput* Panel, const KXImageInputLayout::ItemRecord& Record);
    ~TKXImageInputItem() override;
    // Its messages name the field by FieldName (the dialog gives it the
    // description of its member variable), else by its caption, its hint,
    // and last by its variable.
    QString fieldName() const override;


    TKXImageInput* ImgOwner = nullptr;

    bool disableEdit() const { return m_disableEdit; }
    // Locked: the edit is hidden and its value drawn as text.
    void setDisableEdit(bool On);
    QString varName;
    QString caption() const { return m_caption; }
    void setCaption(const QString& Caption);
    QString units;
    int CaptionWidth = 0;
    int CaptionHeight = 0;
    int MinValue = 0;
    int MaxValue = 0;
    int BoxWidth = 0;
    bool CanMove = true;
    bool CanDelete = false;
    bool CanEdit = false;
    bool isHidden = false;
    bool isVariable = false;
    bool maxCheck = false;
    QString maxEquation;
    int alignPointX() const { return m_alignPointX; }
    int alignPointY() const { return m_alignPointY; }
    void setAlignPointX(int X);
    void setAlignPointY(int Y);
    Kelvraatyp::TKXAlignHoriz alignHoriz() const { return m_alignHoriz; }
    Kelvraatyp::TKXAlignVert alignVert1() const { return m_alignVert1; }
    void setAlignHoriz(Kelvraatyp::TKXAlignHoriz Align);
    void setAlignVert1(Kelvraatyp::TKXAlignVert Align);
    int LineX1 = 0;
    int LineX2 = 0;
    int LineY1 = 0;
    int LineY2 = 0;
    bool FirstPoint = false;
    const KXFont& font() const { return m_font; }
    // Takes the font; its height sets the base height at the panel's scale.
    void setFont(const KXFont& Font);
    KXPen pen;
    double baseFontHeight = 0.0;
    TKXImageInputNotify callOnExit;
    bool selected = false;
    bool isCaption = false;
    bool isLine = false;

    // The control's bounds in panel (or, while printing, output) pixels.
    const QRect& bounds() const { return m_bounds; }
    void setBounds(const QRect& Bounds);
    bool inBox(int X, int Y) const;
    void doResize();
    void Draw(KXCanvas& Canvas);
    KXImageInputLayout::ItemRecord record() const;

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    friend class TKXImageInput;
    void InitItem();
    void place();
    void applyBounds();
    QFont scaledFont() const;
    void DrawEditBox(KXCanvas& Canvas);
    void DrawValueText(KXCanvas& Canvas);
    void DrawCaption(KXCanvas& Canvas);
    void DrawItemLine(KXCanvas& Canvas);
    void DrawUnits(KXCanvas& Canvas);

    bool m_disableEdit = false;
    QString m_caption;
    int m_alignPointX = 0;
    int m_alignPointY = 0;
    Kelvraatyp::TKXAlignHoriz m_alignHoriz = Kelvraatyp::AH_Left;
    Kelvraatyp::TKXAlignVert m_alignVert1 = Kelvraatyp::AV_Center;
    KXFont m_font;
    int m_fontPixels = 11; // the font's height at the current scale
    QRect m_bounds;
};

// A panel that shows a picture with numeric input fields, captions and
// lines placed on it from a ".PCT" layout, scaled with the panel. It also
// renders itself onto any canvas and, in edit mode, lets the layout be
// edited with the mouse.
class TKXImageInput : public QWidget {
    Q_OBJECT

public:
    explicit TKXImageInput(QWidget* AOwner = nullptr);
    ~TKXImageInput() override;

    TKXImageInputMode Mode() const { return m_mode; }
    void setMode(TKXImageInputMode Mode);
    TKXImageInputNotify onExitEditBox;
    std::function<void(TKXImageInput*)> onSelect;
    bool AddText = false;
    bool AddEditBox = false;
    bool AddLine = false;
    bool printing = false;
    QString pictFilename() const { return m_pictFilename; }
    // The picture rule: ".JPG", ".WMF", ".BMP" tried in that order; items
    // freed unless the print variant is being swapped in.
    void setPictFilename(const QString& Name);
    const QImage& picture() const { return m_picture; }
    TKXImageInputItem* selectedItem = nullptr;
    int baseWidth = 0;
    int baseHeight = 0;
    int baseDPI = 96;
    double scale = 0.0;
    QRect drawRect;
    bool AltPict = false;

    // A missing file empties the panel. A file that cannot be read leaves
    // the panel as it was and says so; false then.
    bool Load(const QString& FileName);
    // Writes the layout; a failed write is reported and leaves the old file.
    bool Save(const QString& FileName);
    bool Read(TKXReader& Reader, const QString& FileName, qint64 BytesLeft = -1);
    void Write(TKXWriter& Writer) const;
    KXImageInputLayout::Layout layout() const;

    int numObjects() const { return static_cast<int>(m_inputList.size()); }
    TKXImageInputItem* getObject(int Index) const;
    const QList<TKXImageInputItem*>& GetInputList() const { return m_inputList; }
    TKXImageInputItem* getVarName(const QString& Name) const;
    void setVarValue(const QString& Name, double Value);
    bool SelectItem(TKXImageInputItem* Item);
    bool RemoveSelectedItem();
    void PlaceItemAdEndOfList(int Index);
    void AddNumEdit(int X, int Y, const QString& VarName);
    void AddCaption(int X, int Y, const QString& Caption);
    void NewAddCaption(int X, int Y, const QString& Caption, const QString& VarName, const KXFont& Font,
                       Kelvraatyp::TKXAlignHoriz AlignHoriz, Kelvraatyp::TKXAlignVert AlignVert, bool ReUse,
                       bool CanMove, bool CanDelete, bool CanEdit, int CaptionWidth, int CaptionHeight,
                       bool IsHidden, bool IsVariable, int BoxWidth);
    void AddNewLine(int X1, int Y1, int X2, int Y2, const QString& VarName, const KXPen& Pen, bool ReUse,
                    bool CanMove, bool CanDelete, bool CanEdit, bool IsHidden);
    int tX(int X) const { return KXImageInputLayout::tX(X, drawRect.left(), scale); }
    int tY(int Y) const { return KXImageInputLayout::tX(Y, drawRect.top(), scale); }
    int RtX(int X) const { return KXImageInputLayout::RtX(X, drawRect.left(), scale); }
    int RtY(int Y) const { return KXImageInputLayout::RtX(Y, drawRect.top(), scale); }
    // Renders picture and items into the rectangle of the canvas, with the
    // print variant of the picture ("_P") when there is one; the panel is
    // as before afterwards.
    void PrintToOutPutcanvas(KXCanvas& Canvas, const QRect& Rect);
    // The topmost item at the panel point, or none.
    TKXImageInputItem* ItemAtPoint(int X, int Y) const;
    void doPanelResize();
    // Pixels per inch of the panel's font, which item fonts are scaled for.
    int screenDPI() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    friend class TKXImageInputItem;
    void ClearItems();
    void append(TKXImageInputItem* Item);
    void PaintBoxes(KXCanvas& Canvas);

    QList<TKXImageInputItem*> m_inputList;
    TKXImageInputMode m_mode = TKXIIM_Edit;
    QImage m_picture;
    QString m_pictFilename;
    bool m_mouseDown = false;
    int m_offsetClickX = 0;
    int m_offsetClickY = 0;
    int m_lastX = 0;
    int m_lastY = 0;
    int m_TotalMoveX = 0;
    TKXSelectBoxType m_dragType = SB_None;
    TKXSelectBox m_selectBox;
};
