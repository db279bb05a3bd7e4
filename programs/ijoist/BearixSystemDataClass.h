#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Where the details program's four toolbars stand (1 Exit, 2 File,
// 3 Details, 4 View Selections), kept as the whole of "Bearix.sys" in the
// program folder.
class TBearixSystemData {
public:
    // The 32-byte record of the file: four little-endian signed 32-bit left
    // positions, then the four top positions.
    struct TSystemData {
        std::array<std::array<qint32, 4>, 2> ToolbarPos{};
        friend bool operator==(const TSystemData&, const TSystemData&) = default;
    };
    static constexpr int RecordSize = 32;
    static inline const QString FileName = QStringLiteral("Bearix.sys");

    // Reads the first 32 bytes of Path's "Bearix.sys"; all zero without the
    // file or when it is shorter.
    void Load(const QString& Path);
    // Writes the record over the start of "Bearix.sys" (made when missing).
    // False with lastError() when the write failed.
    bool Save(const QString& Path);
    const QString& lastError() const { return m_lastError; }

    // Toolbar i, 1 to 4; 0 and no change for any other i.
    int GetToolbarPosX(int i) const;
    int GetToolbarPosY(int i) const;
    void PutToolbarPosX(int i, int s);
    void PutToolbarPosY(int i, int s);

    static QByteArray Encode(const TSystemData& Data);
    static bool Decode(const QByteArray& Bytes, TSystemData& Data);

    TSystemData SystemData;

private:
    QString m_lastError;
};
