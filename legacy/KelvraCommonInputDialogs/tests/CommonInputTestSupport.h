#pragma once

// What the tests of the common input dialogs share: Python readers of the
// files the dialogs write, and a job table made the way the firm's
// database program makes it.

#include "legacy/KelvraCommonInputDialogs/JobTable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <vector>

inline QString runPython(const char* script, const QStringList& args)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// An ini-style file as Python's configparser reads it, letter case kept:
// "[section]" lines, then "key=value" lines, in the file's order.
inline QString iniAsPythonReadsIt(const QString& file)
{
    return runPython(R"(
import configparser, sys
c = configparser.ConfigParser(interpolation=None, strict=False, delimiters=('=',), comment_prefixes=(';',))
c.optionxform = str
c.read(sys.argv[1], encoding='cp1252')
out = []
for s in c.sections():
    out.append('[%s]' % s)
    for k, v in c.items(s):
        out.append('%s=%s' % (k, v))
print('\n'.join(out))
)",
                     {file});
}

// The width of each field of the test's job table.
inline int jobTableFieldLength(const QString& name)
{
    if (name == QStringLiteral("JobID"))
        return 16;
    if (name == QStringLiteral("JobDirectory") || name == QStringLiteral("JobPhotoPath") ||
        name.startsWith(QStringLiteral("Brief")))
        return 120;
    return 40;
}

inline bool isJobTableDate(const QString& name)
{
    return name == QStringLiteral("JobCreated") || name == QStringLiteral("JobCompletionDate") ||
           name == QStringLiteral("JobDueDate");
}

// "JobTable.DB" in the folder with the fields of the job table, text
// fields as Alpha and the three dates as Timestamp, and one record per
// given (JobID, JobTitle) pair.
inline void makeJobTable(const QString& folder, const std::vector<std::pair<QString, QString>>& records = {})
{
    const QStringList& names = KelvraCommonInputDialogs::JobTable::FieldNames();
    std::vector<QByteArray> nameBytes;
    std::vector<pxfield_t> fields(static_cast<size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        nameBytes.push_back(names[i].toLatin1());
        pxfield_t& f = fields[static_cast<size_t>(i)];
        std::memset(&f, 0, sizeof f);
        f.px_ftype = isJobTableDate(names[i]) ? pxfTimestamp : pxfAlpha;
        f.px_flen = isJobTableDate(names[i]) ? 8 : jobTableFieldLength(names[i]);
    }
    pxdoc_t* doc = PX_new();
    ASSERT_NE(doc, nullptr);
    // the library keeps the field array and frees it with the document
    auto* owned = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * fields.size(), "fields"));
    for (size_t i = 0; i < fields.size(); ++i) {
        owned[i] = fields[i];
        owned[i].px_fname = PX_strdup(doc, nameBytes[i].constData());
    }
    const QByteArray file = QFile::encodeName(QDir(folder).filePath(QStringLiteral("JobTable.DB")));
    ASSERT_EQ(PX_create_file(doc, owned, static_cast<int>(fields.size()), file.constData(), pxfFileTypNonIndexDB), 0);
    for (const auto& [id, title] : records) {
        std::vector<pxval_t> values(fields.size());
        std::vector<pxval_t*> pointers;
        QByteArray idBytes = id.toLatin1();
        QByteArray titleBytes = title.toLatin1();
        for (size_t i = 0; i < fields.size(); ++i) {
            std::memset(&values[i], 0, sizeof(pxval_t));
            values[i].isnull = 1;
            values[i].type = fields[i].px_ftype;
            pointers.push_back(&values[i]);
        }
        values[0].isnull = 0;
        values[0].value.str.val = idBytes.data();
        values[0].value.str.len = static_cast<int>(idBytes.size());
        values[1].isnull = 0;
        values[1].value.str.val = titleBytes.data();
        values[1].value.str.len = static_cast<int>(titleBytes.size());
        ASSERT_GE(PX_insert_record(doc, pointers.data()), 0);
    }
    PX_close(doc);
    PX_delete(doc);
}

// The job table as a reader of the Paradox format reads it with Python's
// struct: the field names and then one line per record of
// "field=value" pairs joined by "|" (texts, and dates as yyyy-mm-dd).
inline QString jobTableAsPythonReadsIt(const QString& file)
{
    return runPython(R"(
import struct, sys, datetime
data = open(sys.argv[1], 'rb').read()
record_size, header_size = struct.unpack_from('<HH', data, 0)
file_type, block_kb = data[4], data[5]
num_records, = struct.unpack_from('<I', data, 6)
first_block, = struct.unpack_from('<H', data, 0x0E)
num_fields, = struct.unpack_from('<H', data, 0x21)
version = data[0x39]
info = 0x78 if version >= 5 and file_type in (0, 2, 3, 5, 6, 8) else 0x58
types = [(data[info + 2 * i], data[info + 2 * i + 1]) for i in range(num_fields)]
assert sum(t[1] for t in types) == record_size, (types, record_size)
# the table name, then the field names, each ended by a zero
p = info + 2 * num_fields + 4 + 4 * num_fields
p = data.index(b'\0', p)
while data[p] == 0:
    p += 1
names = []
for i in range(num_fields):
    e = data.index(b'\0', p)
    names.append(data[p:e].decode('cp1252'))
    p = e + 1
print(','.join(names))
def value(raw, ftype):
    if ftype == 0x01:
        return raw.split(b'\0')[0].decode('cp1252')
    if ftype == 0x15:
        if raw == b'\0' * 8:
            return ''
        b = bytearray(raw)
        if b[0] & 0x80:
            b[0] &= 0x7F
        else:
            b = bytearray(x ^ 0xFF for x in b)
        ms, = struct.unpack('>d', bytes(b))
        return datetime.date.fromordinal(int(ms // 86400000)).isoformat()
    return raw.hex()
block = block_kb * 1024
seen = 0
b = first_block
while b and seen < num_records:
    o = header_size + (b - 1) * block
    nxt, prv, add = struct.unpack_from('<HHh', data, o)
    count = add // record_size + 1 if add >= 0 else 0
    for r in range(count):
        ro = o + 6 + r * record_size
        fields = []
        q = ro
        for (t, n), name in zip(types, names):
            v = value(data[q:q + n], t)
            q += n
            if v != '':
                fields.append('%s=%s' % (name, v))
        print('|'.join(fields))
        seen += 1
    b = nxt
assert seen == num_records, (seen, num_records)
)",
                     {file});
}
