#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The launcher's own settings: where its two toolbars sit. Kept in
// "Menu.sys" in the program folder as exactly one record of four
// little-endian 32-bit integers: X of toolbar 1, X of toolbar 2, Y of
// toolbar 1, Y of toolbar 2. Toolbar 1 is the exit toolbar, toolbar 2 the
// file toolbar.
namespace MenusystemDataClass {

inline const QString MenuFileName = QStringLiteral("Menu.sys");
constexpr int RecordSize = 16;

struct TSystemData {
    // X1, X2, Y1, Y2
    std::array<qint32, 4> ToolbarPos{};
};

class TMenuSystemData {
public:
    TSystemData SystemData;

    // Reads the record from "Menu.sys" in Path; a shorter file fills only
    // the bytes it has, a missing file gives all zero.
    void Load(const QString& Path);
    // Writes the record over the first 16 bytes of "Menu.sys" in Path
    // (created when missing; the bytes after the record are kept). False,
    // with the reason in lastError(), when the file could not be written.
    bool Save(const QString& Path);

    // Toolbar numbers are 1 and 2; any other number reads 0 and stores
    // nothing.
    int GetToolbarPosX(int i) const;
    int GetToolbarPosY(int i) const;
    void PutToolbarPosX(int i, int s);
    void PutToolbarPosY(int i, int s);

    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};

} // namespace MenusystemDataClass
