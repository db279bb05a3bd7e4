#pragma once

#include <QComboBox>
#include <QPixmap>

// A drop-down list whose items show a small picture before their caption
// and carry a number the program reads instead of the index.
class TKXImgCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TKXImgCombo(QWidget* AOwner = nullptr);

    // Adds the item even when another has the number (reported to the
    // debugging output unless the number is -1).
    void AddItem(const QString& txt, const QPixmap& img, int idNum);
    // Raises nothing: a file that does not load adds an item without picture.
    void AddItemFile(const QString& txt, const QString& imgFilename, int idNum);
    QPixmap getBitmap(int idx) const;
    void setBitmap(int idx, const QPixmap& Value);
    int getIdentNum(int idx) const;
    void setIdentNum(int idx, int Value);
    bool identNumExists(int ident) const { return getIndexFromIdent(ident) != -1; }
    int getIndexFromIdent(int ident) const;
    // Solid, dash, dot, dash-dot, dash-dot-dot: "1" to "5", numbers 0 to 4.
    void setupLineStyleComboBox();
    // The selected item's number; -1 with no selection.
    int getLineStyle() const;

    static constexpr int IdentRole = Qt::UserRole + 1;
};
