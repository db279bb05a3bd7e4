#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The selector window's own settings, kept as the whole content of
// "Connection.sys" in the program folder: the picture size step and where
// the five toolbars stand (1 Exit, 2 File, 3 Selection, 4 Page, 5 Zoom).
class TConnectionSystemData {
public:
    // The 44-byte record of the file, little-endian signed 32-bit values:
    // the zoom step, then ToolbarPos[1][1..5] (left) and ToolbarPos[2][1..5]
    // (top) as the array is laid out in memory, row by row.
    struct TSystemData {
        qint32 ZoomFact = 0;
        std::array<std::array<qint32, 5>, 2> ToolbarPos{};

        friend bool operator==(const TSystemData&, const TSystemData&) = default;
    };
    static constexpr int RecordSize = 44;
    static inline const QString FileName = QStringLiteral("Connection.sys");

    // Reads the record of SystemPath's "Connection.sys" (all zero without
    // one, or when it holds fewer than 44 bytes), then brings the zoom step
    // into 1..3.
    explicit TConnectionSystemData(const QString& SystemPath);

    // Writes the record over the first 44 bytes of "Connection.sys" (the
    // file is made when missing; what follows stays). False with
    // lastError() when the write failed; the file is then as it was.
    bool Free(const QString& SystemPath);
    const QString& lastError() const { return m_lastError; }

    int GetZoomFact() const;
    void PutZoomFact(int S) { SystemData.ZoomFact = S; }
    // Toolbar i, 1 to 5; 0 and no change for any other i.
    int GetToolbarPosX(int i) const;
    int GetToolbarPosY(int i) const;
    void PutToolbarPosX(int i, int s);
    void PutToolbarPosY(int i, int s);

    const TSystemData& record() const { return SystemData; }

    static QByteArray Encode(const TSystemData& Data);
    // False when Bytes hold fewer than 44 bytes (the record stays zero).
    static bool Decode(const QByteArray& Bytes, TSystemData& Data);

private:
    TSystemData SystemData;
    QString m_lastError;
};
