#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The design program's own settings: where the tool bars of its main window
// sit. Kept in "Design.sys" in the program folder as exactly one record of
// ten little-endian 32-bit integers: the left positions of tool bars 1 to 5,
// then their top positions. Tool bar 1 is the exit bar, 2 the file bar, 4 the
// mark bar and 5 the view-schedule bar; 3 is not used, and its two values are
// carried through every load and save unchanged.
namespace DesignSystemDataClass {

inline const QString DesignFileName = QStringLiteral("Design.sys");
constexpr int ToolbarCount = 5;
constexpr int RecordSize = 2 * ToolbarCount * 4;

struct TSystemData {
    // [0] the left positions, [1] the top positions, of tool bars 1 to 5
    std::array<std::array<qint32, ToolbarCount>, 2> ToolbarPos{};
};

class TDesignSystemData {
public:
    TSystemData SystemData;

    // Reads up to the first 40 bytes of "Design.sys" in Path into the
    // record; a shorter file sets only the values it holds whole, the others
    // keep what the record held. A missing file gives all zero.
    void Load(const QString& Path);
    // Writes the record over the first 40 bytes of "Design.sys" in Path
    // (created when missing; the bytes after the record are kept). False,
    // with the reason in lastError(), when the file could not be written.
    bool Save(const QString& Path);

    // Tool-bar numbers are 1 to 5; any other reads 0 and stores nothing.
    int GetToolbarPosX(int i) const;
    int GetToolbarPosY(int i) const;
    void PutToolbarPosX(int i, int s);
    void PutToolbarPosY(int i, int s);

    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};

} // namespace DesignSystemDataClass
